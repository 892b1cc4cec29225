/*
 * Exposes the map classes to the scripts: each chain pairs a C++ member with the name under which
 * scripts reach it, and no map logic runs here. XScene brings the scene manager's statics together
 * with the state and methods of a single map, SceneReplacement the re-dressing of a flat scene,
 * and SceneReplaceObject the data of one replacement. Scripts look members up by the quoted names,
 * exact spelling included, so changing one breaks its users, while a renamed C++ member only needs
 * its pointer updated.
 */
#include "assets/asset_utility.h"
#include "engine/reflect/describe.h"
#include "scene/maps/scene_replacement.h"
#include "scene/maps/xscene.h"

namespace waystone {

BINDINGS(Maps) {
  // Without a mode, LoadScene replaces the other maps while PreLoadScene adds to them. The
  // registry and the two active scenes are bound through getters alone, whereas the callbacks and
  // load flags are plain static fields for scripts to assign. `Taking<>`, with its empty parameter
  // list, picks the UnloadScene without arguments; the other overload is the private static one
  // that takes a scene and a name.
  registry.Class<XScene>("XScene")
      .Constructor<std::string, LoadSceneMode>()
      .Static("LoadScene", &XScene::LoadScene, Defaults(LoadSceneMode::Single))
      .Static("PreLoadScene", &XScene::PreLoadScene, Defaults(LoadSceneMode::Additive))
      .Static("UnLoadAllScene", &XScene::UnLoadAllScene)
      .Static("ContainsScene", &XScene::ContainsScene)
      .Static("CreateEmptyScene", &XScene::CreateEmptyScene)
      .Static("ActiveHomeScenes", &XScene::ActiveHomeScenes)
      .Static("SetSceneActiveByAssetName", &XScene::SetSceneActiveByAssetName)
      .Static("SetSecneActive", &XScene::SetSecneActive)
      .Static("GetControlSecne", &XScene::GetControlSecne)
      .StaticProperty("xScenes", &XScene::xScenes)
      .StaticProperty("activeXScene", &XScene::activeXScene)
      .StaticProperty("activeLastXScene", &XScene::activeLastXScene)
      .StaticField("GLOBAL_SCENE_MAT_QUALITY", &XScene::GLOBAL_SCENE_MAT_QUALITY)
      .StaticField("onProgress", &XScene::onProgress)
      .StaticField("onProgressLoader", &XScene::onProgressLoader)
      .StaticField("onComplete", &XScene::onComplete)
      .StaticField("onDisable", &XScene::onDisable)
      .StaticField("onError", &XScene::onError)
      .StaticField("staticBatchingEnabled", &XScene::staticBatchingEnabled)
      .StaticField("thisLoadNoUnloadasset", &XScene::thisLoadNoUnloadasset)
      .StaticField("thisLoadNoUnloadassetBefore", &XScene::thisLoadNoUnloadassetBefore)
      .StaticField("thisLoadNoUnloadassetRoot", &XScene::thisLoadNoUnloadassetRoot)
      .StaticField("testErr", &XScene::testErr)
      .Field("assetName", &XScene::assetName)
      .Field("loadSceneMode", &XScene::loadSceneMode)
      .Field("isLoading", &XScene::isLoading, ReadOnly)
      .Field("isUnload", &XScene::isUnload, ReadOnly)
      .Field("isPreload", &XScene::isPreload, ReadOnly)
      .Field("matQuality", &XScene::matQuality, ReadOnly)
      .Field("environmentSetting", &XScene::environmentSetting, ReadOnly)
      .Field("mainLight", &XScene::mainLight, ReadOnly)
      .Field("isAddDisabledRoot", &XScene::isAddDisabledRoot)
      .Field("isHome", &XScene::isHome)
      .Field("isControlRoot", &XScene::isControlRoot)
      .Field("lightmapDataIndexOffset", &XScene::lightmapDataIndexOffset)
      .Property("sceneRootTransform", &XScene::sceneRootTransform)
      .Property("EngineScene", &XScene::EngineScene)
      .Method("Load", &XScene::Load)
      .Method("ActivedScene", &XScene::ActivedScene)
      .Method("FindObject", &XScene::FindObject, Defaults(nullptr, ""))
      .Method("SetEnvironmentSetting", &XScene::SetEnvironmentSetting)
      .Method("InitStaticBatching", &XScene::InitStaticBatching)
      .Method("InitEffectQuality", &XScene::InitEffectQuality)
      .Method("UnloadScene", Taking<>(&XScene::UnloadScene));

  // Component is named as the base, unlike for the other two classes, because this one lives on a
  // scene object.
  registry.Class<SceneReplacement, Component>("SceneReplacement")
      .Field("OnReplaceFinish", &SceneReplacement::OnReplaceFinish)
      .Method("ReplaceMap", &SceneReplacement::ReplaceMap)
      .Method("setEffect", &SceneReplacement::setEffect)
      .Method("GetMaterialPropertyBlock", &SceneReplacement::GetMaterialPropertyBlock);

  // Each member is bound twice: the "m_" name is the stored, private one, and the plain name is a
  // read-only view. Both point at the same C++ member, so there is no second value to keep in
  // step.
  registry.Class<SceneReplaceObject>("SceneReplaceObject")
      .Field("m_CopyType", &SceneReplaceObject::m_CopyType, Stored | Private)
      .Field("m_Custom", &SceneReplaceObject::m_Custom, Stored | Private)
      .Field("m_textures", &SceneReplaceObject::m_textures, Stored | Private)
      .Field("m_effect", &SceneReplaceObject::m_effect, Stored | Private)
      .Field("copyType", &SceneReplaceObject::m_CopyType, ReadOnly)
      .Field("custom", &SceneReplaceObject::m_Custom, ReadOnly)
      .Field("Textures", &SceneReplaceObject::m_textures, ReadOnly)
      .Field("Effect", &SceneReplaceObject::m_effect, ReadOnly);
}

}  // namespace waystone
