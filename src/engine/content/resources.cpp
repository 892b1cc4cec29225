/*
 * Presents the files compiled into the program as one bundle, so that they load as other bundles'
 * assets do. Names lose their folder first; Load and LoadAsync then ask the bundle, while Read
 * searches the embedded table itself.
 */
#include "engine/content/resources.h"

#include "engine/content/embedded_files.h"

namespace waystone {
namespace {

class EmbeddedArchive final : public Archive {
 public:
  EmbeddedArchive() {
    // Keeps the table's order, since Read uses an entry's index in that table.
    for (const EmbeddedFile& file : EmbeddedFiles()) m_Entries.push_back({std::string(file.name)});
  }
  std::string Read(size_t index) const override { return std::string(EmbeddedFiles()[index].bytes); }
};

std::string_view WithoutFolder(std::string_view name) {
  // Only a slash before the '#' counts: "ui/a.tpl#b/c" becomes "a.tpl#b/c". Without a slash, npos
  // + 1 wraps to 0 and the name stays whole.
  return name.substr(name.substr(0, name.find('#')).rfind('/') + 1);
}

}  // namespace

Bundle& Resources::bundle() {
  static Ref<Bundle> builtIn;
  if (!builtIn) builtIn = new Bundle("resources", std::make_shared<EmbeddedArchive>());
  return *builtIn;
}

Ref<Object> Resources::Load(std::string_view name, const ClassInfo& type) {
  return bundle().Load(WithoutFolder(name), type);
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view name, const ClassInfo& type) {
  return bundle().LoadAsync(std::string(WithoutFolder(name)), type);
}

std::optional<std::string_view> Resources::Read(std::string_view fileName) {
  const auto found = std::ranges::find(EmbeddedFiles(), WithoutFolder(fileName), &EmbeddedFile::name);
  return found == EmbeddedFiles().end() ? std::nullopt : std::optional(found->bytes);
}

}  // namespace waystone
