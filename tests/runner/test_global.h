#pragma once

namespace waystone::test {

/// The global `Test` of a file run by `./dev script`. The files of this folder add its members.
struct TestGlobal {};

}  // namespace waystone::test
