/*
 * Turns each animation of a loaded model into an AnimationClip. AddClips starts the clip from the
 * extras, adds one track per channel through TrackOf, which gets the node's path from PathOf, and
 * hands the finished clip to the import as a part.
 */
#include "engine/animation/animation_clip.h"
#include "engine/render/meshes/model_extension.h"

// A model's animations become clips beside its meshes: "figure.glb#walk". What glTF has no word for,
// the frame rate, the wrap mode and the events, an animation may give in its "extras".
namespace waystone {
namespace {

// Prepends parent names up to and including the topmost node: a hand under spine under hips gives
// "hips/spine/hand". The index must be valid and the parent chain must end.
std::string PathOf(const ModelData& model, int node) {
  std::string path = model.nodes[static_cast<size_t>(node)].name;
  for (auto above = model.nodes[static_cast<size_t>(node)].parent; above;
       above = model.nodes[static_cast<size_t>(*above)].parent)
    path = model.nodes[static_cast<size_t>(*above)].name + "/" + path;
  return path;
}

AnimationTrack TrackOf(const ModelData& model, const ModelData::Channel& channel) {
  using Property = ModelData::Channel::Property;
  using Interpolation = ModelData::Channel::Interpolation;
  AnimationTrack track{.path = PathOf(model, channel.node)};
  track.target = channel.property == Property::Position   ? TrackTarget::LocalPosition
                 : channel.property == Property::Rotation ? TrackTarget::LocalRotation
                                                          : TrackTarget::LocalScale;
  track.property = channel.property == Property::Position   ? "localPosition"
                   : channel.property == Property::Rotation ? "localRotation"
                                                            : "localScale";
  track.width = AnimationTrack::WidthOf(track.target);
  // Linear keys become Spherical for rotations, while Step and CubicSpline carry over for every
  // target. This reads `track.target`, so that must be set first.
  track.interpolation = channel.interpolation == Interpolation::Step          ? TrackInterpolation::Step
                        : channel.interpolation == Interpolation::CubicSpline ? TrackInterpolation::Cubic
                        : track.target == TrackTarget::LocalRotation          ? TrackInterpolation::Spherical
                                                                              : TrackInterpolation::Linear;
  track.times = channel.times;
  track.values = channel.values;
  return track;
}

void AddClips(const ModelData& model, Import& import, std::span<const Handle<Transform>>) {
  for (const ModelData::Animation& animation : model.animations) {
    Ref<AnimationClip> clip;
    try {
      clip = AnimationClip::FromJson(animation.extras.empty() ? "{}" : animation.extras);
      for (const ModelData::Channel& channel : animation.channels) clip->AddTrack(TrackOf(model, channel));
    } catch (const Error& error) {
      // Adds the animation's name to the message; throwing here also skips the animations after
      // it.
      throw Error("animation \"{0}\": {1}", animation.name, error.what());
    }
    // Comes after FromJson, so the model's name replaces any that the extras may have set.
    clip->set_name(animation.name);
    import.AddPart(animation.name, clip);
  }
}

// Constructing this object passes AddClips on; nothing in this namespace calls it directly.
const ModelExtension c_Clips(&AddClips);

}  // namespace
}  // namespace waystone
