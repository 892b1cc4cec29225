/*
 * Builds a canvas grid of 500 cells and measures its draw calls, what a frame without change
 * costs, and the rebuilding of a few graphics against that of all. The inventory keeps plain
 * pointers to the graphics in the order they were added, and changing it walks those lists by a
 * step. The rebuild calls the canvas updates directly, so the rest of a frame is not in its time.
 */
#include "engine/canvas/canvas.h"

#include "bench/bench.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text.h"
#include "engine/render/graphics.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

constexpr int c_Cells = 500;
constexpr int c_Columns = 20;
constexpr Vector2 c_CellSize(48, 21);
// Must be at least 2, because Change divides by one less than this.
constexpr int c_AtlasSprites = 8;

/// An inventory of 1,000 images and 300 texts: each cell has a frame and an icon, and most a label over them.
class Inventory {
 public:
  Inventory() {
    const Ref<Texture2D> atlas = MakeAsset<Texture2D>(Image(16 * c_AtlasSprites, 16, Color::gray));
    for (int i = 0; i < c_AtlasSprites; ++i) {
      m_Sprites.push_back(MakeAsset<Sprite>(*atlas, Rect(static_cast<float>(16 * i), 0, 16, 16),
                                            Vector2::one / 2, Sprite::c_DefaultPixelsPerUnit,
                                            Vector4::one * 4));
    }
    Transform& root = SceneObject::Create("Canvas").AddComponent<Canvas>().transform();
    for (int cell = 0; cell < c_Cells; ++cell) AddCell(root, cell);
  }

  /// Gives every so many of the images another sprite, and of the texts another text.
  void Change(size_t step) {
    // The round makes each text differ from the one before: round 5 shows 185 and round 6 shows
    // 22, as 222 wraps at 200. The step must not be zero, or the loops would not end.
    const int round = ++m_Rounds;
    for (size_t i = 0; i < m_Images.size(); i += step) {
      // Swaps between sprite 0 and another, so the image never gets the sprite it already shows.
      // Image 100 goes from sprite 0 to sprite 3, as 100 % 7 is 2, and back in the next round.
      m_Images[i]->set_sprite(
          m_Sprites[m_Images[i]->sprite() == m_Sprites[0] ? 1 + i % (c_AtlasSprites - 1) : 0]);
    }
    for (size_t i = 0; i < m_Texts.size(); i += step)
      m_Texts[i]->set_text(Format("金币 x{0}", round * 37 % 200));
  }

 private:
  template <class T>
  static T& Add(Transform& parent, Vector2 position, Vector2 size) {
    T& graphic = SceneObject::Create("Graphic", parent).AddComponent<T>();
    RectTransform& rect = graphic.rectTransform();
    // With both anchors in the parent's lower left corner, the offsets are plain distances from it
    // and the size does not follow the parent's.
    rect.set_anchorMin(Vector2::zero);
    rect.set_anchorMax(Vector2::zero);
    rect.SetOffsets(position, position + size);
    return graphic;
  }

  void AddCell(Transform& root, int cell) {
    // Cell 47 is in row 2 and column 7, so its frame starts at (336, 42).
    const auto [row, column] = std::div(cell, c_Columns);
    auto& frame = Add<ImageGraphic>(
        root, Scale(c_CellSize, {static_cast<float>(column), static_cast<float>(row)}), c_CellSize);
    frame.set_imageType(ImageType::Sliced);
    // Frames get even places in the list and icons odd ones, so a step of 100 changes ten frames
    // and no icon.
    m_Images.insert(m_Images.end(), {&frame, &Add<ImageGraphic>(frame.transform(), {2, 2}, {16, 16})});
    // Three cells of every five get a label, which makes 300, half of them Text and half RichText.
    if (cell % 5 >= 3) return;
    TextGraphic* label = nullptr;
    if (cell % 2 == 0) {
      label = &Add<Text>(frame.transform(), {}, c_CellSize);
    } else {
      label = &Add<RichText>(frame.transform(), {}, c_CellSize);
    }
    label->set_fontSize(9);
    label->set_alignment(TextAnchor::MiddleCenter);
    m_Texts.push_back(label);
  }

  std::vector<Ref<Sprite>> m_Sprites;
  std::vector<ImageGraphic*> m_Images;
  std::vector<TextGraphic*> m_Texts;
  int m_Rounds = 0;
};

}  // namespace

BENCHMARK(canvas) {
  Inventory inventory;
  // Gives the images their first sprites and the labels their first text, before any frame is
  // measured.
  inventory.Change(1);
  test::RunFrames(3);
  bench::ReportLimit("canvas: 1,000 images and 300 texts", Graphics::drawCalls(), "draw calls", 10);

  const int64_t meshes = CanvasUpdates::meshesBuilt();
  bench::ExpectNoAllocation("canvas: a frame without change", [] { test::RunFrames(5); });
  bench::ReportLimit("canvas: a frame without change",
                     static_cast<double>(CanvasUpdates::meshesBuilt() - meshes), "meshes built", 0);

  const auto rebuild = [&](size_t step) {
    inventory.Change(step);
    CanvasUpdates::Run();
  };
  bench::Compare("canvas: rebuilding 1% against all", 1, [&] { rebuild(100); }, [&] { rebuild(1); }, 0.1);
}

}  // namespace waystone
