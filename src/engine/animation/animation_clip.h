#pragma once

#include <string>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/objects/asset.h"

namespace waystone {

/// How a clip goes on past its end. Default leaves it to whoever plays it, which is Once.
enum class AnimationWrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// A call that playing a clip makes when it passes `time`.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

/// What one track of a clip drives on the object at its path.
enum class TrackTarget {
  LocalPosition,     // three numbers
  LocalRotation,     // a quaternion, four
  LocalScale,        // three
  LocalEulerAngles,  // three, in degrees
  Active,            // one: the object is active above 0.5
  Member,            // one: a float field or property of a component, by class and member name
  Material,          // one: a float of the renderer's property block
};

/// Spherical is Linear for a whole rotation taken along the great circle between its keys, as glTF's
/// linear rotation channels are; a clip written by hand blends its rotations' numbers, as Linear does.
enum class TrackInterpolation { Linear, Step, Cubic, Spherical };

/// One property keyed over time. Keys hold `width` numbers each; cubic ones hold the in-tangents, the
/// values and the out-tangents, in that order, with slopes in value per second. The numbers of a
/// rotation are not made unit length here: whoever applies them does that once, after blending.
struct AnimationTrack {
  /// Below the animated root, as "Hips/Spine"; "" for the root itself.
  std::string path;
  TrackTarget target = TrackTarget::LocalPosition;
  /// For Member: the component's class, as scripts name it; for Material: the renderer's.
  std::string type;
  /// For Member, the field or property; for Material, the shader property.
  std::string property;
  TrackInterpolation interpolation = TrackInterpolation::Linear;
  /// Which of the target's numbers the track keys: `width` of them from `first`. A position has
  /// three, a rotation four, the rest one.
  int first = 0;
  int width = 3;
  std::vector<float> times;
  std::vector<float> values;

  /// How many numbers a target has.
  static int WidthOf(TrackTarget target);
  /// Writes `width` numbers. Exact at the keys, held before the first and after the last. Never
  /// allocates.
  void Sample(float time, std::span<float> out) const;
  /// Throws when the keys do not match the times, or the times do not rise.
  void Check() const;
};

/// Keyed animation of the objects below a root: transforms, active flags, material properties and
/// any float of a component. Made from a model's animations, from a ".anim" file, or by hand.
/// Sampling is exact at the keys and never allocates. Main thread only, like every asset.
///
/// A timeline or any other driver samples a clip at a time, with a weight, through AnimationPose.
class AnimationClip final : public Asset {
 public:
  /// In seconds; the time of the last key unless it is set.
  float length() const { return m_Length; }
  void set_length(float seconds);
  float frameRate = 30;
  AnimationWrapMode wrapMode = AnimationWrapMode::Default;
  bool isLooping() const {
    return wrapMode == AnimationWrapMode::Loop || wrapMode == AnimationWrapMode::PingPong;
  }
  /// Sorted by time.
  const std::vector<AnimationEvent>& events() const { return m_Events; }
  void set_events(std::vector<AnimationEvent> events);
  void AddEvent(AnimationEvent event);

  const std::vector<AnimationTrack>& tracks() const { return m_Tracks; }
  /// Replaces the track of the same path, target, type and property. The length grows to its last key.
  void AddTrack(AnimationTrack track);
  /// A curve for one number: "localPosition.x", "localEulerAngles.y", "localScale.z", "m_IsActive",
  /// "material._Name" with the type of a renderer, or a float member of the component `type`. The
  /// track keeps the curve's keys; a weighted segment is followed by Hermite keys between them.
  void SetCurve(std::string path, std::string type, std::string property, const AnimationCurve& curve);
  void ClearCurves();

  /// Where the last sampling of a track found its time among the keys. A player that samples the
  /// tracks of a clip in turn at one time hands the same one to each: a track whose keys lie at the
  /// times of the track before it, as the tracks of a model's animation mostly do, then finds its keys
  /// without searching. Good for any clip and track: it only remembers.
  struct KeySearch {
    const AnimationClip* clip = nullptr;
    size_t track = 0;
    float time = 0;
    size_t next = 0;
    float u = 0;
    float span = 0;
  };
  /// Track `index` at `time`, as its own Sample gives it, for a player that samples every track in
  /// turn: reads a summary of the track, a few to a cache line, and its keys, not the track itself.
  void SampleTrack(size_t index, float time, std::span<float> out) const;
  void SampleTrack(size_t index, float time, std::span<float> out, KeySearch& search) const;
  /// The numbers that track `index` keys, and what it drives, from the same summary.
  int widthOf(size_t index) const { return m_Curves[index].width; }
  TrackTarget targetOf(size_t index) const { return m_Curves[index].target; }

  /// Where in the clip a player is `time` seconds after it started, by the wrap mode.
  float WrapTime(float time) const;
  /// Poses the objects below `root` as at `time`, without blending. Finds them each call.
  void SampleAnimation(class SceneObject& root, float time) const;

  /// Reads a ".anim" file. Throws, naming the place, when it is malformed.
  static Ref<AnimationClip> FromJson(std::string_view text);

 private:
  /// What sampling reads of a track besides its keys; a track itself spans three cache lines.
  struct Curve {
    const float* times;
    const float* values;
    uint32_t keys;
    uint8_t width;
    TrackInterpolation interpolation : 8;
    TrackTarget target : 8;
    /// Its keys lie at the very times of the track before it.
    bool timesAsBefore;
  };
  static_assert(sizeof(Curve) == 24, "eight summaries fill three cache lines");

  /// Made again whenever the tracks change.
  void Summarize();

  std::vector<AnimationTrack> m_Tracks;
  /// One for each track, in their order.
  std::vector<Curve> m_Curves;
  std::vector<AnimationEvent> m_Events;
  float m_Length = 0;
};

}  // namespace waystone
