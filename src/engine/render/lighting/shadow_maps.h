#pragma once

#include "engine/render/cameras/draw_list.h"
#include "engine/render/lighting/light.h"

namespace waystone {

/// The depth, seen from each light that casts shadows, of what it lights near one camera. A camera
/// draws them just before its scene; each light's shadow uniforms then hold its map until the next
/// camera draws. Main thread only; a steady frame allocates nothing.
///
///   ShadowMaps::Render(list.view());   // before the camera's own draws
///   ...                                // paint: receivers sample the maps
///   ShadowMaps::Release();             // after them
class ShadowMaps {
 public:
  /// Sides of the map at each resolution, Low to VeryHigh.
  static constexpr std::array<int, 4> c_Sizes{512, 1024, 2048, 4096};

  /// Draws the maps that `view` needs and hands them to their lights; the other lights cast nothing.
  /// A camera that draws with a replacement shader, which decides the look of all it draws, has none.
  static void Render(const View& view, Camera* camera, bool hasReplacement = false);
  /// Gives the maps back for the next camera.
  static void Release();

  /// What a light casts with for the engine's present settings: None when it casts nothing.
  static LightShadows ModeOf(const Light& light);
  /// The side of its map.
  static int SizeOf(const Light& light);
};

}  // namespace waystone
