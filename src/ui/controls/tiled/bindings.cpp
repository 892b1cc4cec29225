/*
 * Describes the tiled, mirrored, masking and non-drawing controls to the reflection registry by
 * name, and does no other work.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/tiled/xmask.h"
#include "ui/controls/tiled/xmirror_image.h"
#include "ui/controls/tiled/xno_drawing_view.h"
#include "ui/controls/tiled/xtiled_image.h"

namespace waystone {

BINDINGS(TiledImages) {
  // The m_ fields are the raw values behind the properties. Setting Column, Row or
  // OverrideSpriteSize by property also sizes the rectangle again; after a write to the field that
  // waits until CalculateRect runs.
  registry.Class<XTiledImage, XImage>("XGUI.XTiledImage")
      .Property("AdjustOffset", &XTiledImage::AdjustOffset, &XTiledImage::set_AdjustOffset)
      .Property("OverrideSpriteSize", &XTiledImage::OverrideSpriteSize, &XTiledImage::set_OverrideSpriteSize)
      .Property("Column", &XTiledImage::Column, &XTiledImage::set_Column)
      .Property("Row", &XTiledImage::Row, &XTiledImage::set_Row)
      .Field("m_adjustOffset", &XTiledImage::m_adjustOffset, Stored | Private)
      .Field("m_overrideSpriteSize", &XTiledImage::m_overrideSpriteSize, Stored | Private)
      .Field("m_column", &XTiledImage::m_column, Stored | Private)
      .Field("m_row", &XTiledImage::m_row, Stored | Private)
      .Method("CalculateRect", &XTiledImage::CalculateRect);

  registry.Enum<MirrorDirection>("MirrorDirection")
      .Value("Right", MirrorDirection::Right)
      .Value("Left", MirrorDirection::Left)
      .Value("Down", MirrorDirection::Down);
  // m_TargetImage is not marked Stored; an active effect looks it up anew in ModifyMesh.
  registry.Class<XMirrorImage, MeshEffect>("XMirrorImage")
      .Field("m_MirrorDirection", &XMirrorImage::m_MirrorDirection, Stored)
      .Field("m_Offset", &XMirrorImage::m_Offset, Stored)
      .Field("count", &XMirrorImage::count, Stored)
      .Field("m_TargetImage", &XMirrorImage::m_TargetImage);

  // The material is not marked Stored either: OnStart makes it and OnDestroy destroys it.
  registry.Class<XMask, MeshEffect>("XMask")
      .Field("sprite", &XMask::sprite, Stored)
      .Field("maskRotateSpeed", &XMask::maskRotateSpeed, Stored)
      .Field("material", &XMask::material);

  registry.Class<XNoDrawingView, Graphic>("XGUI.XNoDrawingView")
      .Method("SetMaterialDirty", &XNoDrawingView::SetMaterialDirty)
      .Method("SetVerticesDirty", &XNoDrawingView::SetVerticesDirty);
}

}  // namespace waystone
