#pragma once

#include <string>
#include <vector>

#include "scene/quality/quality_listener.h"
#include "scene/shaders/xshader.h"

namespace waystone {

// Both components go by the custom level XScene::GLOBAL_SCENE_MAT_QUALITY where the scripts set one.

/// Sets the level of detail of the scene shaders, and so of every material that uses them. XScene
/// puts one on each scene's root.
class XSceneMatQuality : public QualityListener {
 public:
  enum class MaterialQuality { None, Low, Mid, Hih };

  MaterialQuality materialQuality() const { return m_MaterialQuality; }
  void set_materialQuality(MaterialQuality quality);
  void SetManagerQuality(QualityLevel level);
  void UpdateMaterial() const;

  std::vector<std::string> shaders = XShader::SceneShaderNames();

 private:
  void OnStart() override;
  void OnQualityChange(QualityLevel, QualityLevel cur) override { SetManagerQuality(cur); }

  MaterialQuality m_MaterialQuality = MaterialQuality::None;
};

/// Hides scenery at the two low levels. Both lists go by that same test.
class XSceneSceneobjectQuality : public QualityListener {
 public:
  void SetManagerQuality(QualityLevel level);

  std::vector<Handle<SceneObject>> lowObjects;
  std::vector<Handle<SceneObject>> midObjects;

 private:
  void OnStart() override;
  void OnQualityChange(QualityLevel, QualityLevel cur) override { SetManagerQuality(cur); }
};

}  // namespace waystone
