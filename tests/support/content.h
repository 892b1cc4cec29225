#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/content/bundle.h"

// Content for tests. It comes as a folder, absolute or below tests/, or as files given inline:
//
//     Bundle& content = test::OpenContent("ui/fixtures/shop");
//     test::PackContent(test::Files{{"gui/hello.txt", "hello"}});
namespace waystone::test {

/// By path.
using Files = std::map<std::string, std::string>;

class Content {
 public:
  Content(const std::filesystem::path& folder);
  Content(const char* folder) : Content(std::filesystem::path(folder)) {}
  /// Writes them into a new scratch folder.
  Content(const Files& files);

  const std::filesystem::path& folder() const { return m_Folder; }

 private:
  std::filesystem::path m_Folder;
};

/// Opens all the files as one bundle, without packing them.
Bundle& OpenContent(const Content& content);
/// Packs into a package folder, the test's own by default. Returns the folder of the bundles.
std::filesystem::path PackContent(const Content& content, const std::filesystem::path& package = {});

}  // namespace waystone::test
