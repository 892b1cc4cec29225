#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/images/ximage_frame_animator.h"
#include "ui/controls/images/ximage_group.h"

namespace waystone {

BINDINGS(ImageWidgets) {
  registry.Class<XImage, ImageGraphic>("XGUI.XImage")
      .Property("spriteAssetName", &XImage::spriteAssetName, &XImage::set_spriteAssetName, Stored)
      .Property("imageUrl", &XImage::imageUrl, &XImage::set_imageUrl, Outward)
      .Property("visible", &XImage::visible, &XImage::set_visible, Stored)
      .Property("polygon", &XImage::polygon)
      .Field("onComplete", &XImage::onComplete)
      .Field("autoSetNativeSize", &XImage::autoSetNativeSize, Stored)
      .Field("changeClearOld", &XImage::changeClearOld, Stored)
      .Field("m_IsColliderRaycast", &XImage::m_IsColliderRaycast, Stored)
      .Field("m_WaitFrame", &XImage::m_WaitFrame, Stored)
      .Field("m_IsCanSortingMask", &XImage::m_IsCanSortingMask, Stored)
      .Field("m_IgnoreAttachingCanvas", &XImage::m_IgnoreAttachingCanvas, Stored)
      .Field("m_Sprites", &XImage::m_Sprites, Stored)
      .Field("m_ErrorSprite", &XImage::m_ErrorSprite, Stored)
      // Stored, so that the clone of an empty image does not take "transparent" for its colour.
      .Field("m_CacheColor", &XImage::m_CacheColor, Stored | Private)
      .Method("SetSprite", &XImage::SetSprite)
      .Method("SetSpriteByIndex", &XImage::SetSpriteByIndex)
      .Method("SetError", &XImage::SetError)
      .Method("ClearSprite", &XImage::ClearSprite)
      .Method("UpdateClipParent", &XImage::XUpdateClipParentEx)
      .Method("XGetRectMaskForClippable", &XImage::XGetRectMaskForClippable);

  registry.Class<XMaskUtilities>("XGUI.XMaskUtilities")
      .Static("GetRectMaskForClippable", &XMaskUtilities::GetRectMaskForClippable);
}

BINDINGS(ImageGroups) {
  using Entry = XImageGroupStructure::EngineObject;

  registry.Class<XImageGroup, Component>("XGUI.XImageGroup")
      .Property("nameSuffix", &XImageGroup::nameSuffix, &XImageGroup::set_nameSuffix, Stored)
      .Field("m_Objects", &XImageGroup::m_Objects, Stored)
      .Method("ChangeImageSuffix", &XImageGroup::ChangeImageSuffix)
      .Method("RegisterGroup", &XImageGroup::RegisterGroup)
      .Method("ContainNode", &XImageGroup::ContainNode);
  registry.Class<XImageGroupStructure>("XImageGroupStructure")
      .Field("engineObjects", &XImageGroupStructure::engineObjects, Stored);
  registry.Class<Entry>("XImageGroupStructure.EngineObject")
      .Field("name", &Entry::name, Stored)
      .Field("target", &Entry::target, Stored)
      .Property("node", &Entry::node, &Entry::set_node, Stored);

  registry.Class<XImageNode, Component>("XGUI.XImageNode")
      .Field("imageGroup", &XImageNode::imageGroup, Stored)
      .Field("imageName", &XImageNode::imageName, Stored)
      .Field("image", &XImageNode::image);
}

BINDINGS(AnimatedImages) {
  using Animator = XImageFrameAnimator;
  registry.Class<Animator, Component>("XGUI.XImageFrameAnimator")
      .Field("FPS", &Animator::FPS, Stored)
      .Field("SpriteFrames", &Animator::SpriteFrames, Stored)
      .Field("IsPlaying", &Animator::IsPlaying, Stored)
      .Field("Inversion", &Animator::Inversion, Stored)
      .Field("Loop", &Animator::Loop, Stored)
      .Property("FrameCount", &Animator::FrameCount)
      .Method("SetSprite", &Animator::SetSprite)
      .Method("Play", &Animator::Play)
      .Method("PlayReverse", &Animator::PlayReverse)
      .Method("Pause", &Animator::Pause)
      .Method("Resume", &Animator::Resume)
      .Method("Stop", &Animator::Stop)
      .Method("Rewind", &Animator::Rewind);
}

}  // namespace waystone
