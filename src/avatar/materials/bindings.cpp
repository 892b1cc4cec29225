/*
 * Registers the avatar's material components by name. The part animation exposes no members, while
 * the other two list the fields that set them up. Some fields carry the Private mark beside
 * Stored.
 */
#include "avatar/materials/touch_change_material.h"
#include "avatar/materials/xavatar_change_render.h"
#include "avatar/materials/xavatar_part_material_animation.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarMaterials) {
  // Reached through the avatar part only.
  registry.Class<XAvatarPartMaterialAnimation, Component>("BigWorld.XAvatarPartMaterialAnimation");

  // The registered name has a "BigWorld." prefix that the C++ class lacks, so a look-up by name
  // must include it.
  registry.Class<XAvatarChangeRender, Component>("BigWorld.XAvatarChangeRender")
      .Field("targetPre", &XAvatarChangeRender::targetPre, Stored | Private)
      .Field("targetRenderer", &XAvatarChangeRender::targetRenderer, Stored | Private)
      .Field("rangeRotLeft", &XAvatarChangeRender::rangeRotLeft, Stored)
      .Field("rangeRotRight", &XAvatarChangeRender::rangeRotRight, Stored)
      .Field("renderRotQueue1", &XAvatarChangeRender::renderRotQueue1, Stored)
      .Field("renderRotQueue2", &XAvatarChangeRender::renderRotQueue2, Stored);

  // Registered without the prefix the two classes above carry.
  registry.Class<TouchChangeMaterial, Component>("TouchChangeMaterial")
      .Field("m_camera", &TouchChangeMaterial::m_camera, Stored | Private)
      .Field("m_MaterialNew", &TouchChangeMaterial::m_MaterialNew, Stored | Private);
}

}  // namespace waystone
