#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/loading/asset_internal_loader.h"
#include "engine/objects/component.h"
#include "engine/objects/routine.h"
#include "engine/timeline/director.h"

namespace waystone {

/// Loads one story template by asset name, prepares its instance inactive with its sound on the
/// story voice group, shows it when asked and releases it when disabled. Its own object outlives
/// scene loads; the scripts end it with `Destory()`.
///
///     story.onProgress = function(p) bar.value = p end
///     story.onComplete = function() if story.error == nil then story:ActiveStorySceneObject() end end
///     story:LoadAsset("Story/intro.prefab")
class StoryComponent final : public Component {
 public:
  /// The name of the current load; cleared on disable.
  std::string m_AssetName;
  /// The story instance; null before a load completes and after release.
  Handle<SceneObject> m_SceneObject;
  Callback<void()> onComplete;
  Callback<void(float)> onProgress;
  /// True when the load handle made the instance, false when it came from a cached template.
  bool isDestroyAsset = true;

  Handle<SceneObject> curObj() const { return m_SceneObject; }
  /// The last failure; a later load does not clear it.
  const std::optional<std::string>& error() const { return m_Error; }
  const LoadHandle& assetLoader() const { return m_AssetLoader; }

  /// A cached template, or a handle that is done already, completes before this returns.
  void LoadAsset(const std::string& assetName);
  void ActiveStorySceneObject();
  /// Looks the child up under the instance; attaching it is not settled, so it has no effect.
  void SetAttachTarget(const std::string& relative);
  /// Destroys its own object at the end of the frame, which releases the instance.
  void Destory();

  Routine LoadRoutine(std::string assetName);
  void InitStorySceneObject(SceneObject& instance);

 private:
  void OnWake() override;
  void OnDisable() override;
  void Fail(std::string error);
  void Finish(Handle<SceneObject> instance, const std::string& assetName);

  std::optional<std::string> m_Error;
  LoadHandle m_AssetLoader;
  /// The cached template whose reference the instance holds.
  std::string m_CachedName;
};

/// On the object that holds a story's director: reports the story's end to the scripts, sends the
/// break messages when they skip, and takes their answers to the actions that wait for them.
class StoryActionControl final : public Component {
 public:
  /// An answer has arrived and no waiting clip has consumed it yet.
  bool isFinish = false;
  double finishCode = -1;
  /// The code of the action that waits for an answer.
  double currentActionCode = -1;
  /// One more message reported when the director stops; empty for none.
  std::string messageName;
  /// One code per message name; the first clip of a name gives it its code. Never emptied.
  std::map<std::string, double> m_breakSendMsg;

  void SetMessageName(const std::string& name) { messageName = name; }
  /// Records the answer; resumes the paused director when it is the awaited one.
  void ActionFinish(double code);
  /// Sends the break messages of the story's action clips, each time it is called.
  void SendBreakMsg();
  void OnActionStop(Handle<Director> director);

  Handle<Director> playableDirector();

 private:
  void OnWake() override;
  void OnDestroy() override;

  Handle<Director> m_PlayableDirector;
  Handle<Director> m_Listened;
  std::vector<std::string> m_BreakOrder;
};

/// An asset type without data that the content refers to.
class StoryLibrary final : public Asset {
 public:
  static constexpr std::string_view assetpath = "Assets/Scripts/SerializedObjects/StoryLibrary.asset";
  static inline Handle<SceneObject> gameObj;
  /// Nothing assigns it.
  static inline Handle<StoryLibrary> sl;

  static Handle<StoryLibrary> GetStoryLibrary(Handle<SceneObject> obj) {
    gameObj = obj;
    return sl;
  }
};

/// A story action code from its text: empty is -1; text that is no number is logged and is -1 too.
double ParseActionCode(const std::string& text);

}  // namespace waystone
