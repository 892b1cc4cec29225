#pragma once

#include <string>
#include <string_view>

namespace waystone::test {

/// Gives a fuzzer its harness, with a silent log, and forgets what the last input logged.
void BeginFuzzInput();
/// Imports one file that is held in memory, copies it if it is a template, and drops it all.
/// A refusal is no fault.
void FuzzImport(std::string fileName, std::string_view bytes);

}  // namespace waystone::test
