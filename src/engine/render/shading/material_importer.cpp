/*
 * Turns a ".mat" file into a Material in two steps. The JSON is parsed at once; the function that
 * is returned later fills a MaterialRecord from it, resolves the shader and copies the record's
 * fields into a new material. The record is described to the reflection registry at the end, and
 * lives only as long as that function runs.
 */
#include <nlohmann/json.hpp>

#include "engine/content/importer.h"
#include "engine/reflect/describe.h"
#include "engine/render/shading/material.h"

namespace waystone {
namespace {

/// A ".mat" file.
struct MaterialRecord {
  std::string shader;
  // Left at -1, the material follows its shader's queue.
  int renderQueue = -1;
  std::vector<std::string> keywords;
  std::map<std::string, std::string> tags;
  std::map<std::string, float> floats;
  std::map<std::string, Color> colors;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, Ref<Texture>> textures;
};

Ref<Shader> ResolveShader(Import& import, const std::string& name) {
  if (name.empty()) throw Error("shader: a material needs one");
  // A built-in shader comes before an imported one of the same name; the import is asked only when
  // there is none.
  const Ref<Shader> builtIn = Shader::FindBuiltIn(name);
  return builtIn ? builtIn : import.Resolve<Shader>(name);
}

FinishImport DecodeMaterial(ContentFile file) {
  return [json = ParseJson(file.bytes)](Import& import) -> Ref<Object> {
    MaterialRecord record;
    ReadRecord(json, record, import.recordOptions());
    // The constructor puts in the shader's defaults, so the values set below replace them, and
    // what the file leaves out keeps its default.
    const Ref<Material> material = MakeAsset<Material>(ResolveShader(import, record.shader));
    material->set_name(std::string(import.stem()));
    material->set_renderQueue(record.renderQueue);
    for (const std::string& keyword : record.keywords) material->EnableKeyword(keyword);
    for (const auto& [tag, value] : record.tags) material->SetOverrideTag(tag, value);
    // The four maps write into one block, so a name that stands in several ends with the last:
    // textures over vectors, vectors over colors, colors over floats.
    for (const auto& [name, value] : record.floats) material->SetFloat(name, value);
    for (const auto& [name, value] : record.colors) material->SetColor(name, value);
    for (const auto& [name, value] : record.vectors) material->SetVector(name, value);
    for (const auto& [name, value] : record.textures) material->SetTexture(name, value);
    return material;
  };
}

const Importer c_Materials({".mat"}, &DecodeMaterial);

}  // namespace

BINDINGS(MaterialFiles) {
  registry.Class<MaterialRecord>("Engine.MaterialRecord")
      .Field("shader", &MaterialRecord::shader, Stored)
      .Field("renderQueue", &MaterialRecord::renderQueue, Stored)
      .Field("keywords", &MaterialRecord::keywords, Stored)
      .Field("tags", &MaterialRecord::tags, Stored)
      .Field("floats", &MaterialRecord::floats, Stored)
      .Field("colors", &MaterialRecord::colors, Stored)
      .Field("vectors", &MaterialRecord::vectors, Stored)
      .Field("textures", &MaterialRecord::textures, Stored);
}

}  // namespace waystone
