/*
 * Collects coloured lines in one static list and draws them for each camera. Every shape is broken
 * into single lines, which pass through DrawGradientLine to Add, where they are checked and
 * stored. Paint only reads the list, so several cameras can draw the same lines. EndFrame then
 * drops what has expired, and has to follow the cameras, or lines of duration 0 would go unseen.
 */
#include "engine/render/debug/debug_lines.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/objects/time.h"
#include "engine/render/cameras/draw_list.h"
#include "engine/render/gl/painter.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

/// The one mesh the lines of a camera are put in; its storage is kept from frame to frame.
struct Batch {
  // Made by the first Paint that has a line to show.
  Ref<Mesh> mesh;
  std::vector<Vertex> vertices;
  // Simply counts up, two for each line.
  std::vector<uint32_t> indices;
};

Batch& TheBatch() {
  static Batch batch;
  return batch;
}

/// Its object was destroyed.
bool IsOrphan(const Handle<Transform>& space) { return space.instanceId() != 0 && !space; }

void CheckPoint(Vector3 point) {
  if (!point.isFinite())
    throw Error("a debug line's point ({0}, {1}, {2}) is not finite", point.x, point.y, point.z);
}

}  // namespace

std::vector<DebugLines::Line>& DebugLines::Lines() {
  static std::vector<Line> lines;
  return lines;
}

// Turns a duration into the game time of expiry: 2 seconds asked for at time 10 give 12. NaN needs
// its own test, since it compares false with 0. An infinite duration stays infinite in the sum, so
// no clock reaches it.
float DebugLines::UntilFor(float duration) {
  if (std::isnan(duration) || duration < 0)
    throw Error("a debug line's duration {0} is not 0 or more", duration);
  // Below the clock, so that the end of this frame drops it.
  if (duration == 0) return -std::numeric_limits<float>::infinity();
  return Time::time() + duration;
}

// All checks come before the push, so a refused line leaves the list as it was.
void DebugLines::Add(const Line& line) {
  CheckPoint(line.from);
  CheckPoint(line.to);
  if (Count(Lines()) >= c_MaxLines) throw Error("there are already {0} debug lines; clear some", c_MaxLines);
  Lines().push_back(line);
  Graphics::JoinFrame();
}

void DebugLines::DrawLine(Vector3 from, Vector3 to, Color color, float duration, Transform* space,
                          int layer) {
  DrawGradientLine(from, to, color, color, duration, space, layer);
}

void DebugLines::DrawGradientLine(Vector3 from, Vector3 to, Color fromColor, Color toColor, float duration,
                                  Transform* space, int layer) {
  // Paint tests the layer as one bit of the culling mask, so it must lie from 0 to 31.
  CheckIndex(layer, 32);
  Add({from, to, fromColor, toColor, UntilFor(duration), Handle<Transform>(space), layer});
}

void DebugLines::DrawPolyline(std::span<const Vector3> points, bool loop, Color color, float duration,
                              Transform* space, int layer) {
  // Fewer than two points draw nothing. If a line is refused, those added before it stay.
  for (size_t i = 1; i < points.size(); ++i)
    DrawLine(points[i - 1], points[i], color, duration, space, layer);
  // With two points the closing line would only repeat the first.
  if (loop && points.size() > 2) DrawLine(points.back(), points.front(), color, duration, space, layer);
}

void DebugLines::DrawWireBox(Vector3 center, Vector3 size, Color color, float duration, Transform* space,
                             int layer) {
  const Vector3 half = size / 2;
  // Bits 1, 2 and 4 choose the positive side in x, y and z: corner 5 is +x, -y, +z.
  const auto corner = [&](int bits) {
    return center + Vector3((bits & 1) ? half.x : -half.x, (bits & 2) ? half.y : -half.y,
                            (bits & 4) ? half.z : -half.z);
  };
  // Each edge joins two corners that differ in one bit.
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Starting only where the axis bit is clear takes each edge once: 24 pairs, half of them
      // drawn, make 12.
      if ((bits & axis) == 0) DrawLine(corner(bits), corner(bits | axis), color, duration, space, layer);
    }
  }
}

void DebugLines::DrawCircle(Vector3 center, Vector3 normal, float radius, Color color, float duration,
                            Transform* space, int layer) {
  // Written as a negation so that a NaN normal is refused too.
  if (!(normal.sqrMagnitude() > 0)) throw Error("a debug circle needs a normal that is not zero");
  const Quaternion turn = Quaternion::FromToRotation(Vector3::up, normal.normalized());
  std::array<Vector3, c_CircleSegments> points;
  for (int i = 0; i < c_CircleSegments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / c_CircleSegments;
    // The circle is laid out flat around the up axis, then turned to the normal. Point 0 is at
    // angle 0 and point 12 of 48 at 90 degrees; the last stops short of the first, and the loop
    // closes the gap.
    points[i] = center + turn * Vector3(radius * std::cos(angle), 0, radius * std::sin(angle));
  }
  DrawPolyline(points, true, color, duration, space, layer);
}

void DebugLines::DrawWireSphere(Vector3 center, float radius, Color color, float duration, Transform* space,
                                int layer) {
  for (const Vector3 normal : {Vector3::right, Vector3::up, Vector3::forward})
    DrawCircle(center, normal, radius, color, duration, space, layer);
}

void DebugLines::Clear() { Lines().clear(); }

int DebugLines::lineCount() { return Count(Lines()); }

void DebugLines::EndFrame() {
  const float now = Time::time();
  // A line of duration 0 holds minus infinity, so it goes whatever the clock says.
  std::erase_if(Lines(), [&](const Line& line) { return line.until <= now || IsOrphan(line.space); });
}

void DebugLines::Paint(RenderTexture& surface, const View& view) {
  Batch& batch = TheBatch();
  batch.vertices.clear();
  batch.indices.clear();
  // Measured from the camera, which keeps far lines exact.
  const auto place = [&](const Line& line, Vector3 point, Color32 color) {
    const Vector3 world = line.space ? line.space->TransformPoint(point) : point;
    // Read before the vertex is pushed, so it is that vertex's own index.
    batch.indices.push_back(static_cast<uint32_t>(batch.vertices.size()));
    // With the camera at x = 1000, a point at 1002 is stored as 2.
    batch.vertices.push_back({.position = world - view.origin, .color = color});
  };
  for (const Line& line : Lines()) {
    // Orphans stay listed until EndFrame; without this test their local points would be drawn as
    // world positions.
    if ((view.cullingMask & Bit(line.layer)) == 0 || IsOrphan(line.space)) continue;
    place(line, line.from, line.fromColor);
    place(line, line.to, line.toColor);
  }
  if (batch.vertices.empty()) return;
  if (!batch.mesh) batch.mesh = MakeAsset<Mesh>();
  batch.mesh->SetVertexData(batch.vertices);
  batch.mesh->SetIndices(batch.indices, {}, MeshTopology::Lines);
  // The matrix puts back the origin that was taken off every vertex.
  const Draw draw{.mesh = batch.mesh.Get(),
                  .material = &Material::Shared("Hidden/DebugLines"),
                  .toWorld = Matrix4x4::TRS(view.origin, Quaternion::identity, Vector3::one)};
  Painter(surface, view).Paint(draw);
}

}  // namespace waystone
