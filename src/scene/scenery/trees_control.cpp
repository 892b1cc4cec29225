/*
 * Fells a group of trees when a ray from above the hero hits its collider, and stands it up again
 * on a repeating count. Enabling gathers the animators, their effects and the resting position,
 * which the later steps rely on. Every group casts the rays for itself, but the fall is carried
 * out by the group that was hit.
 */
#include "scene/scenery/trees_control.h"

#include "engine/objects/layers.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "scene/entities.h"

namespace waystone {
namespace {

constexpr int c_FramesPerCheck = 10;
constexpr int c_ChecksUntilStanding = 400;
constexpr float c_RayHeight = 500;
constexpr float c_RayLength = 1000;
constexpr float c_SinkDepth = 3;
constexpr float c_SinkSeconds = 1;
constexpr float c_SinkDelay = 1;

}  // namespace

void TreesControl::OnEnable() {
  m_TreesAnimations.clear();
  m_TreesEffs.clear();
  for (const Handle<Animator>& animator : GetComponentsInChildren<Animator>()) {
    m_TreesAnimations.push_back(animator);
    // An effect is found by name alone: an animator "oak" needs a child called "oak_eff", and
    // without one it has no effect.
    if (const auto effect = animator->transform().Find(animator->name() + "_eff"))
      m_TreesEffs.emplace_back(effect->sceneObject());
  }
  startV3 = transform().localPosition();
}

void TreesControl::OnUpdate() {
  if (Time::frameCount() % c_FramesPerCheck != 0) return;
  const auto entity = Entities::Instance().heroEntity();
  const Handle<Transform> hero = entity ? entity->transform() : nullptr;
  if (!hero) return;
  // Only checks with a hero present count. From 1 it takes 399 of them, one every 10 frames, to
  // reach 400. Fall does not reset the count, so a felled group lies for whatever is left of the
  // cycle.
  if (++Count >= c_ChecksUntilStanding) StandUp();

  static const int c_Trees = Layers::GetMask(std::array<std::string, 1>{"Layer19"});
  for (const Vector3 offset : {Vector3::zero, offRight, offLeft}) {
    // The offset turns with the hero. The ray starts 500 above and, being 1000 long, ends 500
    // below the hero's height.
    const Vector3 above = hero->position() + hero->TransformDirection(offset) + Vector3::up * c_RayHeight;
    if (const auto hit = Physics::Raycast({above, Vector3::down}, c_RayLength, c_Trees))
      return DaoTa(hit->collider->transform());
  }
}

void TreesControl::DaoTa(Transform& hit) {
  if (const Handle<TreesControl> group = hit.GetComponent<TreesControl>()) group->Fall();
}

void TreesControl::StandUp() {
  SetBlocking(true);
  PlayAll("stand");
  ShowEffects(false);
  Tweens::Kill(transform());  // it may be sinking just now
  transform().set_localPosition(startV3);
  Count = 1;
}

void TreesControl::Fall() {
  // With the collider off, the rays no longer hit this group, so it cannot be felled again while
  // it lies.
  SetBlocking(false);
  PlayAll("stand_ui");
  // Switching off first makes the effects start afresh even if they were still active.
  ShowEffects(false);
  ShowEffects(true);
  TransformTweens::LocalMove(transform(), transform().localPosition() + Vector3::down * c_SinkDepth,
                             c_SinkSeconds)
      ->SetDelay(c_SinkDelay);
}

void TreesControl::SetBlocking(bool blocks) const {
  if (const Handle<BoxCollider> box = GetComponent<BoxCollider>()) box->set_enabled(blocks);
}

void TreesControl::PlayAll(std::string_view state) const {
  for (const Handle<Animator>& animator : m_TreesAnimations) {
    if (animator) animator->Play(state);
  }
}

void TreesControl::ShowEffects(bool shown) const {
  for (const Handle<SceneObject>& effect : m_TreesEffs) {
    if (effect) effect->SetActive(shown);
  }
}

}  // namespace waystone
