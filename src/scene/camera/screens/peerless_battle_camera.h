#pragma once

#include <vector>

#include "engine/render/cameras/camera.h"

namespace waystone {

/// Drives the orthographic camera of a map: a drag pans it, the wheel and a pinch zoom it, a tap
/// picks an object, and zooming out past a threshold hides that threshold's object.
class peerlessBattleCamera final : public Component {
 public:
  /// Glides to the position, plus the offsets and `offsetLookAtPos`.
  void OrientationPosition(Vector3 position, float offsetX, float offsetY, float offsetZ) const;

  Handle<Camera> targetCamera;
  /// Whether it takes input.
  bool isCanDetection = true;

  // The limits of the orthographic size, and its change for the wheel and for a pixel of pinch.
  float minSize = 5;
  float maxSize = 120;
  float zoomSpeed = 8;
  float scaleFactor = 0.1f;
  /// Units for a pixel of drag.
  float dragSpeed = 0.05f;
  Vector2 MinPos;
  Vector2 MaxPos;
  /// Seconds.
  float orientationSpeed = 0.3f;
  Vector3 offsetLookAtPos{0, 0, -10};

  Callback<void(SceneObject&)> OnClickBackCall;
  /// For the wheel only.
  Callback<void(float)> OnSizeChangeFunc;

  /// Ascending sizes, each with the object of its index. One is crossed a frame.
  std::vector<float> sizeTriggerList;
  std::vector<Handle<SceneObject>> setActiveSceneObjects;
  /// The lower end of the band of sizes that the camera is in; beyond the last threshold, `maxSize`.
  float curSizeTriggerPoint = 5;

 private:
  void OnStart() override { curSizeTriggerPoint = minSize; }
  void OnUpdate() override;

  void ZoomIn(float amount) const;
  void FollowWheel() const;
  void FollowPinch();
  void FollowDrag();
  /// Whether the pointer had moved.
  bool PanToPointer();
  void PickOnTap() const;
  void CrossThreshold();
  void SwitchObject(int index, bool active) const;

  bool isPinching = false;
  float m_FingerDistance = 0;
  bool _isDragging = false;
  Vector2 _startPosition;
  /// The pointer has dragged since it went down.
  bool isTranslation = false;
};

}  // namespace waystone
