/*
 * Turns a sprite and a rectangle into the quads that show it, and maps a pointer back to a sprite
 * pixel for alpha hit tests. Setters mark what is out of date; OnPopulateMesh picks a plain quad
 * or has image_meshes build a filled or sliced patch. Sprite sizes and borders are in pixels, and
 * pixelsPerUnit takes them to canvas units and back.
 */
#include "engine/canvas/graphics/image_graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_meshes.h"
#include "engine/canvas/hits/rect_utility.h"

namespace waystone {
namespace {

Rect RectOf(Vector4 edges) { return Rect::MinMax({edges.x, edges.y}, {edges.z, edges.w}); }
Vector2 BorderSize(Vector4 border) { return {border.x + border.z, border.y + border.w}; }

/// Where a point of a sliced or tiled rectangle lies in its sprite, along one axis and from their edges.
float Unslice(float point, float size, float spriteSize, float before, float after, bool isTiled) {
  // Lengths are in sprite pixels. With size 100, a 32 pixel sprite and borders of 8, point 50
  // gives 8 + 42 / 84 * 16 = 16 when stretched and 8 + Repeat(42, 16) = 18 when tiled. Borders
  // keep their scale, so point 95 gives 32 - 5 = 27.
  if (point <= before) return point;
  if (point >= size - after) return spriteSize - (size - point);
  const float center = spriteSize - before - after;
  return before +
         (isTiled ? Repeat(point - before, center) : InverseLerp(before, size - after, point) * center);
}

}  // namespace

void ImageGraphic::ChangeSprite(Ref<Sprite>& setting, Handle<Sprite> sprite) {
  if (setting == sprite) return;
  setting = sprite;
  SetAllDirty();
}

void ImageGraphic::set_imageType(ImageType type) {
  // preferredSize depends on the type: borders alone for Sliced and Tiled, the whole sprite
  // otherwise.
  if (ChangeMesh(m_Type, type)) SetLayoutDirty();
}

float ImageGraphic::pixelsPerUnit() const {
  const Handle<Canvas> above = canvas();
  const float own = overrideSprite() ? overrideSprite()->pixelsPerUnit() : Sprite::c_DefaultPixelsPerUnit;
  // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 pixels
  // cover 32 units.
  return own / (above ? above->referencePixelsPerUnit() : Sprite::c_DefaultPixelsPerUnit);
}

Vector4 ImageGraphic::GetAdjustedBorders(Vector4 border, Rect rect) {
  const auto shrink = [](float needed, float size) {
    // Borders of 20 and 40 on a width of 30 need 60, so they are halved to 10 and 20 and just
    // meet.
    return needed > 0 && needed > size ? size / needed : 1;
  };
  const float x = shrink(BorderSize(border).x, rect.width), y = shrink(BorderSize(border).y, rect.height);
  return {border.x * x, border.y * y, border.z * x, border.w * y};
}

Handle<Texture> ImageGraphic::mainTexture() const {
  if (!overrideSprite()) return nullptr;
  return overrideSprite()->texture();
}

void ImageGraphic::SetNativeSize() {
  if (overrideSprite()) SetFixedSize(overrideSprite()->rect().size() / pixelsPerUnit());
}

float ImageGraphic::preferredSize(int axis) {
  const Ref<Sprite>& shown = overrideSprite();
  if (!shown) return 0;
  const bool stretches = m_Type == ImageType::Sliced || m_Type == ImageType::Tiled;
  return (stretches ? BorderSize(shown->border()) : shown->rect().size())[axis] / pixelsPerUnit();
}

Rect ImageGraphic::drawnRect() const {
  const Rect rect = GetPixelAdjustedRect();
  if (!m_PreserveAspect || !overrideSprite()) return rect;
  const Vector2 picture = overrideSprite()->rect().size();
  if (picture.x <= 0 || picture.y <= 0) return rect;
  // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 rectangle becomes 100
  // by 50. The pivot splits the 50 left over, so a pivot y of 0.5 leaves 25 below.
  const Vector2 size = picture * std::min(rect.width / picture.x, rect.height / picture.y);
  return {rect.min() + Scale(rect.size() - size, rectTransform().pivot()), size};
}

void ImageGraphic::OnPopulateMesh(VertexBuffer& mesh) {
  const Rect rect = GetPixelAdjustedRect();
  if (rect.width < 0 || rect.height < 0) return;
  const Sprite* shown = overrideSprite().Get();
  const Rect uv = shown ? RectOf(shown->outerUV()) : Rect(0, 0, 1, 1);
  // Comes before the sprite checks, since a fill works without a sprite too.
  if (m_Type == ImageType::Filled) {
    return AddFilledPatch(mesh, {drawnRect(), uv, color()},
                          {m_FillMethod, m_FillOrigin, m_FillClockwise, m_FillAmount});
  }
  const bool isTiled = shown && m_Type == ImageType::Tiled;
  const bool isSliced = shown && m_Type == ImageType::Sliced && shown->border() != Vector4::zero;
  if (!isTiled && !isSliced)
    return mesh.AddQuad(drawnRect().min(), drawnRect().max(), color(), uv.min(), uv.max());

  const float pixels = pixelsPerUnit();
  Slicing slicing{GetAdjustedBorders(shown->border() / pixels, rect), RectOf(shown->innerUV()), m_FillCenter};
  // A tile is the sprite's middle at its natural size: 32 pixels less borders of 8 and 8, at 2
  // pixels per unit, make 8 units.
  if (isTiled) slicing.tileSize = (shown->rect().size() - BorderSize(shown->border())) / pixels;
  AddSlicedPatch(mesh, {rect, uv, color()}, slicing);
}

Vector2 ImageGraphic::PixelAt(Vector2 localPoint) const {
  const Rect sprite = overrideSprite()->rect();
  if (m_Type == ImageType::Simple || m_Type == ImageType::Filled) {
    const Rect rect = drawnRect();
    const Vector2 point = localPoint - rect.min();
    return sprite.min() + Scale(sprite.size(), {point.x / rect.width, point.y / rect.height});
  }
  const Rect rect = GetPixelAdjustedRect();
  const Vector2 point = (localPoint - rect.min()) * pixelsPerUnit(), size = rect.size() * pixelsPerUnit();
  const Vector4 border = overrideSprite()->border();
  const bool isTiled = m_Type == ImageType::Tiled;
  return sprite.min() + Vector2(Unslice(point.x, size.x, sprite.width, border.x, border.z, isTiled),
                                Unslice(point.y, size.y, sprite.height, border.y, border.w, isTiled));
}

bool ImageGraphic::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  // Named with its class to bypass overrides, as PixelAt works in the sprite's own texture. A
  // texture here also means there is a sprite, which PixelAt needs.
  const Handle<Texture> texture = ImageGraphic::mainTexture();
  if (alphaHitTestMinimumThreshold <= 0 || !texture) return true;
  const std::optional<Vector2> point =
      RectUtility::ScreenPointToLocalPoint(transform(), screenPoint, eventCamera);
  if (!point) return false;
  const Vector2 pixel = PixelAt(*point);
  if (!overrideSprite()->rect().Contains(pixel) || !Rect({}, texture->size()).Contains(pixel)) return false;
  return texture->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a >= alphaHitTestMinimumThreshold;
}

}  // namespace waystone
