/*
 * Shows two kinds of pools, each on a page with a main list of pools and a second list for the
 * selected pool's content. Refresh takes a snapshot of the pools as rows, sorts it and rebinds the
 * main list; binding a row gives its toggle a listener that fills the second list. Refresh leaves
 * the second list alone, so it keeps its content until another selection. Host rows hold plain
 * pointers, checked against the registry before use, while GOP rows hold handles that are tested
 * for null.
 */
#include "devtools/profiler/xprofiler_pool_pages.h"

#include <algorithm>

#include "assets/templates/gop_manager.h"
#include "engine/base/format.h"
#include "engine/objects/frame.h"

namespace waystone {

namespace {

constexpr std::string_view c_MainListPath = "Horizontal Layout/ListView";
constexpr std::string_view c_SecondListPath = "Horizontal Layout/ListView_2";
// The positions are the sort indices of OnSortAllPool: 0 the pool's type, 1 the object's type, 2
// the free count.
constexpr std::array<std::string_view, 3> c_HostHeads{"Button_name", "Button_type", "Button_num"};
constexpr std::array<std::string_view, 2> c_GopHeads{"Button_name", "Button_num"};

// For "waystone::X" this gives "waystone::ObjectPool<waystone::X>", which ShortTypeName cuts to
// "ObjectPool<X>" for the sort key.
std::string PoolTypeName(std::string_view objectType) {
  return Format("waystone::ObjectPool<{0}>", objectType);
}

}  // namespace

void XProfilerObjectPoolHostPage::OnStart() {
  m_AllObjectPoolList = FindList(c_MainListPath, {this, &XProfilerObjectPoolHostPage::OnAllPoolRenderer});
  m_PoolObjectList = FindList(c_SecondListPath, {this, &XProfilerObjectPoolHostPage::OnAllObjectRenderer});
  InitHeadButtons();
  Refresh();
}

void XProfilerObjectPoolHostPage::InitHeadButtons() {
  InitHeads(c_MainListPath, c_HostHeads, [this](int i) {
    m_AllObjectPoolSortIdx = i;
    Refresh();
  });
}

// Only compares addresses and never reads through the pointer, so it may be asked about a pool
// that is already gone.
bool XProfilerObjectPoolHostPage::IsRegistered(const PoolInterface* pool) {
  return std::ranges::count(ObjectPoolStatic::s_AllObjectPool(), pool) > 0;
}

void XProfilerObjectPoolHostPage::Refresh() {
  m_AllPoolDataList.clear();
  for (const PoolInterface* pool : ObjectPoolStatic::s_AllObjectPool()) {
    const std::string typeName = PoolTypeName(pool->objectType());
    // Names and counts are copied so that the row can still be drawn after its pool has gone. The
    // keys are made here once, because the sort compares each row several times; they use the
    // short names, so namespaces do not affect the order.
    m_AllPoolDataList.push_back(
        {pool, typeName, std::string(pool->objectType()), DescendingText::Key(ShortTypeName(typeName)),
         DescendingText::Key(ShortTypeName(pool->objectType())), pool->countActive(), pool->countInactive()});
  }
  std::ranges::sort(m_AllPoolDataList,
                    [this](const PoolRow& x, const PoolRow& y) { return OnSortAllPool(x, y); });
  Rebind(m_AllObjectPoolList, m_AllPoolDataList.size());
}

bool XProfilerObjectPoolHostPage::OnSortAllPool(const PoolRow& x, const PoolRow& y) const {
  switch (m_AllObjectPoolSortIdx) {
    case 1:
      return DescendingText()(x.objectKey, y.objectKey);
    // Sorts by the second number of the column: "3/10" comes before "8/2".
    case 2:
      return x.countInactive > y.countInactive;
    default:
      return DescendingText()(x.typeKey, y.typeKey);
  }
}

void XProfilerObjectPoolHostPage::OnAllPoolRenderer(XListView::Item item) {
  const PoolRow* row = RowAt(m_AllPoolDataList, item);
  if (!row) return;
  // Rows can be bound some time after the snapshot. A registered pool gives its present counts;
  // for any other the pointer is left alone and the copied counts are shown.
  const bool live = IsRegistered(row->pool);
  SetRowText(item, "Text_name", row->typeName);
  SetRowText(item, "Text_type", row->objectType);
  SetRowText(item, "Text_num",
             live ? Format("{0}/{1}", row->pool->countActive(), row->pool->countInactive())
                  : Format("{0}/{1}", row->countActive, row->countInactive));
  // The listener needs its own copy: the next Refresh clears the rows, and the pointer into them
  // would dangle.
  const PoolRow selected = *row;
  OnRowToggle(item, {this, [this, selected](bool isOn) {
                       if (isOn) RefreshPoolObjectList(selected);
                     }});
}

void XProfilerObjectPoolHostPage::RefreshPoolObjectList(const PoolRow& pool) {
  m_ObjectListDatas.clear();
  // Checked again, as the pool may have gone between binding and selection; the second list is
  // then empty. Otherwise the type name is repeated once per object, so a collection of 4 gives
  // four equal rows.
  if (IsRegistered(pool.pool)) m_ObjectListDatas.assign(pool.pool->collection().size(), pool.objectType);
  Rebind(m_PoolObjectList, m_ObjectListDatas.size());
}

void XProfilerObjectPoolHostPage::OnAllObjectRenderer(XListView::Item item) {
  if (const std::string* type = RowAt(m_ObjectListDatas, item)) SetRowText(item, "Text_name", *type);
}

void XProfilerObjectPoolGOPPage::OnStart() {
  m_AllObjectPoolList = FindList(c_MainListPath, {this, &XProfilerObjectPoolGOPPage::OnAllPoolRenderer});
  m_PoolObjectTypeList = FindList(c_SecondListPath, {this, &XProfilerObjectPoolGOPPage::OnAllObjectRenderer});
  // The lists must be found first, since choosing a head runs Refresh, which rebinds the main
  // list.
  InitHeadButtons();
  Refresh();
}

void XProfilerObjectPoolGOPPage::InitHeadButtons() {
  InitHeads(c_MainListPath, c_GopHeads, [this](int i) {
    m_AllObjectPoolSortIdx = i;
    Refresh();
  });
}

void XProfilerObjectPoolGOPPage::Refresh() {
  // Leaves before the clear, so outside play the rows of the last refresh remain.
  if (!Frame::isPlaying()) return;
  m_AllPoolDataList.clear();
  // Without a manager the rows stay empty, and the rebind below empties the list too.
  if (const Handle<GopManager> manager = GopManager::Instance()) {
    for (const auto& [name, pool] : manager->allPool()) {
      // A null pool still gets a row, with a count of 0.
      m_AllPoolDataList.push_back({name, pool, DescendingText::Key(name), pool ? pool->typeCount() : 0});
    }
  }
  std::ranges::sort(m_AllPoolDataList,
                    [this](const PoolRow& x, const PoolRow& y) { return OnSortAllPool(x, y); });
  Rebind(m_AllObjectPoolList, m_AllPoolDataList.size());
}

bool XProfilerObjectPoolGOPPage::OnSortAllPool(const PoolRow& x, const PoolRow& y) const {
  // Any index but 1 sorts by name.
  if (m_AllObjectPoolSortIdx == 1) return x.typeCount > y.typeCount;
  return DescendingText()(x.nameKey, y.nameKey);
}

void XProfilerObjectPoolGOPPage::OnAllPoolRenderer(XListView::Item item) {
  const PoolRow* row = RowAt(m_AllPoolDataList, item);
  if (!row) return;
  SetRowText(item, "Text_name", row->name);
  // The present count while the handle is valid, else the one from the last refresh.
  SetRowText(item, "Text_num", std::to_string(row->pool ? row->pool->typeCount() : row->typeCount));
  // Name and handle are copied for the listener, because the row itself is destroyed by the next
  // Refresh.
  const std::string name = row->name;
  const Handle<SceneObjectPool> pool = row->pool;
  OnRowToggle(item, {this, [this, name, pool](bool isOn) {
                       if (isOn) RefreshPoolTypeList(name, pool);
                     }});
}

void XProfilerObjectPoolGOPPage::RefreshPoolTypeList(const std::string& /*name*/,
                                                     const Handle<SceneObjectPool>& pool) {
  // Cleared before the test, so selecting a row whose pool is null empties the second list.
  m_ObjectTypeListDatas.clear();
  if (pool) {
    // Each template gives one row with the length of its queue: 3 waiting instances show as 3. The
    // rows are not sorted and keep the map's order.
    for (const auto& [templateName, queue] : pool->poolMap())
      m_ObjectTypeListDatas.emplace_back(templateName, static_cast<int>(queue.size()));
  }
  Rebind(m_PoolObjectTypeList, m_ObjectTypeListDatas.size());
}

void XProfilerObjectPoolGOPPage::OnAllObjectRenderer(XListView::Item item) {
  // The index refers to the last selected pool's rows; one past their end leaves the item
  // unchanged.
  const TypeRow* row = RowAt(m_ObjectTypeListDatas, item);
  if (!row) return;
  SetRowText(item, "Text_name", row->first);
  SetRowText(item, "Text_num", std::to_string(row->second));
}

}  // namespace waystone
