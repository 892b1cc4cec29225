/*
 * Feeds a single file held in memory through the bundle import and then drops what came of it.
 * BeginFuzzInput builds one harness on its first call; later calls keep it and empty the log.
 */
#include "tests/support/fuzzing.h"

#include "engine/content/bundle.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "tests/support/harness.h"

namespace waystone::test {
namespace {

class OneFile final : public Archive {
 public:
  OneFile(std::string name, std::string_view bytes) : m_Bytes(bytes) {
    m_Entries.push_back({std::move(name)});
  }
  // The index is ignored, as the archive has one entry.
  std::string Read(size_t) const override { return m_Bytes; }

 private:
  std::string m_Bytes;
};

}  // namespace

void BeginFuzzInput() {
  [[maybe_unused]] static const Harness* const harness = [] {
    const auto* lasting = new Harness;
    std::filesystem::remove_all(ScratchFolder());  // it never ends, and nothing here needs a folder
    return lasting;
  }();
  Log::SetConsoleEnabled(false);
  Logs().clear();
}

void FuzzImport(std::string fileName, std::string_view bytes) {
  Bundle& bundle = Bundle::Open("input", std::make_shared<OneFile>(fileName, bytes));
  Scene& unopened = Scene::Create("copies");
  try {
    bundle.CheckFile(fileName);
    if (const Ref<SceneObject> tree = bundle.Load<SceneObject>(fileName)) {
      SceneObject::Instantiate(*tree, SceneObject::Create("parent", unopened).transform());
    }
  } catch (const Error&) {
  }
  // Reached after a refusal too, since Error is caught above. The copies go before the bundle they
  // were made from.
  unopened.DestroyImmediate();
  bundle.Unload(true);
  Object::FreeDestroyed();
}

}  // namespace waystone::test
