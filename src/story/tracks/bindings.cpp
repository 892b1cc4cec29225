#include "engine/reflect/describe.h"
#include "story/component/story_component.h"
#include "story/tracks/story_action_track.h"

namespace waystone {

BINDINGS(StoryActionTracks) {
  using Behaviour = XStoryActionBehaviour;
  registry.Enum<Behaviour::StoryAction>("XStoryActionBehaviour.StoryAction")
      .Value("Marker", Behaviour::StoryAction::Marker)
      .Value("JumpToTime", Behaviour::StoryAction::JumpToTime)
      .Value("JumpToMaker", Behaviour::StoryAction::JumpToMaker)
      .Value("Pause", Behaviour::StoryAction::Pause)
      .Value("Play", Behaviour::StoryAction::Play);
  registry.Enum<Behaviour::Condition>("XStoryActionBehaviour.Condition")
      .Value("Always", Behaviour::Condition::Always)
      .Value("Never", Behaviour::Condition::Never)
      .Value("WaitCallBack", Behaviour::Condition::WaitCallBack)
      .Value("CallLuaAction", Behaviour::Condition::CallLuaAction);

  registry.Class<Behaviour, PlayableBehaviour>("XStoryActionBehaviour")
      .Field("storyAction", &Behaviour::storyAction, Stored)
      .Field("condition", &Behaviour::condition, Stored)
      .Field("markerToJumpTo", &Behaviour::markerToJumpTo, Stored)
      .Field("markerLabel", &Behaviour::markerLabel, Stored)
      .Field("timeToJumpTo", &Behaviour::timeToJumpTo, Stored)
      .Field("clipExecuted", &Behaviour::clipExecuted, Stored)
      .Field("breakNeedSendMsg", &Behaviour::breakNeedSendMsg, Stored)
      .Field("luaActionCode", &Behaviour::luaActionCode, Stored)
      .Field("isSendMessage", &Behaviour::isSendMessage, Stored)
      .Field("messageName", &Behaviour::messageName, Stored)
      .Field("actionControl", &Behaviour::actionControl)
      .Method("ConditionMet", &Behaviour::ConditionMet);

  registry.Class<XStoryActionClip, ClipAsset>("XStoryActionClip")
      .Field("template", &XStoryActionClip::template_, Stored)
      .Field("storyAction", &XStoryActionClip::storyAction, Stored)
      .Field("condition", &XStoryActionClip::condition, Stored)
      .Field("markerToJumpTo", &XStoryActionClip::markerToJumpTo, Stored)
      .Field("markerLabel", &XStoryActionClip::markerLabel, Stored)
      .Field("timeToJumpTo", &XStoryActionClip::timeToJumpTo, Stored)
      .Field("luaActionCode", &XStoryActionClip::luaActionCode, Stored)
      .Field("messageName", &XStoryActionClip::messageName, Stored)
      .Field("breakNeedSendMsg", &XStoryActionClip::breakNeedSendMsg, Stored)
      .Field("actionControl", &XStoryActionClip::actionControl);

  registry.Class<XStoryActionMixerBehaviour, PlayableBehaviour>("XStoryActionMixerBehaviour")
      .Field("markerClips", &XStoryActionMixerBehaviour::markerClips)
      .Field("director", &XStoryActionMixerBehaviour::director);
  registry.Class<XStoryActionTrack, TrackAsset>("XStoryActionTrack");
}

}  // namespace waystone
