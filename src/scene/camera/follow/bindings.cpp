/*
 * Registers the follow camera and its three companions with the reflection registry: the rotation
 * settings, the water detector and the water highlight. The strings are the names that the
 * registry is given, and many differ from the C++ members, mostly by a dropped "m_". The Stored
 * flag separates the settings from values such as `progress` or `lockTimer`, which are registered
 * without it. Nothing here runs the camera; the block just ties names to members.
 */
#include "engine/reflect/describe.h"
#include "scene/camera/follow/camera_hit_water.h"
#include "scene/camera/follow/mmo_camera.h"
#include "scene/camera/follow/mmo_camera_rotate.h"
#include "scene/camera/follow/water_specular.h"

namespace waystone {

// A new member becomes known to the registry by a line of its own in this block, and a member that
// is renamed in C++ keeps its registered name as long as the string stays. The spellings in the
// strings, such as "SimpleControll" and "FollowSmoothAdjuestSpeed", are therefore names to
// preserve and not to tidy up.
BINDINGS(FollowCamera) {
  using C = MMOCamera;

  // Registered under the dotted name of its class, "MMOCamera.Control", which keeps it apart from
  // other enums called Control.
  registry.Enum<C::Control>("MMOCamera.Control")
      .Value("Horizontal", C::Control::Horizontal)
      .Value("Vertical", C::Control::Vertical)
      .Value("Zoom", C::Control::Zoom);

  // "SimpleControll" is registered twice, once for three floats and once for a Vector3. Taking
  // names the parameter types, since the address of an overloaded method is ambiguous without
  // them. `Target` and `IsUniformVelocity` go through a getter and a setter, so writing them runs
  // the setter's code, while `currentDist` and `mcamera` are given no setter. "RotateAngles" is
  // the member `m_RotateAngles`, which CameraHitWater reads before it tilts the camera.
  // `m_IgnoreTag` alone carries Private beside Stored, and it keeps its prefix in the registered
  // name, as `m_activeObjects` does.
  registry.Class<C, Component>("MMOCamera")
      .Static("CreateCamera", &C::CreateCamera)
      .Method("SetUp", &C::SetUp)
      .Method("SimpleControll", Taking<float, float, float>(&C::SimpleControll))
      .Method("SimpleControll", Taking<Vector3>(&C::SimpleControll))
      .Method("SimpleControllZ", &C::SimpleControllZ)
      .Method("SetControllValues", &C::SetControllValues)
      .Method("SetControllValuesImmediately", &C::SetControllValuesImmediately)
      .Method("SetPivot", &C::SetPivot)
      .Method("SetTweenFollow", &C::SetTweenFollow, Defaults(nullptr))
      .Method("SetFollowSmooth", &C::SetFollowSmooth)
      .Method("ControllFieldOfView", &C::ControllFieldOfView)
      .Method("StartCurveMove", &C::StartCurveMove)
      .Method("SetCameraSpecialTrack", &C::SetCameraSpecialTrack)
      .Method("UpdateFunc", &C::UpdateFunc)
      .Method("UpdatePlayerFade", &C::UpdatePlayerFade)
      .Property("Target", &C::Target, &C::set_Target, Stored)
      .Property("IsUniformVelocity", &C::IsUniformVelocity, &C::set_IsUniformVelocity, Stored)
      .Property("currentDist", &C::currentDist)
      .Property("mcamera", &C::mcamera)
      .Field("internalCallUpdate", &C::internalCallUpdate, Stored)
      .Field("RotateAngles", &C::m_RotateAngles, Stored)
      .Field("ControlType", &C::m_ControlType, Stored)
      .Field("TurnSmoothing", &C::m_TurnSmoothing, Stored)
      .Field("progress", &C::progress)
      .Field("xProgress", &C::xProgress)
      .Field("ZoomRotateXMin", &C::m_ZoomRotateXMin, Stored)
      .Field("ZoomRotateXMax", &C::m_ZoomRotateXMax, Stored)
      .Field("ZoomRotateYMin", &C::m_ZoomRotateYMin, Stored)
      .Field("ZoomRotateYMax", &C::m_ZoomRotateYMax, Stored)
      .Field("MoveCamera", &C::MoveCamera, Stored)
      .Field("ZoomRangeMin", &C::m_ZoomRangeMin, Stored)
      .Field("ZoomRangeMax", &C::m_ZoomRangeMax, Stored)
      .Field("ZoomAddValue", &C::m_ZoomAddValue, Stored)
      .Field("ZoomTime", &C::m_ZoomTime, Stored)
      .Field("EnabledAngleZoom", &C::m_EnabledAngleZoom, Stored)
      .Field("XAngleZoomValue", &C::m_XAngleZoomValue, Stored)
      .Field("LocalPosition", &C::m_LocalPosition, Stored)
      .Field("AutoOptimizeAttackTargetZ", &C::m_AutoOptimizeAttackTargetZ, Stored)
      .Field("offsetZ", &C::offsetZ)
      .Field("FollowSmooth", &C::m_FollowSmooth, Stored)
      .Field("TargetFollowSmooth", &C::m_TargetFollowSmooth, Stored)
      .Field("FollowSmoothAdjust", &C::m_FollowSmoothAdjust, Stored)
      .Field("FollowSmoothAdjuestSpeed", &C::m_FollowSmoothAdjuestSpeed, Stored)
      .Field("simulateCurveMotion", &C::m_SimulateCurveMotion)
      .Field("simulateCurveId", &C::m_SimulateCurveId)
      .Field("simulateCurveTime", &C::m_SimulateCurveTime)
      .Field("TailFollow", &C::m_TailFollow, Stored)
      .Field("DelayTime", &C::m_DelayTime, Stored)
      .Field("TailFollowAnglesOffest", &C::m_TailFollowAnglesOffest, Stored)
      .Field("TailFollowAnglesBack", &C::m_TailFollowAnglesBack, Stored)
      .Field("TailFollowAnglesOffestTwo", &C::m_TailFollowAnglesOffestTwo, Stored)
      .Field("TailFollowAnglesBackTwo", &C::m_TailFollowAnglesBackTwo, Stored)
      .Field("TailFollowEnabledDistance", &C::m_TailFollowEnabledDistance, Stored)
      .Field("TailFollowRotateSpeed", &C::m_TailFollowRotateSpeed, Stored)
      .Field("TailFollowSpeed", &C::m_TailFollowSpeed, Stored)
      .Field("isLockCamera", &C::isLockCamera)
      .Field("lockTimer", &C::lockTimer)
      .Field("forwardTarget", &C::forwardTarget)
      .Field("tempAnglesOffset", &C::tempAnglesOffset)
      .Field("AttackTarget", &C::m_AttackTarget, Stored)
      .Field("AutoLookAttackTarget", &C::m_AutoLookAttackTarget, Stored)
      .Field("AttackToTargetDis", &C::m_AttackToTargetDis, Stored)
      .Field("AttackToTargetSpeed", &C::m_AttackToTargetSpeed, Stored)
      .Field("AutoOptimizeAttackTargetView", &C::m_AutoOptimizeAttackTargetView, Stored)
      .Field("AutoOptimizeAttackTargetPosition", &C::m_AutoOptimizeAttackTargetPosition, Stored)
      .Field("AutoOptimizeZoomFactor", &C::m_AutoOptimizeZoomFactor, Stored)
      .Field("WallCollisionEnable", &C::m_WallCollisionEnable, Stored)
      .Field("SphereCastRadius", &C::m_SphereCastRadius, Stored)
      .Field("WallCollisionTime", &C::m_WallCollisionTime, Stored)
      .Field("WallCollisionReturnTime", &C::m_WallCollisionReturnTime, Stored)
      .Field("m_activeObjects", &C::m_activeObjects)
      .Field("fieldOfViewAdjuest", &C::m_FieldOfViewAdjuest, Stored)
      .Field("fieldOfViewToAdjuest", &C::m_FieldOfViewToAdjuest, Stored)
      .Field("adjuestSpeed", &C::m_AdjuestSpeed, Stored)
      .Field("m_IgnoreTag", &C::m_IgnoreTag, Stored | Private);

  // Plain data as far as the registry is concerned: a curve and a speed for each of two axes, all
  // of them Stored, with no methods. Unlike most fields of MMOCamera they are registered with
  // their "m_" prefix.
  registry.Class<MMOCameraRotate, Component>("MMOCameraRotate")
      .Field("m_XCurve", &MMOCameraRotate::m_XCurve, Stored)
      .Field("m_YCurve", &MMOCameraRotate::m_YCurve, Stored)
      .Field("m_XSpeed", &MMOCameraRotate::m_XSpeed, Stored)
      .Field("m_YSpeed", &MMOCameraRotate::m_YSpeed, Stored);

  // `isUnderWater` has no setter, because the state must change through SetUnderWater, which also
  // reports the change. `islimit` and `isloading` are not Stored, and OnStart clears both anyway,
  // so a value set before the start would be lost. Just the two distances are settings.
  registry.Class<CameraHitWater, Component>("CameraHitWater")
      .Property("isUnderWater", &CameraHitWater::isUnderWater)
      .Field("onChange", &CameraHitWater::onChange)
      .Field("islimit", &CameraHitWater::islimit)
      .Field("isloading", &CameraHitWater::isloading)
      .Field("upWaterDis", &CameraHitWater::upWaterDis, Stored)
      .Field("downWaterDis", &CameraHitWater::downWaterDis, Stored);

  // Exposes a single static function, which is called on the class and needs no instance, although
  // the class is registered as a Component.
  registry.Class<WaterSpecular, Component>("WaterSpecular")
      .Static("SetSpecularDot", &WaterSpecular::SetSpecularDot);
}

}  // namespace waystone
