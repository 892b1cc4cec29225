#include "avatar/parts/xavatar.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "world/entity/gm_entity.h"

namespace waystone {

// The material switch is the interface avatars'; a main avatar's model may carry one too.

void GMEntity::SetAvatarMaterialByIndexs(const std::vector<int>& indexs) {
  if (!mainAvatar) return;
  if (const auto material = mainAvatar->sceneObject().GetComponentInChildren<XGUIAvatarMaterial>(true)) {
    material->SetAvatarMaterialByIndexs(indexs);
  }
}

}  // namespace waystone
