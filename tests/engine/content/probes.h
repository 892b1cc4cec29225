/*
 * Defines asset and component classes whose hooks record what a field held when they ran, so that
 * tests can tell whether stored values were filled in by then.
 */
#pragma once

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/content/importer.h"
#include "engine/content/text_asset.h"
#include "engine/objects/scene_object.h"

// Classes with every kind of stored field, for the content tests.
namespace waystone::test {

struct Deck : DataAsset {
  void OnAfterDeserialize() override { cardsAtLoad = Count(cards); }

  std::vector<Ref<TextAsset>> cards;
  Ref<Deck> next;
  // Stays -1 until OnAfterDeserialize runs, which sets an empty deck apart from one whose hook
  // never ran.
  int cardsAtLoad = -1;
};

struct Waypoint {
  Vector3 position;
  Handle<Transform> marker;
};

struct Patrol : Component {
  void OnWake() override { speedAtWake = speed; }

  float speed = 1;
  float speedAtWake = 0;
  Color color;
  WrapMode wrap = WrapMode::Clamp;
  AnimationCurve pace;
  std::vector<Waypoint> route;
  Handle<Patrol> leader;
  Handle<SceneObject> spawn;
  Handle<Object> anything;
  Ref<Deck> deck;
};

}  // namespace waystone::test
