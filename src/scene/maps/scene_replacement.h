#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/scene_object.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {

class TemplateLoader;

/// Re-dresses a flat scene without loading another: it puts a texture and a tint on the quads below
/// "Grounds/qianjing" (layer 0, the foreground) and "Grounds/beijing" (layer 1), and swaps the
/// template below "Effects". The textures stay loaded until it is destroyed.
class SceneReplacement : public Component {
 public:
  /// For each layer an asset name, empty to leave it alone, and a tint as "RRGGBB". The work happens
  /// in the following frames; a texture that cannot be loaded is logged and skipped.
  void ReplaceMap(int copyType, std::vector<std::string> texture,
                  std::optional<std::vector<std::string>> color);
  void setEffect(const std::string& assetName) const;
  /// The same block for the same arguments, filled with what the renderer has now.
  std::shared_ptr<MaterialPropertyBlock> GetMaterialPropertyBlock(Renderer& renderer, int copyType,
                                                                  bool isMainTexture);

  /// With the layer, each time it gets its texture: an earlier layer's comes again after a later one's wait.
  Callback<void(int)> OnReplaceFinish;

 private:
  static constexpr int c_LayerCount = 2;

  /// One layer of one replacement.
  struct Job {
    std::string name;
    int index;
    int copyType;
    Color tint;
    int replacement;
  };

  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override { ClearSprite(); }

  Color TintOf(int index) const;
  bool HasLayerFrom(int index) const;
  Routine LoadTexture(Job job);
  void Skip(const Job& job, std::string_view reason);
  void SetMeshRendererBG(const Job& job, Handle<Texture> texture);
  void ClearSprite();

  std::array<std::vector<Handle<MeshRenderer>>, c_LayerCount> m_quads;
  std::map<std::string, Handle<Texture>> m_texturePool;
  std::map<std::string, std::shared_ptr<MaterialPropertyBlock>> mpb2BlockPool;
  Handle<TemplateLoader> templateLoader_effect;

  std::vector<std::string> m_textureName;
  std::vector<std::string> m_currentColorStr;
  const Color m_defaultColor = Color::white;
  int m_curCopyType = 1;
  /// Counts the calls of ReplaceMap, so that a load left over from one does not end the next.
  int m_Replacement = 0;
  bool m_isReplaceing = false;
  /// Only one runs at a time.
  Routine m_Load;
};

/// One replacement, as scene data holds it for the scripts.
struct SceneReplaceObject {
  int m_CopyType = 0;
  int m_Custom = 0;
  std::vector<Ref<Texture>> m_textures;
  Handle<SceneObject> m_effect;
};

}  // namespace waystone
