/*
 * Publishes the quality manager, and the components that adapt to the graphics level, to the
 * reflection registry under string names. Nested types carry their owner's name and a dot. Through
 * these entries a caller can change the level itself, or write to one component and then call its
 * update method. Plain fields are written without any further effect, so that second step is
 * needed for them.
 */
#include "engine/reflect/describe.h"
#include "scene/quality/effect_quality.h"
#include "scene/quality/particle_quality_component.h"
#include "scene/quality/scene_quality.h"

namespace waystone {

BINDINGS(Quality) {
  using QualityLevel = QualityManager::QualityLevel;
  using CustomSerializeData = QualityManager::CustomSerializeData;
  using CustomSerializeList = QualityManager::CustomSerializeList;
  using MaterialQuality = XSceneMatQuality::MaterialQuality;
  using BloomType = BloomQuality::BloomType;

  // Defaults supplies the trailing arguments here, because a pointer to a function carries none,
  // whatever its declaration says. onChange needs a getter and a setter of its own, which work on
  // its listeners, while onChangeEx is bound as a plain field.
  registry.Class<QualityManager>("QualityManager")
      .StaticProperty("currentLevel", &QualityManager::currentLevel)
      .StaticProperty("currentLevelInt", &QualityManager::currentLevelInt)
      .StaticProperty("lastLevel", &QualityManager::lastLevel)
      .StaticProperty("lastLevelInt", &QualityManager::lastLevelInt)
      .StaticProperty("qualityMap", &QualityManager::qualityMap)
      .StaticProperty(
          "onChange", []() -> auto& { return QualityManager::onChange.listeners(); },
          [](Callback<void(QualityManager::QualityLevel, QualityManager::QualityLevel)> listener) {
            QualityManager::onChange.Assign(listener);
          })
      .StaticField("onChangeEx", &QualityManager::onChangeEx)
      .Static("SetQuality", &QualityManager::SetQuality, Defaults(true, true))
      .Static("SetCustomQuality", &QualityManager::SetCustomQuality, Defaults(true))
      .Static("GetCustomQuality", &QualityManager::GetCustomQuality)
      .Static("SaveCustomQuality", &QualityManager::SaveCustomQuality)
      .Static("LoadSaveQuality", &QualityManager::LoadSaveQuality);

  // Components compare these levels by order and treat some alike: particles show the same at SLow
  // and Low, and at High and Shigh. None hides them, and Invalid leaves them as they are.
  registry.Enum<QualityLevel>("QualityManager.QualityLevel")
      .Value("Invalid", QualityLevel::Invalid)
      .Value("None", QualityLevel::None)
      .Value("SLow", QualityLevel::SLow)
      .Value("Low", QualityLevel::Low)
      .Value("Middle", QualityLevel::Middle)
      .Value("High", QualityLevel::High)
      .Value("Shigh", QualityLevel::Shigh);

  registry.Class<CustomSerializeData>("QualityManager.CustomSerializeData")
      .Field("name", &CustomSerializeData::name, Stored)
      .Field("level", &CustomSerializeData::level, Stored);

  registry.Class<CustomSerializeList>("QualityManager.CustomSerializeList")
      .Field("list", &CustomSerializeList::list, Stored);

  // Taking picks an overload by its parameters, as a bare pointer to GetQuality would be
  // ambiguous. Both share one published name, so the arguments of a call must tell them apart.
  registry.Class<GlobalQualitySetting>("GlobalQualitySetting")
      .Static("AddQuality", &GlobalQualitySetting::AddQuality)
      .Static("GetQuality", Taking<int>(&GlobalQualitySetting::GetQuality))
      .Static("GetQuality", Taking<int, QualityLevel>(&GlobalQualitySetting::GetQuality));

  // The static fields are shared by all instances. effectQualityIdx at -1 follows the current
  // level, and another value picks one from GlobalQualitySetting. After writing it, call
  // OnGlobalQualityChange, which computes the level anew; UpdateQuality only applies the one
  // computed last. async is read once, in OnStart.
  registry.Class<ParticleQualityComponent, Component>("ParticleQualityComponent")
      .StaticField("initLayer", &ParticleQualityComponent::initLayer)
      .StaticField("ParticleHighLayer", &ParticleQualityComponent::ParticleHighLayer)
      .StaticField("ParticleMidLayer", &ParticleQualityComponent::ParticleMidLayer)
      .StaticField("ParticleLowLayer", &ParticleQualityComponent::ParticleLowLayer)
      .StaticField("ParticleSHideLayer", &ParticleQualityComponent::ParticleSHideLayer)
      .StaticField("effectQualityIdx", &ParticleQualityComponent::effectQualityIdx)
      .Field("async", &ParticleQualityComponent::async, Stored)
      .Static("OnGlobalQualityChange", &ParticleQualityComponent::OnGlobalQualityChange)
      .Static("UpdateQuality", &ParticleQualityComponent::UpdateQuality);

  registry.Class<XSceneMatQuality, Component>("XSceneMatQuality")
      .Field("shaders", &XSceneMatQuality::shaders, Stored)
      .Property("materialQuality", &XSceneMatQuality::materialQuality, &XSceneMatQuality::set_materialQuality)
      .Method("SetManagerQuality", &XSceneMatQuality::SetManagerQuality)
      .Method("UpdateMaterial", &XSceneMatQuality::UpdateMaterial);

  registry.Enum<MaterialQuality>("XSceneMatQuality.MaterialQuality")
      .Value("None", MaterialQuality::None)
      .Value("Low", MaterialQuality::Low)
      .Value("Mid", MaterialQuality::Mid)
      .Value("Hih", MaterialQuality::Hih);

  registry.Class<XSceneSceneobjectQuality, Component>("XSceneSceneobjectQuality")
      .Field("lowObjects", &XSceneSceneobjectQuality::lowObjects, Stored)
      .Field("midObjects", &XSceneSceneobjectQuality::midObjects, Stored)
      .Method("SetManagerQuality", &XSceneSceneobjectQuality::SetManagerQuality);

  // Writing bloomActive updates the bloom at once through its setter, whereas a new bloomType
  // shows only after UpdateQuality or the next change of level.
  registry.Class<BloomQuality, Component>("BloomQuality")
      .Field("bloomType", &BloomQuality::bloomType, Stored)
      .Field("isUI", &BloomQuality::isUI, Stored)
      .Field("bloomThreshold", &BloomQuality::bloomThreshold, Stored)
      .Property("bloomActive", &BloomQuality::bloomActive, &BloomQuality::set_bloomActive, Stored)
      .Property("bloom", &BloomQuality::bloom)
      .Property("bloomPlus", &BloomQuality::bloomPlus)
      .Method("UpdateQuality", &BloomQuality::UpdateQuality);

  registry.Enum<BloomType>("BloomQuality.BloomType")
      .Value("HighMid", BloomType::HighMid)
      .Value("HighMidLow", BloomType::HighMidLow)
      .Value("M", BloomType::M);

  // SetQuality applies a level to this water alone and does not touch the manager's, so
  // RefreshQuality or the next change of level replaces it. New texture sizes also wait for one of
  // these.
  registry.Class<UIWaterQuality, Component>("UIWaterQuality")
      .Field("water", &UIWaterQuality::water, Stored)
      .Field("textureSize_h", &UIWaterQuality::textureSize_h, Stored)
      .Field("textureSize_m", &UIWaterQuality::textureSize_m, Stored)
      .Field("textureSize_l", &UIWaterQuality::textureSize_l, Stored)
      .Field("textureSize_sl", &UIWaterQuality::textureSize_sl, Stored)
      .Method("SetQuality", &UIWaterQuality::SetQuality)
      .Method("RefreshQuality", &UIWaterQuality::RefreshQuality);
}

}  // namespace waystone
