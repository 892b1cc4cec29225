/*
 * Copies the collector's counters for requests and pushes into rows, sorts them by the chosen
 * heads and shows them in two lists above shared totals. OnStart switches the collector on, binds
 * the lists and heads and calls Refresh, which a newly chosen head calls too. The renderers read
 * the sorted copies by item index, so rows and order stay fixed between two refreshes even while
 * the collector counts on.
 */
#include "devtools/profiler/xprofiler_network_page.h"

#include <algorithm>

#include "core/extensions/engine_extension.h"
#include "core/utility/xutility.h"
#include "engine/base/format.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

namespace {

constexpr std::string_view c_InvokeListPath = "Horizontal Layout/ListView";
constexpr std::string_view c_CallListPath = "Horizontal Layout/ListView_call";
// The positions are the sort indices of both OnSort methods: 0 name, 1 count, 2 time, 3 bytes. A
// new order here needs the same change in their cases.
constexpr std::array<std::string_view, 4> c_Heads{"Button_name", "Button_num", "Button_time", "Button_bytes"};

// Compares keys, not raw names, so "login" comes before "Bag" in the falling order whatever the
// case of their letters.
bool NameGreater(const std::string& x, const std::string& y) {
  return DescendingText()(DescendingText::Key(x), DescendingText::Key(y));
}

std::string TwoDecimals(float seconds) { return Format("{0:F2}", seconds); }

}  // namespace

void XProfilerNetworkPage::OnStart() {
  m_EnableNetworkProfiler = EngineExtension::FindComponent<Toggle>(transform(), "Toggle");
  if (m_EnableNetworkProfiler) {
    m_EnableNetworkProfiler->onValueChanged.Add({this, &XProfilerNetworkPage::OnEnableProfiler});
    m_EnableNetworkProfiler->set_isOn(true);
    // Called directly as well, so the collector is on even if the toggle was already on and
    // setting it reports no change. A second call only stores the same value.
    OnEnableProfiler(true);
  }
  m_InvokeList = FindList(c_InvokeListPath, {this, &XProfilerNetworkPage::OnInvokeRenderer});
  m_CallList = FindList(c_CallListPath, {this, &XProfilerNetworkPage::OnCallRenderer});
  m_TotalText = EngineExtension::FindComponent<TextGraphic>(transform(), "TotalText");
  // Comes after the lists are found, because choosing a head runs Refresh, which rebinds both.
  InitHeadButtons();
  Refresh();
}

void XProfilerNetworkPage::InitHeadButtons() {
  // Each list has its own sort index, though a choice in either rebuilds both.
  InitHeads(c_InvokeListPath, c_Heads, [this](int i) {
    m_InvokeSortIdx = i;
    Refresh();
  });
  InitHeads(c_CallListPath, c_Heads, [this](int i) {
    m_CallSortIdx = i;
    Refresh();
  });
}

void XProfilerNetworkPage::Refresh() {
  // Clearing keeps the vectors' memory, so repeated refreshes seldom need to grow them.
  m_InvokeListDatas.clear();
  for (const auto& [name, info] : NetworkProfiler::allInvokeInfo())
    m_InvokeListDatas.emplace_back(name, info);
  m_CallListDatas.clear();
  for (const auto& [id, info] : NetworkProfiler::allCallInfo()) m_CallListDatas.emplace_back(id, info);
  // Sorted before the lists are rebound, since binding reads rows by index. The sort is not
  // stable: rows with equal values may swap places between refreshes.
  std::ranges::sort(m_InvokeListDatas, [this](const auto& x, const auto& y) { return OnSortInvoke(x, y); });
  std::ranges::sort(m_CallListDatas, [this](const auto& x, const auto& y) { return OnSortCall(x, y); });
  Rebind(m_InvokeList, m_InvokeListDatas.size());
  Rebind(m_CallList, m_CallListDatas.size());
  if (m_TotalText)
    m_TotalText->set_text(Format("Total Sender/Receiver：{0} / {1}",
                                 XUtility::FormatBytes(NetworkProfiler::totalSenderBytes()),
                                 XUtility::FormatBytes(NetworkProfiler::totalReceiverBytes)));
}

// Every case compares strictly, so equal rows are "not before" each other in both directions, as
// the sort requires; with >= its order would be invalid. Counts 5, 9, 2 come out as 9, 5, 2.
bool XProfilerNetworkPage::OnSortInvoke(const InvokeRow& x, const InvokeRow& y) const {
  const NetworkProfiler::InvokeInfo& a = x.second;
  const NetworkProfiler::InvokeInfo& b = y.second;
  switch (m_InvokeSortIdx) {
    case 1:
      return a.p_CallNum > b.p_CallNum;
    case 2:
      return a.p_TotalTime > b.p_TotalTime;
    case 3:
      // Only the received bytes count here, the second of the two sizes that the row shows.
      return a.p_ReceiverSize > b.p_ReceiverSize;
    default:
      return NameGreater(a.p_MsgName, b.p_MsgName);
  }
}

bool XProfilerNetworkPage::OnSortCall(const CallRow& x, const CallRow& y) const {
  const NetworkProfiler::CallInfo& a = x.second;
  const NetworkProfiler::CallInfo& b = y.second;
  switch (m_CallSortIdx) {
    case 1:
      return a.p_CallNum > b.p_CallNum;
    case 2:
      return a.p_TotalTime > b.p_TotalTime;
    case 3:
      return a.p_TotalReceiverSize > b.p_TotalReceiverSize;
    default:
      return NameGreater(a.p_MsgName, b.p_MsgName);
  }
}

void XProfilerNetworkPage::OnInvokeRenderer(XListView::Item item) {
  // Null for an index past the rows, in which case the item keeps its texts.
  const InvokeRow* row = RowAt(m_InvokeListDatas, item);
  if (!row) return;
  const NetworkProfiler::InvokeInfo& info = row->second;
  SetRowText(item, "Text_name", info.p_MsgName);
  SetRowText(item, "Text_num", std::to_string(info.p_CallNum));
  // Network time first, then total time, which is the one sorted by: 0.5 and 1.25 show as "0.50 /
  // 1.25".
  SetRowText(item, "Text_time", TwoDecimals(info.p_NetTotalTime) + " / " + TwoDecimals(info.p_TotalTime));
  SetRowText(
      item, "Text_bytes",
      Format("{0} / {1}", XUtility::FormatBytes(info.p_ReqSize), XUtility::FormatBytes(info.p_ReceiverSize)));
}

void XProfilerNetworkPage::OnCallRenderer(XListView::Item item) {
  const CallRow* row = RowAt(m_CallListDatas, item);
  if (!row) return;
  const NetworkProfiler::CallInfo& info = row->second;
  SetRowText(item, "Text_name", info.p_MsgName);
  SetRowText(item, "Text_num", std::to_string(info.p_CallNum));
  // A push row has one time and one size, where a request row shows pairs.
  SetRowText(item, "Text_time", TwoDecimals(info.p_TotalTime));
  SetRowText(item, "Text_bytes", XUtility::FormatBytes(info.p_TotalReceiverSize));
}

}  // namespace waystone
