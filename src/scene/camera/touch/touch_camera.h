#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/cameras/camera.h"

namespace waystone {

struct FingerPair;
struct Touch;

struct MouseSettings {
  int mouseButtonID = 0;
  float pointerSensitivity = 10;
  float wheelSensitivity = 10;
};

struct Range {
  float min = 0;
  float max = 0;
};

/// The camera of the town view. A drag pans it along x between two limits, and it glides on after the
/// release; a pinch changes its distance. It also carries the buildings' floating titles.
class TouchCamera final : public Component {
 public:
  /// Allows the touch that is down to pan. Only with `isEditor` does it pan by `delta` itself.
  void moveScreenToLua(Vector2 delta);
  /// Puts a building's title at a screen point. A name without a title logs an error, once.
  void ShowTitle(const std::string& name, Vector3 v3, Handle<Camera> cam);

  bool canPan = true;
  bool canScale = true;
  /// Only the wheel's sensitivity is used, for the pinch.
  MouseSettings mouseSettings;
  /// Not used.
  Range angleRange{0, 90};
  Range distanceRange{1, 1000};
  // The lower and upper limit of x, and the width of the zone at each that pushes the camera back.
  float rLength = 386;
  float lLength = 551;
  float offset = 5;
  float speed = 1;
  /// How fast the distance follows the pinch.
  float damper = 2;
  /// Seconds of gliding. The start makes it 1.
  float SmoothTime = 2;
  /// What the distance is measured from. The start makes it "Main_Camera_Target".
  Handle<Transform> target;
  /// Shifted by `switchPos` for each unit that the target lies off the middle.
  Handle<RectTransform> targetChild;
  float switchPos = 258.8f;
  bool isCanDrawByTouch = false;
  bool isEditor = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void CreateTitleCanvas();
  Handle<RectTransform> CloneTitle(const std::string& name) const;

  void Glide();
  void ClearInertia();
  void FollowDrag(const Touch& touch);
  void FollowPinch(const FingerPair& fingers);
  void moveScreen(Vector2 delta);
  void TakeDistance();

  Vector3 targetPan;
  float targetDistance = 0;
  float currentDistance = 0;
  /// The distance is to be taken from the transform at the next touch.
  bool getCurrentDA = true;
  bool m_isSinleFinger = true;
  float m_OldFingerDistance = 0;

  bool _underInertia = false;
  /// The glide is being pushed back from an edge.
  bool huadong = false;
  /// The glide has begun.
  bool flag2 = false;
  float _time = 0;
  /// The glide's step in a frame.
  float _dir = 0;

  Handle<Transform> titleCanvasTrans;
  std::unordered_map<std::string, Handle<RectTransform>> m_titleDic;
};

}  // namespace waystone
