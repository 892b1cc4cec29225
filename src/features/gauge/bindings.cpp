/*
 * Registers the gauge's two components with the reflection registry, so that their fields and
 * methods can be reached by name.
 */
#include "engine/reflect/describe.h"
#include "features/gauge/circle_draw.h"

namespace waystone {

BINDINGS(Gauge) {
  // Stored goes on the fields that set a gauge up, such as target, baseRect and distance; the
  // callbacks and running state, such as currentAngle and isEnd, go without it. circleValue has it
  // although UpdateRing and DecayTick change it while the gauge runs. orginPoint needs no setting
  // up, since OnStart can take it from the component's own rectangle.
  registry.Class<CircleDraw, Component>("CircleDraw")
      .Field("orginPoint", &CircleDraw::orginPoint)
      .Field("target", &CircleDraw::target, Stored)
      .Field("resetSpeed", &CircleDraw::resetSpeed, Stored)
      .Field("baseRect", &CircleDraw::baseRect, Stored)
      .Field("circleValue", &CircleDraw::circleValue, Stored)
      .Field("circleImage", &CircleDraw::circleImage, Stored)
      .Field("currentValue", &CircleDraw::currentValue)
      .Field("m_TimeId", &CircleDraw::m_TimeId)
      .Field("onDragUp", &CircleDraw::onDragUp)
      .Field("onDragDown", &CircleDraw::onDragDown)
      .Field("onEnd", &CircleDraw::onEnd)
      .Field("onValueChanged", &CircleDraw::onValueChanged)
      .Field("currentPos", &CircleDraw::currentPos)
      .Field("uiCamera", &CircleDraw::uiCamera, Stored)
      .Field("distance", &CircleDraw::distance, Stored)
      .Field("canDrag", &CircleDraw::canDrag)
      .Field("isEnd", &CircleDraw::isEnd)
      .Field("targetAngle", &CircleDraw::targetAngle, Stored)
      .Field("AutoMoveSpeed", &CircleDraw::AutoMoveSpeed, Stored)
      .Field("isAuto", &CircleDraw::isAuto)
      .Field("canAutoMove", &CircleDraw::canAutoMove)
      .Field("m_AdditiveMaterial", &CircleDraw::m_AdditiveMaterial)
      .Field("currentAngle", &CircleDraw::currentAngle)
      .Field("startDir", &CircleDraw::startDir)
      .Field("currentDir", &CircleDraw::currentDir)
      .Field("autoPos", &CircleDraw::autoPos)
      .Method("PlayAutoMove", &CircleDraw::PlayAutoMove)
      .Method("Reset", &CircleDraw::Reset)
      .Method("ClearTimer", &CircleDraw::ClearTimer);

  // All four public fields are Stored. m_Transform may be left empty, as OnStart then fills in the
  // component's own transform. The point buffer is private scratch and is not registered.
  registry.Class<DrawCirclePath, Component>("DrawCirclePath")
      .Field("m_Transform", &DrawCirclePath::m_Transform, Stored)
      .Field("m_Radius", &DrawCirclePath::m_Radius, Stored)
      .Field("m_Theta", &DrawCirclePath::m_Theta, Stored)
      .Field("m_Color", &DrawCirclePath::m_Color, Stored);
}

}  // namespace waystone
