/*
 * Loads a story template, prepares its instance and releases it, and ties the story's director to
 * the scripts. LoadAsset runs LoadRoutine, which instantiates a cached template at once or polls a
 * load handle frame by frame; both ways end in Finish or Fail. onComplete is called on success and
 * on failure, so a handler has to look at error(). On the director's side, action clips set
 * currentActionCode, the scripts answer through ActionFinish, and the director's stop is reported
 * back over StoryBridge.
 */
#include "story/component/story_component.h"

#include <charconv>

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/logging/xlogger.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/objects/destruction.h"
#include "media/audio/audio_manager.h"
#include "story/component/story_bridge.h"
#include "story/tracks/story_action_track.h"

namespace waystone {
namespace {

/// "Story/intro.prefab" -> "intro".
std::string FileStem(const std::string& assetName) {
  // The folder is cut before the dot is looked for, so a dot in a folder name does no harm:
  // "v1.2/intro" gives "intro". Only the last extension goes: "a.b.prefab" gives "a.b".
  const size_t slash = assetName.find_last_of("/\\");
  std::string name = slash == std::string::npos ? assetName : assetName.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

double ParseActionCode(const std::string& text) {
  if (text.empty()) return -1;
  double code = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, code);
  // The whole text has to be the number: "12.5" gives 12.5, while "12a" stops at the "a" and " 12"
  // fails on the space, so both give -1. A text of "-1" can't be told from an empty one.
  if (error != std::errc() || at != end) {
    XLogger::WARNING_Format("story action code \"{0}\" is no number; taken as -1", text);
    return -1;
  }
  return code;
}

void StoryComponent::OnWake() { sceneObject().MakePersistent(); }

void StoryComponent::LoadAsset(const std::string& assetName) {
  m_AssetName = assetName;
  if (assetName.empty()) {
    Fail("m_AssetName is null " + assetName);
    return;
  }
  StartRoutine(LoadRoutine(assetName));
}

void StoryComponent::Fail(std::string error) {
  m_Error = std::move(error);
  if (onComplete) {
    // A handler may disable this component, and OnDisable clears onComplete; the copy keeps the
    // callable alive while it runs. The other callbacks here are copied for the same reason.
    const Callback<void()> call = onComplete;
    call();
  }
}

// The name is taken by value because the coroutine outlives the caller's string once it has
// suspended.
Routine StoryComponent::LoadRoutine(std::string assetName) {
  if (AssetCache::ContainsRawObject(assetName)) {
    Log::Info("剧情已经被预加载了assetName" + assetName);
    const Handle<SceneObject> story = AssetCache::GetRawObject<SceneObject>(assetName);
    Handle<SceneObject> instance;
    if (story) instance = &SceneObject::Instantiate(*story, &transform());
    // OnDisable reads m_CachedName and isDestroyAsset to choose the way of release. Both are set
    // before Finish, whose callbacks may already disable the component. A null template leaves the
    // instance null, and Finish turns that into a failure.
    m_CachedName = assetName;
    isDestroyAsset = false;
    Finish(instance, assetName);
    co_return;
  }
  const LoadHandle handle = AssetUtility::LoadAsset<SceneObject>(assetName);
  m_AssetLoader = handle;
  if (!handle) {
    Fail("asset is null " + assetName);
    co_return;
  }
  // A handle that is done already skips the loop, so the first progress reported is then the 1
  // from Finish.
  while (!handle->IsDone()) {
    if (onProgress) {
      const Callback<void(float)> call = onProgress;
      call(handle->GetProgress());
    }
    co_await NextFrame();
  }
  if (!handle->Error().empty()) {
    Fail(handle->Error());
    co_return;
  }
  const Handle<SceneObject> instance = handle->Instantiate<SceneObject>(&transform());
  isDestroyAsset = true;
  Finish(instance, assetName);
}

void StoryComponent::Finish(Handle<SceneObject> instance, const std::string& assetName) {
  // Stored before the callbacks run, so an onComplete handler can call ActiveStorySceneObject
  // right away. Since onComplete is read after the progress call, a progress handler that clears
  // it also cancels the completion.
  m_SceneObject = instance;
  if (!instance) {
    // The template was no scene object: nothing to show.
    Fail("asset is null " + assetName);
    return;
  }
  instance->set_name(FileStem(assetName));
  InitStorySceneObject(*instance);
  if (onProgress) {
    const Callback<void(float)> call = onProgress;
    call(1);
  }
  if (onComplete) {
    const Callback<void()> call = onComplete;
    call();
  }
}

void StoryComponent::InitStorySceneObject(SceneObject& instance) {
  instance.SetActive(false);
  const Handle<AudioMixerGroup> group = AudioManager::GetMixerGroup("Say_Story");
  if (!group) return;
  // The search skips inactive objects, as the instance now is one: it finds no source, and a
  // story's sources keep the groups their template gives them.
  for (const auto& source : instance.GetComponentsInChildren<AudioSource>()) {
    if (!source->outputGroup) source->outputGroup = group.Get();
  }
}

void StoryComponent::ActiveStorySceneObject() {
  if (m_SceneObject) m_SceneObject->SetActive(true);
}

void StoryComponent::SetAttachTarget(const std::string& relative) {
  if (!m_SceneObject || relative.empty()) return;
  (void)m_SceneObject->transform().Find(relative);
}

void StoryComponent::Destory() { Destroy(&sceneObject()); }

void StoryComponent::OnDisable() {
  m_AssetName.clear();
  onProgress = nullptr;
  onComplete = nullptr;
  // Stops a load that is still waiting for its next frame, which would otherwise go on to create
  // an instance after the release below.
  StopAllRoutines();
  // The member is emptied before the release, so a second disable finds null and doesn't release
  // the instance or the template's reference twice.
  if (const Handle<SceneObject> instance = std::exchange(m_SceneObject, nullptr)) {
    if (isDestroyAsset) {
      AssetUtility::DestroyAsset(instance, 0);
    } else {
      // The reference taken on the cached template goes back with the instance.
      instance->DestroyImmediate();
      if (const Handle<Object> story = AssetCache::GetCacheRawObject(m_CachedName))
        AssetCache::DestroyAsset(story);
    }
  }
}

Handle<Director> StoryActionControl::playableDirector() {
  if (!m_PlayableDirector) m_PlayableDirector = GetComponent<Director>();
  return m_PlayableDirector;
}

void StoryActionControl::OnWake() {
  const Handle<Director> director = playableDirector();
  if (!director) return;
  // Remembers which director was subscribed to, so that OnDestroy unsubscribes from that one and
  // doesn't depend on a new lookup.
  m_Listened = director;
  director->stopped.Add(Callback<void(Handle<Director>)>(this, &StoryActionControl::OnActionStop));
}

void StoryActionControl::OnDestroy() {
  if (m_Listened) m_Listened->stopped.RemoveAllOf(*this);
}

void StoryActionControl::OnActionStop(Handle<Director> /*director*/) {
  if (!StoryBridge::installed()) return;
  if (!messageName.empty()) StoryBridge::DoLuaAction(-1, messageName);
  StoryBridge::DoLuaAction(-1, "FINISH_TOTALTIMELINE");
}

void StoryActionControl::ActionFinish(double code) {
  // The answer is kept even if nobody waits for it, and a newer one overwrites it. With
  // currentActionCode 7 and a paused director, an answer of 7 resumes and an answer of 5 is only
  // recorded. isFinish stays set until ConditionMet consumes it.
  finishCode = code;
  isFinish = true;
  const Handle<Director> director = playableDirector();
  if (director && director->state() == DirectorState::Paused && currentActionCode == finishCode)
    director->Resume();
}

void StoryActionControl::SendBreakMsg() {
  const Handle<Director> director = playableDirector();
  if (director && director->timeline) {
    for (const TrackOutput& output : director->timeline->outputs()) {
      if (!As<XStoryActionTrack>(output.source.Get())) continue;
      for (const Ref<TimelineClip>& clip : output.source->clips()) {
        auto* action = As<XStoryActionClip>(clip->asset.Get());
        if (!action || !action->breakNeedSendMsg) continue;
        const double code = ParseActionCode(action->luaActionCode);
        // The default name is written into the clip asset itself, so later readers of the clip see
        // it too.
        if (action->messageName.empty()) action->messageName = "DO_ACTION";
        // Only a new name enters the order list, because the map sorts by name and can't tell
        // which came first. Two clips named "DO_ACTION" with codes 3 and 4 lead to one message
        // with code 3.
        if (m_breakSendMsg.try_emplace(action->messageName, code).second)
          m_BreakOrder.push_back(action->messageName);
      }
    }
  }
  if (!StoryBridge::installed()) return;
  // In the order the clips first named them.
  for (const std::string& name : m_BreakOrder) {
    if (!name.empty()) StoryBridge::DoLuaAction(m_breakSendMsg[name], name);
  }
}

}  // namespace waystone
