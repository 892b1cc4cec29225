#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/objects/transform.h"

namespace waystone {

class RenderTexture;
struct View;

/// Lines that tools draw over the scene: grids, gizmos, paths. Every camera whose culling mask takes
/// a line's layer draws it after its scene and before its image steps, blended by alpha, tested
/// against the scene's depth but writing none, so a line behind a wall is hidden and lines never hide
/// each other. A line given a `space` is in that object's space, read as it is drawn, so it moves
/// with the object; it goes when the object does. Main thread only.
///
/// A line lasts for the frame it was added in (`duration` 0), for `duration` seconds of game time,
/// or, with `c_UntilCleared`, until Clear. All lines of a camera are one draw; each costs two
/// vertices, rebuilt for each camera.
///
///     DebugLines::DrawLine(Vector3::zero, Vector3::up, Color::red);
///     DebugLines::DrawWireBox(Vector3::zero, Vector3::one, Color::green, 0, &cube.transform());
class DebugLines {
 public:
  static constexpr float c_UntilCleared = std::numeric_limits<float>::infinity();
  /// Past this, adding is an error: a tool that forgets to clear would otherwise eat the memory.
  static constexpr int c_MaxLines = 1 << 20;
  static constexpr int c_CircleSegments = 48;

  static void DrawLine(Vector3 from, Vector3 to, Color color = Color::white, float duration = 0,
                       Transform* space = nullptr, int layer = 0);
  /// The colour runs from `fromColor` to `toColor`.
  static void DrawGradientLine(Vector3 from, Vector3 to, Color fromColor, Color toColor, float duration = 0,
                               Transform* space = nullptr, int layer = 0);
  /// Through the points in turn; with `loop` the last is joined to the first.
  static void DrawPolyline(std::span<const Vector3> points, bool loop, Color color = Color::white,
                           float duration = 0, Transform* space = nullptr, int layer = 0);
  /// The twelve edges of a box along the axes of its space.
  static void DrawWireBox(Vector3 center, Vector3 size, Color color = Color::white, float duration = 0,
                          Transform* space = nullptr, int layer = 0);
  /// A circle square to `normal`.
  static void DrawCircle(Vector3 center, Vector3 normal, float radius, Color color = Color::white,
                         float duration = 0, Transform* space = nullptr, int layer = 0);
  /// Three circles, square to the axes of its space.
  static void DrawWireSphere(Vector3 center, float radius, Color color = Color::white, float duration = 0,
                             Transform* space = nullptr, int layer = 0);
  /// Removes every line, also those that would last.
  static void Clear();
  static int lineCount();

  /// For the camera: draws what it sees into its surface.
  static void Paint(RenderTexture& surface, const View& view);
  /// For the frame, once the cameras have drawn: drops the lines whose time is up.
  static void EndFrame();

 private:
  struct Line {
    Vector3 from, to;
    Color32 fromColor, toColor;
    /// Game time after which it goes; below the current time it lasts this frame only.
    float until;
    Handle<Transform> space;
    int layer;
  };
  static std::vector<Line>& Lines();
  static void Add(const Line& line);
  static float UntilFor(float duration);
};

}  // namespace waystone
