/*
 * Turns the graphics level into shader detail and into the visibility of scenery. Both components
 * subscribe on start and apply the current level at once, since the event reports only later
 * changes. Each change then takes the same path through SetManagerQuality, where a custom scene
 * material level, if set, replaces the global one.
 */
#include "scene/quality/scene_quality.h"

#include "scene/environment/xenvironment_setting.h"
#include "scene/maps/xscene.h"

namespace waystone {
namespace {

using QualityLevel = QualityManager::QualityLevel;

QualityLevel SceneMaterialLevel(QualityLevel level) {
  return QualityManager::GetCustomQuality(XScene::GLOBAL_SCENE_MAT_QUALITY, level);
}
bool IsLow(QualityLevel level) { return level == QualityLevel::SLow || level == QualityLevel::Low; }

void LimitDetail(std::span<const std::string> shaderNames, int detail) {
  for (const std::string& name : shaderNames) {
    // A name without a shader is passed over. The lookup may itself load a shader that was held
    // back at the start.
    if (const Handle<Shader> shader = XShader::GetShader(name)) shader->maximumLOD = detail;
  }
}

}  // namespace

void XSceneMatQuality::OnStart() {
  Subscribe();
  SetManagerQuality(QualityManager::currentLevel());
}

void XSceneMatQuality::SetManagerQuality(QualityLevel level) {
  level = SceneMaterialLevel(level);
  const bool isHigh = level == QualityLevel::High || level == QualityLevel::Shigh;
  // Whatever is neither high nor low ends as Mid, and that includes None as well as Middle.
  set_materialQuality(isHigh         ? MaterialQuality::Hih
                      : IsLow(level) ? MaterialQuality::Low
                                     : MaterialQuality::Mid);
}

void XSceneMatQuality::set_materialQuality(MaterialQuality quality) {
  // The field starts as None, which SetManagerQuality never passes, so its first call does update
  // the shaders.
  if (std::exchange(m_MaterialQuality, quality) != quality) UpdateMaterial();
}

// A shader that is on both lists ends with the second one's, more generous, level.
void XSceneMatQuality::UpdateMaterial() const {
  const bool isHigh = m_MaterialQuality == MaterialQuality::Hih,
             isMid = m_MaterialQuality == MaterialQuality::Mid;
  // Mid gives these shaders 200 and the environment's 300; Low gives them 100 and 200.
  LimitDetail(shaders, isHigh ? XShader::c_HighDetail : isMid ? XShader::c_MidDetail : XShader::c_LowDetail);
  LimitDetail(XEnvironmentSetting::shadersName,
              isHigh || isMid ? XShader::c_HighDetail : XShader::c_MidDetail);
}

void XSceneSceneobjectQuality::OnStart() {
  Subscribe();
  SetManagerQuality(QualityManager::currentLevel());
}

void XSceneSceneobjectQuality::SetManagerQuality(QualityLevel level) {
  const bool shown = !IsLow(SceneMaterialLevel(level));
  for (const auto& objects : {midObjects, lowObjects}) {
    for (const Handle<SceneObject>& object : objects) {
      if (object) object->SetActive(shown);
    }
  }
}

}  // namespace waystone
