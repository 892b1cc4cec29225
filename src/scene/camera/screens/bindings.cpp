/*
 * Registers the classes of the screen cameras, with the methods and fields that can be reached by
 * name. Each entry pairs a string with a C++ member pointer, so the string is the outside name and
 * does not follow when the member is renamed. The marks `Stored` and `ReadOnly` are set field by
 * field, so a new field needs its own choice.
 */
#include "engine/reflect/describe.h"
#include "scene/camera/screens/card_camera.h"
#include "scene/camera/screens/followers.h"
#include "scene/camera/screens/game_obj_rotate.h"
#include "scene/camera/screens/peerless_battle_camera.h"

namespace waystone {

BINDINGS(ScreenCameras) {
  using Map = peerlessBattleCamera;

  // `OnClickBackCall`, `OnSizeChangeFunc` and `curSizeTriggerPoint` are left without `Stored`,
  // unlike the other fields of this class.
  registry.Class<Map, Component>("peerlessBattleCamera")
      .Method("OrientationPosition", &Map::OrientationPosition)
      .Field("targetCamera", &Map::targetCamera, Stored)
      .Field("isCanDetection", &Map::isCanDetection, Stored)
      .Field("minSize", &Map::minSize, Stored)
      .Field("maxSize", &Map::maxSize, Stored)
      .Field("zoomSpeed", &Map::zoomSpeed, Stored)
      .Field("scaleFactor", &Map::scaleFactor, Stored)
      .Field("dragSpeed", &Map::dragSpeed, Stored)
      .Field("MinPos", &Map::MinPos, Stored)
      .Field("MaxPos", &Map::MaxPos, Stored)
      .Field("orientationSpeed", &Map::orientationSpeed, Stored)
      .Field("offsetLookAtPos", &Map::offsetLookAtPos, Stored)
      .Field("OnClickBackCall", &Map::OnClickBackCall)
      .Field("OnSizeChangeFunc", &Map::OnSizeChangeFunc)
      .Field("sizeTriggerList", &Map::sizeTriggerList, Stored)
      .Field("setActiveSceneObjects", &Map::setActiveSceneObjects, Stored)
      .Field("curSizeTriggerPoint", &Map::curSizeTriggerPoint);

  // `entityId` is read-only here; the camera's own methods set and clear it. `CardCam_pullIn` is
  // overloaded, so each version is picked by its parameter types with `Taking`, where a bare
  // member pointer would be ambiguous.
  registry.Class<CardCamera, Component>("CardCamera")
      .Field("entityId", &CardCamera::entityId, ReadOnly)
      .Method("GetGMEntity", &CardCamera::GetGMEntity)
      .Method("CardCam_MoveTo", &CardCamera::CardCam_MoveTo)
      .Method("CardCam_MoveRotTo", &CardCamera::CardCam_MoveRotTo)
      .Method("CardCamera_MoveWorldRotateAndPos", &CardCamera::CardCamera_MoveWorldRotateAndPos)
      .Method("CardCam_Reset", &CardCamera::CardCam_Reset)
      .Method("CardCam_Reset2", &CardCamera::CardCam_Reset2)
      .Method("CardCam_Reset3", &CardCamera::CardCam_Reset3)
      .Method("CardCam_pullNearByEntityId", &CardCamera::CardCam_pullNearByEntityId)
      .Method("CardCam_pullNearByPos", &CardCamera::CardCam_pullNearByPos)
      .Method("CardCam_pullIn", Taking<int, float, float, float, float>(&CardCamera::CardCam_pullIn))
      .Method("CardCam_pullIn", Taking<Vector3, Vector3, float, float, float>(&CardCamera::CardCam_pullIn));

  // `Target` and `CameraBg` name the same member, so a value written through one is read through
  // the other. Of the two, only `Target` is marked `Stored`.
  registry.Class<CircleCamera, Component>("CircleCamera")
      .Static("GetCaemra", &CircleCamera::GetCaemra)
      .Field("Target", &CircleCamera::m_Target, Stored)
      .Field("CameraBg", &CircleCamera::m_Target)
      .Field("offset", &CircleCamera::offset, Stored)
      .Field("targetCamPos2", &CircleCamera::targetCamPos2);

  registry.Class<CameraCutSequences, Component>("CameraCutSequences")
      .Field("camGobject", &CameraCutSequences::camGobject);

  registry.Class<GameObjRotate, Component>("GameObjRotate")
      .Field("axis", &GameObjRotate::axis, Stored)
      .Field("rate", &GameObjRotate::rate, Stored);
}

}  // namespace waystone
