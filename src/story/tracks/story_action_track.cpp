/*
 * Turns action clips on a timeline into jumps, pauses and messages to the scripts.
 * CreateTrackMixer gives each action clip the owner's StoryActionControl and collects the marker
 * times, CreatePlayable copies a clip's settings into a behaviour, and ProcessFrame acts on the
 * behaviours that have weight. Waiting for an answer runs through the shared control: ConditionMet
 * announces the awaited code there and ActionFinish records the reply.
 */
#include "story/tracks/story_action_track.h"

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "engine/objects/scene_object.h"
#include "story/component/story_bridge.h"
#include "story/component/story_component.h"

namespace waystone {

// This is no pure test. For WaitCallBack it writes currentActionCode, and a matching answer is
// consumed: with code 7 it returns true until ActionFinish(7) has come, false once, then true
// again. Without a code or a control it behaves like Always.
bool XStoryActionBehaviour::ConditionMet() {
  switch (condition) {
    case Condition::Always:
    case Condition::CallLuaAction:
      return true;
    case Condition::WaitCallBack: {
      if (luaActionCode.empty()) return true;
      const double code = ParseActionCode(luaActionCode);
      StoryActionControl* control = actionControl.Get();
      if (!control) return true;
      control->currentActionCode = code;
      if (control->isFinish && control->finishCode == code) {
        control->isFinish = false;
        return false;
      }
      return true;
    }
    case Condition::Never:
    default:
      return false;
  }
}

void XStoryActionBehaviour::SendAction() {
  if (isSendMessage) return;
  const double code = ParseActionCode(luaActionCode);
  if (messageName.empty()) messageName = "DO_ACTION";
  // The flag is raised only when the message went out, so a jump that comes round again while no
  // game interface is installed tries once more.
  if (StoryBridge::DoLuaAction(code, messageName)) isSendMessage = true;
}

Playable XStoryActionClip::CreatePlayable(PlayableGraph& graph, SceneObject& /*owner*/) {
  XStoryActionBehaviour behaviour = template_ ? *template_ : XStoryActionBehaviour();
  behaviour.storyAction = storyAction;
  behaviour.timeToJumpTo = timeToJumpTo;
  behaviour.markerToJumpTo = markerToJumpTo;
  behaviour.markerLabel = markerLabel;
  behaviour.condition = condition;
  behaviour.luaActionCode = luaActionCode;
  // A copy of the clip's handle at this moment, so CreateTrackMixer has to have set it on the clip
  // beforehand.
  behaviour.actionControl = actionControl;
  behaviour.messageName = messageName;
  behaviour.breakNeedSendMsg = breakNeedSendMsg;
  return graph.Add(behaviour);
}

const ClassInfo* XStoryActionTrack::defaultClipType() const { return &ClassOf<XStoryActionClip>(); }

Playable XStoryActionTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject& owner, int inputCount) {
  XStoryActionMixerBehaviour mixer;
  Handle<StoryActionControl> control = owner.GetComponent<StoryActionControl>();
  // Added when the owner has none, as WaitCallBack would otherwise have nowhere to find its
  // answer.
  if (!control) control = &owner.AddComponent<StoryActionControl>();
  for (const Ref<TimelineClip>& clip : clips()) {
    auto* action = As<XStoryActionClip>(clip->asset.Get());
    if (!action) continue;
    action->actionControl = control;
    // A label names the start of its marker clip; the first clip of a label wins.
    if (action->storyAction == XStoryActionBehaviour::StoryAction::Marker && !action->markerLabel.empty())
      mixer.markerClips.try_emplace(action->markerLabel, clip->start);
  }
  return graph.Add(mixer, inputCount);
}

void XStoryActionMixerBehaviour::OnPlayableCreate(const Playable& playable) {
  director = playable.graph().director();
}

void XStoryActionMixerBehaviour::ProcessFrame(const Playable& playable, const FrameInfo& /*info*/,
                                              Object* /*binding*/) {
  // Out of play, as while the frame shuts down, a story neither jumps, pauses nor talks to the scripts.
  if (!Frame::isPlaying()) return;
  if (m_Clips.empty()) FindClips(playable);
  for (int i = 0, count = static_cast<int>(m_Clips.size()); i < count; ++i) {
    if (!(playable.GetInputWeight(i) > 0)) continue;
    XStoryActionBehaviour* clip = m_Clips[i];
    if (clip && !clip->clipExecuted) Act(*clip);
  }
}

void XStoryActionMixerBehaviour::FindClips(const Playable& playable) {
  // A playable's inputs are fixed when it is made.
  const int count = playable.inputCount();
  // Slot i belongs to input i, so weights and behaviours share an index; an input without a story
  // action behaviour keeps a null slot, which ProcessFrame skips.
  m_Clips.assign(count, nullptr);
  for (int i = 0; i < count; ++i) {
    const Playable input = playable.GetInput(i);
    if (input.IsValid()) m_Clips[i] = input.GetBehaviour<XStoryActionBehaviour>();
  }
}

void XStoryActionMixerBehaviour::Act(XStoryActionBehaviour& clip) {
  using Action = XStoryActionBehaviour::StoryAction;
  switch (clip.storyAction) {
    case Action::JumpToTime:
    case Action::JumpToMaker:
      return Jump(clip);
    case Action::Pause:
      // ConditionMet has to come before SendAction: it sets the awaited code, which a script may
      // answer during the send. If no answer has come by the second check, that is true again and
      // the clip is marked executed, so it pauses once and ActionFinish resumes the director.
      if (clip.ConditionMet()) {
        clip.SendAction();
        if (director) director->Pause();
        clip.clipExecuted = clip.ConditionMet();
      }
      return;
    case Action::Play:
      if (clip.ConditionMet()) {
        clip.SendAction();
        clip.clipExecuted = clip.ConditionMet();
      }
      return;
    case Action::Marker:
      return;
  }
}

void XStoryActionMixerBehaviour::Jump(XStoryActionBehaviour& clip) {
  // A jump repeats as long as its condition holds and is marked executed only here. With
  // WaitCallBack, a clip that jumps back to second 3 loops that stretch until the answer arrives;
  // the next pass consumes it and play runs on. Never lets play through at once.
  if (!clip.ConditionMet()) {
    clip.clipExecuted = true;
    return;
  }
  clip.SendAction();
  if (clip.storyAction == XStoryActionBehaviour::StoryAction::JumpToTime) {
    if (director) director->set_time(clip.timeToJumpTo);
  } else if (const auto found = markerClips.find(clip.markerToJumpTo); found != markerClips.end()) {
    if (director) director->set_time(found->second);
  } else if (m_UnknownLogged.try_emplace(clip.markerToJumpTo, true).second) {
    XLogger::WARNING_Format("story jump to unknown marker \"{0}\"", clip.markerToJumpTo);
  }
}

}  // namespace waystone
