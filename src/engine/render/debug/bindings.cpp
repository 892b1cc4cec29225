/*
 * Registers DebugLines for reflection as "Engine.DebugLines": its drawing calls, Clear, the line
 * count and the constant for lasting lines.
 */
#include "engine/reflect/describe.h"
#include "engine/render/debug/debug_lines.h"

namespace waystone {

BINDINGS(DebugLines) {
  // A function pointer carries no default arguments, so Defaults repeats those of the header for
  // the last parameters; a change there has to be made here too. DrawPolyline goes through a
  // lambda that takes a vector, where the method takes a span.
  registry.Class<DebugLines>("Engine.DebugLines")
      .StaticField("c_UntilCleared", &DebugLines::c_UntilCleared)
      .Static("DrawLine", &DebugLines::DrawLine, Defaults(Color::white, 0.0f, nullptr, 0))
      .Static("DrawGradientLine", &DebugLines::DrawGradientLine, Defaults(0.0f, nullptr, 0))
      .Static(
          "DrawPolyline",
          [](const std::vector<Vector3>& points, bool loop, Color color, float duration, Transform* space,
             int layer) { DebugLines::DrawPolyline(points, loop, color, duration, space, layer); },
          Defaults(Color::white, 0.0f, nullptr, 0))
      .Static("DrawWireBox", &DebugLines::DrawWireBox, Defaults(Color::white, 0.0f, nullptr, 0))
      .Static("DrawCircle", &DebugLines::DrawCircle, Defaults(Color::white, 0.0f, nullptr, 0))
      .Static("DrawWireSphere", &DebugLines::DrawWireSphere, Defaults(Color::white, 0.0f, nullptr, 0))
      .Static("Clear", &DebugLines::Clear)
      .StaticProperty("lineCount", &DebugLines::lineCount);
}

}  // namespace waystone
