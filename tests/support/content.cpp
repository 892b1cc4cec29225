/*
 * Turns a folder or inline files into content that a test can open directly as a bundle or pack
 * into a package folder.
 */
#include "tests/support/content.h"

#include "engine/base/files.h"
#include "engine/device/device.h"
#include "tests/support/harness.h"
#include "tools/packer/packer.h"

namespace waystone::test {

namespace fs = std::filesystem;

// An absolute folder replaces everything before it in the join, so it is used as it stands.
Content::Content(const fs::path& folder) : m_Folder(SourceFolder() / "tests" / folder) {}

Content::Content(const Files& files) {
  static int count = 0;
  // The counter gives each set of files its own folder: content1, then content2.
  m_Folder = ScratchFolder() / Format("content{0}", ++count);
  fs::create_directories(m_Folder);
  for (const auto& [path, bytes] : files) ReplaceFile(m_Folder / path, bytes);
}

Bundle& OpenContent(const Content& content) {
  return Bundle::Open(content.folder().filename(), Archive::FromFiles(ListContentFiles(content.folder())));
}

fs::path PackContent(const Content& content, const fs::path& package) {
  const fs::path target = package.empty() ? fs::path(Device::packageFolder) : ScratchFolder() / package;
  Pack(content.folder(), target);
  return target / c_PackedFolder;
}

}  // namespace waystone::test
