/*
 * Registers the two backdrop components with the reflection registry, pairing a name with a
 * pointer to the field, accessor or method behind it.
 */
#include "engine/reflect/describe.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "scene/camera/follow/mmo_camera.h"
#include "scene/camera/follow/mmo_camera_rotate.h"
#include "ui/avatars/backdrops/xquorlin_back_ground.h"
#include "ui/avatars/backdrops/xquorlin_back_ground2.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

// The names are literals, separate from the C++ members. Renaming a member leaves its registered
// name as it was, while editing a string, even to mend the spelling of "startRoate", changes the
// name that lookups have to use.
BINDINGS(Backdrops) {
  using T = XQuorlinBackGround;
  // The fields hold the fly-in poses, the model pose, the mask and the list facing; the callbacks
  // onClick and loadFinish are the ones left without Stored. A renderer already present in
  // m_maskRenderer is used by SetUpMask as it is, and a quad is built only when the field is null.
  // An animTime of 0 skips the fly-in.
  registry.Class<T, Component>("XGUI.XQuorlinBackGround")
      .Field("startLocalPosition", &T::startLocalPosition, Stored)
      .Field("endLocalPosition", &T::endLocalPosition, Stored)
      .Field("startRoate", &T::startRoate, Stored)
      .Field("endRotate", &T::endRotate, Stored)
      .Field("MMOCameraLocalScale", &T::MMOCameraLocalScale, Stored)
      .Field("cameraPos", &T::cameraPos, Stored)
      .Field("m_modelPos", &T::m_modelPos, Stored)
      .Field("m_modelScale", &T::m_modelScale, Stored)
      .Field("m_modelRotation", &T::m_modelRotation, Stored)
      .Field("animTime", &T::animTime, Stored)
      .Field("offsetY", &T::offsetY, Stored)
      .Field("onClick", &T::onClick)
      .Field("loadFinish", &T::loadFinish)
      .Field("m_maskRenderer", &T::m_maskRenderer, Stored)
      .Field("maskAsset", &T::maskAsset, Stored)
      .Field("maskLocalPos", &T::maskLocalPos, Stored)
      .Field("maskLocalRotate", &T::maskLocalRotate, Stored)
      .Field("maskLocalScale", &T::maskLocalScale, Stored)
      .Field("isLookAtCamera", &T::isLookAtCamera, Stored)
      .Property("onAvatarPartLoadDone", &T::onAvatarPartLoadDone, &T::set_onAvatarPartLoadDone)
      .Method("open", &T::open)
      .Method("close", &T::close)
      .Method("SetSceneName", &T::SetSceneName)
      .Method("SetListViewName", &T::SetListViewName)
      .Method("SetPureAvatarInfo", &T::SetPureAvatarInfo)
      .Method("GetPureAvatar", &T::GetPureAvatar)
      .Method("PureAvatarLoadDone", &T::PureAvatarLoadDone);

  using C = XQuorlinBackGround2;
  // Here the card lists, centers and callbacks go without Stored, while the index, the time and
  // the two materials carry it. As above, onAvatarPartLoadDone goes through a getter and a setter
  // instead of a member pointer.
  registry.Class<C, Component>("XGUI.XQuorlinBackGround2")
      .Field("curIndex", &C::curIndex, Stored)
      .Field("cardsTrans", &C::cardsTrans)
      .Field("cardsV3", &C::cardsV3)
      .Field("centers", &C::centers)
      .Field("onClick", &C::onClick)
      .Field("loadFinish", &C::loadFinish)
      .Field("onTouchStart", &C::onTouchStart)
      .Field("onTouchEnd", &C::onTouchEnd)
      .Field("animTime", &C::animTime, Stored)
      .Field("material_1", &C::material_1, Stored)
      .Field("material_2", &C::material_2, Stored)
      .Property("onAvatarPartLoadDone", &C::onAvatarPartLoadDone, &C::set_onAvatarPartLoadDone)
      .Method("open", &C::open)
      .Method("close", &C::close)
      .Method("MoveItByLua", &C::MoveItByLua)
      .Method("GetPureAvatar", &C::GetPureAvatar)
      .Method("PureAvatarLoadDone", &C::PureAvatarLoadDone);
}

}  // namespace waystone
