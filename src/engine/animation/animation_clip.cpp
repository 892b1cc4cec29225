/*
 * Parses ".anim" JSON into clips, keeps their tracks and time-sorted events, and samples tracks at
 * a given time. Each track enters through AddTrack, which checks it, grows the clip's length and
 * rebuilds the summaries that SampleTrack reads. Sampling first finds the time among the keys and
 * then blends the two keys around it, relying on what Check has established: at least one key,
 * rising times and finite numbers. The summaries point into the tracks' own arrays, so a change to
 * m_Tracks has to end with them rebuilt or cleared. Malformed input is reported by throwing an
 * Error.
 */
#include "engine/animation/animation_clip.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animation_pose.h"
#include "engine/base/json.h"
#include "engine/content/importer.h"
#include "engine/objects/scene_object.h"

namespace waystone {
namespace {

constexpr std::string_view c_Components = "xyzw";

// Slopes are per second while u runs from 0 to 1, hence the factor `span`. At u = 0 only `from` is
// left, at u = 1 only `to`; halfway from 0 to 1 with flat slopes gives 0.5.
float Hermite(float from, float outSlope, float to, float inSlope, float span, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * from + (u3 - 2 * u2 + u) * span * outSlope + (-2 * u3 + 3 * u2) * to +
         (u3 - u2) * span * inSlope;
}

/// Where `time` falls among rising key times: the first key after it, and between two keys how far
/// past the earlier one it lies and the time between them.
struct KeySpot {
  size_t next = 0;
  float u = 0;
  float span = 0;
};

[[gnu::always_inline]] inline KeySpot FindKeys(std::span<const float> times, float time) {
  const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  // Before the first key or from the last one on there is no pair to measure, so u and span stay
  // 0. For times 0, 1, 3, time 1.5 gives next 2, span 2 and u 0.25, while time 3 gives next 3.
  // Times that rise strictly keep the division below from meeting a span of 0.
  if (next == 0 || next == times.size()) return {next};
  const float span = times[next] - times[next - 1];
  return {next, (time - times[next - 1]) / span, span};
}

/// `n` numbers of each of `keys` keys in `values`, at the place `spot` among their times. In the body
/// of each sampler: a pose calls one for every track of every clip every frame.
[[gnu::always_inline]] inline void SampleAt(const KeySpot& spot, size_t keys, const float* values, size_t n,
                                            TrackInterpolation interpolation, TrackTarget target,
                                            std::span<float> out) {
  const bool isCubic = interpolation == TrackInterpolation::Cubic;
  // A cubic key is three blocks of n numbers with its values in the middle one, so they start n
  // numbers in; other keys hold values alone.
  const size_t stride = isCubic ? 3 * n : n, valueAt = isCubic ? n : 0;
  const auto key = [&](size_t index) { return &values[index * stride]; };
  if (spot.next == 0 || spot.next == keys || interpolation == TrackInterpolation::Step) {
    // Before the first key this is key 0, after the last it is the last one, and for Step it is
    // the key at or before the time.
    const size_t index = spot.next == 0 ? 0 : spot.next - 1;
    std::copy_n(key(index) + valueAt, n, out.begin());
    return;
  }
  const size_t to = spot.next, from = to - 1;
  const float span = spot.span, u = spot.u;
  const float *a = key(from), *b = key(to);
  // Exactly on a key the stored numbers go out untouched; the spherical branch would hand back a
  // normalized rotation instead.
  if (u == 0) {
    std::copy_n(a + valueAt, n, out.begin());
  } else if (interpolation == TrackInterpolation::Spherical && target == TrackTarget::LocalRotation &&
             n == 4) {
    // Takes the shorter way round, as the blend below does.
    const Quaternion turn = Slerp(Quaternion(a[0], a[1], a[2], a[3]).normalized(),
                                  Quaternion(b[0], b[1], b[2], b[3]).normalized(), u);
    out[0] = turn.x, out[1] = turn.y, out[2] = turn.z, out[3] = turn.w;
  } else if (!isCubic) {
    // A rotation takes the shorter way round.
    const bool flips = target == TrackTarget::LocalRotation && n == 4 &&
                       a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0;
    // q and -q are the same rotation, so a negative dot product means the second key is negated
    // first: from (0, 0, 0, 1) to (0, 0, 0, -1) the result stays put instead of passing through
    // zero. Without a flip, 2 and 6 at u = 0.25 give 3.
    for (size_t k = 0; k < n; ++k) out[k] = a[k] + ((flips ? -b[k] : b[k]) - a[k]) * u;
  } else {
    for (size_t k = 0; k < n; ++k) out[k] = Hermite(a[n + k], a[2 * n + k], b[n + k], b[k], span, u);
  }
}

struct Parsed {
  TrackTarget target;
  int first;
  int width;
};

/// "localPosition.y" is the second of a position's three numbers.
Parsed ParseProperty(const std::string& type, const std::string& property) {
  if (property.starts_with("material.")) return {TrackTarget::Material, 0, 1};
  if (property == "m_IsActive" || property == "active") return {TrackTarget::Active, 0, 1};
  static const std::pair<std::string_view, TrackTarget> c_Transform[] = {
      {"localPosition", TrackTarget::LocalPosition},
      {"localRotation", TrackTarget::LocalRotation},
      {"localScale", TrackTarget::LocalScale},
      {"localEulerAngles", TrackTarget::LocalEulerAngles},
  };
  for (const auto& [name, target] : c_Transform) {
    if (!property.starts_with(name)) continue;
    const std::string_view rest = std::string_view(property).substr(name.size());
    const int width = AnimationTrack::WidthOf(target);
    if (rest.empty()) return {target, 0, width};
    // Anything but a dot and one letter becomes npos, which fails the width test below just as a
    // letter beyond the target does: "localRotation.w" is component 3 of 4, but "localPosition.w"
    // throws.
    const size_t component =
        rest.size() == 2 && rest[0] == '.' ? c_Components.find(rest[1]) : std::string::npos;
    if (component < static_cast<size_t>(width)) return {target, static_cast<int>(component), 1};
    throw Error("\"{0}\" names no part of {1}", property, name);
  }
  if (type.empty()) throw Error("the property \"{0}\" needs the type of its component", property);
  return {TrackTarget::Member, 0, 1};
}

TrackInterpolation ParseInterpolation(const Json& json) {
  // Linear when the key is absent. Spherical is no name a file can use and throws like an unknown
  // one.
  const std::string name = json.value("interpolation", "Linear");
  if (name == "Linear") return TrackInterpolation::Linear;
  if (name == "Step") return TrackInterpolation::Step;
  if (name == "Cubic") return TrackInterpolation::Cubic;
  throw Error("there is no interpolation \"{0}\"", name);
}

AnimationWrapMode ParseWrapMode(const std::string& name) {
  static const std::pair<std::string_view, AnimationWrapMode> c_Modes[] = {
      {"Default", AnimationWrapMode::Default},
      {"Once", AnimationWrapMode::Once},
      {"Loop", AnimationWrapMode::Loop},
      {"PingPong", AnimationWrapMode::PingPong},
      {"ClampForever", AnimationWrapMode::ClampForever},
  };
  for (const auto& [text, mode] : c_Modes) {
    if (text == name) return mode;
  }
  throw Error("there is no wrap mode \"{0}\"", name);
}

float Number(const Json& json) {
  if (!json.is_number()) throw Error("{0} is no number", PrintJson(json));
  // Read as a double so that the range is tested before narrowing: 1e39 is a valid double but too
  // large for a float.
  const auto value = json.get<double>();
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
    throw Error("{0} is out of range", PrintJson(json));
  return static_cast<float>(value);
}

/// A key is [time, values...], and for cubic tracks [time, values..., in-tangents..., out-tangents...].
void ParseKey(AnimationTrack& track, const Json& key) {
  const bool isCubic = track.interpolation == TrackInterpolation::Cubic;
  const size_t expected = 1 + static_cast<size_t>(track.width) * (isCubic ? 3 : 1);
  if (!key.is_array() || key.size() != expected) throw Error("a key needs {0} numbers", expected);
  track.times.push_back(Number(key[0]));
  const auto at = [&](int block, int k) {
    return Number(key[1 + static_cast<size_t>(block * track.width + k)]);
  };
  if (!isCubic) {
    for (int k = 0; k < track.width; ++k) track.values.push_back(at(0, k));
    return;
  }
  // Reorders the file's values, in-tangents, out-tangents into the stored in-tangents, values,
  // out-tangents. For width 1 the key [0.5, 7, 1, 2] adds the time 0.5 and the numbers 1, 7, 2.
  for (const int block : {1, 0, 2}) {
    for (int k = 0; k < track.width; ++k) track.values.push_back(at(block, k));
  }
}

AnimationTrack ParseTrack(const Json& json) {
  AnimationTrack track;
  track.path = json.value("path", "");
  track.type = json.value("type", "");
  track.property = json.at("property").get<std::string>();
  const Parsed parsed = ParseProperty(track.type, track.property);
  track.target = parsed.target;
  track.first = parsed.first;
  track.width = parsed.width;
  // The prefix only chose the target; the track keeps the bare shader property, as SetCurve does
  // too, so that both name the same track.
  if (track.target == TrackTarget::Material)
    track.property = track.property.substr(std::string_view("material.").size());
  if (track.target == TrackTarget::Material && track.type.empty()) track.type = "Renderer";
  track.interpolation = ParseInterpolation(json);
  const Json& keys = json.at("keys");
  if (!keys.is_array() || keys.empty()) throw Error("a track needs keys");
  for (size_t i = 0; i < keys.size(); ++i) {
    try {
      ParseKey(track, keys[i]);
    } catch (const Error& error) {
      throw Error("keys[{0}]: {1}", i, error.what());
    }
  }
  track.Check();
  return track;
}

AnimationEvent ParseEvent(const Json& json) {
  // Only the time is required: absent texts become empty and absent numbers 0.
  return {Number(json.at("time")), json.value("functionName", ""), json.value("stringParameter", ""),
          json.contains("floatParameter") ? Number(json["floatParameter"]) : 0,
          Truncate<int>(json.contains("intParameter") ? Number(json["intParameter"]) : 0)};
}

/// A track's keys are Hermite keys: a weighted segment of a curve becomes so many of them.
constexpr int c_PiecesOfAWeightedSegment = 16;

// A clip is an object, which only the main thread may make or drop: the worker hands on the text.
FinishImport DecodeClip(ContentFile file) {
  // The closure takes over the bytes, since it runs after `file` is gone.
  return [text = std::move(file.bytes)](Import&) -> Ref<Object> { return AnimationClip::FromJson(text); };
}

const Importer c_Clips({".anim"}, &DecodeClip);

}  // namespace

int AnimationTrack::WidthOf(TrackTarget target) {
  switch (target) {
    case TrackTarget::LocalPosition:
    case TrackTarget::LocalScale:
    case TrackTarget::LocalEulerAngles:
      return 3;
    case TrackTarget::LocalRotation:
      return 4;
    // Active, Member and Material have one number each. A new target with more needs its own case,
    // or Check will refuse its wider tracks.
    default:
      return 1;
  }
}

void AnimationTrack::Check() const {
  // A rotation's single number from 3 fits, as 3 + 1 is 4; two numbers of a position from 2 do
  // not, as 2 + 2 exceeds 3.
  if (width < 1 || first < 0 || first + width > WidthOf(target))
    throw Error("a track of {0} numbers from {1} does not fit its property", width, first);
  if (times.empty()) throw Error("a track needs keys");
  const size_t perKey = static_cast<size_t>(width) * (interpolation == TrackInterpolation::Cubic ? 3 : 1);
  if (values.size() != times.size() * perKey)
    throw Error("{0} numbers do not make {1} keys", values.size(), times.size());
  for (size_t i = 0; i < times.size(); ++i) {
    // Equal times are refused as well as falling ones, because FindKeys divides by the gap between
    // neighbours.
    if (!std::isfinite(times[i]) || (i > 0 && !(times[i] > times[i - 1])))
      throw Error("the times of the keys do not rise");
  }
  for (const float value : values) {
    if (!std::isfinite(value)) throw Error("a key is not finite");
  }
}

void AnimationTrack::Sample(float time, std::span<float> out) const {
  SampleAt(FindKeys(times, time), times.size(), values.data(), static_cast<size_t>(width), interpolation,
           target, out);
}

void AnimationClip::SampleTrack(size_t index, float time, std::span<float> out) const {
  // A fresh search names no clip, so nothing is reused and the keys are searched.
  KeySearch search;
  SampleTrack(index, time, out, search);
}

void AnimationClip::SampleTrack(size_t index, float time, std::span<float> out, KeySearch& search) const {
  const Curve& curve = m_Curves[index];
  // Reuse needs the track just before this one, in the same clip and at the same time. Tracks 0, 1
  // and 2 with equal times cost one search, since each call moves search.track on. Skipping a
  // track breaks the chain, which costs a search but changes no result.
  const bool found =
      curve.timesAsBefore && search.clip == this && search.track + 1 == index && search.time == time;
  if (!found) {
    const KeySpot spot = FindKeys({curve.times, curve.keys}, time);
    search = {.clip = this, .time = time, .next = spot.next, .u = spot.u, .span = spot.span};
  }
  search.track = index;
  const KeySpot spot{search.next, search.u, search.span};
  // The usual tracks with their widths known, so that their numbers stay in registers.
  if (curve.interpolation == TrackInterpolation::Linear && curve.width == 4)
    return SampleAt(spot, curve.keys, curve.values, 4, TrackInterpolation::Linear, curve.target, out);
  if (curve.interpolation == TrackInterpolation::Linear && curve.width == 3)
    return SampleAt(spot, curve.keys, curve.values, 3, TrackInterpolation::Linear, curve.target, out);
  SampleAt(spot, curve.keys, curve.values, curve.width, curve.interpolation, curve.target, out);
}

void AnimationClip::Summarize() {
  m_Curves.clear();
  for (const AnimationTrack& track : m_Tracks) {
    // m_Curves grows by one per track, so its size is the index of the current track and the one
    // before it lies at size - 1. Whole time arrays are compared here, once per change, so that
    // sampling only tests a flag.
    const AnimationTrack* before = m_Curves.empty() ? nullptr : &m_Tracks[m_Curves.size() - 1];
    m_Curves.push_back({.times = track.times.data(),
                        .values = track.values.data(),
                        .keys = static_cast<uint32_t>(track.times.size()),
                        .width = static_cast<uint8_t>(track.width),
                        .interpolation = track.interpolation,
                        .target = track.target,
                        .timesAsBefore = before && before->times == track.times});
  }
}

void AnimationClip::set_length(float seconds) {
  // Written as a negated >= so that NaN is refused too. Zero is allowed, and WrapTime then answers
  // 0.
  if (!(seconds >= 0) || !std::isfinite(seconds))
    throw Error("a clip's length of {0} is not a time", seconds);
  m_Length = seconds;
}

void AnimationClip::set_events(std::vector<AnimationEvent> events) {
  // Stable, so events at the same time keep the order they were given in.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
  m_Events = std::move(events);
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Goes behind events of the same time, in keeping with set_events: with events at 1, 2, 2, 3 a
  // new one at 2 lands at index 3.
  const auto place = std::ranges::upper_bound(m_Events, event.time, {}, &AnimationEvent::time);
  m_Events.insert(place, std::move(event));
}

void AnimationClip::AddTrack(AnimationTrack track) {
  // Comes first so that a bad track throws before the clip has changed, and so that times.back()
  // below has a key to read.
  track.Check();
  // Only ever grows here: replacing a track that ends at 2 with one that ends at 1 leaves the
  // length at 2.
  m_Length = std::max(m_Length, track.times.back());
  const auto same = std::ranges::find_if(m_Tracks, [&](const AnimationTrack& other) {
    return other.path == track.path && other.target == track.target && other.type == track.type &&
           other.property == track.property && other.first == track.first && other.width == track.width;
  });
  if (same != m_Tracks.end()) {
    *same = std::move(track);
  } else {
    m_Tracks.push_back(std::move(track));
  }
  Summarize();
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string property,
                             const AnimationCurve& curve) {
  const Parsed parsed = ParseProperty(type, property);
  // Refuses a whole "localPosition", whose three numbers would need three curves, one for each
  // component.
  if (parsed.width != 1) throw Error("a curve keys one number, and \"{0}\" has {1}", property, parsed.width);
  AnimationTrack track{.path = std::move(path),
                       .target = parsed.target,
                       .type = std::move(type),
                       .property = std::move(property),
                       .interpolation = TrackInterpolation::Cubic,
                       .first = parsed.first,
                       .width = 1};
  if (track.target == TrackTarget::Material)
    track.property = track.property.substr(std::string_view("material.").size());
  // An empty curve removes its track instead of adding one that Check would refuse for having no
  // keys. The clip's length stays as it is.
  if (curve.keys().empty()) {
    std::erase_if(m_Tracks, [&](const AnimationTrack& other) {
      return other.path == track.path && other.target == track.target && other.property == track.property &&
             other.first == track.first;
    });
    return Summarize();
  }
  for (const Keyframe& key : curve.HermiteKeys(c_PiecesOfAWeightedSegment)) {
    // Check accepts finite numbers only, so an infinite tangent is stored as a flat slope.
    const auto slope = [](float tangent) { return std::isfinite(tangent) ? tangent : 0.0f; };
    track.times.push_back(key.time);
    track.values.insert(track.values.end(), {slope(key.inTangent), key.value, slope(key.outTangent)});
  }
  AddTrack(std::move(track));
}

void AnimationClip::ClearCurves() {
  m_Tracks.clear();
  m_Curves.clear();
  // Drops a length given through set_length as well. The events stay.
  m_Length = 0;
}

float AnimationClip::WrapTime(float time) const {
  if (!(m_Length > 0)) return 0;
  // floor rounds down for negative times too, so the result stays within the clip: with length 2,
  // time 5 gives 1, time -0.5 gives 1.5, and time 2 is already back at 0.
  if (wrapMode == AnimationWrapMode::Loop) return time - std::floor(time / m_Length) * m_Length;
  if (wrapMode == AnimationWrapMode::PingPong) {
    // One lap is there and back, twice the length. With length 2, time 3 lies on the way back and
    // gives 4 - 3 = 1, and time 5 starts the next lap at 1.
    const float lap = time - std::floor(time / (2 * m_Length)) * 2 * m_Length;
    return lap <= m_Length ? lap : 2 * m_Length - lap;
  }
  // Default, Once and ClampForever are all held at the ends here, so a player that treats them
  // differently has to look at wrapMode itself.
  return std::clamp(time, 0.0f, m_Length);
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  AnimationPose pose(root.transform());
  pose.Add(*this, time, 1);
  pose.Apply();
}

Ref<AnimationClip> AnimationClip::FromJson(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw Error("a clip is a JSON object");
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  ForEachIn(json, "tracks", [&](const Json& track) { clip->AddTrack(ParseTrack(track)); });
  // Sorted once, as a whole: added one by one, events in no order would take time in their square.
  std::vector<AnimationEvent> events;
  ForEachIn(json, "events", [&](const Json& event) { events.push_back(ParseEvent(event)); });
  clip->set_events(std::move(events));
  try {
    // Read after the tracks, because each AddTrack may raise the length: with keys up to 2 and a
    // "length" of 1.5 the clip ends at 1.5, whereas in the other order it would end at 2.
    if (json.contains("length")) clip->set_length(Number(json["length"]));
    if (json.contains("frameRate")) clip->frameRate = Number(json["frameRate"]);
    if (!(clip->frameRate > 0)) throw Error("frameRate must be above 0");
    clip->wrapMode = ParseWrapMode(json.value("wrapMode", "Default"));
  } catch (const Json::exception& error) {
    throw Error(error.what());
  }
  return clip;
}

}  // namespace waystone
