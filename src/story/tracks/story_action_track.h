#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/timeline/director.h"
#include "engine/timeline/timeline_asset.h"

namespace waystone {

class StoryActionControl;

/// One clip of a story action track in a running graph: a jump, a pause or a script action, taken
/// while its condition holds. It sends its script action once.
class XStoryActionBehaviour : public PlayableBehaviour {
 public:
  enum class StoryAction : int32_t { Marker = 0, JumpToTime = 1, JumpToMaker = 2, Pause = 3, Play = 4 };
  enum class Condition : int32_t { Always = 0, Never = 1, WaitCallBack = 2, CallLuaAction = 3 };

  StoryAction storyAction = StoryAction::Marker;
  Condition condition = Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;
  /// Spent: skipped for the rest of the graph's life.
  bool clipExecuted = false;
  bool breakNeedSendMsg = false;
  std::string luaActionCode;
  bool isSendMessage = false;
  std::string messageName;
  Handle<StoryActionControl> actionControl;

  /// A `WaitCallBack` condition with a code holds until the scripts answer that code, and then turns
  /// false once, consuming the answer.
  bool ConditionMet();
  /// Sends the clip's script action, once; without a bridge it tries again the next time.
  void SendAction();
};

/// A clip of a story action track, authored in the story.
class XStoryActionClip final : public ClipAsset {
 public:
  /// Shared, as a record inside the clip: a behaviour lives in the graph only as a copy of it.
  std::shared_ptr<XStoryActionBehaviour> template_ = std::make_shared<XStoryActionBehaviour>();
  XStoryActionBehaviour::StoryAction storyAction = XStoryActionBehaviour::StoryAction::Marker;
  XStoryActionBehaviour::Condition condition = XStoryActionBehaviour::Condition::Always;
  std::string markerToJumpTo;
  std::string markerLabel;
  float timeToJumpTo = 0;
  /// Decimal text; empty is -1.
  std::string luaActionCode;
  /// Empty is "DO_ACTION".
  std::string messageName;
  /// Also sent when the scripts skip the story.
  bool breakNeedSendMsg = false;
  /// Set when a graph is built.
  Handle<StoryActionControl> actionControl;

  Playable CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
  ClipCaps clipCaps() const override { return ClipCaps::None; }
};

/// Does a story action track's work each frame, for the clips that hold the playhead.
class XStoryActionMixerBehaviour final : public PlayableBehaviour {
 public:
  /// Marker labels to the starts of their clips, taken when the graph is built.
  std::unordered_map<std::string, double> markerClips;
  Handle<Director> director;

  void OnPlayableCreate(const Playable& playable) override;
  void ProcessFrame(const Playable& playable, const FrameInfo& info, Object* binding) override;

 private:
  void FindClips(const Playable& playable);
  /// What a clip that holds the playhead and is not spent does in this frame.
  void Act(XStoryActionBehaviour& clip);
  void Jump(XStoryActionBehaviour& clip);

  std::unordered_map<std::string, bool> m_UnknownLogged;
  /// The clip behaviour of each input, looked up in the first frame: the graph keeps them in place.
  std::vector<XStoryActionBehaviour*> m_Clips;
};

/// The track through which a story's timeline talks to the scripts and waits for them.
class XStoryActionTrack final : public TrackAsset {
 public:
  const ClassInfo* defaultClipType() const override;
  Playable CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) override;
};

}  // namespace waystone
