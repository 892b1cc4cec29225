/*
 * Checks that the cost of a frame follows the graphics that change and not those that stand still,
 * and that raycasts and killing tweens allocate nothing. Two screens of the same kind of cells
 * live side by side; a timed frame changes one of them, runs the frame and raycasts over both. The
 * last benchmark is separate: it kills running tweens by their target, a batch in each frame.
 */
#include <vector>

#include "bench/bench.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/tween/transform_tweens.h"
#include "tests/support/harness.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {
namespace {

constexpr int c_Columns = 20;
constexpr Vector2 c_CellSize(48, 21);
constexpr int c_AtlasSprites = 8;
/// A tenth of the large screen: the graphics that change in each of its frames.
constexpr size_t c_ChangeStep = 10;

/// A screen of cells, each with a frame and an icon, and most with a rich-text label: 500 cells give
/// 1,000 images and 300 texts.
class Screen {
 public:
  Screen(int cells, const std::vector<Ref<Sprite>>& sprites, Vector2 origin) : m_Sprites(sprites) {
    Transform& root = SceneObject::Create("Canvas").AddComponent<Canvas>().transform();
    m_Raycaster = &root.sceneObject().AddComponent<GraphicRaycaster>();
    for (int cell = 0; cell < cells; ++cell) AddCell(root, cell, origin);
  }

  /// Every `step`-th image takes another sprite, and every `step`-th text another text.
  void Change(size_t step) {
    // Multiplied by 37 and taken modulo 200, the round gives 37, 74 and so on; the sixth gives 22.
    // As 37 and 200 share no factor, a label's number returns only after 200 rounds, so each call
    // brings a new text.
    const int round = ++m_Rounds;
    for (size_t i = 0; i < m_Images.size(); i += step) {
      XImage& image = *m_Images[i];
      // Goes back and forth between sprite 0 and one of the other seven, so the sprite differs
      // after each call. Image 20 takes sprite 1 + 20 % 7 = 7, and sprite 0 the next time.
      image.SetSprite(m_Sprites[image.sprite() == m_Sprites[0] ? 1 + i % (c_AtlasSprites - 1) : 0]);
    }
    for (size_t i = 0; i < m_Texts.size(); i += step)
      m_Texts[i]->set_text(Format("金币 x{0}", round * 37 % 200));
  }

  GraphicRaycaster& raycaster() const { return *m_Raycaster; }

 private:
  template <class T>
  static T& Add(Transform& parent, Vector2 position, Vector2 size) {
    T& graphic = SceneObject::Create("Graphic", parent).AddComponent<T>();
    RectTransform& rect = graphic.rectTransform();
    // With both anchors at the same corner the rectangle does not stretch with its parent, and the
    // offsets are simply its position and its far corner.
    rect.set_anchorMin(Vector2::zero);
    rect.set_anchorMax(Vector2::zero);
    rect.SetOffsets(position, position + size);
    return graphic;
  }

  void AddCell(Transform& root, int cell, Vector2 origin) {
    // Cell 47 is in row 2 and column 7, which puts it 336 across and 42 up from the origin.
    const auto [row, column] = std::div(cell, c_Columns);
    const Vector2 place = origin + Scale(c_CellSize, {static_cast<float>(column), static_cast<float>(row)});
    auto& frame = Add<XImage>(root, place, c_CellSize);
    frame.autoSetNativeSize = false;
    frame.set_imageType(ImageType::Sliced);
    auto& icon = Add<XImage>(frame.transform(), {2, 2}, {16, 16});
    icon.autoSetNativeSize = false;
    for (XImage* image : {&frame, &icon}) {
      image->SetSprite(m_Sprites[0]);
      m_Images.push_back(image);
    }
    // Three cells of each five go on to get a label, so 500 cells have 300.
    if (cell % 5 >= 3) return;
    auto& label = Add<XRichText>(frame.transform(), {}, c_CellSize);
    label.set_fontSize(9);
    label.set_alignment(TextAnchor::MiddleCenter);
    m_Texts.push_back(&label);
  }

  // A reference to the caller's vector, which must therefore outlive the screen.
  const std::vector<Ref<Sprite>>& m_Sprites;
  GraphicRaycaster* m_Raycaster = nullptr;
  std::vector<XImage*> m_Images;
  std::vector<XRichText*> m_Texts;
  int m_Rounds = 0;
};

std::vector<Ref<Sprite>> AtlasSprites() {
  // All sprites are cut from one texture, so changing a sprite does not change the texture in use.
  const Ref<Texture2D> atlas = MakeAsset<Texture2D>(Image(16 * c_AtlasSprites, 16, Color::gray));
  std::vector<Ref<Sprite>> sprites;
  for (int i = 0; i < c_AtlasSprites; ++i) {
    sprites.push_back(MakeAsset<Sprite>(*atlas, Rect(static_cast<float>(16 * i), 0, 16, 16), Vector2::one / 2,
                                        Sprite::c_DefaultPixelsPerUnit, Vector4::one * 4));
  }
  return sprites;
}

/// A pointer's raycast, which tests every graphic of every canvas.
class Raycasts {
 public:
  void Run() {
    // Clearing keeps the capacity, so later runs can reuse the memory of the first.
    m_Hits.clear();
    for (GraphicRaycaster* raycaster : m_Raycasters) raycaster->Raycast({250, 110}, m_Hits);
    bench::Keep(m_Hits.size());
  }
  void Add(GraphicRaycaster& raycaster) { m_Raycasters.push_back(&raycaster); }

 private:
  std::vector<GraphicRaycaster*> m_Raycasters;
  std::vector<RaycastResult> m_Hits;
};

void CompareChangingFrame() {
  const std::vector<Ref<Sprite>> sprites = AtlasSprites();
  Screen large(500, sprites, {0, 0});
  // As many graphics as a tenth of the large screen, apart from it.
  Screen small(50, sprites, {0, 660});
  Raycasts raycasts;
  raycasts.Add(large.raycaster());
  raycasts.Add(small.raycaster());
  test::RunFrames(3);

  // Both sides change 130 graphics: every tenth of 1,000 images and 300 texts, or all 100 images
  // and 30 texts of the small screen. Both screens exist and are raycast in either case, so what
  // differs is how many unchanged graphics stand beside the changing ones.
  const auto frame = [&](Screen& changing, size_t step) {
    changing.Change(step);
    test::RunFrames(1);
    raycasts.Run();
  };
  bench::Compare(
      "widgets: a frame with a tenth of 1,300 changing, ours against our own screen of a tenth the size", 1,
      [&] { frame(large, c_ChangeStep); }, [&] { frame(small, 1); }, 1.3);
  bench::ExpectNoAllocation("widgets: a raycast of all", [&] { raycasts.Run(); });
}

void KillingTweens() {
  constexpr int c_Live = 5000, c_KilledAFrame = 200;
  std::vector<Transform*> targets;
  for (int i = 0; i < c_Live; ++i) {
    Transform& target = SceneObject::Create("Tweened").transform();
    TransformTweens::LocalMove(target, Vector3(1, 2, 3), 100)->SetLoops(-1, LoopType::Yoyo);
    targets.push_back(&target);
  }
  test::RunFrames(2);
  size_t next = 0;
  bench::ExpectNoAllocation("widgets: 5,000 live tweens, 200 killed by target a frame", [&] {
    // `next` lives outside the lambda, so each call goes on where the last one stopped and no
    // target is killed twice. After 25 calls all 5,000 are used up, and further calls just run a
    // frame.
    for (int i = 0; i < c_KilledAFrame && next < targets.size(); ++i) Tweens::Kill(*targets[next++]);
    test::RunFrames(1);
  });
}

}  // namespace

BENCHMARK(widgets) {
  CompareChangingFrame();
  KillingTweens();
}

}  // namespace waystone
