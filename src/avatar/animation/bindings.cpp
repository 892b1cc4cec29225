#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarAnimationQueues) {
  // The queue serves the avatars' own code, in the world and in the interface.
  registry.Class<XGUIAvatarAnimationQueue, Component>("XGUIAvatarAnimationQueue")
      .Field("needCrossFade", &XGUIAvatarAnimationQueue::needCrossFade, Private)
      .Field("partName", &XGUIAvatarAnimationQueue::partName, Private)
      .Method("PlayAnimation", &XGUIAvatarAnimationQueue::PlayAnimation, Private)
      .Method("GetAnimClipLength", &XGUIAvatarAnimationQueue::GetAnimClipLength, Private)
      .Method("StopAnimation", &XGUIAvatarAnimationQueue::StopAnimation, Private);
}

}  // namespace waystone
