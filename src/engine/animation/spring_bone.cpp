#include "engine/animation/spring_bone.h"

#include "engine/animation/phases.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

std::vector<Handle<SpringManager>> s_Enabled;
/// While true, a disabled manager is only marked in s_Enabled, which the solve is walking.
bool s_IsSolving = false;
/// Steps longer than this, after a hitch, are taken as this, so that chains do not fly off.
constexpr float c_LongestStep = 0.1f;

}  // namespace

void SpringBone::Reset() {
  m_Tip = transform().childCount() > 0 ? Handle<Transform>(&transform().GetChild(0)) : nullptr;
  m_RestRotation = transform().localRotation();
  m_RestTip = m_Tip ? m_Tip->localPosition() : Vector3::down * 0.1f;
  m_Tip0 = m_Tip1 = transform().TransformPoint(m_RestTip);
  m_HasWritten = false;
}

void SpringBone::Solve(float seconds) {
  Transform& bone = transform();
  // What the animation wrote since the last step is the rest of this one.
  if (!m_HasWritten || bone.localRotation() != m_Written) m_RestRotation = bone.localRotation();
  bone.set_localRotation(m_RestRotation);
  const Vector3 origin = bone.position();
  const Vector3 rest = bone.TransformPoint(m_RestTip);
  const float length = (rest - origin).magnitude();
  if (length <= 0) return;

  const float step = std::min(seconds, c_LongestStep);
  // While time stands still the tip does too, where the bone now reaches.
  Vector3 next = !(step > 0) ? m_Tip1
                             : m_Tip1 + (m_Tip1 - m_Tip0) * (1 - std::clamp(dragForce, 0.0f, 1.0f)) +
                                   (rest - m_Tip1) * std::clamp(stiffnessForce, 0.0f, 1.0f) +
                                   springForce * (step * step);
  next = origin + (next - origin).normalized() * length;
  // Pushing out of a collider and back to the bone's length can meet another: a few rounds settle it.
  constexpr int c_Rounds = 4;
  for (int round = 0; round < c_Rounds; ++round) {
    for (const Handle<SpringCollider>& collider : colliders) {
      if (!collider || !collider->isActiveAndEnabled()) continue;
      const Vector3 centre = collider->transform().position();
      const float reach = radius + collider->radius;
      if ((next - centre).sqrMagnitude() >= reach * reach) continue;
      const Vector3 away = (next - centre).sqrMagnitude() > 0 ? (next - centre).normalized() : Vector3::right;
      next = centre + away * reach;
      next = origin + (next - origin).normalized() * length;
    }
  }
  if (step > 0) m_Tip0 = m_Tip1;
  m_Tip1 = next;
  const Quaternion turn = Quaternion::FromToRotation(rest - origin, next - origin);
  bone.set_rotation(turn * bone.rotation());
  m_Written = bone.localRotation();
  m_HasWritten = true;
}

void SpringManager::SolveAll() {
  s_IsSolving = true;
  for (size_t i = 0; i < s_Enabled.size(); ++i) {
    SpringManager* manager = s_Enabled[i].Get();
    if (!manager) continue;
    Guarded([&] {
      if (manager->m_IsStale) manager->Refresh();
      const float seconds = Time::deltaTime() * std::clamp(manager->dynamicRatio, 0.0f, 1.0f);
      for (const Handle<SpringBone>& bone : manager->m_Bones) {
        if (bone && bone->isActiveAndEnabled()) bone->Solve(seconds);
      }
    });
  }
  s_IsSolving = false;
  std::erase(s_Enabled, nullptr);
}

void SpringManager::Refresh() {
  m_Bones.clear();
  for (const Handle<SpringBone>& bone : sceneObject().GetComponentsInChildren<SpringBone>(true)) {
    bone->Reset();
    m_Bones.push_back(bone);
  }
  m_IsStale = false;
}

void SpringManager::OnEnable() {
  HookAnimationPhases();
  s_Enabled.emplace_back(this);
  m_IsStale = true;
}

// Leaves the list at once, so that one switched on and off many times between frames is listed once.
void SpringManager::OnDisable() {
  if (!s_IsSolving) return static_cast<void>(std::erase(s_Enabled, Handle<SpringManager>(this)));
  std::ranges::replace(s_Enabled, Handle<SpringManager>(this), Handle<SpringManager>());
}

}  // namespace waystone
