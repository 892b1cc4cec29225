/*
 * Turns a ring of cells on an ellipse by tweening one shared angle, `rotateAngles`. A finished
 * swipe or a direct call starts a turn, the tween moves the angle, and while `isRun` holds each
 * frame places the cells from it. `isTurn` is the gate that makes `LeftTurn` and `RightTurn` do
 * nothing until the running turn completes.
 */
#include "ui/framework/dials/xslide_rotate.h"

#include <cmath>
#include <numbers>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace waystone {
namespace {

constexpr int c_Right = 1;
constexpr int c_Left = 2;

float PointerX() { return Input::mousePosition().x; }

}  // namespace

void XSlideRotate::AddCell(Handle<RectTransform> cell) {
  if (cell) cellList.push_back(cell);
}

void XSlideRotate::OnBeginDrag(PointerEventData& /*event*/) {
  _input = PointerX();
  if (onBeginDragHandler) onBeginDragHandler();
}

// Only one of the two starts: the first sets isTurn false.
void XSlideRotate::OnEndDrag(PointerEventData& /*event*/) {
  LeftTurn(true);
  RightTurn(true);
}

void XSlideRotate::LeftTurn(bool isSlide) {
  if (!isTurn || (isSlide && !(PointerX() < _input + c_SwipeSlack))) return;
  Turn(false);
}

void XSlideRotate::RightTurn(bool isSlide) {
  if (!isTurn || (isSlide && !(PointerX() > _input + c_SwipeSlack))) return;
  Turn(true);
}

// A quarter turn, whatever the number of cells.
void XSlideRotate::Turn(bool right) {
  // The gate closes before the handler runs, so a handler that calls `LeftTurn` or `RightTurn`
  // starts no second turn. The end angle is read after the handler: from 0, right ends at -90 and
  // left at 90.
  isRun = true;
  isTurn = false;
  if (onBeginTurnHandler) onBeginTurnHandler(right ? c_Right : c_Left);
  const float end = rotateAngles + (right ? -c_QuarterTurn : c_QuarterTurn);
  Tweens::To<float>({this, [this] { return rotateAngles; }},
                    {this, [this](float angle) { rotateAngles = angle; }}, end, rotateSpeed)
      ->SetEase(Ease::InQuad)
      ->OnComplete({this, &XSlideRotate::OnTurned});
}

void XSlideRotate::OnTurned() {
  isTurn = true;
  isRun = false;
  // With `isRun` now false `OnUpdate` places nothing more, so this call puts the cells at the
  // final angle. The gate is already open, so the end handler may start the next turn.
  PlaceCells();
  if (onEndDragHandler) onEndDragHandler();
}

void XSlideRotate::OnUpdate() {
  if (isRun) PlaceCells();
}

void XSlideRotate::PlaceCells() {
  // Cells and angles pair by index, and both lists must hold exactly `count` entries or no cell
  // moves at all.
  if (Count(cellList) != count || Count(anglesList) != count) return;
  for (int i = 0; i < count; ++i) {
    if (!cellList[i]) continue;
    // Degrees to radians. The two values are full widths, hence the halves: with the centre at 0,
    // both values 200 and a summed angle of 90, the cell lies at (0, 100).
    const float t = (rotateAngles + anglesList[i]) * std::numbers::pi_v<float> / 180;
    cellList[i]->set_anchoredPosition({centerPoint.x + horizontalValue * 0.5f * std::cos(t),
                                       centerPoint.y + verticalValue * 0.5f * std::sin(t)});
  }
}

void XSlideRotate::OnDestroy() {
  onBeginDragHandler = nullptr;
  onBeginTurnHandler = nullptr;
  onEndDragHandler = nullptr;
  cellList.clear();
  anglesList.clear();
  rotateAngles = 0;
}

}  // namespace waystone
