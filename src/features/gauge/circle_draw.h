#pragma once

#include <vector>

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/render/cameras/camera.h"

namespace waystone {

/// A half-circle drag gauge: the player presses the knob and drags it along the lower half of a circle
/// from its left end; the gauge reports the swept angle as a fraction of `targetAngle`, lights its ring
/// through an additive material whose glow builds while the knob moves and fades after, and reports the
/// end. It can also run the knob by itself.
/// Main thread only; the glow fades on a timer of the timer manager.
class CircleDraw final : public Component {
 public:
  void PlayAutoMove(float moveSpeed, float targetAngle);
  /// Back to the start; the auto-move settings and `targetAngle` stay.
  void Reset();
  void ClearTimer();

  Vector3 orginPoint;
  Handle<SceneObject> target;
  float resetSpeed = 100;
  Handle<RectTransform> baseRect;
  float circleValue = 0.2f;
  Handle<ImageGraphic> circleImage;
  float currentValue = 0;
  int m_TimeId = 0;
  Callback<void()> onDragUp;
  Callback<void()> onDragDown;
  Callback<void()> onEnd;
  Callback<void(float)> onValueChanged;
  Vector3 currentPos;
  Handle<Camera> uiCamera;
  float distance = 0;
  bool canDrag = false;
  bool isEnd = false;
  float targetAngle = 180;
  float AutoMoveSpeed = 0;
  bool isAuto = false;
  bool canAutoMove = false;
  Ref<Material> m_AdditiveMaterial;
  float currentAngle = 0;
  Vector2 startDir;
  Vector2 currentDir;
  Vector3 autoPos;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void MakeRingMaterial();
  void CheckPress();
  void StepDrag();
  void StepAuto();
  void StepReturn();
  void PlaceKnob(float p);
  bool ReachedTarget() const;
  void ReportProgress();
  void UpdateRing(float value);
  void DecayTick();
  Vector3 startPoint() const { return {-distance, 0, 0}; }
};

/// Draws a circle round a transform, in the x-z plane of its space, as a debug line each frame: the
/// gizmo of a gauge. Points lie `m_Theta` radians apart, at least 0.0001.
class DrawCirclePath final : public Component {
 public:
  Handle<Transform> m_Transform;
  float m_Radius = 1;
  float m_Theta = 0.1f;
  Color m_Color = Color::green;

 private:
  void OnStart() override {
    if (!m_Transform) m_Transform = &transform();
  }
  void OnUpdate() override;

  /// Kept from frame to frame, so that drawing the path allocates nothing.
  std::vector<Vector3> m_Points;
};

}  // namespace waystone
