/*
 * Moves a fish by a state machine that OnUpdate steps once a frame, either straight to a point or
 * from sample to sample of a Catmull-Rom path. MoveToInTime and MoveByCurve only set the speed and
 * the state; the step methods do the moving and turning. For a curve, SetCurveControllPoints has
 * to sample the path before MoveByCurve starts it. The preview can replace the control points and
 * the path on each frame, also during a swim.
 */
#include "features/fishing/fish_move.h"

#include <limits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/objects/time.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace waystone {
namespace {

constexpr float c_ReachSample = 0.1f;
constexpr float c_ReachPoint = 0.2f;
constexpr int c_TestSamples = 50;
constexpr float c_TestTime = 3;
constexpr std::array<Vector3, 4> c_TestPoints{{
    {-6.07f, -1.33f, -28.22f},
    {17.2f, 4.14f, -17.11f},
    {-8.47f, 0.53f, -10.6f},
    {-5.83f, -15.03f, -15.8f},
}};

// The curve passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape it. The weights
// add up to 1: at t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return p0 * (t2 - 0.5f * t3 - 0.5f * t) + p1 * (1.5f * t3 - 2.5f * t2 + 1) +
         p2 * (0.5f * t + 2 * t2 - 1.5f * t3) + p3 * (0.5f * t3 - 0.5f * t2);
}

/// A unit cube of its eight corners, as the preview shows the control points.
Ref<Mesh> CornerCube() {
  std::vector<Vertex> corners(8);
  // The bits of i choose the signs of x, y and z: corner 5, binary 101, is (0.5, -0.5, 0.5). The
  // face indices below rely on this numbering.
  for (int i = 0; i < 8; ++i)
    corners[i].position = {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
  static constexpr std::array<uint32_t, 36> c_Faces{0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                                    2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->SetVertexData(corners);
  mesh->SetIndices(c_Faces);
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace

float FishMove::SpeedFor(float length, float time) {
  // An infinite speed lets a single MoveTowards step cover whatever distance is left.
  return time > 0 ? length / time : std::numeric_limits<float>::infinity();
}

void FishMove::MoveToInTime(float x, float y, float z, float time) {
  targetPoint = {x, y, z};
  const Vector3 toTarget = targetPoint - transform().position();
  moveSpeed = SpeedFor(toTarget.magnitude(), time);
  lerpT = moveT = 0;
  moveState = State::Moving;
  moveType = MoveType::Normal;
  _dir = toTarget.normalized();
  // Already at the target, the direction is zero and the previous target rotation is kept.
  LookAlong(_dir);
}

void FishMove::SetCurveControllPoints(std::optional<std::vector<Vector3>> points, int num) {
  controlPoints = points ? std::move(*points) : std::vector<Vector3>();
  segmentsPerCurve = num;
  // Fewer than two points give an empty path. A single point still lets MoveByCurve start, and the
  // next step then ends the move without the callback.
  bezierPoints = GetBezierPoints();
  Log::Info(Format("曲线个数{0}", bezierPoints.size()));
}

void FishMove::MoveByCurve(float time) {
  if (controlPoints.empty()) return;
  currentBezierIndex = 0;
  lerpT = moveT = 0;
  moveDuration = time;
  moveState = State::Moving;
  moveType = MoveType::Curve;
  // The length is that of the straight lines between control points. The way to the first sample
  // and the bulge of the curve are not counted, so the swim may take longer than `time`.
  float length = 0;
  for (size_t i = 1; i < controlPoints.size(); ++i)
    length += Distance(controlPoints[i - 1], controlPoints[i]);
  moveSpeed = SpeedFor(length, time);
}

std::vector<Vector3> FishMove::GetBezierPoints() const {
  std::vector<Vector3> path;
  const int count = static_cast<int>(controlPoints.size());
  if (count < 2) return path;
  const int pieces = count - 1;
  const int samples = std::max(segmentsPerCurve, 0);
  for (int i = 0; i < pieces; ++i) {
    // The remainder goes to the first pieces: 10 samples over 3 pieces are 4, 3 and 3, and the
    // last point makes 11.
    const int s = samples / pieces + (i < samples % pieces ? 1 : 0);
    // At both ends the missing neighbour is replaced by the end point itself, which keeps the
    // indices in range.
    const Vector3 p0 = controlPoints[std::max(i - 1, 0)];
    const Vector3 p3 = controlPoints[std::min(i + 2, count - 1)];
    // The parameter j / s stays below 1, because the next piece begins with that point; this
    // avoids duplicates. With s = 0 the loop does not run, so nothing is divided by zero.
    for (int j = 0; j < s; ++j)
      path.push_back(CatmullRom(p0, controlPoints[i], controlPoints[i + 1], p3, static_cast<float>(j) / s));
  }
  path.push_back(controlPoints.back());
  return path;
}

void FishMove::OnUpdate() {
  // Comes before the step, so a moving fish follows the path as the preview has just resampled it.
  if (gizmos_showCurveLine) DrawPreview();
  if (moveState != State::Moving) return;
  if (moveType == MoveType::Curve) return StepAlongPath();
  StepStraight();
}

void FishMove::DrawPreview() {
  std::vector<Vector3> points;
  for (const Handle<Transform>& point : gizmos_trans)
    if (point) points.push_back(point->position());
  // With no preview left the fish keeps the path it was given.
  if (points.empty()) return;
  controlPoints = std::move(points);
  bezierPoints = GetBezierPoints();
  DebugLines::DrawPolyline(bezierPoints, false, Color::green);
}

void FishMove::StepAlongPath() {
  if (bezierPoints.empty()) {
    moveState = State::None;
    return;
  }
  if (currentBezierIndex >= static_cast<int>(bezierPoints.size())) return EndPath();
  const Vector3 sample = bezierPoints[currentBezierIndex];
  const Vector3 from = transform().position();
  // Reaching a sample uses up this frame: the index advances, the turn restarts, and movement goes
  // on at the next update.
  if (Distance(from, sample) < c_ReachSample) {
    ++currentBezierIndex;
    lerpT = 0;
    return;
  }
  transform().set_position(MoveTowards(from, sample, moveSpeed * Time::deltaTime()));
  LookAlong(sample - from);
  Turn();
}

void FishMove::EndPath() {
  moveState = State::None;
  // Taken first: the callback may start the next move, which sets its own.
  const Callback<void()> done = std::exchange(onCurMoveComplete, nullptr);
  done();
}

void FishMove::StepStraight() {
  const Vector3 from = transform().position();
  if (Distance(from, targetPoint) < c_ReachPoint) {
    // Snaps the last bit, so the fish ends exactly on the target and not up to 0.2 short of it.
    transform().set_position(targetPoint);
    moveState = State::None;
    return;
  }
  transform().set_position(MoveTowards(from, targetPoint, moveSpeed * Time::deltaTime()));
  Turn();
}

void FishMove::Turn() {
  // No turning time turns at once.
  lerpT = duration > 0 ? lerpT + Time::deltaTime() / duration : 1;
  // The share grows while the start is the current rotation, so the turn speeds up: with duration
  // 0.5 and steps of 0.1 s, the shares 0.2 and 0.4 leave 48% of the angle after two steps. At 1
  // the target is met exactly.
  transform().set_rotation(Slerp(transform().rotation(), targetRotation, std::min(lerpT, 1.0f)));
}

void FishMove::LookAlong(Vector3 direction) {
  if (direction != Vector3::zero) targetRotation = Quaternion::LookRotation(direction);
}

void FishMove::CreateText() {
  gizmos_trans.clear();
  for (size_t i = 0; i < c_TestPoints.size(); ++i) {
    SceneObject& cube = SceneObject::Create(Format("Cube{0}", i));
    auto& renderer = cube.AddComponent<MeshRenderer>();
    renderer.sharedMesh = CornerCube();
    renderer.set_sharedMaterial(MakeAsset<Material>(Shader::Find("Lit")));
    cube.transform().set_position(c_TestPoints[i]);
    gizmos_trans.emplace_back(&cube.transform());
  }
  // With four cubes there are three pieces, so 50 samples split into 17, 17 and 16. The preview
  // picks the cubes up at the next update.
  segmentsPerCurve = c_TestSamples;
  gizmos_showCurveLine = true;
  move_time_test = c_TestTime;
}

void FishMove::PrintCtrPoints() const {
  std::string line;
  for (const Handle<Transform>& point : gizmos_trans) {
    if (!point) continue;
    const Vector3 p = point->position();
    // Builds "[x,y,z],[x,y,z]"; the separator depends on the line so far, so skipped null entries
    // leave no stray comma.
    line += Format("{0}{1},{2},{3}]", line.empty() ? "[" : ",[", p.x, p.y, p.z);
  }
  Log::Info(line);
}

void FishMove::Test() {
  std::vector<Vector3> points;
  for (const Handle<Transform>& point : gizmos_trans)
    if (point) points.push_back(point->position());
  // Without living preview transforms this clears the path, and MoveByCurve then returns at once.
  SetCurveControllPoints(std::move(points), segmentsPerCurve);
  MoveByCurve(move_time_test);
}

}  // namespace waystone
