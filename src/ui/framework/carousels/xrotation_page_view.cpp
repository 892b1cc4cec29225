/*
 * Computes a place, scale and draw order for each slot of the ring and tweens items into their
 * slots. CaculateData fills three lists in step, one entry per shown item, and hands over to
 * ArrangeComputed; drags and ScrollToIndex later reassign items to slots. The moves all go through
 * itemDoMove, which calls listeners that may rebuild those lists, so its callers loop over copies
 * or search anew.
 */
#include "ui/framework/carousels/xrotation_page_view.h"

#include <algorithm>
#include <array>

#include "core/logging/xlogger.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/tween/transform_tweens.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {
namespace {

constexpr int c_TurnSlots = 4;
constexpr int c_ThreeItems = 3;
/// The data index + 1 of the item in each slot, by selection 1 to 3.
constexpr std::array<std::array<int, c_ThreeItems>, c_ThreeItems> c_Arrangements{
    {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}};

bool IsRatio(float ratio) {
  if (ratio >= 0 && ratio <= 1) return true;
  Log::Info("系数错误");
  return false;
}

}  // namespace

// Goes out to a quarter of the length at ratio 0.25, back through 0 at 0.5, to minus a quarter at
// 0.75 and home again. With length 1200, four items stand at 0, 300, 0 and -300.
float XRotationPageView::GetX(float ratio, float length) {
  if (!IsRatio(ratio)) return 0;
  if (ratio <= 0.25f) return ratio * length;
  if (ratio < 0.75f) return (0.5f - ratio) * length;
  return (ratio - 1) * length;
}

// Shrinks evenly from d in front to half of d at the back. With max 1.2 and min 0.2, ratios 0,
// 0.25 and 0.5 give 1, 0.75 and 0.5.
float XRotationPageView::GetScaraTimes(float ratio, float max, float min) {
  if (!IsRatio(ratio)) return 0;
  const float d = max - min;
  if (ratio == 0 || ratio == 1) return d;
  return ratio <= 0.5f ? (1 - ratio) * d : ratio * d;
}

void XRotationPageView::set_itemSize(Vector2 size) {
  if (std::exchange(m_itemSize, size) == size || !m_XListView) return;
  for (const auto& [key, item] : m_XListView->listItems()) {
    if (item && item->transform()) item->transform()->set_sizeDelta(size);
  }
  CaculateData();
}

void XRotationPageView::set_scareMax(float value) {
  m_scareMax = value;
  CaculateData();
}

void XRotationPageView::set_scareMin(float value) {
  m_scareMin = value;
  CaculateData();
}

void XRotationPageView::set_offSetX(float value) {
  m_offSetX = value;
  CaculateData();
}

void XRotationPageView::OnStart() {
  m_itemPosList.clear();
  m_itemPageList.clear();
  m_itemIdList.clear();
  if (!m_XListView) m_XListView = GetComponent<XListView>();
  m_deltaX = 0;
}

void XRotationPageView::OnUpdate() {
  if (!m_XListView) return;
  const int shown = Count(m_XListView->listItems());
  if (shown == m_itemCount) return;
  m_itemCount = shown;
  CaculateData();
}

void XRotationPageView::CaculateData() {
  if (!m_XListView) return;
  const auto& shown = m_XListView->listItems();
  const int n = Count(shown);
  // A full turn is four item widths with their offsets, whatever the number of items, so no slot
  // lies further to the side than one width plus offset.
  const float length = (m_itemSize.x + m_offSetX) * c_TurnSlots;
  m_itemPosList.clear();
  m_itemPageList.clear();
  m_itemIdList.clear();
  float ratio = 0;
  for (const auto& [key, item] : shown) {
    m_itemPageList.push_back({item, item ? item->index() : 0});
    m_itemIdList.push_back({key});
    m_itemPosList.push_back({GetX(ratio, length), GetScaraTimes(ratio, m_scareMax, m_scareMin), key});
    ratio += 1.0f / static_cast<float>(n);
  }
  // The smallest slot is drawn first, the front last; equal ones keep their order.
  std::erase_if(m_itemIdList, [this](const ItemIdData& id) { return !HasSlot(id.Id); });
  // Four items with scales 1, 0.75, 0.5 and 0.75 sort as keys 2, 1, 3, 0, so the front item gets
  // order 3.
  std::ranges::stable_sort(m_itemIdList, {},
                           [this](const ItemIdData& id) { return m_itemPosList[id.Id].ScareTimes; });
  for (int j = 0; j < Count(m_itemIdList); ++j) m_itemPosList[m_itemIdList[j].Id].Order = j;
  ArrangeComputed();
}

void XRotationPageView::ArrangeComputed() {
  for (const ItemPageData& page : std::vector(m_itemPageList)) itemDoMove(page.item, page.index);
}

// Keys and slots are one only while the list shows the indexes from 0 on; an item without a slot is
// left where it is, and that is logged once.
bool XRotationPageView::HasSlot(int slot) const {
  if (slot >= 0 && slot < Count(m_itemPosList)) return true;
  if (!m_Warned) {
    const_cast<XRotationPageView*>(this)->m_Warned = true;
    XLogger::ERROR(Format("XRotationPageView: item {0} has no slot among {1}", slot, Count(m_itemPosList)));
  }
  return false;
}

// The listener may refresh the ring or empty the list: the slot is read again after it, by value.
void XRotationPageView::itemDoMove(XListView::Item item, int slot) {
  if (!item || !item->transform() || !HasSlot(slot)) return;
  if (!m_itemConstPosList.empty() && slot >= Count(m_itemConstPosList)) {
    XLogger::ERROR(Format("XRotationPageView: slot {0} has no fixed position", slot));
    return;
  }
  const Vector2 target =
      m_itemConstPosList.empty() ? Vector2(m_itemPosList[slot].X, 0) : m_itemConstPosList[slot];
  if (onTweenStartCallBack) onTweenStartCallBack(slot);
  if (!item->transform() || !HasSlot(slot)) return;
  const ItemPosData data = m_itemPosList[slot];
  RectTransform& rect = *item->transform();
  TransformTweens::AnchorPosition(rect, target, m_tweenDuration);
  TransformTweens::Scale(rect, {data.ScareTimes, data.ScareTimes, 0}, m_tweenDuration)
      ->OnComplete({this, [this, slot] {
                      if (onTweenEndCallBack) onTweenEndCallBack(slot);
                    }});
  StartRoutine(ApplyOrderLater(&rect, m_tweenWait, data.Order));
}

// The arguments are held by value because the routine outlives the call that started it, and the
// item may be gone after the wait.
Routine XRotationPageView::ApplyOrderLater(Handle<Transform> item, float wait, int order) {
  co_await Seconds(wait);
  if (item) item->SetSiblingIndex(order);
}

// Made for steps of 1 and -1: the item at one end wraps to the other and the rest shift. With
// three items, step 1 takes slots 0, 1, 2 to 1, 2, 0.
void XRotationPageView::RotateItem(int step) {
  const int n = Count(m_itemPageList);
  for (ItemPageData& page : m_itemPageList) {
    if (page.index == (step > 0 ? n - 1 : 0)) {
      page.index = step > 0 ? 0 : n - 1;
    } else {
      page.index += step;
    }
  }
  for (const ItemPageData& page : std::vector(m_itemPageList)) itemDoMove(page.item, page.index);
}

void XRotationPageView::OnEndDrag(PointerEventData& /*event*/) { EndDrag(std::exchange(m_deltaX, 0.0f)); }

// The draw orders read here are those from before the turn, which applies its own a moment later.
void XRotationPageView::EndDrag(float delta) {
  RotateItem(delta > 0 ? 1 : -1);
  for (const ItemPageData& page : m_itemPageList) {
    if (!page.item || !page.item->transform()) continue;
    const int order = page.item->transform()->GetSiblingIndex();
    // With three items, slot 1 has order 0 and slot 2 has order 1. A positive drag brings slot 2
    // to the front and any other drag slot 1, so the item matched here is the one about to be in
    // front.
    if ((delta > 0 && order == 1) || (delta <= 0 && order == 0)) m_selectItemIndex = page.item->index();
  }
  m_OnEndDragHandler.Invoke(m_selectItemIndex);
}

void XRotationPageView::ScrollToIndex(int index) {
  if (index == m_selectItemIndex) return;
  const int64_t diff = int64_t{m_selectItemIndex} - index;
  int direction = diff >= 1 ? 1 : -1;
  // On a ring of three, going from 0 to 2 gives a diff of -2 and direction -1, flipped to 1: item
  // 2 sits in slot 2, and one step forward puts it in slot 0.
  if (std::abs(diff) >= 2) direction = -direction;
  m_selectItemIndex = index;
  RotateItem(direction);
}

void XRotationPageView::OnDestroy() { DropEvents(m_OnEndDragHandler); }

void XRotationPageView2::ArrangeComputed() {
  // Back to none, so that a ScrollToIndex(1) made from the callback is not taken for no change.
  // Nothing is moved here; the items wait for such a call.
  m_selectItemIndex = 0;
  if (Count(m_itemIdList) >= c_ThreeItems && onInitCallBack) onInitCallBack();
}

void XRotationPageView2::EndDrag(float delta) {
  int next = delta > 0 ? m_selectItemIndex - 1 : m_selectItemIndex + 1;
  if (next >= c_ThreeItems + 1) next = 1;
  if (next <= 0) next = c_ThreeItems;
  // Listeners hear the new index before m_selectItemIndex takes it. If one of them scrolls there
  // itself, the call below finds nothing left to do.
  m_OnEndDragHandler.Invoke(next);
  ScrollToIndex(next);
}

void XRotationPageView2::ScrollToIndex(int index) {
  if (index == m_selectItemIndex || Count(m_itemIdList) < c_ThreeItems || m_itemConstPosList.empty() ||
      m_itemPageList.empty()) {
    return;
  }
  m_selectItemIndex = index;
  if (index < 1 || index > c_ThreeItems) return;
  const auto& arrangement = c_Arrangements[index - 1];
  for (int slot = 0; slot < std::min(Count(m_itemConstPosList), c_ThreeItems); ++slot) {
    // Searched anew for each slot, as a listener in itemDoMove may have rebuilt the list. For
    // index 2 the arrangement is 2, 3, 1, so slot 0 gets the item with data index 1.
    const auto found = std::ranges::find_if(m_itemPageList, [&](const ItemPageData& page) {
      return page.item && page.item->index() + 1 == arrangement[slot];
    });
    if (found != m_itemPageList.end()) itemDoMove(found->item, slot);
  }
}

void XRotationPageView2::OnDestroy() {
  XRotationPageView::OnDestroy();
  m_selectItemIndex = 0;
}

}  // namespace waystone
