/*
 * Evaluates a gradient and keeps its two key lists in the state that evaluation relies on: times
 * finite, from 0 to 1, and rising. SetKeys brings whole lists into that state, and SetColorAt
 * inserts single keys where they belong. Colour and alpha are sampled separately and joined at the
 * end. Both writers check their input before they touch the members, so a rejected call leaves the
 * gradient as it was.
 */
#include "engine/render/renderers/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace waystone {
namespace {

/// The value of keys whose times rise, at `time`.
template <typename Key, typename Value>
Value Sample(std::span<const Key> keys, float time, GradientMode mode, Value (*value)(const Key&),
             Value fallback) {
  if (keys.empty()) return fallback;
  // Finds the first key at or after the time. Two keys at one time thus make a hard step: at that
  // time the first counts, and just past it blending starts from the second.
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time >= time; });
  if (next == keys.end()) return value(keys.back());
  if (next == keys.begin() || mode == GradientMode::Fixed) return value(*next);
  const Key& last = *std::prev(next);
  // With keys at 0.2 and 0.6, a time of 0.3 gives a share of 0.25.
  const float share = next->time > last.time ? (time - last.time) / (next->time - last.time) : 1;
  return value(last) + (value(*next) - value(last)) * share;
}

// Alpha is fixed at 1 so that a colour key's own alpha never enters the blend; Evaluate then puts
// in the sampled one.
Color RgbOf(const GradientColorKey& key) { return {key.color.r, key.color.g, key.color.b, 1}; }
float AlphaOf(const GradientAlphaKey& key) { return key.alpha; }

template <typename Key>
void CheckKeys(std::vector<Key>& keys, const char* kind) {
  if (std::ssize(keys) > Gradient::c_MaxKeys)
    throw Error("a gradient takes at most {0} {1} keys, not {2}", Gradient::c_MaxKeys, kind, keys.size());
  for (Key& key : keys) {
    // Checked before the sort, since a NaN time has no order.
    if (!std::isfinite(key.time)) throw Error("a gradient's {0} key has a time that is not finite", kind);
    key.time = Clamp01(key.time);
  }
  // Sorted after clamping, and stably: times of 1.5 and 1.2 both become 1 and stay in the order
  // they were given.
  std::ranges::stable_sort(keys, {}, &Key::time);
}

/// Makes sure that the keys have one at `time`, and gives it.
template <typename Key, typename Make>
Key& KeyAt(std::vector<Key>& keys, float time, Make make) {
  // Inserting at this place keeps the times rising. The reference handed back holds until the next
  // insertion into the same list.
  const auto place = std::ranges::find_if(keys, [&](const Key& key) { return key.time >= time; });
  if (place != keys.end() && place->time == time) return *place;
  return *keys.insert(place, make(time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  const float at = std::isfinite(time) ? Clamp01(time) : 0;
  Color color = Sample<GradientColorKey, Color>(m_ColorKeys, at, mode, &RgbOf, Color::white);
  color.a = Sample<GradientAlphaKey, float>(m_AlphaKeys, at, mode, &AlphaOf, 1.0f);
  return color;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  CheckKeys(colors, "colour");
  CheckKeys(alphas, "alpha");
  for (const GradientColorKey& key : colors) {
    if (!std::isfinite(key.color.r) || !std::isfinite(key.color.g) || !std::isfinite(key.color.b))
      throw Error("a gradient's colour key is not finite");
  }
  for (const GradientAlphaKey& key : alphas) {
    if (!std::isfinite(key.alpha)) throw Error("a gradient's alpha key is not finite");
  }
  // The lists came in by value, so the checks above worked on copies, and the members change once
  // both have passed.
  m_ColorKeys = std::move(colors);
  m_AlphaKeys = std::move(alphas);
}

// In place, so that setting the ends of a gradient that has keys there allocates nothing.
void Gradient::SetColorAt(float time, Color color) {
  if (!std::isfinite(time)) throw Error("a gradient's key has a time that is not finite");
  if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) ||
      !std::isfinite(color.a))
    throw Error("a gradient's colour is not finite");
  const float at = Clamp01(time);
  // Taken before any key goes in, so that new end keys carry the colours the gradient had. On an
  // empty gradient, setting red at 0 leaves red at 0 and white at 1.
  const Color start = Evaluate(0), end = Evaluate(1), before = Evaluate(at);
  // Up to three keys can go into each list, at 0, at 1 and at the given time, so 61 is the most
  // that may be there beforehand.
  if (std::ssize(m_ColorKeys) > c_MaxKeys - 3 || std::ssize(m_AlphaKeys) > c_MaxKeys - 3)
    throw Error("a gradient takes at most {0} keys of each kind", c_MaxKeys);
  // The ends stay where they were, so that setting one does not move the other.
  KeyAt(m_ColorKeys, 0, [&](float t) { return GradientColorKey{start, t}; });
  KeyAt(m_ColorKeys, 1, [&](float t) { return GradientColorKey{end, t}; });
  KeyAt(m_AlphaKeys, 0, [&](float t) { return GradientAlphaKey{start.a, t}; });
  KeyAt(m_AlphaKeys, 1, [&](float t) { return GradientAlphaKey{end.a, t}; });
  // At 0 or 1 this finds the end key that is now in place and overwrites it.
  KeyAt(m_ColorKeys, at, [&](float t) { return GradientColorKey{before, t}; }).color = color;
  KeyAt(m_AlphaKeys, at, [&](float t) { return GradientAlphaKey{before.a, t}; }).alpha = color.a;
}

}  // namespace waystone
