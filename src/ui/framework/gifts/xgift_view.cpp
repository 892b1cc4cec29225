/*
 * Reveals a grid of items one at a time and binds or parks them as the grid scrolls. PlayGiftAnim
 * takes old items back and starts a routine that, for one index after another, grows the content,
 * works out a position, binds an item and waits. Scroll events walk the positions recorded so far,
 * parking items that left the view and binding them anew when they return. Both paths get their
 * items through CreateItemRenderer, which reuses parked ones first. Listeners may empty the view
 * in the middle, so state is checked again after they run.
 */
#include "ui/framework/gifts/xgift_view.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/objects/destruction.h"
#include "ui/framework/lists/scroll_listening.h"

namespace waystone {
namespace {

constexpr Vector2 c_TopLeft{0, 1};
/// One kind of item only.
constexpr int c_Parked = 0;

}  // namespace

void XGiftView::set_dataCount(int count) {
  if (std::exchange(m_DataCount, std::max(count, 0)) == m_DataCount) return;
  CountLines();
  // No stop is needed as in set_totalRow: the reveal loop reads the count itself and ends.
  if (m_DataCount == 0 || m_TotalRow == 0) Recycles();
}

void XGiftView::set_totalRow(int count) {
  if (std::exchange(m_TotalRow, std::max(count, 0)) == m_TotalRow) return;
  CountLines();
  if (m_DataCount != 0 && m_TotalRow != 0) return;
  // A reveal cannot place items on lines of no length.
  routine.Stop();
  Recycles();
}

void XGiftView::CountLines() {
  // 12 items at 5 to a line give 2 full lines and one more, so 3; 10 items give 2. A row length of
  // 0 must not reach the division.
  m_TotalLine = m_TotalRow > 0 ? m_DataCount / m_TotalRow + (m_DataCount % m_TotalRow != 0 ? 1 : 0) : 0;
}

Vector2 XGiftView::itemSize() {
  // Zero means not set. Once read, the size stays even when the template is replaced, until a
  // script sets another.
  if (m_itemSize == Vector2::zero && m_Template && m_Template.object->transform().asRect()) {
    m_itemSize = m_Template.object->transform().asRect()->sizeDelta();
  }
  return m_itemSize;
}

RectTransform* XGiftView::content() const { return m_ScrollView ? m_ScrollView->content.Get() : nullptr; }

void XGiftView::OnStart() {
  if (!m_ScrollView) m_ScrollView = GetComponent<XScrollRect>();
  if (m_Template) m_Template.object->SetActive(false);
  CountLines();
  if (!templateAsset().empty()) LoadTemplateAsset();
  if (std::exchange(b_IsStartPlayGiftAnim, false)) PlayGiftAnim();
}

void XGiftView::LoadTemplateAsset() {
  if (templateAsset().empty()) return;
  // A reveal under way would otherwise go on making items while the template is being replaced.
  StopAllRoutines();
  m_Template.Load({this, [this] {
                     if (m_Template) m_Template.object->SetActive(false);
                     PlayGiftAnim();
                   }});
}

void XGiftView::PlayGiftAnim() {
  if (m_TotalRow == 0 || m_DataCount == 0 || m_TotalLine == 0 || !m_Template) return;
  if (!m_ScrollView || !content()) {
    b_IsStartPlayGiftAnim = true;
    return;
  }
  IsAnimationEnd = false;
  Recycles();
  Initialize();
  routine.Stop();
  routine = StartRoutine(DelayCallRoutine());
}

void XGiftView::Initialize() {
  // By default 9 items wait 0.12 s each, about 1.1 s in all, while 10 items wait 0.08 s each, 0.8
  // s in all. The choice holds for the whole reveal, even if the count changes.
  delayTime = m_DataCount < m_FastCount ? m_DelayTime : m_FastDelayTime;
  m_ScrollView->ScrollToTop(0, nullptr);
  ListenToScroll(m_ScrollView.Get(), *this, {this, &XGiftView::OnScrollValueChanged});
  curScrollPos = content()->anchoredPosition();
}

// The count is read again after each wait: scripts may change it meanwhile.
Routine XGiftView::DelayCallRoutine() {
  for (int i = 0; i < m_DataCount; ++i) {
    PlayGiftAnimRecursion(i);
    co_await Seconds(delayTime);
  }
  IsAnimationEnd = true;
}

void XGiftView::PlayGiftAnimRecursion(int i) {
  if (m_TotalRow <= 0 || !content()) return;
  const int line = i / m_TotalRow + 1;
  const Vector2 size = itemSize();
  content()->set_sizeDelta({m_Size.x * static_cast<float>(m_TotalRow - 1) + size.x,
                            m_Size.y * static_cast<float>(line - 1) + size.y});
  m_ScrollView->ScrollToBottom(c_FollowTime, nullptr);
  const Vector2 position = RevealPosition(i);
  const Item item = CreateItemRenderer(i, position);
  if (!item || !item->sceneObject()) return;
  item->sceneObject()->transform().set_localScale(Vector3::one);
  // Scrolling deals only with recorded positions, so it cannot bring up an item that is not yet
  // revealed.
  m_ListItemPositions.try_emplace(i, position);
  // CreateItemRenderer has already fired this event, so listeners hear of a revealed item twice
  // and must bear the repeat.
  onUpdateRendererLua.Invoke(item->instanceID());
}

// The last line, when it is not full, is centred on the middle of a full one. The remainder term of
// the other lines is kept as the layout has always had it.
Vector2 XGiftView::RevealPosition(int i) const {
  const int rows = m_TotalRow;
  const float w = m_Size.x, h = m_Size.y;
  const int line = i / rows + 1;
  const int column = (i + 1) % rows == 0 ? rows : (i + 1) % rows;
  const int n = m_DataCount % rows;
  const auto f = [](int value) { return static_cast<float>(value); };
  // 12 items at 5 to a line and a step of 128 leave n = 2: columns 1 and 2 land at 320 - 128 = 192
  // and at 320, so the pair spans 192 to 448 around the middle, 320. An odd n shifts the line left
  // by a further half step.
  const float x = n > 0 && line == m_TotalLine
                      ? w * f(rows) / 2 - w * f(n / 2 - column + 1) - (w / 2) * f(n % 2)
                      : w * f(column - 1) + std::fmod(w / 2 * f(rows), 2.0f);
  return {x, h * f(1 - line)};
}

XGiftView::Item XGiftView::CreateItemRenderer(int index, Vector2 position) {
  const Item item = TakeOrMake(index);
  if (!item) return nullptr;
  SceneObject& object = *item->sceneObject();
  object.set_name(Format("ItemRenderer{0}", index));
  if (!object.activeSelf()) object.SetActive(true);
  object.transform().set_localPosition({position.x, position.y, 0});
  if (item->transform()) m_RenderHigt = item->transform()->sizeDelta().y;
  FireGuarded(onUpdateRenderer, item);
  FireGuarded(onUpdateRendererLua, item->instanceID());
  if (!item->sceneObject()) return item;
  const bool entered = m_ListItems.try_emplace(index, item).second;
  // A listener may have emptied the view meanwhile: the item is taken back like the others were.
  if (entered && (m_TotalRow == 0 || m_DataCount == 0)) {
    Recycle(index);
    return nullptr;
  }
  return item;
}

XGiftView::Item XGiftView::TakeOrMake(int index) {
  if (Item parked = m_RecyclePool.Take(c_Parked)) {
    parked->SetData(index, parked->sceneObject());
    return parked;
  }
  if (!m_Template || !content()) return nullptr;
  SceneObject& made = m_Template.Instantiate(*content());
  if (RectTransform* rect = made.transform().asRect()) {
    rect->set_pivot(c_TopLeft);
    rect->set_anchorMin(c_TopLeft);
    rect->set_anchorMax(c_TopLeft);
  }
  const Item item = std::make_shared<GiftItemRenderer>();
  item->SetData(index, &made);
  FireGuarded(onCreateRenderer, item);
  return item->sceneObject() ? item : nullptr;
}

void XGiftView::OnScrollValueChanged(Vector2 /*value*/) { UpdateHorizontalAndVertical(); }

void XGiftView::UpdateHorizontalAndVertical() {
  if (m_DataCount <= 0 || m_ListItemPositions.empty() || !content()) return;
  const Vector2 at = content()->anchoredPosition();
  const float dy = at.y - curScrollPos.y;
  curScrollPos = at;
  // Works on a list of keys because recycling and binding run listeners that may clear the maps;
  // each key is then looked up afresh.
  TakeKeys(m_ListItemPositions, m_Keys);
  // When scrolling up, the highest indices leave first, so their items are parked before the lower
  // ones need them.
  if (dy < 0) std::ranges::reverse(m_Keys);
  for (const int index : m_Keys) {
    const auto position = m_ListItemPositions.find(index);
    if (position == m_ListItemPositions.end()) continue;
    const bool shown = m_ListItems.contains(index);
    if (!IsVistable(position->second)) {
      if (shown) Recycle(index);
    } else if (!shown) {
      CreateItemRenderer(index, position->second);
    }
  }
}

// In view unless it lies a row above the top, or a view's height away.
bool XGiftView::IsVistable(Vector2 position) const {
  // With a row height of 86 and a view 300 high, an item at -200 shows at scroll 250 (t = 50) and
  // is gone at 290 (t = 90); one at -300 is still hidden at scroll 0.
  const float t = content()->anchoredPosition().y + position.y;
  return !(t >= m_RenderHigt - 1 || std::abs(t) >= m_ScrollView->viewRect().rect().height);
}

void XGiftView::Recycle(int index) {
  const auto found = m_ListItems.find(index);
  if (found == m_ListItems.end()) return;
  // A copy, because erasing the entry could free the record that the lines below still use.
  const Item item = found->second;
  m_ListItems.erase(found);
  m_RecyclePool.Push(c_Parked, item);
  onRecycleRenderer.Invoke(item);
  onRecycleRendererLua.Invoke(item->instanceID());
  if (!item->sceneObject()) return;
  if (m_RecycleDeActive) {
    item->sceneObject()->SetActive(false);
  } else {
    item->sceneObject()->transform().set_localPosition(c_RecyclePos);
  }
}

void XGiftView::Recycles() {
  for (int index = Count(m_ListItems) - 1; index >= 0; --index) Recycle(index);
  m_ListItemPositions.clear();
  // Items still held after the loop are destroyed, not parked, and fire no recycle event.
  for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

void XGiftView::ClearAll() {
  m_RecyclePool.ForEach([](int, const Item& item) { item->Destroy(); });
  m_RecyclePool.Clear();
  m_ListItemPositions.clear();
  for (const auto& [index, item] : std::exchange(m_ListItems, {})) item->Destroy();
}

// The view's own end is not run: no onDestroy fires, but the script's table is let go.
void XGiftView::OnDestroy() {
  // The scroll rectangle may belong to another object and outlive this view.
  StopListeningToScroll(m_ScrollView.Get(), *this);
  m_Template.Release();
  m_Template.object = nullptr;
  ClearAll();
  DropEvents(onUpdateRenderer, onRecycleRenderer, onCreateRenderer, onUpdateRendererLua,
             onRecycleRendererLua);
  ReleaseScriptReferences();
}

}  // namespace waystone
