/*
 * Registers the story action and transform tween tracks for reflection, in two groups: behaviours,
 * clips, mixers and tracks, with the enums their fields use. For story actions, the clip holds the
 * settings, CreatePlayable copies them into a behaviour, and the mixer acts on that behaviour
 * during play. The flags follow this split, so a field's Stored mark should be weighed against
 * where its value is filled in.
 */
#include "engine/reflect/describe.h"
#include "story/component/story_component.h"
#include "story/tracks/story_action_track.h"
#include "story/tracks/transform_tween_track.h"

namespace waystone {

BINDINGS(StoryActionTracks) {
  using Behaviour = XStoryActionBehaviour;
  // "JumpToMaker" is spelled the same in the enum and in the string; changing the string alone
  // would change the name that content and scripts see. A Marker clip does nothing when played: it
  // only lends its label and start time to jumps.
  registry.Enum<Behaviour::StoryAction>("XStoryActionBehaviour.StoryAction")
      .Value("Marker", Behaviour::StoryAction::Marker)
      .Value("JumpToTime", Behaviour::StoryAction::JumpToTime)
      .Value("JumpToMaker", Behaviour::StoryAction::JumpToMaker)
      .Value("Pause", Behaviour::StoryAction::Pause)
      .Value("Play", Behaviour::StoryAction::Play);
  // Always and CallLuaAction give the same result in ConditionMet, and Never gives the opposite.
  // Only WaitCallBack looks at the scripts' answer.
  registry.Enum<Behaviour::Condition>("XStoryActionBehaviour.Condition")
      .Value("Always", Behaviour::Condition::Always)
      .Value("Never", Behaviour::Condition::Never)
      .Value("WaitCallBack", Behaviour::Condition::WaitCallBack)
      .Value("CallLuaAction", Behaviour::Condition::CallLuaAction);

  // clipExecuted and isSendMessage are Stored here but have no counterpart on the clip, so
  // CreatePlayable leaves them as the template has them: a template with clipExecuted set yields a
  // clip that never acts. actionControl is not Stored, because it points to a component found when
  // the track's mixer is made.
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

  // The member is template_ because "template" is a C++ keyword. The other Stored fields repeat
  // settings of the template, and CreatePlayable lets the clip's values win, so editing one of
  // these in the template alone has no effect.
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

  // Neither field is Stored: CreateTrackMixer fills markerClips from the track's clips, and
  // OnPlayableCreate takes the director from the graph.
  registry.Class<XStoryActionMixerBehaviour, PlayableBehaviour>("XStoryActionMixerBehaviour")
      .Field("markerClips", &XStoryActionMixerBehaviour::markerClips)
      .Field("director", &XStoryActionMixerBehaviour::director);
  // Registered without members, since the track keeps its clips through TrackAsset and names its
  // clip type in defaultClipType.
  registry.Class<XStoryActionTrack, TrackAsset>("XStoryActionTrack");
}

BINDINGS(StoryTweenTracks) {
  using Tween = XSTransformTweenBehaviour;
  using Mixer = XSTransformTweenMixerBehaviour;
  // The name carries the owning class as a prefix, as with the story action enums, so that equal
  // enum names in different classes stay apart.
  registry.Enum<Tween::TweenType>("XSTransformTweenBehaviour.TweenType")
      .Value("Linear", Tween::TweenType::Linear)
      .Value("Deceleration", Tween::TweenType::Deceleration)
      .Value("Harmonic", Tween::TweenType::Harmonic)
      .Value("Custom", Tween::TweenType::Custom);
  // The two locations are not Stored on the behaviour but are on the clip, while the tween type,
  // its speeds and the position and rotation switches are Stored here. The curves are registered
  // as Private.
  registry.Class<Tween, PlayableBehaviour>("XSTransformTweenBehaviour")
      .Field("startLocation", &Tween::startLocation)
      .Field("endLocation", &Tween::endLocation)
      .Field("tweenPosition", &Tween::tweenPosition, Stored)
      .Field("tweenRotation", &Tween::tweenRotation, Stored)
      .Field("tweenType", &Tween::tweenType, Stored)
      .Field("customStartingSpeed", &Tween::customStartingSpeed, Stored)
      .Field("customEndingSpeed", &Tween::customEndingSpeed, Stored)
      .Field("inverseDuration", &Tween::inverseDuration)
      .Field("startingPosition", &Tween::startingPosition)
      .Field("startingRotation", &Tween::startingRotation)
      .Field("currentCurve", &Tween::currentCurve, Private)
      .Field("m_LinearCurve", &Tween::m_LinearCurve, Private)
      .Field("m_DecelerationCurve", &Tween::m_DecelerationCurve, Private)
      .Field("m_HarmonicCurve", &Tween::m_HarmonicCurve, Private)
      .Field("m_CustomCurve", &Tween::m_CustomCurve, Private);
  registry.Class<XSTransformTweenClip, ClipAsset>("XSTransformTweenClip")
      .Field("template", &XSTransformTweenClip::template_, Stored)
      .Field("startLocation", &XSTransformTweenClip::startLocation, Stored)
      .Field("endLocation", &XSTransformTweenClip::endLocation, Stored);
  // The quaternion helpers are registered as Static, so they are called on the type and need no
  // mixer.
  registry.Class<Mixer, PlayableBehaviour>("XSTransformTweenMixerBehaviour")
      .Field("m_FirstFrameHappened", &Mixer::m_FirstFrameHappened)
      .Field("hasMove", &Mixer::hasMove)
      .Static("QuaternionMagnitude", &Mixer::QuaternionMagnitude)
      .Static("NormalizeQuaternion", &Mixer::NormalizeQuaternion)
      .Static("ScaleQuaternion", &Mixer::ScaleQuaternion)
      .Static("AddQuaternions", &Mixer::AddQuaternions);
  registry.Class<XSTransformTweenTrack, TrackAsset>("XSTransformTweenTrack");

  // Registered with the tween types, though none of their registrations refers to it. The instance
  // appears twice: as the Private field m_Instance and as the property templateInstance.
  registry.Class<CustomTemplateControlPlayable, PlayableBehaviour>("CustomTemplateControlPlayable")
      .Field("m_Instance", &CustomTemplateControlPlayable::m_Instance, Private)
      .Field("postPlayback", &CustomTemplateControlPlayable::postPlayback, Stored)
      .Property("templateInstance", &CustomTemplateControlPlayable::templateInstance)
      .Method("Initialize", &CustomTemplateControlPlayable::Initialize)
      .Method("DestroyInstance", &CustomTemplateControlPlayable::DestroyInstance)
      .Static("Create", &CustomTemplateControlPlayable::Create)
      .Static("SetHideFlagsRecursive", &CustomTemplateControlPlayable::SetHideFlagsRecursive);
}

}  // namespace waystone
