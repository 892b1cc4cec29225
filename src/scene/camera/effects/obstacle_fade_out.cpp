/*
 * Finds the renderers between camera and target with a box query at intervals, fades them out, and
 * brings them back once they have been out of the way for a while. OnUpdate drives Scan, which
 * passes each obstacle to NoteObstacle and then recovers what no longer needs fading. Two lists
 * carry the state from scan to scan: `m_Faded` holds what is see-through now, and `coldDownList`
 * holds what may not change yet.
 */
#include "scene/camera/effects/obstacle_fade_out.h"

#include "core/logging/xlogger.h"
#include "engine/objects/layers.h"
#include "engine/objects/time.h"
#include "engine/physics/physics.h"
#include "engine/render/shading/render_state.h"

namespace waystone {
namespace {

constexpr int c_OpaqueQueue = 2000;
constexpr int c_FadedQueue = 3010;

bool Holds(const std::vector<Handle<Renderer>>& renderers, Handle<Renderer> renderer) {
  return std::ranges::find(renderers, renderer) != renderers.end();
}

}  // namespace

float ObstacleFadeOut::length() const {
  return camera && target ? Distance(camera->transform().position(), target->position()) + lengthOffset : 0;
}

void ObstacleFadeOut::OnStart() {
  if (!camera) camera = GetComponentInChildren<Camera>();
  if (!camera) XLogger::ERROR_Format("ObstacleFadeOut: \"{0}\" has no camera", name());
  // Replaces whatever mask the field held before the start.
  targetLayout = Bit(Layers::NameToLayer("Layer29"));
}

void ObstacleFadeOut::OnUpdate() {
  if (!camera) return;
  RecoverCounter += Time::deltaTime();
  // With steps of 0.5 s and an interval of 1 s, a renderer last seen at 0.5 s loses its cool-down
  // at about 1.5 s and is brought back by the next scan after that.
  if (RecoverCounter >= RecoverTimeStep) {
    RecoverCounter = 0;
    if (target) Scan();
  }
  std::erase_if(coldDownList, [&](const ColdDownInfo& info) {
    return Time::realTime() - info.timeStamp >= TriggerInterval;
  });
}

// Needs both camera and target, which FindObstacles dereferences; OnUpdate checks them.
void ObstacleFadeOut::Scan() {
  const std::vector<Handle<Renderer>> obstacles = FindObstacles();
  for (const Handle<Renderer>& obstacle : obstacles) NoteObstacle(*obstacle);
  std::erase_if(m_Faded, [&](Handle<Renderer> faded) {
    // A renderer that no longer exists fails the first test and leaves the list without a call to
    // Fade.
    if (faded && (IsCoolingDown(faded) || Holds(obstacles, faded))) return false;
    if (faded) Fade(*faded, true);
    return true;
  });
}

std::vector<Handle<Renderer>> ObstacleFadeOut::FindObstacles() const {
  const Transform& eye = camera->transform();
  Vector3 direction = eye.forward();
  Quaternion rotation = eye.rotation();
  if (directionType == DirectionType::PostionVectorBase) {
    direction = (target->position() - eye.position()).normalized();
    rotation = Quaternion::LookRotation(direction);
  }
  // The box takes half sizes and is centred half its length ahead of the eye. At a distance of 10
  // and a `lengthOffset` of 2 the centre lies 6 away and the box reaches from 0 to 12, past the
  // target.
  const float halfLength = length() / 2;
  std::vector<Handle<Renderer>> obstacles;
  for (const Handle<Collider>& collider : Physics::OverlapBox(
           eye.position() + direction * halfLength, Vector3(ExtentsXY, halfLength), rotation, targetLayout)) {
    // Two colliders may yield the same renderer twice. That is harmless: if the first pass fades
    // it, the second finds it in `m_Faded` and merely renews its time.
    if (const Handle<Renderer> renderer = collider->GetComponent<Renderer>()) obstacles.push_back(renderer);
  }
  return obstacles;
}

// Only a faded renderer has its cool-down renewed: that of one which has just come back must run out.
void ObstacleFadeOut::NoteObstacle(Renderer& renderer) {
  if (Holds(m_Faded, renderer)) {
    for (ColdDownInfo& info : coldDownList) {
      if (info.renderer == &renderer) info.timeStamp = Time::realTime();
    }
  } else if (!IsCoolingDown(renderer)) {
    m_Faded.emplace_back(renderer);
    Fade(renderer, false);
  }
}

bool ObstacleFadeOut::IsCoolingDown(Handle<Renderer> renderer) const {
  return std::ranges::find(coldDownList, renderer, &ColdDownInfo::renderer) != coldDownList.end();
}

void ObstacleFadeOut::Fade(Renderer& renderer, bool recover) {
  const float now = Time::realTime();
  // Callers fade a renderer only while it has no entry, so the list holds at most one for each.
  coldDownList.push_back({renderer, now});

  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  // Fading out at time 20 with the default settings sends {20, 21, 1, 0.2}.
  block.SetVector("_FadeOutParam", {now, now + fadeOutDuration, recover ? 0 : OriginAlpha,
                                    recover ? OriginAlpha : TargetAlpha});
  renderer.SetPropertyBlock(&block);

  for (const Ref<Material>& material : renderer.materials()) {
    if (!material) continue;
    material->set_renderQueue(recover ? c_OpaqueQueue : c_FadedQueue);
    material->SetInt("_SrcBlend", static_cast<int>(recover ? BlendMode::One : BlendMode::SrcAlpha));
    material->SetInt("_DstBlend", static_cast<int>(recover ? BlendMode::Zero : BlendMode::OneMinusSrcAlpha));
  }
}

}  // namespace waystone
