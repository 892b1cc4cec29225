/*
 * Keeps rendered glyphs in one texture and remembers where each lies. A request looks its key up
 * in Entries, an open-addressed hash table; on a miss the glyph is rendered, Allot finds room on a
 * shelf, and the pixels are copied in. When there is no room, StartAfresh empties the atlas,
 * perhaps enlarges it, and has the texts that draw from it rebuild their vertices. Texture,
 * entries and shelves describe one another, so they are always reset together.
 */
#include "engine/canvas/text/glyph_atlas.h"

#include <bit>

#include "engine/canvas/text/text_graphic.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_SmallSide = 512;
/// It grows beyond this only when the glyphs of a single frame do not fit.
constexpr int c_UsualSide = 2048;
constexpr int c_MaxSide = 4096;
constexpr int c_ShelfStep = 4;
constexpr float c_SizeSteps = 4;
constexpr float c_ShiftSteps = 16;
constexpr int c_SolidSide = 4;

}  // namespace

// The multiplication mixes the key's bits into the high end, and the shift keeps just enough of
// them for an index: with 256 slots it is 56, which leaves eight bits.
size_t GlyphAtlas::Entries::FirstSlot(const Key& key) const {
  constexpr uint64_t c_Golden = 0x9E3779B97F4A7C15;
  const uint64_t mixed = (static_cast<uint64_t>(static_cast<uint32_t>(key.font)) << 40) ^
                         (uint64_t{key.variant} << 20) ^ key.glyph;
  return static_cast<size_t>((mixed * c_Golden) >> m_Shift);
}

// The pointer leads into the table, so it holds only until the next Add, which may move the slots;
// callers copy the entry at once.
const GlyphAtlas::Entry* GlyphAtlas::Entries::Find(const Key& key) const {
  if (m_Slots.empty()) return nullptr;
  for (size_t slot = FirstSlot(key);; slot = (slot + 1) & m_Mask) {
    const Slot& at = m_Slots[slot];
    if (!at.isUsed) return nullptr;
    if (at.key == key) return &at.entry;
  }
}

void GlyphAtlas::Entries::Add(const Key& key, const Entry& entry) {
  // At most half full, so that walks stay short and always meet an empty slot.
  if ((m_Used + 1) * 2 > m_Slots.size()) Grow();
  size_t slot = FirstSlot(key);
  while (m_Slots[slot].isUsed && !(m_Slots[slot].key == key)) slot = (slot + 1) & m_Mask;
  // Overwriting a key that is already there does not count as another used slot.
  m_Used += !m_Slots[slot].isUsed;
  m_Slots[slot] = {key, entry, true};
}

// The size stays a power of two, as the mask and the shift need. 256 slots take 128 entries, and
// the 129th doubles them. Entries are added anew because their first slot depends on the size; the
// larger table has room for them, so this does not grow again.
void GlyphAtlas::Entries::Grow() {
  constexpr size_t c_FirstSlots = 256;
  std::vector<Slot> old =
      std::exchange(m_Slots, std::vector<Slot>(std::max(c_FirstSlots, m_Slots.size() * 2)));
  m_Shift = 64 - std::countr_zero(m_Slots.size());
  m_Mask = m_Slots.size() - 1;
  m_Used = 0;
  for (const Slot& slot : old) {
    if (slot.isUsed) Add(slot.key, slot.entry);
  }
}

void GlyphAtlas::Entries::Clear() {
  for (Slot& slot : m_Slots) slot.isUsed = false;
  m_Used = 0;
}

GlyphAtlas& GlyphAtlas::bitmaps() {
  static GlyphAtlas atlas(c_SmallSide, 1);
  return atlas;
}

GlyphAtlas& GlyphAtlas::distanceFields() {
  static GlyphAtlas atlas(c_UsualSide, c_FieldUnit);
  return atlas;
}

Texture2D& GlyphAtlas::texture() {
  // A new texture holds none of the earlier pictures, so what was known of their places is
  // dropped.
  if (!m_Texture) {
    m_Texture = MakeAsset<Texture2D>(m_FirstSide, m_FirstSide, TextureFormat::Alpha8);
    m_Texture->set_name("Glyphs");
    m_Entries.Clear();
    m_Shelves.clear();
  }
  return *m_Texture;
}

GlyphAtlas::Entry GlyphAtlas::FindOrAdd(const Key& key, const auto& render) {
  if (const Entry* known = m_Entries.Find(key)) return *known;
  return Insert(key, render());
}

GlyphAtlas::Entry GlyphAtlas::Insert(const Key& key, const GlyphBitmap& bitmap) {
  // Placed before the key is recorded, because placing may start afresh and clear the table. An
  // empty entry is recorded too, so a glyph without a picture, such as a space, is not rendered
  // again.
  const Entry entry = Add(bitmap);
  m_Entries.Add(key, entry);
  return entry;
}

GlyphAtlas::Entry GlyphAtlas::Bitmap(Font& font, uint32_t glyph, float pixelSize, float shift, bool bold) {
  const auto size = Truncate<uint32_t>(pixelSize * c_SizeSteps + 0.5f);
  // Bit 0 holds bold, the next four the shift in sixteenths, which must be below 1, and the rest
  // the size in quarter pixels. Size 14.3 becomes 57, drawn at 14.25; with a shift of 0.5 and
  // bold, the variant is 57 * 32 + 8 * 2 + 1 = 1841.
  const Key key{font.instanceId(), glyph, size << 5 | Truncate<uint32_t>(shift * c_ShiftSteps) << 1 | bold};
  if (const Entry* known = m_Entries.Find(key)) return *known;
  return RenderBitmap(key, font, pixelSize, shift);
}

// Apart from Bitmap, so that a look-up that finds its picture, as nearly all do, saves no registers.
[[gnu::noinline]] GlyphAtlas::Entry GlyphAtlas::RenderBitmap(const Key& key, Font& font, float pixelSize,
                                                             float shift) {
  // The key holds the size in steps and whether the glyph is bold, as Bitmap made it.
  const uint32_t size = key.variant >> 5;
  const bool bold = (key.variant & 1) != 0;
  return Insert(key, font.Render(key.glyph, static_cast<float>(size) / c_SizeSteps, shift,
                                 bold ? pixelSize * TextLayout::c_BoldWidth : 0));
}

// The key has no size: one field, rendered at c_FieldFontSize, serves a glyph at any size.
GlyphAtlas::Entry GlyphAtlas::DistanceField(Font& font, uint32_t glyph) {
  return FindOrAdd({font.instanceId(), glyph},
                   [&] { return font.RenderDistances(glyph, c_FieldFontSize, c_FieldSpread); });
}

Vector2 GlyphAtlas::SolidPoint() {
  const auto render = [] {
    return GlyphBitmap{c_SolidSide, c_SolidSide, 0, 0, Bytes(size_t{c_SolidSide} * c_SolidSide, UINT8_MAX)};
  };
  // The center lies in the middle of the 4 by 4 block, so filtering there reads full texels only.
  return FindOrAdd({}, render).uv.center();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  const int width = bitmap.width + 2 * m_Margin, height = bitmap.height + 2 * m_Margin;
  std::optional<PixelRect> cell = Allot(width, height);
  if (!cell) {
    // One retry on an emptied atlas; a glyph that does not fit even there gets an empty entry.
    StartAfresh();
    cell = Allot(width, height);
  }
  if (!cell) return {};
  texture().Update({cell->x + m_Margin, cell->y + m_Margin, bitmap.width, bitmap.height}, bitmap.pixels);

  // The quad takes in one clear texel all round, so that filtering fades the edge and does not cut it.
  const auto grown = [&](int x, int y) {
    return Rect(static_cast<float>(x - 1), static_cast<float>(y - 1), static_cast<float>(bitmap.width + 2),
                static_cast<float>(bitmap.height + 2));
  };
  const Rect texels = grown(cell->x + m_Margin, cell->y + m_Margin);
  // Read after allotting, since a fresh start may have changed the size.
  const float side = texture().size().x;
  return {grown(bitmap.left, bitmap.bottom), {texels.min() / side, texels.size() / side}};
}

std::optional<PixelRect> GlyphAtlas::Allot(int width, int height) {
  const int side = texture().width();
  // Heights are rounded up to steps of 4, so that glyphs of nearly the same height share a shelf:
  // 14 becomes 16.
  const int shelfHeight = (height + c_ShelfStep - 1) / c_ShelfStep * c_ShelfStep;
  auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& row) {
    return row.height == shelfHeight && row.usedWidth + width <= side;
  });
  if (shelf == m_Shelves.end()) {
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
    if (top + shelfHeight > side || width > side) return std::nullopt;
    shelf = m_Shelves.insert(m_Shelves.end(), {top, shelfHeight, 0});
  }
  // The glyph starts where the shelf ended, and the shelf's end moves on by its width.
  return PixelRect{std::exchange(shelf->usedWidth, shelf->usedWidth + width), shelf->y, width, height};
}

void GlyphAtlas::StartAfresh() {
  // A second fresh start within one frame means that this frame's glyphs alone overflow the atlas,
  // and only then may it pass 2048. Otherwise it doubles up to 2048 and from there is just
  // emptied.
  const bool isAgain = std::exchange(m_FrameOfFreshStart, Time::frameCount()) == Time::frameCount();
  int side = texture().width();
  if (side < (isAgain ? c_MaxSide : c_UsualSide)) side *= 2;
  texture().Reinitialize(side, side);
  m_Entries.Clear();
  m_Shelves.clear();
  // Texts drawn from this texture hold coordinates of the old layout. The qualified call runs
  // Graphic's own version and bypasses any override.
  for (const Handle<TextGraphic>& text : SceneObject::FindComponents<TextGraphic>()) {
    if (text && text->mainTexture() == m_Texture) text->Graphic::SetVerticesDirty();
  }
}

}  // namespace waystone
