/*
 * Turns the short placement members of an object's JSON into calls on its Transform or
 * RectTransform. ReadPlacement first settles whether the object gets a rectangle, then ReadRect
 * applies the rectangle's members in a fixed order, because later ones build on or replace what
 * earlier ones set. Rotation and scale are read last, in the same way for both kinds of transform.
 * A member that is absent makes no call of its own, so an object that already has a placement can
 * be changed in part.
 */
#include "engine/content/placement.h"

#include <nlohmann/json.hpp>

#include "engine/content/json_keys.h"

namespace waystone {
namespace {

constexpr std::array<std::string_view, 3> c_PoseKeys{"position", "rotation", "scale"};
constexpr std::array<std::string_view, 4> c_RectKeys{"anchor", "pivot", "size", "margin"};

struct Anchor {
  std::string_view name;
  Vector2 min, max;
};

constexpr Anchor c_Anchors[] = {
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},
    {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-horizontal", {0, 0.5f}, {1, 0.5f}},
    {"stretch-vertical", {0.5f, 0}, {0.5f, 1}},
};

/// Puts the rectangle against its anchor, and exactly between them along an axis that stretches.
void ApplyAnchor(const std::string& name, RectTransform& rect) {
  const Anchor* anchor = std::ranges::find(c_Anchors, name, &Anchor::name);
  if (anchor == std::end(c_Anchors)) throw Error("there is no anchor \"{0}\"", name);
  rect.set_anchorMin(anchor->min);
  rect.set_anchorMax(anchor->max);
  // The midpoint of the anchors: "stretch-top" spans (0, 1) to (1, 1) and so gets the pivot (0.5,
  // 1), while "top-left" is a single point and gets that point.
  rect.set_pivot((anchor->min + anchor->max) / 2);
  // Clears the size along a stretched axis and keeps it along the other. For "stretch-top" the
  // factor is (0, 1), so a size of (200, 50) becomes (0, 50).
  rect.set_sizeDelta(Scale(rect.sizeDelta(), Vector2::one - (anchor->max - anchor->min)));
  rect.set_anchoredPosition(Vector2::zero);
}

/// Left, bottom, right, top. An axis that does not stretch keeps its size and position.
void ApplyMargin(Vector4 margin, RectTransform& rect) {
  // A margin counts inwards from each side, but offsets count rightwards and upwards, hence the
  // signs: a margin of 10 all round gives (10, 10) and (-10, -10).
  const Vector2 lower(margin.x, margin.y), upper(-margin.z, -margin.w);
  Vector2 min = rect.offsetMin(), max = rect.offsetMax();
  for (const int axis : {0, 1}) {
    if (rect.anchorMin()[axis] == rect.anchorMax()[axis]) continue;
    min[axis] = lower[axis];
    max[axis] = upper[axis];
  }
  rect.SetOffsets(min, max);
}

/// One number stands for all the components.
template <class Vector>
bool ReadUniform(const Json& json, std::string_view key, Vector& value) {
  const auto found = json.find(key);
  // An absent key and a value of another kind both go to ReadKey, which returns false for the
  // first and reads the second component by component.
  if (found == json.end() || !found->is_number()) return ReadKey(json, key, value);
  value = Vector::one * found->get<float>();
  return true;
}

void ReadRect(const Json& json, RectTransform& rect) {
  // The anchor comes first because it overwrites pivot, size and position, which the later members
  // may then set. The margin comes last because it needs the final anchors to know which axes
  // stretch.
  if (std::string anchor; ReadKey(json, "anchor", anchor)) ApplyAnchor(anchor, rect);
  if (Vector2 pivot = rect.pivot(); ReadKey(json, "pivot", pivot)) rect.set_pivot(pivot);
  if (Vector2 size = rect.sizeDelta(); ReadUniform(json, "size", size)) rect.set_sizeDelta(size);
  if (Vector3 position; ReadKey(json, "position", position)) rect.set_anchoredPosition3D(position);
  if (Vector4 margin; ReadUniform(json, "margin", margin)) ApplyMargin(margin, rect);
}

}  // namespace

bool IsPlacementKey(std::string_view key) {
  return std::ranges::count(c_PoseKeys, key) + std::ranges::count(c_RectKeys, key) > 0;
}

void ReadPlacement(const Json& json, SceneObject& object) {
  if (std::ranges::any_of(c_RectKeys, [&](std::string_view key) { return json.contains(key); })) {
    object.AddComponent<RectTransform>();
  }
  Transform& transform = object.transform();
  // An object that already had a rectangle takes this way too, even if its JSON has none of the
  // rectangle's keys; "position" is then the anchored position.
  if (RectTransform* rect = transform.asRect()) {
    ReadRect(json, *rect);
  } else if (Vector3 position; ReadKey(json, "position", position)) {
    transform.set_localPosition(position);
  }
  if (Vector3 angles; ReadKey(json, "rotation", angles)) transform.set_localEulerAngles(angles);
  if (Vector3 scale = Vector3::one; ReadUniform(json, "scale", scale)) transform.set_localScale(scale);
}

}  // namespace waystone
