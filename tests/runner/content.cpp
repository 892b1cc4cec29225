/*
 * Turns a script's value into test content, then opens or packs it.
 */
#include "tests/runner/content.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {

test::Content test::ContentOf(const LuaValue& value) {
  if (!value.isTable()) return std::filesystem::path(value.As<std::string>());
  Files files;
  // Keys become the paths: `{ ["a.txt"] = "hi" }` gives one file, and an empty table gives an
  // empty set of files, not a folder.
  for (const auto& [path, file] : value.entries()) {
    files[path.As<std::string>()] = file.isTable() ? PrintJson(file.As<Json>()) : file.As<std::string>();
  }
  return files;
}

BINDINGS(TestContent) {
  registry.Extend<test::TestGlobal>()
      .Static("content",
              [](LuaValue content) -> Bundle& { return test::OpenContent(test::ContentOf(content)); })
      .Static(
          "pack",
          [](LuaValue content, std::filesystem::path package) {
            return test::PackContent(test::ContentOf(content), package);
          },
          Defaults(""));
}

}  // namespace waystone
