#include "engine/reflect/describe.h"
#include "story/actions/camera_actions.h"

namespace waystone {

BINDINGS(StoryCameraActions) {
  registry.Class<XSCameraFollow, Component>("XSCameraFollow")
      .Field("canvas", &XSCameraFollow::canvas, Stored)
      .Field("cameraTarget", &XSCameraFollow::cameraTarget, Stored)
      .Field("m_Target", &XSCameraFollow::m_Target, Stored)
      .Field("start", &XSCameraFollow::start, Stored)
      .Field("m_TailFollowRotateSpeed", &XSCameraFollow::m_TailFollowRotateSpeed, Stored)
      .Field("m_TurnSmoothing", &XSCameraFollow::m_TurnSmoothing, Stored)
      .Field("m_ZoomTime", &XSCameraFollow::m_ZoomTime, Stored)
      .Field("m_RotateAngles", &XSCameraFollow::m_RotateAngles)
      .Field("isFollow", &XSCameraFollow::isFollow)
      .Field("m_CurrentDist", &XSCameraFollow::m_CurrentDist)
      .Field("m_TargetDist", &XSCameraFollow::m_TargetDist)
      .Field("m_OriginalDist", &XSCameraFollow::m_OriginalDist)
      .Field("currentVelocity", &XSCameraFollow::currentVelocity)
      .Field("curTime", &XSCameraFollow::curTime)
      .Field("m_ZoomRotateXMin", &XSCameraFollow::m_ZoomRotateXMin)
      .Field("m_ZoomRotateXMax", &XSCameraFollow::m_ZoomRotateXMax)
      .Field("m_ZoomRotateYMin", &XSCameraFollow::m_ZoomRotateYMin)
      .Field("m_ZoomRotateYMax", &XSCameraFollow::m_ZoomRotateYMax)
      .Field("m_ZoomRangeMin", &XSCameraFollow::m_ZoomRangeMin)
      .Field("m_ZoomRangeMax", &XSCameraFollow::m_ZoomRangeMax)
      .Field("rate", &XSCameraFollow::rate)
      .Field("m_Transform", &XSCameraFollow::m_Transform, ReadOnly | Private)
      .Field("m_Pivot", &XSCameraFollow::m_Pivot, ReadOnly | Private)
      .Field("m_CamTransform", &XSCameraFollow::m_CamTransform, ReadOnly | Private)
      .Method("OnDrag", &XSCameraFollow::OnDrag)
      .Method("OnPinch", &XSCameraFollow::OnPinch)
      .Method("SimpleControll", &XSCameraFollow::SimpleControll)
      .Method("UpdateZmooth", &XSCameraFollow::UpdateZmooth)
      .Method("FollowToTarget", &XSCameraFollow::FollowToTarget)
      .Method("UpdateControll", &XSCameraFollow::UpdateControll)
      .Method("FollowCount", &XSCameraFollow::FollowCount);

  registry.Class<XStoryShakeCamera, Component>("XStoryShakeCamera")
      .Field("shakeLevel", &XStoryShakeCamera::shakeLevel, Stored)
      .Field("setShakeTime", &XStoryShakeCamera::setShakeTime, Stored)
      .Field("shakeFps", &XStoryShakeCamera::shakeFps, Stored)
      .Field("selfCamera", &XStoryShakeCamera::selfCamera, Stored)
      .Field("isshakeCamera", &XStoryShakeCamera::isshakeCamera)
      .Field("fps", &XStoryShakeCamera::fps)
      .Field("shakeTime", &XStoryShakeCamera::shakeTime)
      .Field("frameTime", &XStoryShakeCamera::frameTime)
      .Field("shakeDelta", &XStoryShakeCamera::shakeDelta)
      .Field("orignalPos", &XStoryShakeCamera::orignalPos);

  registry.Class<XSFollowTransform, Component>("XSFollowTransform")
      .Field("m_TargetObject", &XSFollowTransform::m_TargetObject, Stored)
      .Field("m_NodeName", &XSFollowTransform::m_NodeName, Stored)
      .Field("m_TargetNodeNameObject", &XSFollowTransform::m_TargetNodeNameObject, Stored)
      .Field("m_CacheTransform", &XSFollowTransform::m_CacheTransform)
      .Field("m_isFristFrame", &XSFollowTransform::m_isFristFrame)
      .Method("FindTargetNode", &XSFollowTransform::FindTargetNode);
}

}  // namespace waystone
