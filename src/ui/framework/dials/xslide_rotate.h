#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/component.h"

namespace waystone {

/// A ring of cells on an ellipse that turns a quarter turn for each horizontal swipe, more than 5
/// pixels to the right or any less than that to the left.
class XSlideRotate : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  void AddAngles(float angle) { anglesList.push_back(angle); }
  /// Null is ignored.
  void AddCell(Handle<RectTransform> cell);
  void LeftTurn(bool isSlide);
  void RightTurn(bool isSlide);
  /// Turns right whatever the pointer did.
  void RightTurnEx() { Turn(true); }

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& /*event*/) override {}
  void OnEndDrag(PointerEventData& event) override;

  Vector2 centerPoint;
  float horizontalValue = 200;
  float verticalValue = 200;
  /// Seconds a turn takes.
  float rotateSpeed = 1;
  int count = 4;
  std::vector<float> anglesList;
  std::vector<Handle<RectTransform>> cellList;
  float rotateAngles = 0;
  Callback<void()> onBeginDragHandler;
  /// 1 for right, 2 for left.
  Callback<void(int)> onBeginTurnHandler;
  /// A turn has ended.
  Callback<void()> onEndDragHandler;
  /// Places the cells every frame.
  bool isRun = false;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  template <class>
  friend struct Bindings;

  static constexpr float c_SwipeSlack = 5;
  static constexpr float c_QuarterTurn = 90;

  void Turn(bool right);
  void OnTurned();
  void PlaceCells();

  float _input = 0;
  bool isTurn = true;
};

}  // namespace waystone
