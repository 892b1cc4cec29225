#pragma once

#include <vector>

#include "engine/input/events/handlers.h"
#include "engine/tween/ease.h"

namespace waystone {

class DrawnAvatar;

/// Dragging on the node turns a 3D target, mostly an interface avatar's model, in one of three modes
/// (head, about Y within a range, or a plain tweened turn), or moves a drawn avatar across the screen and
/// drops it on its areas. With `isRestore` the target turns back to its start angles in 1 s after a drag,
/// and drags are ignored meanwhile outside the move mode.
class XTouchRotTarget final : public Component,
                              public BeginDragHandler,
                              public DragHandler,
                              public EndDragHandler {
 public:
  using XTouchRotLua = Event<int>;

  /// In head mode: saves the turning settings and sets these; outside it: brings the saved ones back.
  void SetHeadRotate(float pUp, float pDown, float pTimes, float pSpeed);

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  Handle<Transform> target;
  /// Of each turn; in head mode also degrees per pixel.
  float time = 1;
  /// Degrees per pixel, or in head mode the rate of following.
  float speed = 1;
  Ease ease = Ease::OutExpo;
  bool isHeadRotate = false;
  bool isUIMove = false;
  /// Components that are drawn avatars; the others are passed over.
  std::vector<Handle<Component>> UIDrawsAvatar;
  bool isRotateY = false;
  bool isRestore = false;
  /// False while the turn back runs.
  bool isRestoreEnd = true;
  /// Half the range of Y in Y mode; 0 is unlimited.
  float rangeRot = 0;
  float rangeRotLeft = 0;
  float rangeRotRight = 0;
  Vector3 defualtEuler;
  Vector3 headAngles;
  Vector3 headRotate;
  float boundleft = 0;
  float boundright = 0;
  float UpBound = 10;
  float DownBound = -10;
  Handle<Component> curDrawAvatar;
  Vector3 pos;
  Ease oldEase = Ease::OutExpo;
  float oldSpeed = 1;
  float oldTime = 1;

 private:
  static constexpr float c_RestoreSeconds = 1;

  void LendAnimatorToSprings(bool isLent) const;
  void TakeStartAngles();
  void PickDrawnAvatar(const PointerEventData& event);
  void TurnHead(Vector2 delta);
  void TurnAboutY(Vector2 delta) const;
  void MoveDrawing(const PointerEventData& event);
  void DropDrawing(const PointerEventData& event);
  void RestoreEnded() { isRestoreEnd = true; }
  DrawnAvatar* drawing() const;
};

}  // namespace waystone
