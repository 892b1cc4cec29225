/*
 * Bends a fishing rod's mesh along a Bezier curve whose control points are the joints of a
 * transform chain. Reset records the rest pose: the chain, the rod's length and the vertices in
 * the space of the base joint. While the rod is controlled, OnUpdate turns the joints toward the
 * goal by the current force and then rebuilds the vertices from that rest pose. The curve methods
 * read the joint positions that FindBendDirection stores, so it has to run before them. The
 * fishing lines are updated on each frame, also when the rod does not bend.
 */
#include "features/fishing/fish_rod.h"

#include <cmath>
#include <limits>

#include "engine/render/renderers/mesh_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace waystone {
namespace {

constexpr float c_OnAxis = 1e-5f;
constexpr float c_LineWidth = 0.015f;
constexpr int c_LinePoints = 2;

bool IsZero(float value) { return std::abs(value) <= c_OnAxis; }

/// The rows of Pascal's triangle up to `n`, exact in 64 bits far beyond any rod.
std::vector<int64_t> Binomials(int n) {
  std::vector<int64_t> row(static_cast<size_t>(n) + 1, 1);
  // Multiplying before dividing keeps each division exact: for n = 4 the row runs 1, 4, 4 * 3 / 2
  // = 6, 6 * 2 / 3 = 4, 1.
  for (int k = 1; k < n; ++k) row[k] = row[k - 1] * (n - k + 1) / k;
  return row;
}

float Power(float base, int exponent) {
  // An exponent of 0 gives 1 even for base 0, which the curve needs for its end points.
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

}  // namespace

float ControlPoint::Weight(float force) const {
  // Zero stiffness means a full turn under whatever positive force, and avoids a division by zero.
  // Otherwise the turn grows linearly: bendForce 4 under force 1 gives 0.25, and from 4 on it
  // stays at 1.
  if (bendForce == 0) return force > 0 ? 1.0f : 0.0f;
  return Clamp(force / bendForce, 0, 1);
}

void FishRod::Reset() {
  // The rod is straightened first, because the rest vertices are read from the live mesh below; a
  // bent mesh would otherwise become the new rest shape.
  if (m_IsBent) ResetMesh();
  const Handle<Transform> base = transform().Find("ctrlP0");
  if (!base) return;
  FindChain(*base);
  // The tip in the base joint's space; its y is the rod's length, by which BendPoint turns a
  // height into a curve parameter.
  topPos = base->InverseTransformPoint(ctrlPoints.back()->position());
  m_Mesh = FindMesh();
  TakeRestVertices();
  PlaceRestPoints();
  SetUpLines();
  // Set last, because PlaceRestPoints tells the first reset from later ones by it.
  m_RestRecorded = true;
}

void FishRod::FindChain(Transform& base) {
  ctrlPoints.clear();
  controlPointList.clear();
  // Follows the first child only, so other objects hung on a joint have to come after the next
  // joint.
  for (Transform* joint = &base; joint; joint = joint->childCount() > 0 ? &joint->GetChild(0) : nullptr) {
    ctrlPoints.emplace_back(joint);
    // A joint without the component adds a null, which keeps both lists on the same index.
    controlPointList.push_back(joint->GetComponent<ControlPoint>());
  }
  // Sized here because FindBendDirection writes by index.
  _tempList.assign(ctrlPoints.size(), Vector3::zero);
  m_Binomials = Binomials(static_cast<int>(ctrlPoints.size()) - 1);
}

Ref<Mesh> FishRod::FindMesh() {
  if (const auto filter = GetComponent<MeshRenderer>()) return filter->mesh();
  const Handle<Transform> yugan = transform().Find("yugan");
  if (!yugan) return nullptr;
  skinnedMeshRenderer = yugan->GetComponent<SkinnedMeshRenderer>();
  if (!skinnedMeshRenderer) return nullptr;
  if (!cloneMesh && skinnedMeshRenderer->sharedMesh) {
    // The shared asset is never deformed: the renderer draws the rod's own copy.
    cloneMesh = skinnedMeshRenderer->sharedMesh->Clone();
    skinnedMeshRenderer->sharedMesh = cloneMesh;
  }
  return cloneMesh;
}

void FishRod::TakeRestVertices() {
  oriVertices.clear();
  _oriVertices.clear();
  _tempVertices.clear();
  if (!m_Mesh) return;
  // Read from right to left: rod space to world, then world to base joint. The untouched copy
  // restores the mesh, the converted one is what gets bent.
  const Matrix4x4 rodToBase = ctrlPoints[0]->worldToLocalMatrix() * transform().localToWorldMatrix();
  for (const Vertex& vertex : m_Mesh->vertexData()) {
    _oriVertices.push_back(vertex.position);
    oriVertices.push_back(rodToBase.MultiplyPoint(vertex.position));
  }
  // Whole vertices are copied, so rewriting positions leaves their other attributes as they were.
  _tempVertices.assign(m_Mesh->vertexData().begin(), m_Mesh->vertexData().end());
}

void FishRod::PlaceRestPoints() {
  Transform& base = *ctrlPoints[0];
  // The first reset keeps where the author put xian01; later ones put it back at its rest point.
  if (xian01 && m_RestRecorded) xian01->set_position(base.TransformPoint(xian01_pos));
  if (xian01 && !m_RestRecorded) xian01_pos = base.InverseTransformPoint(xian01->position());
  if (xianTou) xianTou->set_position(base.TransformPoint(xianTou_pos));
}

void FishRod::SetUpLines() {
  lineRenderer = &sceneObject().GetOrAddComponent<LineRenderer>();
  lineRenderer->set_positionCount(c_LinePoints);
  lineRenderer->startWidth = lineRenderer->endWidth = c_LineWidth;
  // Has to follow PlaceRestPoints: it records the position of xian01 as its rest point, which
  // would be wrong while xian01 is still displaced by a bend.
  LineInit2();
}

void FishRod::LineInit2() {
  if (!xian01 || !xian02 || ctrlPoints.empty()) return;
  xianlineRenderer = &xian01->sceneObject().GetOrAddComponent<LineRenderer>();
  xianlineRenderer->set_positionCount(c_LinePoints);
  xianlineRenderer->startWidth = xianlineRenderer->endWidth = c_LineWidth;
  xian01_pos = ctrlPoints[0]->InverseTransformPoint(xian01->position());
}

void FishRod::SetDingdian(Handle<Transform> tr) {
  xianTou = tr;
  // The current position is taken as the rest point, so call this while the rod is straight.
  if (tr && !ctrlPoints.empty()) xianTou_pos = ctrlPoints[0]->InverseTransformPoint(tr->position());
}

void FishRod::SetEndLineTransfrom(Handle<Transform> tr) { _endTransform = tr ? tr : target; }

void FishRod::ResetMesh() {
  if (!isRigged()) return;
  for (size_t i = 0; i < _oriVertices.size(); ++i) _tempVertices[i].position = _oriVertices[i];
  m_Mesh->ReplaceVertexData(0, _tempVertices);
  // The base and the tip are skipped, as BendJoints does not turn them either.
  for (size_t k = 1; k + 1 < ctrlPoints.size(); ++k)
    if (ctrlPoints[k]) ctrlPoints[k]->set_localRotation(Quaternion::identity);
  m_IsBent = false;
}

TweenPtr FishRod::TweenToNum(float startValue, float endValue, float duration,
                             Callback<void(float)> onNumberUpdate, Callback<void()> onComplete, Ease ease) {
  return Tweens::Value(startValue, endValue, duration, std::move(onNumberUpdate))
      ->SetEase(ease)
      ->SetLink(this)
      ->OnComplete(std::move(onComplete));
}

void FishRod::SetLineMaterial(Handle<Material> mat) {
  // Reaches only the lines that exist already; Reset creates them.
  if (lineRenderer) lineRenderer->set_sharedMaterial(mat);
  if (xianlineRenderer) xianlineRenderer->set_sharedMaterial(mat);
}

void FishRod::OnUpdate() {
  UpdateLines();
  if (isCtrlFishRod && !_isForceZero) {
    // The frame count is a field scripts may set; it wraps rather than overflow.
    _rato = _rato < std::numeric_limits<int>::max() ? _rato + 1 : 0;
    // With rato 3 the rod bends when the counter is 3, 6, 9 and so on. The lower bound of 1
    // prevents a remainder by zero.
    if (_rato % std::max(rato, 1) != 0) return;
    Bend();
    // At zero force one last bend straightens the rod, then the work stops until the force is
    // positive again.
    if (forceVal == 0) _isForceZero = true;
  }
  if (forceVal > 0) _isForceZero = false;
}

void FishRod::UpdateLines() {
  if (xian01 && xian02 && xianlineRenderer) {
    xianlineRenderer->SetPosition(0, xian01->position());
    xianlineRenderer->SetPosition(1, xian02->position());
  }
  if (!lineRenderer) return;
  const Handle<Transform> end = endTransform();
  // A count of 0 hides the line; the next line restores the two points before they are written.
  if (!showLine || !end || !xianTou) return lineRenderer->set_positionCount(0);
  if (lineRenderer->positionCount() == 0) lineRenderer->set_positionCount(c_LinePoints);
  lineRenderer->SetPosition(0, xianTou->position());
  lineRenderer->SetPosition(lineRenderer->positionCount() - 1, end->position());
}

// A joint may have been destroyed since Reset, and the code below dereferences each one.
void FishRod::Bend() {
  if (!isRigged() || !std::ranges::all_of(ctrlPoints, [](const Handle<Transform>& joint) { return !!joint; }))
    return;
  BendJoints();
  BendMesh();
}

void FishRod::BendJoints() {
  const Vector3 goal = target ? target->position() : target_point;
  // Goes from base to tip, because each joint measures the goal in the space of its parent, which
  // has just been turned.
  for (size_t k = 1; k + 1 < ctrlPoints.size(); ++k) {
    Transform& joint = *ctrlPoints[k];
    const Handle<ControlPoint>& point = controlPointList[k];
    if (!point) continue;  // without a stiffness it stays straight
    const Vector3 toGoal = ctrlPoints[k - 1]->InverseTransformPoint(goal) - joint.localPosition();
    const Quaternion turn = Quaternion::FromToRotation(Vector3::up, toGoal);
    // Starts from the identity and not from the current rotation, so repeated bends under the same
    // force do not add up.
    joint.set_localRotation(Lerp(Quaternion::identity, turn, point->Weight(forceVal)));
  }
}

Vector3 FishRod::JointInBase(int index) const {
  return ctrlPoints[0]->InverseTransformPoint(ctrlPoints[index]->position());
}

bool FishRod::FindBendDirection() {
  isVertical = true;
  // Filled before the early return, since Curve and Tangent read these positions.
  for (int k = 0; k < static_cast<int>(ctrlPoints.size()); ++k) _tempList[k] = JointInBase(k);
  // A rod of no length has nothing to bend along.
  if (IsZero(topPos.y)) return false;
  for (size_t k = 1; k < _tempList.size(); ++k) {
    const Vector3 joint = _tempList[k];
    if (IsZero(joint.x) && IsZero(joint.z)) continue;
    // The first joint off the axis sets the direction: one at (0.3, 2, 0) gives (0.3, 0, 0). If
    // there is none, the rod is straight and the caller writes the rest shape.
    bendVector = {joint.x, 0, joint.z};
    isVertical = false;
    return true;
  }
  return false;
}

void FishRod::BendMesh() {
  const bool bends = FindBendDirection();
  Transform& base = *ctrlPoints[0];
  const Matrix4x4 baseToRod = transform().worldToLocalMatrix() * base.localToWorldMatrix();
  // Computed from the rest vertices each time, so rounding errors do not build up over the frames.
  for (size_t i = 0; i < oriVertices.size(); ++i)
    _tempVertices[i].position = baseToRod.MultiplyPoint(bends ? BendPoint(oriVertices[i]) : oriVertices[i]);
  if (xian01) xian01->set_position(base.TransformPoint(bends ? BendPoint(xian01_pos) : xian01_pos));
  if (xianTou) xianTou->set_position(base.TransformPoint(bends ? BendPoint(xianTou_pos) : xianTou_pos));
  m_Mesh->ReplaceVertexData(0, _tempVertices);
  m_IsBent = bends;
}

Vector3 FishRod::BendPoint(Vector3 vertex) const {
  // The height becomes the curve parameter, and the sideways offset is split along and across the
  // bend. With length 4 and a bend along x, (0.1, 2, 0.2) gives t = 0.5, 0.1 along and 0.2 across;
  // only the part along is turned with the curve. FindBendDirection has ruled out a zero length.
  const float t = vertex.y / topPos.y;
  const Vector3 offAxis{vertex.x, 0, vertex.z};
  const Vector3 across = offAxis - Project(offAxis, bendVector);
  return Curve(t) + BendNormal(t, vertex) + across;
}

Vector3 FishRod::Curve(float t) const {
  const int n = static_cast<int>(_tempList.size()) - 1;
  Vector3 point;
  // The curve starts at the base and ends at the tip, while inner joints only attract it: three
  // joints weigh 0.25, 0.5 and 0.25 at t = 0.5.
  for (int k = 0; k <= n; ++k)
    point += _tempList[k] * (static_cast<float>(m_Binomials[k]) * Power(1 - t, n - k) * Power(t, k));
  return point;
}

Vector3 FishRod::Tangent(float t) const {
  // The terms whose factor is zero are left out, which gives the finite end values at 0 and 1.
  const int n = static_cast<int>(_tempList.size()) - 1;
  // The product rule applied to (1 - t)^(n - k) * t^k. At t = 0 only the first two joints count,
  // giving n times the step between them.
  Vector3 tangent;
  for (int k = 0; k <= n; ++k) {
    float weight = 0;
    if (k < n) weight += static_cast<float>(k - n) * Power(1 - t, n - k - 1) * Power(t, k);
    if (k > 0) weight += static_cast<float>(k) * Power(1 - t, n - k) * Power(t, k - 1);
    tangent += _tempList[k] * (static_cast<float>(m_Binomials[k]) * weight);
  }
  return tangent;
}

Vector3 FishRod::BendNormal(float t, Vector3 vertex) const {
  const Vector3 along = Project({vertex.x, 0, vertex.z}, bendVector);
  const Vector3 tangent = Tangent(t);
  // Where the curve runs straight up, the offset needs no turning.
  if (IsZero(tangent.x) && IsZero(tangent.z)) return along;
  const bool onBendSide = Dot(bendVector, vertex) > 0;
  // For a level tangent the normal is vertical, and the division by tangent.y below is avoided.
  Vector3 normal = onBendSide ? Vector3::down : Vector3::up;
  if (!IsZero(tangent.y)) {
    // Perpendicular to the tangent: (3, 4, 0) gives (3, -2.25, 0), whose dot product with it is 9
    // - 9 = 0. Vertices on the bend side take the downward normal and the others the upward one,
    // so the two sides do not swap.
    normal = {tangent.x, -(tangent.x * tangent.x + tangent.z * tangent.z) / tangent.y, tangent.z};
    if ((normal.y < 0) != onBendSide) normal = -normal;
  }
  // Scaled to the original offset, here (0.8, -0.6, 0) times its length, so the rod keeps its
  // thickness.
  return normal.normalized() * along.magnitude();
}

}  // namespace waystone
