/*
 * Publishes the ring component to the registry by string name, so that its settings, state and
 * methods can be reached without the C++ type. Several values appear twice, as a field with the m_
 * prefix and as a property without it. Both forms of a zoom limit or of the turn smoothing act on
 * one member, so a write through either shows in the other.
 */
#include "engine/reflect/describe.h"
#include "features/carousel/equip_ball_round.h"

namespace waystone {

// The macro supplies `registry`; the body just describes the class to it.
BINDINGS(Carousel) {
  using Ring = EquipBallRound;
  // EquipListView has a getter and no setter here, so replacing the list by name goes through
  // SetEquipListView or the field. The lambda setters store the value as given: they do not check
  // that a minimum lies below its maximum, nor do they adjust m_RotateAngles to a new limit.
  // RotateAngles goes through the class's own accessors instead, so keep it on them if those do
  // more than copy.
  registry.Class<Ring, Component>("EquipBallRound")
      .Field("m_equipListView", &Ring::m_equipListView, Stored)
      .Property("EquipListView", &Ring::EquipListView)
      .Field("isItemLookAtCamera", &Ring::isItemLookAtCamera, Stored)
      .Field("m_touchDrag", &Ring::m_touchDrag)
      .Field("m_touchClick", &Ring::m_touchClick)
      .Field("onClick", &Ring::onClick)
      .Field("m_camera", &Ring::m_camera)
      .Field("m_centerPos", &Ring::m_centerPos)
      .Field("m_radius", &Ring::m_radius)
      .Field("isTurnSmoothing", &Ring::isTurnSmoothing)
      .Field("m_RotateAngles", &Ring::m_RotateAngles, Stored)
      .Property("RotateAngles", &Ring::RotateAngles, &Ring::set_RotateAngles)
      .Field("m_ZoomRotateXMin", &Ring::m_ZoomRotateXMin, Stored | Private)
      .Property(
          "ZoomRotateXMin", [](const Ring& ring) { return ring.m_ZoomRotateXMin; },
          [](Ring& ring, float value) { ring.m_ZoomRotateXMin = value; })
      .Field("m_ZoomRotateXMax", &Ring::m_ZoomRotateXMax, Stored | Private)
      .Property(
          "ZoomRotateXMax", [](const Ring& ring) { return ring.m_ZoomRotateXMax; },
          [](Ring& ring, float value) { ring.m_ZoomRotateXMax = value; })
      .Field("m_ZoomRotateYMin", &Ring::m_ZoomRotateYMin, Stored | Private)
      .Property(
          "ZoomRotateYMin", [](const Ring& ring) { return ring.m_ZoomRotateYMin; },
          [](Ring& ring, float value) { ring.m_ZoomRotateYMin = value; })
      .Field("m_ZoomRotateYMax", &Ring::m_ZoomRotateYMax, Stored | Private)
      .Property(
          "ZoomRotateYMax", [](const Ring& ring) { return ring.m_ZoomRotateYMax; },
          [](Ring& ring, float value) { ring.m_ZoomRotateYMax = value; })
      .Field("m_TurnSmoothing", &Ring::m_TurnSmoothing, Stored | Private)
      .Property(
          "TurnSmoothing", [](const Ring& ring) { return ring.m_TurnSmoothing; },
          [](Ring& ring, float value) { ring.m_TurnSmoothing = value; })
      .Field("rawImage", &Ring::rawImage, Stored)
      .Field("clickCanvas", &Ring::clickCanvas)
      .Field("widthAndHight", &Ring::widthAndHight)
      .Method("SetSceneCamera", &Ring::SetSceneCamera)
      .Method("SetEquipListView", &Ring::SetEquipListView)
      .Method("SimpleControll", &Ring::SimpleControll)
      .Method("GetRootCanvas", &Ring::GetRootCanvas);
}

}  // namespace waystone
