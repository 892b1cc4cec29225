/*
 * Reads template and scene files in two stages: the decoder parses the JSON, and the function it
 * returns builds the objects with a TreeReader. Both add the roots, fill the fields and commit, in
 * that order; an error before Commit lets the reader destroy what it built.
 */
#include <nlohmann/json.hpp>

#include "engine/content/tree_reader.h"

namespace waystone {
namespace {

FinishImport DecodeTemplate(ContentFile file) {
  // The function owns the JSON, because the reader keeps pointers into it until the fields are
  // filled.
  return [json = ParseJson(file.bytes)](Import& import) -> Ref<Object> {
    TreeReader reader(import, Scene::templates());
    SceneObject& root = reader.AddRoot(json, import.stem());
    import.SetMain(root);
    reader.FillFields(root.transform());
    reader.Commit();
    return root;
  };
}

FinishImport DecodeScene(ContentFile file) {
  Json fields = ParseJson(file.bytes);
  if (!fields.is_object()) throw Error("expected an object, found {0}", fields.type_name());
  // Indexing adds a null when "objects" is absent, so such a scene passes the check below and
  // simply gets no roots.
  Json roots = std::move(fields["objects"]);
  if (!roots.is_null() && !roots.is_array()) throw Error("objects: expected a list");
  // What remains is read into the Scene with options that refuse unknown members, so these two
  // must go.
  fields.erase("objects");
  fields.erase("note");
  return [fields = std::move(fields), roots = std::move(roots)](Import& import) -> Ref<Object> {
    Scene& scene = Scene::Create(std::string(import.stem()));
    import.SetMain(scene);
    TreeReader reader(import, scene);
    for (const Json& root : roots) reader.AddRoot(root, "");
    reader.FillFields();
    ReadRecord(fields, scene, reader.OptionsAtTop());
    reader.Commit();
    return scene;
  };
}

const Importer c_Templates({".tpl"}, &DecodeTemplate);
const Importer c_Scenes({".scene"}, &DecodeScene);

}  // namespace
}  // namespace waystone
