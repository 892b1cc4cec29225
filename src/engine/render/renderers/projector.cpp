/*
 * Draws receivers again with a projector's material. PrepareAll must run for a view before
 * CastAll, which culls by the frustum and passes on the uniforms that Prepare leaves in each
 * enabled projector.
 */
#include "engine/render/renderers/projector.h"

#include "engine/render/cameras/camera.h"

namespace waystone {
namespace {

std::vector<Handle<Projector>> s_Enabled;

}  // namespace

void Projector::OnEnable() { s_Enabled.emplace_back(this); }
void Projector::OnDisable() { std::erase(s_Enabled, this); }

void Projector::PrepareAll(const View& view) {
  for (const Handle<Projector>& projector : s_Enabled) projector->Prepare(view);
}

void Projector::Prepare(const View& view) {
  static const PropertyId c_ToClip("_ProjectorToClip"), c_Depth("_ProjectorDepth"),
      c_Direction("_ProjectorDirection");
  const Matrix4x4 projection =
      orthographic ? OrthographicProjection(orthographicSize, aspectRatio, nearClipPlane, farClipPlane)
                   : PerspectiveProjection(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
  const Matrix4x4 toClip = projection * ViewOrientation(transform().rotation());
  m_Frustum = Frustum(toClip, transform().position());

  // Shaders measure positions from the camera.
  const Vector3 toCamera = view.origin - transform().position(), forward = transform().forward();
  // The matrix first moves a position measured from the camera to one measured from the projector,
  // which is why toClip itself needs rotation but no translation.
  m_Uniforms.SetMatrix(c_ToClip, toClip * Matrix4x4::TRS(toCamera, Quaternion::identity, Vector3::one));
  // Gives 0 at the near plane and 1 at the far one: with planes at 1 and 11, a point 6 in front
  // gets 0.5.
  m_Uniforms.SetVector(
      c_Depth, Vector4(forward, Dot(forward, toCamera) - nearClipPlane) / (farClipPlane - nearClipPlane));
  m_Uniforms.SetVector(c_Direction, Vector4(forward));
}

void Projector::CastAll(DrawList& list, SortKey key, Draw draw, const Bounds& bounds) {
  // Kept apart because key.queue is overwritten below; otherwise each projector would start from
  // the queue of the one before.
  const int receiverQueue = key.queue;
  for (const Handle<Projector>& handle : s_Enabled) {
    const Projector& projector = *handle;
    if (!projector.material || (projector.ignoreLayers & Bit(draw.layer)) != 0) continue;
    if (!list.SeesLayer(projector.sceneObject().layer()) || !projector.m_Frustum.Intersects(bounds)) continue;
    draw.material = projector.material.Get();
    draw.properties = &projector.m_Uniforms;
    // Puts the projection after its receiver: queue 2000 on both gives 2001, while a material at
    // 3000 stays there.
    key.queue = std::max<int>(draw.material->renderQueue(), Saturate(int64_t{receiverQueue} + 1));
    list.Add(key, draw);
  }
}

}  // namespace waystone
