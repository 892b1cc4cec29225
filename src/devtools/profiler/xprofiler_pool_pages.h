#pragma once

#include <string>
#include <vector>

#include "assets/templates/scene_object_pool.h"
#include "core/collections/object_pool.h"
#include "devtools/profiler/xprofiler_list_page.h"

namespace waystone {

/// The host pool page: every object pool of the program with its used and free counts; selecting one
/// lists its free objects. A row names its pool only while the pool is still registered.
class XProfilerObjectPoolHostPage final : public XProfilerListPage {
 public:
  struct PoolRow {
    const PoolInterface* pool = nullptr;
    std::string typeName;
    std::string objectType;
    std::string typeKey;
    std::string objectKey;
    int countActive = 0;
    int countInactive = 0;
  };

  void Refresh() override;
  void OnAllPoolRenderer(XListView::Item item);
  void OnAllObjectRenderer(XListView::Item item);
  bool OnSortAllPool(const PoolRow& x, const PoolRow& y) const;
  void RefreshPoolObjectList(const PoolRow& pool);
  void InitHeadButtons();

  std::vector<PoolRow> m_AllPoolDataList;
  /// The type names of the selected pool's free objects.
  std::vector<std::string> m_ObjectListDatas;
  Handle<XListView> m_AllObjectPoolList;
  Handle<XListView> m_PoolObjectList;
  int m_AllObjectPoolSortIdx = 0;

 private:
  void OnStart() override;
  static bool IsRegistered(const PoolInterface* pool);
};

/// The scene-object pool page: every named pool of the pool manager; selecting one lists its
/// template names with the number of instances waiting under each.
class XProfilerObjectPoolGOPPage final : public XProfilerListPage {
 public:
  struct PoolRow {
    std::string name;
    Handle<SceneObjectPool> pool;
    std::string nameKey;
    int typeCount = 0;
  };
  using TypeRow = std::pair<std::string, int>;

  void Refresh() override;
  void OnAllPoolRenderer(XListView::Item item);
  void OnAllObjectRenderer(XListView::Item item);
  bool OnSortAllPool(const PoolRow& x, const PoolRow& y) const;
  void RefreshPoolTypeList(const std::string& name, const Handle<SceneObjectPool>& pool);
  void InitHeadButtons();

  std::vector<PoolRow> m_AllPoolDataList;
  std::vector<TypeRow> m_ObjectTypeListDatas;
  Handle<XListView> m_AllObjectPoolList;
  Handle<XListView> m_PoolObjectTypeList;
  int m_AllObjectPoolSortIdx = 0;

 private:
  void OnStart() override;
};

}  // namespace waystone
