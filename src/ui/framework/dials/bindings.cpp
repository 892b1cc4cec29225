/*
 * Registers the two dials and the dial cell under the names they are reached by at run time, each
 * as a Component. It holds no behaviour: it ties a name to a member pointer, so a member can be
 * renamed in C++ while its registered name stays. The drag handlers and the tween steps are left
 * out, so they cannot be reached by name through this table.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/dials/xslide_rotate.h"
#include "ui/framework/dials/xslip_turn.h"

namespace waystone {

BINDINGS(Dials) {
  // Nothing in the class writes `UpValue` or `maxValue`, so both must be set from outside. At
  // their initial -1 a drag turns the dial neither way: up needs -1 + 4 < -1, and down needs
  // `UpValue` above 1.
  registry.Class<XSlipTurn, Component>("XSlipTurn")
      .Field("pointIndex", &XSlipTurn::pointIndex)
      .Field("_turn", &XSlipTurn::_turn, Stored)
      .Field("onEndTurn", &XSlipTurn::onEndTurn)
      .Field("onMiddleIndex", &XSlipTurn::onMiddleIndex)
      .Field("UpValue", &XSlipTurn::UpValue, Stored)
      .Field("maxValue", &XSlipTurn::maxValue, Stored)
      .Field("_angles", &XSlipTurn::_angles)
      .Field("_anglesUpdate", &XSlipTurn::_anglesUpdate)
      .Field("_direction", &XSlipTurn::_direction)
      .Field("_input", &XSlipTurn::_input)
      .Field("_inputUpdate", &XSlipTurn::_inputUpdate)
      .Field("_DragRangeValue", &XSlipTurn::_DragRangeValue)
      .Field("cell1", &XSlipTurn::cell1, Stored)
      .Field("cell2", &XSlipTurn::cell2, Stored)
      .Field("cell3", &XSlipTurn::cell3, Stored)
      .Field("cell4", &XSlipTurn::cell4, Stored)
      .Field("cell5", &XSlipTurn::cell5, Stored)
      .Field("cell6", &XSlipTurn::cell6, Stored)
      .Field("cell7", &XSlipTurn::cell7, Stored)
      .Field("cell8", &XSlipTurn::cell8, Stored)
      .Method("GetIndex", &XSlipTurn::GetIndex);
  registry.Class<XSlipTurnCell, Component>("XSlipTurnCell")
      .Field("radius", &XSlipTurnCell::radius, Stored)
      .Field("initAngles", &XSlipTurnCell::initAngles, Stored)
      .Field("_CenterPos", &XSlipTurnCell::_CenterPos, Stored)
      .Field("_Turn", &XSlipTurnCell::_Turn, Stored);

  // `isRun` is registered as well as read by `OnUpdate`. Apart from the end of a turn, cells are
  // placed only while it is true, so setting it from outside lays out the ring before any turn.
  registry.Class<XSlideRotate, Component>("XSlideRotate")
      .Field("centerPoint", &XSlideRotate::centerPoint, Stored)
      .Field("horizontalValue", &XSlideRotate::horizontalValue, Stored)
      .Field("verticalValue", &XSlideRotate::verticalValue, Stored)
      .Field("rotateSpeed", &XSlideRotate::rotateSpeed, Stored)
      .Field("count", &XSlideRotate::count, Stored)
      .Field("anglesList", &XSlideRotate::anglesList, Stored)
      .Field("cellList", &XSlideRotate::cellList, Stored)
      .Field("rotateAngles", &XSlideRotate::rotateAngles)
      .Field("onBeginDragHandler", &XSlideRotate::onBeginDragHandler)
      .Field("onBeginTurnHandler", &XSlideRotate::onBeginTurnHandler)
      .Field("onEndDragHandler", &XSlideRotate::onEndDragHandler)
      .Field("isRun", &XSlideRotate::isRun)
      .Method("AddAngles", &XSlideRotate::AddAngles)
      .Method("AddCell", &XSlideRotate::AddCell)
      .Method("LeftTurn", &XSlideRotate::LeftTurn)
      .Method("RightTurn", &XSlideRotate::RightTurn)
      .Method("RightTurnEx", &XSlideRotate::RightTurnEx);
}

}  // namespace waystone
