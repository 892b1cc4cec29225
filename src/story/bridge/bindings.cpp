/*
 * Registers the story bridge's types with the reflection registry, so that they can be reached by
 * name. The request type PartInfo goes in with its names and templates as fields, the holder
 * XSInterface with its static pointer, and the service interface with its methods. Since the
 * methods are registered on the interface, a call by name goes through virtual dispatch to
 * whichever implementation the holder has. The concrete class comes last, naming the interface as
 * its base and adding a constructor and its static functions.
 */
#include "engine/reflect/describe.h"
#include "story/bridge/xs_interface_impl.h"

namespace waystone {

BINDINGS(StoryBridge) {
  using Game = XSInterface::GameInterface;
  using PartInfo = XStoryAvatarChangeControl::PartInfo;

  registry.Class<XStoryAvatarChangeControl, Component>("XStoryAvatarChangeControl");
  // The type codes and the names carry the Stored flag; the five templates do not, being the
  // results that LoadStoryPartRoutine fills in from those names.
  registry.Class<PartInfo>("XStoryAvatarChangeControl.PartInfo")
      .Constructor<>()
      .Field("ptype", &PartInfo::ptype, Stored)
      .Field("attType", &PartInfo::attType, Stored)
      .Field("attBoneName", &PartInfo::attBoneName, Stored)
      .Field("assetName", &PartInfo::assetName, Stored)
      .Field("bodyAssetName", &PartInfo::bodyAssetName, Stored)
      .Field("faceAssetName", &PartInfo::faceAssetName, Stored)
      .Field("hairAssetName", &PartInfo::hairAssetName, Stored)
      .Field("boneEffectName", &PartInfo::boneEffectName, Stored)
      .Field("assetTemplate", &PartInfo::assetTemplate)
      .Field("bodyAssetTemplate", &PartInfo::bodyAssetTemplate)
      .Field("faceAssetTemplate", &PartInfo::faceAssetTemplate)
      .Field("hairAssetTemplate", &PartInfo::hairAssetTemplate)
      .Field("boneEffectAssetTemplate", &PartInfo::boneEffectAssetTemplate);

  registry.Class<XSInterface>("XSInterface").StaticField("gameInterface", &XSInterface::gameInterface);

  // CacheContainsRawObject has two overloads under one name, so Taking picks each by its parameter
  // type; a bare member pointer would be ambiguous. DestroyAsset gets 0 as the default for its
  // last parameter, the time.
  registry.Class<Game>("XSInterface.GameInterface")
      .Method("LoadAsset", &Game::LoadAsset)
      .Method("LoadStoryPartRoutine", &Game::LoadStoryPartRoutine)
      .Method("DestroyAsset", &Game::DestroyAsset, Defaults(0))
      .Method("CacheContainsRawObject", Taking<const std::string&>(&Game::CacheContainsRawObject))
      .Method("CacheContainsRawObject", Taking<Handle<Object>>(&Game::CacheContainsRawObject))
      .Method("CacheInstantiateRawObject",
              [](Game& game, const ClassInfo* type, const std::string& assetName, Handle<Transform> parent) {
                // Passing the type as first argument selects the virtual overload; the template of
                // the same name takes its type at compile time and cannot be registered as one
                // function.
                return game.CacheInstantiateRawObject(type, assetName, parent);
              })
      .Method("CallEntityFunction", &Game::CallEntityFunction)
      .Method("FindXSceneObject", &Game::FindXSceneObject)
      .Method("SetAvatarPartMatQuality", &Game::SetAvatarPartMatQuality)
      .Method("SetBloomQuality", &Game::SetBloomQuality)
      .Method("AddCastShadow", &Game::AddCastShadow)
      .Method("RemoveCastShadow", &Game::RemoveCastShadow)
      .Method("ChangeWeather", &Game::ChangeWeather)
      .Method("DoLuaAction", &Game::DoLuaAction)
      .Method("ChangeTextToRichText", &Game::ChangeTextToRichText)
      .Method("AddTouchDrag", &Game::AddTouchDrag)
      .Method("AddTouchPinch", &Game::AddTouchPinch)
      .Method("AddNoDrawingView", &Game::AddNoDrawingView)
      .Method("GetUintToColor", &Game::GetUintToColor);

  registry.Class<XSInterfaceImpl, Game>("XSInterfaceImpl")
      .Constructor<>()
      .Static("GetQualityLevel", &XSInterfaceImpl::GetQualityLevel)
      .Static("AddQualityEvent", &XSInterfaceImpl::AddQualityEvent)
      .Static("RemovieQualityEvent", &XSInterfaceImpl::RemovieQualityEvent)
      .Static("GetMainCamera", &XSInterfaceImpl::GetMainCamera)
      .Static("Install", &XSInterfaceImpl::Install);
}

}  // namespace waystone
