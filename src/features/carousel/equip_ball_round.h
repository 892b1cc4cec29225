#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// Turns a ring of equipment items, a 3D list filmed into the raw image of its node, round its
/// vertical axis: a horizontal drag turns the target yaw and the ring follows smoothly; every shown
/// item faces the camera; a tap on an item is reported to `onClick`. A vertical drag changes only the
/// stored pitch. Each missing part (handler, image, canvas, camera, ring) switches off only what needs
/// it. Main thread only.
class EquipBallRound final : public Component {
 public:
  /// Uses the camera on this transform.
  void SetSceneCamera(Handle<Transform> camera);
  void SetEquipListView(Handle<XListView> listView) { m_equipListView = listView; }
  /// Turns the target yaw by -x and pitch by -y degrees; `z` is not used.
  void SimpleControll(float x, float y, float z);
  /// The nearest canvas above the raw image, from its parent up.
  Handle<Canvas> GetRootCanvas() const;

  Handle<XListView> EquipListView() const { return m_equipListView; }
  Vector3 RotateAngles() const { return m_RotateAngles; }
  void set_RotateAngles(Vector3 angles) { m_RotateAngles = angles; }

  Handle<XListView> m_equipListView;
  bool isItemLookAtCamera = true;
  Handle<XTouchDrag> m_touchDrag;
  Handle<XTouchClick> m_touchClick;
  Callback<void(Handle<Transform>)> onClick;
  Handle<Camera> m_camera;
  Vector3 m_centerPos;
  float m_radius = 0;
  bool isTurnSmoothing = false;
  Vector3 m_RotateAngles;
  float m_ZoomRotateXMin = -360;
  float m_ZoomRotateXMax = 360;
  float m_ZoomRotateYMin = -360;
  float m_ZoomRotateYMax = 360;
  float m_TurnSmoothing = 5;
  Handle<RawImage> rawImage;
  Handle<Canvas> clickCanvas;
  Vector2 widthAndHight;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnDrag(PointerEventData& event);
  void OnTap(PointerEventData& event);
  Vector2 CorrectedPoint(Vector2 point) const;
  void FaceCamera() const;
  void Turn();
};

}  // namespace waystone
