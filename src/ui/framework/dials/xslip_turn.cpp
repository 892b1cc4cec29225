/*
 * Drives an eight-cell dial from the z angle of one disc, `_turn`. Dragging rotates the disc
 * directly, while snapping and cell taps tween it. `OnUpdate` watches the angle and reports
 * progress whichever of them moved it, with the direction last stored in `_direction`. The window
 * start `UpValue` is only read here, so the listener has to move it as the dial turns. Each cell
 * content then follows the disc's angle on its own.
 */
#include "ui/framework/dials/xslip_turn.h"

#include <cmath>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/input/input.h"
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {
namespace {

constexpr float c_Step = 45;
constexpr float c_HalfStep = 22.5f;
constexpr float c_SecondsPerDegree = 0.03f;
constexpr int c_ReportEvery = 6;
// Kept as the dial has always turned: not the full value of pi.
constexpr float c_RoughPi = 3.14f;

float PointerHeight() { return Input::mousePosition().y; }

}  // namespace

float XSlipTurn::discAngle() const { return _turn ? _turn->eulerAngles().z : 0; }

// Rounds the disc's angle to the nearest step and also stores the result in `pointIndex`. At 100
// degrees q is 2 and r is 10, giving 2. At 350 q is 7 and r is 35, giving 8, which is the same
// place as 0 and is returned as 0.
int XSlipTurn::GetIndex() {
  const float angle = discAngle();
  const int q = std::max(Truncate<int>(std::floor(angle / c_Step)), 0);
  const float r = std::fmod(angle, c_Step);
  const int index = r >= c_HalfStep ? q + 1 : q;
  pointIndex = index == c_CellCount ? 0 : index;
  return pointIndex;
}

void XSlipTurn::OnStart() {
  const std::array<Handle<Transform>, c_CellCount> cells{cell1, cell2, cell3, cell4,
                                                         cell5, cell6, cell7, cell8};
  // k counts from 1, as the taps and `onMiddleIndex` do, and is captured by value so that each
  // button keeps its own number. A cell that is unset or has no button is passed over.
  for (int k = 1; k <= c_CellCount; ++k) {
    if (!cells[k - 1]) continue;
    if (Button* button = cells[k - 1]->sceneObject().GetComponent<Button>().Get()) {
      button->onClick.Add({this, [this, k] { OnCellClick(k); }});
    }
  }
}

void XSlipTurn::OnUpdate() {
  const int a = Truncate<int>(discAngle());
  _anglesUpdate = a;
  // `_angles` moves only when a report is due, so slow turning adds up over frames until it
  // reaches the threshold. The subtraction is done in 64 bits so that it cannot overflow.
  if (std::abs(int64_t{_angles} - a) < c_ReportEvery) return;
  if (onEndTurn) onEndTurn(GetIndex(), _direction);
  _angles = a;
}

void XSlipTurn::OnBeginDrag(PointerEventData& /*event*/) {
  // Both stay fixed for the whole drag, so direction and distance are measured from where it
  // began, not from the previous event.
  _input = _DragRangeValue = PointerHeight();
  _angles = Truncate<int>(discAngle());
  _direction = 0;
}

void XSlipTurn::OnDrag(PointerEventData& event) {
  _inputUpdate = PointerHeight();
  if (std::abs(_DragRangeValue - _inputUpdate) > c_DragBand) return Snap();
  // Taken before the disc rotates, so the report below carries the index from before this step.
  const int index = GetIndex();
  if (_inputUpdate == _input) return;
  const bool up = _inputUpdate > _input;
  // The window's ends stop the drag. With `maxValue` 10, an `UpValue` of 5 may still go up since 9
  // < 10, while 6 may not; going down needs at least 2.
  if (up ? !canTurnUp() : UpValue <= 1) return Snap();
  RotateByDrag(event);
  _direction = up ? 1 : -1;
  if (onEndTurn) onEndTurn(index, _direction);
}

// The turn between the pointer's last two places, seen from the dial's centre, applied twice.
void XSlipTurn::RotateByDrag(const PointerEventData& event) {
  if (!_turn) return;
  // The pointer's position is in screen pixels, so the dial's centre is brought into the same
  // space before the two are subtracted.
  const Vector2 c = RectUtility::WorldToScreenPoint(event.pressEventCamera(), transform().position());
  const Vector2 v = c - event.position;
  const Vector2 u = v - event.delta;
  const Quaternion f = Quaternion::FromToRotation({u.x, u.y, 0}, {v.x, v.y, 0});
  _turn->set_rotation(_turn->rotation() * f * f);
}

void XSlipTurn::Snap() {
  if (!_turn) return;
  const float angle = discAngle();
  const float r = std::fmod(angle, c_Step);
  const float q = std::floor(angle / c_Step);
  const bool forward = r >= c_HalfStep;
  const float target = (forward ? q + 1 : q) * c_Step;
  // The time grows with the distance left, so each snap has the same average speed. From 100
  // degrees it goes back 10 to 90 in 0.3 seconds; from 120 it goes on 15 to 135 in 0.45.
  const float duration = (forward ? c_Step - r : r) * c_SecondsPerDegree;
  TweenXExtension::TweenRotateZ(*_turn, target, duration, RotateMode::Fast)
      ->OnComplete({this, &XSlipTurn::OnSnapped});
}

void XSlipTurn::OnSnapped() {
  if (!onEndTurn) return;
  const int i = GetIndex();
  onEndTurn(i, _direction);
  // The middle cell is three places past the index, wrapped into 1 to 8: index 0 gives 3, 5 gives
  // 8, 6 gives 1 and 7 gives 2.
  if (onMiddleIndex) onMiddleIndex(i + 3 < 9 ? i + 3 : i - 5);
}

void XSlipTurn::OnCellClick(int cell) {
  const int current = GetIndex();
  if (onMiddleIndex) onMiddleIndex(cell);
  // The distance tells where the tapped cell lies. At index 0 the middle cell is 3, so d is 2 and
  // nothing turns; 6 is the same cell after wrapping. Cells 1 and 2 give 0 and 1 and turn back two
  // steps or one, while cells 4 and 5 give 3 and 4 and turn on one step or two.
  const int d = std::abs(1 - cell + current);
  const float z = discAngle();
  switch (d) {
    case 0:
      // Two steps back need two values below the window. At `UpValue` 2 only one is left, so the
      // turn is halved, in angle and in time. Case 4 does the same at the upper end.
      if (UpValue != 1) Turn(UpValue == 2 ? z - 45 : z - 90, UpValue == 2 ? 0.25f : 0.5f, -1);
      break;
    case 1:
    case 7:
      if (UpValue != 1) Turn(z - 45, 0.25f, -1);
      break;
    case 3:
    case 5:
      if (canTurnUp()) Turn(z + 45, 0.25f, 1);
      break;
    case 4:
      if (canTurnUp())
        Turn(int64_t{maxValue} == int64_t{UpValue} + 5 ? z + 45 : z + 90,
             int64_t{maxValue} == int64_t{UpValue} + 5 ? 0.25f : 0.5f, 1);
      break;
    default:
      break;
  }
}

// Reported by the per-frame step, not by a completion.
void XSlipTurn::Turn(float target, float duration, int direction) {
  if (!_turn) return;
  // Set before the tween starts, so that the reports made by `OnUpdate` on the way carry this
  // direction.
  _direction = direction;
  TweenXExtension::TweenRotateZ(*_turn, target, duration, RotateMode::Fast);
}

void XSlipTurnCell::OnUpdate() {
  if (!_Turn) return;
  const float t = (initAngles + _Turn->localEulerAngles().z) * c_RoughPi / 180;
  transform().set_localPosition(
      {_CenterPos.x + radius * std::cos(t), _CenterPos.y + radius * std::sin(t), 0});
}

}  // namespace waystone
