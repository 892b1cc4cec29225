#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/handle.h"

namespace waystone {
class SceneObject;
class Transform;
}  // namespace waystone

/// The sample's 60-bone figure, for the benchmarks that dress characters with it and the references
/// that dress the same character by hand. Main thread, inside a test harness.
namespace waystone::bench::figure {

inline const std::string c_Skeleton = "figure_tpose.tpl";
inline const std::string c_Controller = "figure_oc.overrideController";
/// The body, face and hair skins, and the renderers of the skeleton that draw them.
inline const std::vector<std::string> c_Skins = {"figure_body.glb", "figure_face.glb", "figure_hair.glb"};
inline const std::vector<std::string> c_Renderers = {"skin_body", "skin_face", "skin_hair"};

/// Writes the figure's content with the sample's own generator into `folder`/figure, its gold drawn
/// unlit, and gives `folder` back to install. Throws when the generator fails.
std::filesystem::path Write(const std::filesystem::path& folder);

/// The figure under `holder` by hand: its skeleton, the three skins bound to its bones and its
/// controller. Gives the skeleton.
Handle<SceneObject> DressByHand(Transform& holder);

/// Seconds of `frames` frames with `shown` active and `hidden` not, after three to settle.
double TimeFrames(SceneObject& shown, SceneObject& hidden, int frames);

}  // namespace waystone::bench::figure
