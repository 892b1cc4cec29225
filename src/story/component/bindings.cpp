/*
 * Registers the story components and the story library with the reflection registry, each under
 * its base class and with its members by name. The names are plain strings, so renaming a C++
 * member leaves the registered name as it was, and whatever looks it up by that name depends on
 * the string.
 */
#include "engine/reflect/describe.h"
#include "story/component/story_component.h"

namespace waystone {
namespace {

// Makes a std::string from the path on each read, giving the static property below a function to
// call.
std::string StoryLibraryPath() { return std::string(StoryLibrary::assetpath); }

}  // namespace

BINDINGS(StoryComponents) {
  // Members marked Private are registered too, with that flag, among them the loading routine
  // LoadRoutine and the step InitStorySceneObject.
  registry.Class<StoryComponent, Component>("StoryComponent")
      .Field("m_AssetName", &StoryComponent::m_AssetName)
      .Field("m_SceneObject", &StoryComponent::m_SceneObject, Private)
      .Field("onComplete", &StoryComponent::onComplete)
      .Field("onProgress", &StoryComponent::onProgress)
      .Field("isDestroyAsset", &StoryComponent::isDestroyAsset)
      .Property("curObj", &StoryComponent::curObj)
      .Property("error", &StoryComponent::error)
      .Property("assetLoader", &StoryComponent::assetLoader)
      .Method("LoadAsset", &StoryComponent::LoadAsset)
      .Method("ActiveStorySceneObject", &StoryComponent::ActiveStorySceneObject)
      .Method("SetAttachTarget", &StoryComponent::SetAttachTarget)
      .Method("Destory", &StoryComponent::Destory)
      .Method("LoadRoutine", &StoryComponent::LoadRoutine, Private)
      .Method("InitStorySceneObject", &StoryComponent::InitStorySceneObject, Private);

  // The director is registered as a private property, unlike m_breakSendMsg, which is a private
  // field.
  registry.Class<StoryActionControl, Component>("StoryActionControl")
      .Field("isFinish", &StoryActionControl::isFinish)
      .Field("finishCode", &StoryActionControl::finishCode)
      .Field("currentActionCode", &StoryActionControl::currentActionCode)
      .Field("messageName", &StoryActionControl::messageName)
      .Field("m_breakSendMsg", &StoryActionControl::m_breakSendMsg, Private)
      .Property("playableDirector", &StoryActionControl::playableDirector, Private)
      .Method("SetMessageName", &StoryActionControl::SetMessageName)
      .Method("ActionFinish", &StoryActionControl::ActionFinish)
      .Method("SendBreakMsg", &StoryActionControl::SendBreakMsg)
      .Method("OnActionStop", &StoryActionControl::OnActionStop);

  // Everything registered here is static, so the library is reached through the class and needs no
  // instance in hand.
  registry.Class<StoryLibrary, Asset>("StoryLibrary")
      .StaticField("gameObj", &StoryLibrary::gameObj)
      .StaticField("sl", &StoryLibrary::sl)
      .StaticProperty("assetpath", &StoryLibraryPath)
      .Static("GetStoryLibrary", &StoryLibrary::GetStoryLibrary);
}

}  // namespace waystone
