/*
 * Keeps the animators of an entity's main avatar in a map by part type and drives them together.
 * Parameters, speed and playback go through ForEachAnimator, which picks parts by tag and passes
 * over animators that are not ready. Attaching or removing a part derives the movement state
 * again, so the animators follow what the entity is doing. Running and standing write the "move"
 * parameter first and refresh the speed second, because the refresh reads that parameter back from
 * the body's animator.
 */
#include "avatar/animation/xgui_avatar_animation_queue.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "world/entity/gm_entity.h"

namespace waystone {
namespace {

/// The value of "move" while standing.
constexpr int c_Stand = 0;
constexpr int c_Run = 1;
constexpr int c_RunAdd = 2;
constexpr int c_NoAnimator = 99;

/// Whether a call with `tag` reaches the part of that type.
bool Selects(int tag, int partType) {
  // A type without a tag is not selected, even by -1. Otherwise all bits of the part's tag must
  // lie within `tag`: with `tag` 3 a part tagged 2 passes, since 2 & ~3 is 0, while with `tag` 1 a
  // part tagged 3 fails, since 3 & ~1 leaves 2.
  const int* partTag = GMEntity::typeToTag().Find(partType);
  return partTag && (tag == -1 || (*partTag & ~tag) == 0);
}

}  // namespace

bool GMEntity::Anim_ValidAmiator(Handle<Animator> anim) {
  if (!anim) return false;
  // An uninitialized animator gets one rebind here, and the last test below sees whether it took.
  // This check can therefore change the animator.
  if (!anim->isInitialized()) anim->Rebind();
  return anim->isActiveAndEnabled() && anim->runtimeAnimatorController() && anim->isInitialized();
}

void GMEntity::ForEachAnimator(int tag, const auto& apply) const {
  if (!mainAvatar || !m_mainAvatarAnimators) return;
  // By position, so that an animator call that changes the map cannot trip the walk.
  const AnimatorMap& map = *m_mainAvatarAnimators;
  for (int i = 0; i < map.Count(); ++i) {
    const int type = map.GetKey(i);
    if (!Selects(tag, type)) continue;
    const Handle<Animator> animator = map.GetValue(i);
    if (Anim_ValidAmiator(animator)) apply(*animator, type);
  }
}

// --- Setup ---

void GMEntity::Anim_InitPartAnimator(const Part& part, bool isMainAvatar) {
  // Untagged types are turned away, since Selects could not reach them later. The new animator
  // must be in the map before the state update, or it would miss the current "move" value.
  if (!part || !typeToTag().ContainsKey(part->partType())) return;
  if (isMainAvatar) Anim_SetupAnimator(m_mainAvatarAnimators, part);
  Anim_UpdateAnimState();
  Anim_QueueInit(part);
}

void GMEntity::Anim_SetupAnimator(std::shared_ptr<AnimatorMap>& map, const Part& part) {
  if (!part->transform()) return;
  const Handle<Animator> animator =
      part->animator() ? part->animator() : Handle<Animator>(part->transform()->GetComponent<Animator>());
  if (!animator) return;
  animator->cullingMode =
      visibleTag != 0 ? AnimatorCullingMode::CullUpdateTransforms : AnimatorCullingMode::AlwaysAnimate;
  // Anim_ValidAmiator rejects a disabled animator, so one left disabled would be out of reach of
  // the tagged calls.
  animator->set_enabled(true);
  if (!map) map = std::make_shared<AnimatorMap>();
  map->Set(part->partType(), animator);
  Skin_UpdateAnimatorQuality();
}

void GMEntity::Anim_UnInitPartAnimator(const Part& part, bool isMainAvatar) {
  if (!part) return;
  if (isMainAvatar && m_mainAvatarAnimators) m_mainAvatarAnimators->Remove(part->partType());
  Anim_UpdateAnimState();
}

void GMEntity::Anim_UpdateAnimState() {
  if (moveing()) {
    Anim_PlayRun(1);
  } else {
    Anim_PlayStand(1);
  }
}

// --- Movement states ---

void GMEntity::Anim_PlayRun(int tag) {
  // Remembered for Anim_RefreshRunAnimSpeed, which sends the speed to this tag. Anim_PlayStand
  // leaves it alone, so the parts that last ran are the ones given the standing speed.
  s_run_tag = tag;
  Anim_SetInteger(s_move_hash(), c_Run, tag);
  Anim_RefreshRunAnimSpeed();
}

void GMEntity::Anim_PlayStand(int tag) {
  Anim_SetInteger(s_move_hash(), c_Stand, tag);
  Anim_RefreshRunAnimSpeed();
}

void GMEntity::Anim_PlayRunAdd(int tag) {
  s_run_tag = tag;
  Anim_SetInteger(s_move_hash(), c_RunAdd, tag);
}

void GMEntity::Anim_PlayWalk(int tag) {
  s_run_tag = tag;
  Anim_SetTrigger(s_stand_hash(), tag);
  Anim_SetInteger(s_state_hash(), 1, tag);
  Anim_SetInteger(s_move_hash(), c_Run, tag);
}

void GMEntity::Anim_StandRunBlendIndex(int stand, int run) {
  standBlendTreeIdx = static_cast<float>(stand);
  runBlendTreeIdx = static_cast<float>(run);
  Anim_UpdateAnimState();
}

void GMEntity::set_runAnimationSpeed(float value) {
  if (value == m_RunAnimationSpeed) return;
  m_RunAnimationSpeed = value;
  Anim_RefreshRunAnimSpeed();
}

// Stored at once but applied only while standing: set to 2 during a run at 1.5, the refresh
// applies 1.5 again, and 2 comes in when Anim_PlayStand refreshes.
void GMEntity::set_animationSpeed(float value) {
  if (value == m_AnimationSpeed) return;
  m_AnimationSpeed = value;
  Anim_RefreshRunAnimSpeed();
}

// The body decides for the other parts: when its animator is absent or not ready, no speed
// changes. A "move" value other than 0 counts as moving, so `c_RunAdd` takes the run speed too.
void GMEntity::Anim_RefreshRunAnimSpeed() {
  if (!m_mainAvatarAnimators) return;
  const Handle<Animator>* body = m_mainAvatarAnimators->Find(XAvatar::bodyType);
  if (!body || !Anim_ValidAmiator(*body)) return;
  const bool moving = (*body)->GetInteger(s_move_hash()) != c_Stand;
  Anim_SetSpeed(moving ? m_RunAnimationSpeed : m_AnimationSpeed, s_run_tag);
}

// --- Parameters ---

void GMEntity::Anim_SetTrigger(int id, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.SetTrigger(id); });
}

void GMEntity::Anim_SetBool(int id, bool value, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.SetBool(id, value); });
}

void GMEntity::Anim_SetFloat(int id, float value, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.SetFloat(id, value); });
}

void GMEntity::Anim_SetInteger(int id, int value, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.SetInteger(id, value); });
}

void GMEntity::Anim_SetTriggerInteger(int trigger, int integer, int integerValue, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) {
    animator.SetTrigger(trigger);
    animator.SetInteger(integer, integerValue);
  });
}

void GMEntity::Anim_SetSpeed(float speed, int tag) {
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.speed = speed; });
}

void GMEntity::Anim_SetUpdateMode(int mode, int tag) {
  // Checked before the cast and before the map, so a bad mode throws even on an entity without
  // animators.
  if (mode < 0 || mode > 2) throw Error(Format("GMEntity.Anim_SetUpdateMode: no update mode {0}", mode));
  if (!m_mainAvatarAnimators) return;
  const auto updateMode = static_cast<AnimatorUpdateMode>(mode);
  // Walks the map itself because, unlike ForEachAnimator, it does not need the main avatar to be
  // present.
  const AnimatorMap& map = *m_mainAvatarAnimators;
  for (int i = 0; i < map.Count(); ++i) {
    const Handle<Animator> animator = map.GetValue(i);
    if (Selects(tag, map.GetKey(i)) && Anim_ValidAmiator(animator)) animator->updateMode = updateMode;
  }
}

void GMEntity::Anim_PlayAnim(const std::string& name, int tag) {
  if (name.empty()) return;
  ForEachAnimator(tag, [&](Animator& animator, int) { animator.Play(name, 0); });
}

int GMEntity::Anim_GetInteger(int id, int tag) const {
  std::optional<int> value;
  // The first ready match in map order gives the answer; later ones are visited but not read.
  ForEachAnimator(tag, [&](Animator& animator, int) {
    if (!value) value = animator.GetInteger(id);
  });
  return value.value_or(c_NoAnimator);
}

// --- The animation queue, shared with the interface avatars ---

void GMEntity::Anim_QueueInit(const Part& part) {
  if (!mainAvatar) return;
  auto& queue = mainAvatar->sceneObject().GetOrAddComponent<XGUIAvatarAnimationQueue>();
  queue.animations[part->partType()] = part->animator();
}

void GMEntity::Anim_PlayQueue(const std::string& str, int tag, bool needCross) {
  if (!mainAvatar || !m_mainAvatarAnimators) return;
  auto& queue = mainAvatar->sceneObject().GetOrAddComponent<XGUIAvatarAnimationQueue>();
  // Tested before each part, so the queue is no longer touched if playing one part has destroyed
  // it.
  const Handle<XGUIAvatarAnimationQueue> held = &queue;
  ForEachAnimator(tag, [&](Animator& animator, int type) {
    if (!held) return;
    held->animation = &animator;
    held->needCrossFade = needCross;
    held->PlayAnimation(str, type);
  });
  Anim_RefreshRunAnimSpeed();
}

// --- Controller assets ---

void GMEntity::Anim_SetAnimationController(const std::string& assetName, int partType) {
  if (const Part part = PartOf(partType, true, false)) part->set_animationAssetName(assetName);
}

void GMEntity::Anim_SetAnimationControllerEx(const std::string& exName, int partType) {
  if (const Part part = PartOf(partType, true, false)) part->set_animationExName(exName);
}

std::string GMEntity::Anim_GetAnimationController(int partType) const {
  const Part part = PartOf(partType, true, false);
  return part ? part->animationAssetName() : std::string();
}

// Hands out the map entry unchecked, so the animator may be disabled or lack a controller. An
// unmapped type gives a null handle, and the second argument has no effect.
Handle<Animator> GMEntity::Anim_GetAnimator(int partType, bool /*isMainAvatar*/) const {
  if (!m_mainAvatarAnimators) return {};
  const Handle<Animator>* animator = m_mainAvatarAnimators->Find(partType);
  return animator ? *animator : Handle<Animator>();
}

void GMEntity::Anim_Release() {
  crossBool = false;
  standBlendTreeIdx = 0;
  runBlendTreeIdx = 0;
  if (m_mainAvatarAnimators) m_mainAvatarAnimators->Clear();
}

}  // namespace waystone
