/*
 * Keeps a roster of shown drawables for each stage and turns the draws they add into one ordered
 * list. ShowDrawable enters a drawable in a roster, CollectAll lets each one call Add, and Add
 * stores the draw beside a small rank. Sort moves the ranks alone, through which the list is then
 * read. Reset comes first, as Add measures depth by the view it sets, and Sort follows the last
 * Add.
 */
#include "engine/render/cameras/draw_list.h"

#include <bit>

#include "engine/base/log.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

/// Hiding leaves a gap, so that it costs the same however many are shown.
struct Roster {
  std::vector<Drawable*> drawables;
  int gaps = 0;
};

// Never destroyed: a drawable may be a static itself.
Roster& RosterOf(Drawable::Stage stage) {
  static auto* rosters = new std::array<Roster, 2>;
  return (*rosters)[static_cast<size_t>(stage)];
}

std::vector<std::string>& SortingLayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}

// Both keep the order of their values.
uint64_t Ordered16(int value) { return Saturate<int16_t>(value) - INT16_MIN; }
// Positive floats get the sign bit set and negative ones are inverted: -1 gives 0x407FFFFF, 0
// gives 0x80000000, 1 gives 0xBF800000.
uint32_t Ordered32(float value) {
  constexpr uint32_t c_Sign = 1U << 31;
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);  // the sum turns -0 into 0
  return bits & c_Sign ? ~bits : bits | c_Sign;
}

}  // namespace

int SortingLayers::Define(std::string_view name) {
  std::vector<std::string>& names = SortingLayerNames();
  const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // The index was taken before the name is appended, so it already fits: the first new name gets
  // 1.
  if (layer == Count(names)) names.emplace_back(name);
  return layer;
}

const std::string& SortingLayers::NameOf(int layer) { return At(SortingLayerNames(), layer); }

// A repeated call keeps its place; a change of stage moves it to the end of the other roster.
void Drawable::ShowDrawable(Stage stage) {
  if (m_Index >= 0 && m_Stage == stage) return;
  HideDrawable();
  Roster& roster = RosterOf(stage);
  // Must run before m_Index is taken from the count, which closing gaps shrinks. With ten slots it
  // runs from six gaps on.
  if (roster.gaps > Count(roster.drawables) / 2) CloseGaps(stage);
  m_Stage = stage;
  m_Index = Count(roster.drawables);
  roster.drawables.push_back(this);
  if (stage == Stage::Overlay) Graphics::JoinFrame();
}

void Drawable::HideDrawable() {
  if (m_Index < 0) return;
  Roster& roster = RosterOf(m_Stage);
  // The slot is emptied, not erased, so the indexes held by the others stay right.
  roster.drawables[std::exchange(m_Index, -1)] = nullptr;
  ++roster.gaps;
}

void Drawable::CloseGaps(Stage stage) {
  Roster& roster = RosterOf(stage);
  std::erase(roster.drawables, nullptr);
  roster.gaps = 0;
  // Erasing kept the order but moved the slots, so each drawable is told its new one.
  for (int index = 0; Drawable * drawable : roster.drawables) drawable->m_Index = index++;
}

bool Drawable::AnyShown(Stage stage) { return Count(RosterOf(stage).drawables) > RosterOf(stage).gaps; }

void Drawable::CollectAll(Stage stage, DrawList& list) {
  const std::vector<Drawable*>& drawables = RosterOf(stage).drawables;
  for (size_t index = 0; index < drawables.size(); ++index) {
    if (Drawable* drawable = drawables[index]) Guarded([&] { drawable->CollectDraws(list); });
  }
}

void DrawList::Reset(Camera* camera, const View& view, Purpose purpose) {
  m_Camera = camera;
  m_Purpose = purpose;
  m_View = view;
  m_Frustum = Frustum(view.projection * view.orientation, view.origin);
  m_Items.clear();
  m_Order.clear();
  m_Masks.clear();
  m_CasterBounds.reset();
}

void DrawList::EncloseCaster(const Bounds& worldBounds) {
  if (!m_CasterBounds) {
    m_CasterBounds = worldBounds;
    return;
  }
  m_CasterBounds->Encapsulate(worldBounds.min());
  m_CasterBounds->Encapsulate(worldBounds.max());
}

float DrawList::DepthOf(Vector3 position) const {
  if (!m_Camera) return 0;
  const Vector3 offset = position - m_View.origin;
  // View space looks along -z, hence the minus. Otherwise the squared distance will do, as it
  // sorts like the distance: 3 and 4 become 9 and 16.
  return m_View.isOrthographic ? -m_View.orientation.MultiplyVector(offset).z : offset.sqrMagnitude();
}

void DrawList::Add(const SortKey& key, const Draw& draw) {
  if (!draw.material || !draw.mesh || !draw.mesh->isDrawable()) return;
  if (draw.subMesh < 0 || draw.subMesh >= draw.mesh->subMeshCount()) return;
  if (isShadowCasters()) {
    // Leaves before the caster bounds can grow by a draw that casts nothing here.
    if (key.queue > RenderQueue::c_LastOpaque) return;
    if (!draw.skinning) EncloseCaster(draw.mesh->bounds().Transformed(draw.toWorld));
  }
  const uint32_t depth = Ordered32(DepthOf(key.position));
  const auto material = static_cast<uint64_t>(draw.material->instanceId());
  // Layer, order and queue take 16 bits each, the layer highest. Inverting the depth puts far
  // before near. The item's index is read before the item is pushed.
  m_Order.push_back(
      {Ordered16(key.sortingLayer) << 32 | Ordered16(key.sortingOrder) << 16 | Ordered16(key.queue),
       key.queue <= RenderQueue::c_LastOpaque ? material << 32 | depth : ~depth,
       static_cast<uint32_t>(m_Items.size())});
  m_Items.push_back({draw, key.sortingLayer, key.sortingOrder, key.queue});
}

void DrawList::Sort() {
  std::ranges::sort(m_Order, [](const Rank& a, const Rank& b) {
    if (a.major != b.major) return a.major < b.major;
    // The sort is not stable by itself; the item's index keeps ties in the order of adding.
    return a.minor != b.minor ? a.minor < b.minor : a.item < b.item;
  });
}

}  // namespace waystone
