#pragma once

#include "engine/input/events/handlers.h"
#include "engine/objects/component.h"

namespace waystone {

/// An eight-cell dial on a disc, turned by dragging up or down or by tapping a cell, and snapped to
/// multiples of 45 degrees. The script keeps a window of values, `UpValue` to `UpValue` + 4 of 1 to
/// `maxValue`; the dial will not turn past either end, and reports every 6 degrees of turning, whatever
/// turns it, to `onEndTurn`. Each cell carries a button.
class XSlipTurn : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
 public:
  static constexpr int c_CellCount = 8;
  /// Pixels up or down from the drag's start beyond which the dial snaps instead of turning.
  static constexpr float c_DragBand = 150;

  /// The nearest multiple of 45 degrees, 0 to 7.
  int GetIndex();

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& /*event*/) override { Snap(); }

  int pointIndex = 0;
  Handle<RectTransform> _turn;
  /// With the disc index and the direction: 1 up, -1 down, 0 none.
  Callback<void(int, int)> onEndTurn;
  Callback<void(int)> onMiddleIndex;
  int UpValue = -1;
  int maxValue = -1;
  int _angles = 0;
  int _anglesUpdate = 0;
  int _direction = 0;
  float _input = 0;
  float _inputUpdate = 0;
  float _DragRangeValue = 0;
  Handle<Transform> cell1, cell2, cell3, cell4, cell5, cell6, cell7, cell8;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  template <class>
  friend struct Bindings;

  float discAngle() const;
  bool canTurnUp() const { return int64_t{UpValue} + 4 < maxValue; }
  void RotateByDrag(const PointerEventData& event);
  void Snap();
  void OnSnapped();
  void OnCellClick(int cell);
  void Turn(float target, float duration, int direction);
};

/// Keeps a cell's content on a circle round the disc's centre, following the disc's angle.
class XSlipTurnCell : public Component {
 public:
  float radius = 0;
  float initAngles = 0;
  Vector3 _CenterPos;
  Handle<Transform> _Turn;

 protected:
  void OnUpdate() override;
};

}  // namespace waystone
