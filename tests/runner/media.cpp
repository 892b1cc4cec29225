/*
 * Binds the media functions and simple file access to `Test`, and registers Heard so that a script
 * can read its fields.
 */
#include "tests/support/media.h"

#include "engine/base/files.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"
#include "tests/support/harness.h"

namespace waystone {

namespace {

/// The files of a folder, by name. `folder` is relative to the checkout.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Looks at this one folder and doesn't descend into subfolders. A folder that doesn't exist
  // makes the iterator throw, so a mistyped name isn't taken for an empty folder.
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceFolder() / folder)) {
    // Keyed by the bare file name with its extension, without the folder.
    if (entry.is_regular_file()) files[entry.path().filename()] = ReadFile(entry.path());
  }
  return files;
}

}  // namespace

BINDINGS(TestMedia) {
  registry.Extend<test::TestGlobal>()
      .Static("tone", &test::Tone)
      .Static("movie", &test::Movie)
      .Static("listen", &test::Listen)
      .Static("files", &FilesIn)
      .Static("write", &ReplaceFile);

  registry.Value<test::Heard>("Test.Heard")
      .Field("left", &test::Heard::left)
      .Field("right", &test::Heard::right)
      .Field("hertz", &test::Heard::hertz);
}

}  // namespace waystone
