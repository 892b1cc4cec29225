#pragma once

#include <utility>
#include <vector>

#include "devtools/profiler/xprofiler_list_page.h"
#include "network/statistics/network_profiler.h"

namespace waystone {

class TextGraphic;
class Toggle;

/// The network page: requests and server pushes as the statistics collector counted them, sorted by
/// the chosen head, largest first. Opening it switches the collector on.
class XProfilerNetworkPage final : public XProfilerListPage {
 public:
  using InvokeRow = std::pair<std::string, NetworkProfiler::InvokeInfo>;
  using CallRow = std::pair<int, NetworkProfiler::CallInfo>;

  void Refresh() override;
  void OnEnableProfiler(bool value) { NetworkProfiler::Enabled = value; }
  void OnInvokeRenderer(XListView::Item item);
  void OnCallRenderer(XListView::Item item);
  bool OnSortInvoke(const InvokeRow& x, const InvokeRow& y) const;
  bool OnSortCall(const CallRow& x, const CallRow& y) const;
  void InitHeadButtons();

  Handle<Toggle> m_EnableNetworkProfiler;
  Handle<XListView> m_InvokeList;
  Handle<XListView> m_CallList;
  std::vector<InvokeRow> m_InvokeListDatas;
  std::vector<CallRow> m_CallListDatas;
  Handle<TextGraphic> m_TotalText;
  int m_InvokeSortIdx = 0;
  int m_CallSortIdx = 0;

 private:
  void OnStart() override;
};

}  // namespace waystone
