/*
 * Describes the pinch, camera and click components to the registry, together with the two value
 * types that TouchCamera's settings use. The strings are the names under which the members are
 * registered, so renaming a C++ member leaves them as they are.
 */
#include "engine/reflect/describe.h"
#include "scene/camera/touch/click_ray.h"
#include "scene/camera/touch/multiple_finger_scale_touch.h"
#include "scene/camera/touch/multiple_finger_scale_touch_new.h"
#include "scene/camera/touch/touch_camera.h"

namespace waystone {

BINDINGS(TouchControl) {
  using CheckedPinch = MultipleFingerScaleTouchNew;

  // The callback is a plain field here, whereas the next class takes its callback through one of
  // its Init methods.
  registry.Class<MultipleFingerScaleTouch, Component>("MultipleFingerScaleTouch")
      .Field("factor", &MultipleFingerScaleTouch::factor, Stored)
      .Field("onPinch", &MultipleFingerScaleTouch::onPinch);

  // Without check objects Init leaves the list empty, and then neither wheel nor pinch zooms until
  // some are added. The two Update methods replace the list and AddCheckObj extends it, while
  // Reset forgets just the pinch in progress.
  registry.Class<CheckedPinch, Component>("MultipleFingerScaleTouchNew")
      .Method("Init", &CheckedPinch::Init, Defaults(CheckedPinch::Objects()))
      .Method("InitByObjs", &CheckedPinch::InitByObjs)
      .Method("InitByRoot", &CheckedPinch::InitByRoot)
      .Method("UpdateCheckObjByObjs", &CheckedPinch::UpdateCheckObjByObjs)
      .Method("UpdateCheckObjByRoot", &CheckedPinch::UpdateCheckObjByRoot)
      .Method("AddCheckObj", &CheckedPinch::AddCheckObj)
      .Method("Reset", &CheckedPinch::Reset);

  registry.Value<MouseSettings>("MouseSettings")
      .Constructor<int, float, float>()
      .Field("mouseButtonID", &MouseSettings::mouseButtonID, Stored)
      .Field("pointerSensitivity", &MouseSettings::pointerSensitivity, Stored)
      .Field("wheelSensitivity", &MouseSettings::wheelSensitivity, Stored);

  registry.Value<Range>("Range")
      .Constructor<float, float>()
      .Field("min", &Range::min, Stored)
      .Field("max", &Range::max, Stored);

  // The component's start sets SmoothTime to 1, isEditor to false and target to the object that it
  // finds or creates, so values given to these three earlier are lost. Outside the editor mode,
  // moveScreenToLua has to be called again for each drag, because lifting the finger clears
  // isCanDrawByTouch.
  registry.Class<TouchCamera, Component>("TouchCamera")
      .Method("moveScreenToLua", &TouchCamera::moveScreenToLua)
      .Method("ShowTitle", &TouchCamera::ShowTitle)
      .Field("canPan", &TouchCamera::canPan, Stored)
      .Field("canScale", &TouchCamera::canScale, Stored)
      .Field("mouseSettings", &TouchCamera::mouseSettings, Stored)
      .Field("angleRange", &TouchCamera::angleRange, Stored)
      .Field("distanceRange", &TouchCamera::distanceRange, Stored)
      .Field("rLength", &TouchCamera::rLength, Stored)
      .Field("lLength", &TouchCamera::lLength, Stored)
      .Field("offset", &TouchCamera::offset, Stored)
      .Field("speed", &TouchCamera::speed, Stored)
      .Field("damper", &TouchCamera::damper, Stored)
      .Field("SmoothTime", &TouchCamera::SmoothTime, Stored)
      .Field("target", &TouchCamera::target, Stored)
      .Field("targetChild", &TouchCamera::targetChild, Stored)
      .Field("switchPos", &TouchCamera::switchPos, Stored)
      .Field("isCanDrawByTouch", &TouchCamera::isCanDrawByTouch)
      .Field("isEditor", &TouchCamera::isEditor);

  // The constructor of ClickRay is protected, so objects are made from the two derived types
  // below, which inherit the members described here.
  registry.Class<ClickRay, Component>("ClickRay")
      .Method("SetCamera", &ClickRay::SetCamera)
      .Method("SetRayCastLayer", &ClickRay::SetRayCastLayer)
      .Field("camera", &ClickRay::camera, Stored)
      .Field("onHitNameLua", &ClickRay::onHitNameLua)
      .Field("rayCastLayer", &ClickRay::rayCastLayer, Stored);
  registry.Class<CreateRoleClickRay, ClickRay>("CreateRoleClickRay");
  registry.Class<ClickRayCaster, ClickRay>("ClickRayCaster").Field("mouseDown", &ClickRayCaster::mouseDown);
}

}  // namespace waystone
