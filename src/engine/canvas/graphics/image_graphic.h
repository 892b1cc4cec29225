#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout_source.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

/// Sliced is nine quads, by column from the left and from the bottom up; those of no size are there too.
enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Draws a sprite, or a plain rectangle without one. Scripts and templates know it as "Image".
class ImageGraphic : public Graphic, public LayoutSource {
 public:
  /// Tiles grow rather than make more vertices than this.
  static constexpr int c_MaxTiledVertices = 65000;

  const Ref<Sprite>& sprite() const { return m_Sprite; }
  void set_sprite(Handle<Sprite> sprite) { ChangeSprite(m_Sprite, sprite); }
  /// The sprite in use: one that stands in for `sprite` while it is set, else that.
  const Ref<Sprite>& overrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
  void set_overrideSprite(Handle<Sprite> sprite) { ChangeSprite(m_OverrideSprite, sprite); }

  ImageType imageType() const { return m_Type; }
  void set_imageType(ImageType type);
  /// For Simple and Filled.
  bool preserveAspect() const { return m_PreserveAspect; }
  void set_preserveAspect(bool preserve) { ChangeMesh(m_PreserveAspect, preserve); }
  /// For Sliced and Tiled.
  bool fillCenter() const { return m_FillCenter; }
  void set_fillCenter(bool fill) { ChangeMesh(m_FillCenter, fill); }

  FillMethod fillMethod() const { return m_FillMethod; }
  void set_fillMethod(FillMethod method) { ChangeMesh(m_FillMethod, method); }
  float fillAmount() const { return m_FillAmount; }
  void set_fillAmount(float amount) { ChangeMesh(m_FillAmount, Clamp01(amount)); }
  /// Horizontal: left, right. Vertical: bottom, top. Radial90: the corners, clockwise from the bottom
  /// left. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
  int fillOrigin() const { return m_FillOrigin; }
  void set_fillOrigin(int origin) { ChangeMesh(m_FillOrigin, origin); }
  bool fillClockwise() const { return m_FillClockwise; }
  void set_fillClockwise(bool clockwise) { ChangeMesh(m_FillClockwise, clockwise); }

  /// Pixels of the sprite to a unit of the canvas.
  float pixelsPerUnit() const;
  /// A border in units (left, bottom, right, top), shrunk along each axis on which `rect` is too small for
  /// it.
  static Vector4 GetAdjustedBorders(Vector4 border, Rect rect);

  Handle<Texture> mainTexture() const override;
  void SetNativeSize() override;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
  float preferredSize(int axis) override;

  /// Above 0, points where the sprite's alpha is lower are not hit.
  float alphaHitTestMinimumThreshold = 0;

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  template <class>
  friend struct Bindings;

  void ChangeSprite(Ref<Sprite>& setting, Handle<Sprite> sprite);
  Rect drawnRect() const;
  /// Of the sprite's texture.
  Vector2 PixelAt(Vector2 localPoint) const;

  Ref<Sprite> m_Sprite;
  Ref<Sprite> m_OverrideSprite;
  ImageType m_Type = ImageType::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  float m_FillAmount = 1;
  int m_FillOrigin = 0;
  bool m_FillClockwise = true;
};

}  // namespace waystone
