/*
 * Brings a sprite onto the image from a name, a list or a web address, and tracks whether a cache
 * reference has to be given back. The setters store the request and Restart runs a routine for it;
 * a sprite that arrives goes through ApplySprite, which clears the old one, shows the new one and
 * fires `onComplete`. Clearing also forgets the name, so the order of clearing and naming matters
 * throughout.
 */
#include "ui/controls/images/ximage.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/logging/xlogger.h"
#include "engine/base/random.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/web/web_request.h"

namespace waystone {
namespace {

constexpr int c_MaxWaitFrames = 4;
constexpr const char* c_WebPictureName = "ximage www texture";

}  // namespace

void XImage::set_spriteAssetName(std::optional<std::string> name) {
  if (name == m_SpriteAssetName) return;
  if (!name || name->empty()) return ClearSprite();
  // Has to come before the new name is stored, as clearing would wipe it.
  if (changeClearOld) ClearSprite();
  m_SpriteAssetName = std::move(name);
  Restart(LoadAsync());
}

void XImage::set_imageUrl(std::optional<std::string> url) {
  if (!url || url->empty() || url == m_ImageUrl) return;
  m_ImageUrl = std::move(url);
  Restart(DownLoaderAsync());
}

void XImage::Restart(Routine routine) {
  // A routine that still waits its frames reads the name afterwards, so a change from A to B in
  // that time needs no second one, and B alone is loaded.
  if (m_LoadTag || !isActiveAndEnabled()) return;
  m_LoadTag = true;
  StopAllRoutines();
  StartRoutine(std::move(routine));
}

Routine XImage::LoadAsync() {
  // The upper bound is exclusive, hence the + 1: Range(1, 5) gives 1 to 4 frames.
  for (int frames = m_WaitFrame ? Random::Range(1, c_MaxWaitFrames + 1) : 0; frames > 0; --frames)
    co_await NextFrame();
  m_LoadTag = false;

  // A copy, since the member may change while the load is awaited; the two are compared
  // afterwards.
  const std::string name = m_SpriteAssetName.value_or("");
  if (name.empty()) co_return;
  if (AssetCache::ContainsRawObject(name) && AssetCache::GetCacheRawObject(name).As<Sprite>())
    co_return ApplySprite(AssetCache::GetRawObject<Sprite>(name), true);

  const LoadHandle handle = AssetUtility::Contains(name) ? AssetUtility::LoadAsset<Sprite>(name) : nullptr;
  if (handle) co_await handle;
  if (m_SpriteAssetName != name) {
    // The name changed from A to B during the load, so the result for A is out of date and B is
    // loaded. If the name was cleared, nothing is shown.
    if (m_SpriteAssetName) co_await LoadAsync();
  } else if (handle && handle->Error().empty() && handle->GetRawObject().As<Sprite>()) {
    ApplySprite(handle->GetRawObject<Sprite>(), true);
  } else {
    // Without an error sprite this clears the image; `onComplete` fires either way.
    SetSprite(m_ErrorSprite);
  }
}

Routine XImage::DownLoaderAsync() {
  m_LoadTag = false;
  const std::shared_ptr<WebRequest> request = WebRequest::Get(m_ImageUrl.value_or(""));
  co_await request->Send();
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(1, 1);
  // A failed transfer, or bytes that cannot be read as a picture, leave the old sprite in place
  // and do not fire `onComplete`.
  if (!request->error().empty() || !texture->LoadImage(request->bytes())) co_return;
  texture->Compress(false);
  texture->set_name(c_WebPictureName);
  SetSprite(MakeAsset<Sprite>(*texture));
}

void XImage::ApplySprite(Ref<Sprite> sprite, bool holdsReference) {
  // Saved first, because ClearSprite forgets it; it is put back only when there is a sprite to
  // show.
  std::optional<std::string> name = m_SpriteAssetName;
  ClearSprite();
  if (sprite) {
    m_SpriteAssetName = std::move(name);
    m_RawSprite = sprite;
    m_HoldsReference = holdsReference;
    Show(sprite);
  }
  onComplete();
}

void XImage::Show(Handle<Sprite> sprite) {
  set_sprite(sprite);
  if (autoSetNativeSize) SetNativeSize();
  ImageGraphic::set_color(m_CacheColor);
}

void XImage::SetSpriteByIndex(int idx) {
  ClearSprite();
  if (idx < 0 || idx >= Count(m_Sprites))
    return XLogger::ERROR_Format("XImage.SetSpriteByIndex  idx out range ({0}) {1}", idx, name());
  // Shown without entering `m_RawSprite`, so ClearSprite does not release a sprite of the list.
  // `onComplete` does not fire on this path.
  if (m_Sprites[idx]) Show(m_Sprites[idx]);
}

void XImage::SetError() {
  if (!m_ErrorSprite) return;
  SetSprite(m_ErrorSprite);
  // Has to follow SetSprite, which puts the old name back.
  m_SpriteAssetName.reset();
}

void XImage::ClearSprite() {
  // Both members are emptied before anything is released, so a second call finds nothing to give
  // back twice.
  const bool heldReference = std::exchange(m_HoldsReference, false);
  if (const Ref<Sprite> shown = std::exchange(m_RawSprite, nullptr)) {
    set_sprite(nullptr);
    if (heldReference && AssetCache::ContainsRawObject(shown)) AssetUtility::DestroyAsset(shown);
  }
  m_SpriteAssetName.reset();
  // Goes to the base setter, so `m_CacheColor` survives: a red image turns transparent here and is
  // red again with its next sprite.
  if (isActiveAndEnabled()) ImageGraphic::set_color(s_DefulatColor);
}

void XImage::set_color(Color color) {
  m_CacheColor = color;
  ImageGraphic::set_color(color);
}

void XImage::set_raycastTarget(bool isTarget) {
  m_DefRaycastTarget = isTarget;
  // While the image is hidden the wish is only remembered; set_visible applies it.
  if (m_Visible) ImageGraphic::set_raycastTarget(isTarget);
}

void XImage::set_visible(bool visible) {
  if (std::exchange(m_Visible, visible) == visible) return;
  ImageGraphic::set_raycastTarget(m_DefRaycastTarget);
  SetAllDirty();
}

bool XImage::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  if (!m_IsColliderRaycast) return ImageGraphic::IsRaycastLocationValid(screenPoint, eventCamera);
  return polygon().OverlapPoint(
      RectUtility::ScreenPointToWorldPoint(transform(), screenPoint, eventCamera).value_or(Vector3::zero));
}

void XImage::OnPopulateMesh(VertexBuffer& mesh) {
  if (m_Visible) ImageGraphic::OnPopulateMesh(mesh);
}

void XImage::OnEnable() {
  ImageGraphic::OnEnable();
  XUpdateClipParentEx();
  // A name set while the image was inactive was only stored, as Restart starts nothing then.
  if (m_SpriteAssetName) StartRoutine(LoadAsync());
}

void XImage::OnStart() {
  // Affects a fully opaque image without a sprite; one with an alpha of 0.5 keeps its colour.
  if (!sprite() && color().a == 1) ImageGraphic::set_color(s_DefulatColor);
}

void XImage::OnDisable() {
  ImageGraphic::OnDisable();
  // Deactivating ends the routine that would have cleared it.
  m_LoadTag = false;
}

void XImage::OnDestroy() {
  onComplete = nullptr;
  ClearSprite();
  ImageGraphic::OnDestroy();
}

void XImage::OnParentChanged() {
  ImageGraphic::OnParentChanged();
  XUpdateClipParentEx();
}

void XImage::OnCanvasHierarchyChanged() {
  ImageGraphic::OnCanvasHierarchyChanged();
  XUpdateClipParentEx();
}

void XImage::XUpdateClipParentEx() {
  // A disabled or unmaskable image counts as having no mask, so it is taken off the mask that
  // clipped it.
  const Handle<RectMask> mask = maskable() && isActiveAndEnabled()
                                    ? XMaskUtilities::GetRectMaskForClippable(*this, m_IgnoreAttachingCanvas)
                                    : nullptr;
  if (mask) {
    mask->AddClippable(*this);
  } else if (clipParent()) {
    clipParent()->RemoveClippable(*this);
  }
}

}  // namespace waystone
