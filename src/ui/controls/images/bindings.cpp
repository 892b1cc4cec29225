/*
 * Describes the image widgets to the reflection registry in three groups: the image with its mask
 * helper and effect variant, the image groups with their nodes, and the animated images. Each
 * entry names a class and its base and chains on the members to be reached by name. Members with
 * accessors are described as properties, so that a write runs the setter's work, and plain data as
 * fields. The strings are the lookup names, so they have to stay the same when a C++ member is
 * renamed.
 */
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/images/ximage_effect.h"
#include "ui/controls/images/ximage_fade_anime.h"
#include "ui/controls/images/ximage_frame_animator.h"
#include "ui/controls/images/ximage_group.h"
#include "ui/controls/images/ximage_sequence.h"

namespace waystone {

BINDINGS(ImageWidgets) {
  // Writing `spriteAssetName`, `imageUrl` or `visible` has to go through the setters, which start
  // loads or redraw; a plain field would change the value alone. `polygon` has no setter, and
  // reading it adds a collider to an object that has none. XImage declares the bindings as a
  // friend, which lets this entry reach the private `m_CacheColor` and `XUpdateClipParentEx`.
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

  // Registered without a base, as it is no component: its function is static and takes the graphic
  // as an argument.
  registry.Class<XMaskUtilities>("XGUI.XMaskUtilities")
      .Static("GetRectMaskForClippable", &XMaskUtilities::GetRectMaskForClippable);

  // Names XImage as its base and lists only what it adds to it.
  registry.Class<XImageEffect, XImage>("XGUI.XImageEffect")
      .Field("m_effectType", &XImageEffect::m_effectType, Stored)
      .Method("CheckMaterial", &XImageEffect::CheckMaterial)
      .Method("InitMaterial", &XImageEffect::InitMaterial);
  // The values are listed by hand, so a new effect type needs a line of its own here before it can
  // be reached by name.
  registry.Enum<XImageEffect::ImageEffectType>("XGUI.XImageEffect.ImageEffectType")
      .Value("None", XImageEffect::ImageEffectType::None)
      .Value("LiuGuang", XImageEffect::ImageEffectType::LiuGuang);
}

BINDINGS(ImageGroups) {
  using Entry = XImageGroupStructure::EngineObject;

  // `nameSuffix` is a property, so a change goes through its setter, while the list of objects is
  // described as a plain field.
  registry.Class<XImageGroup, Component>("XGUI.XImageGroup")
      .Property("nameSuffix", &XImageGroup::nameSuffix, &XImageGroup::set_nameSuffix, Stored)
      .Field("m_Objects", &XImageGroup::m_Objects, Stored)
      .Method("ChangeImageSuffix", &XImageGroup::ChangeImageSuffix)
      .Method("RegisterGroup", &XImageGroup::RegisterGroup)
      .Method("ContainNode", &XImageGroup::ContainNode);
  registry.Class<XImageGroupStructure>("XImageGroupStructure")
      .Field("engineObjects", &XImageGroupStructure::engineObjects, Stored);
  // The nested type is registered under a dotted name. `node` goes through its accessors, whereas
  // `name` and `target` are written directly.
  registry.Class<Entry>("XImageGroupStructure.EngineObject")
      .Field("name", &Entry::name, Stored)
      .Field("target", &Entry::target, Stored)
      .Property("node", &Entry::node, &Entry::set_node, Stored);

  // `image` is not marked as stored, unlike the group and the name, so it is not part of what a
  // template keeps.
  registry.Class<XImageNode, Component>("XGUI.XImageNode")
      .Field("imageGroup", &XImageNode::imageGroup, Stored)
      .Field("imageName", &XImageNode::imageName, Stored)
      .Field("image", &XImageNode::image);
}

BINDINGS(AnimatedImages) {
  // Also builds on XImage, so the entry holds just the sequence's own settings and the methods
  // that apply them.
  registry.Class<XImageSequence, XImage>("XGUI.XImageSequence")
      .Field("groupName", &XImageSequence::groupName, Stored)
      .Field("m_XCount", &XImageSequence::m_XCount, Stored)
      .Field("m_YCount", &XImageSequence::m_YCount, Stored)
      .Field("m_Luminance", &XImageSequence::m_Luminance, Stored)
      .Field("m_Speed", &XImageSequence::m_Speed, Stored)
      .Method("SetSeqData", &XImageSequence::SetSeqData)
      .Method("InitMaterial", &XImageSequence::InitMaterial);

  using Animator = XImageFrameAnimator;
  // `FrameCount` has no setter, so it can be read but not assigned. `IsPlaying` is stored along
  // with the settings, so a template carries its value too.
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

  using Fade = XImageFadeAnime;
  // `Play` is overloaded, so `Taking` has to name the parameter types; the bare member address
  // would be ambiguous. Both forms share one name and differ in their number of arguments, two or
  // three. The field `m_Graphic` appears under the name `graphic`, and `onComplete` is not marked
  // as stored.
  registry.Class<Fade, MeshEffect>("XGUI.XImageFadeAnime")
      .Field("duration", &Fade::duration, Stored)
      .Field("delay", &Fade::delay, Stored)
      .Field("blendAlpha", &Fade::blendAlpha, Stored)
      .Field("matName", &Fade::matName, Stored)
      .Field("graphic", &Fade::m_Graphic, Stored)
      .Field("onComplete", &Fade::onComplete)
      .Method("Play", Taking<bool, bool>(&Fade::Play))
      .Method("Play", Taking<float, float, bool>(&Fade::Play))
      .Method("PlayWithCompleleCallBack", &Fade::PlayWithCompleleCallBack)
      .Method("ClearTimer", &Fade::ClearTimer)
      .Method("Vaildate", &Fade::Vaildate)
      .Method("VaildateGraphic", &Fade::VaildateGraphic)
      .Method("VaildateMaterial", &Fade::VaildateMaterial)
      .Method("VaildateSprite", &Fade::VaildateSprite);
}

}  // namespace waystone
