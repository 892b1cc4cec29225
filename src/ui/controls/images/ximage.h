#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/hits/polygon_collider.h"
#include "engine/canvas/masks/rect_mask.h"

namespace waystone {

class XMaskUtilities {
 public:
  /// The nearest mask above. A canvas in between that sorts by itself leaves none, unless ignored.
  static Handle<RectMask> GetRectMaskForClippable(const Graphic& clippable, bool IgnoreAttachingCanvas) {
    return RectMask::Above(clippable.transform(), IgnoreAttachingCanvas);
  }
};

/// The image of the screens: its sprite comes by asset name, by index or from the web, and without
/// one it is transparent. It gives back the assets that it has loaded.
class XImage : public ImageGraphic {
 public:
  static constexpr Color s_DefulatColor{1, 1, 1, 0};

  /// A sprite that is in the cache shows at once. An inactive image loads when it is enabled.
  /// Absent until a name is set, and again once the sprite is cleared or the error sprite shown.
  const std::optional<std::string>& spriteAssetName() const { return m_SpriteAssetName; }
  void set_spriteAssetName(std::optional<std::string> name);
  /// Only an active image downloads. A failure changes nothing.
  /// Absent until an address is set.
  const std::optional<std::string>& imageUrl() const { return m_ImageUrl; }
  void set_imageUrl(std::optional<std::string> url);

  /// A hidden image draws nothing, but still takes hits.
  virtual bool visible() const { return m_Visible; }
  virtual void set_visible(bool visible);
  /// Also the colour that the next sprite is shown in.
  void set_color(Color color) override;
  void set_raycastTarget(bool isTarget) override;
  /// Added to the object when it has none.
  PolygonCollider2D& polygon() const { return sceneObject().GetOrAddComponent<PolygonCollider2D>(); }

  /// Fires `onComplete`, also for none. A reference to the sprite stays the caller's to give back.
  void SetSprite(Ref<Sprite> sprite) { ApplySprite(std::move(sprite), false); }
  /// Of `m_Sprites`.
  void SetSpriteByIndex(int idx);
  void SetError();
  /// Forgets the name too.
  void ClearSprite();

  // For the caller to run on the image.
  Routine LoadAsync();
  Routine DownLoaderAsync();

  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
  void RecalculateClipping() override { XUpdateClipParentEx(); }
  Handle<RectMask> XGetRectMaskForClippable(const Graphic& clippable) const {
    return XMaskUtilities::GetRectMaskForClippable(clippable, m_IsCanSortingMask);
  }

  Callback<void()> onComplete;
  bool autoSetNativeSize = true;
  /// Whether the old sprite goes when a name is set, and not only when the new one is there.
  bool changeClearOld = true;
  /// Hits are tested against `polygon`.
  bool m_IsColliderRaycast = false;
  /// Loads wait one to four frames, which spreads those of a screen that opens.
  bool m_WaitFrame = false;
  bool m_IsCanSortingMask = false;
  bool m_IgnoreAttachingCanvas = false;
  std::vector<Ref<Sprite>> m_Sprites;
  /// For a name that is unknown or does not load.
  Ref<Sprite> m_ErrorSprite;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnParentChanged() override;
  void OnCanvasHierarchyChanged() override;
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  template <class>
  friend struct Bindings;

  void Restart(Routine routine);
  void ApplySprite(Ref<Sprite> sprite, bool holdsReference);
  void Show(Handle<Sprite> sprite);
  void XUpdateClipParentEx();

  /// A routine has been started that has yet to read the name or the address.
  bool m_LoadTag = false;
  Ref<Sprite> m_RawSprite;
  /// Whether it took a reference of the asset cache with m_RawSprite.
  bool m_HoldsReference = false;
  Color m_CacheColor = Color::white;
  std::optional<std::string> m_SpriteAssetName;
  std::optional<std::string> m_ImageUrl;
  bool m_Visible = true;
  bool m_DefRaycastTarget = true;
};

}  // namespace waystone
