/*
 * Keeps captured log messages in a static store and shows those that pass the filter in a list.
 * The capture calls OnlogMessageReceived, which evicts down to the limit, fills a pooled record
 * and puts it in the store and, if the filter accepts it, in the shown ring as well. Both rings
 * point to the same records in the same order. A change only sets s_IsChange; OnUpdate takes the
 * flag and rebinds the list once, however many messages came since the last frame. Binding a row
 * gives its toggle a listener that sends the record to the details text.
 */
#include "devtools/profiler/xprofiler_logger_page.h"

#include "core/extensions/engine_extension.h"
#include "core/logging/log_capture.h"
#include "engine/base/format.h"
#include "engine/base/prefetch.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text_graphic.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/framework/lists/xscroll_rect.h"

namespace waystone {

namespace {

constexpr float c_ScrollTime = 0.1f;

void Capture(const std::string& condition, const std::string& stackTrace, LogType type) {
  XProfilerLoggerPage::OnlogMessageReceived(condition, stackTrace, type);
}

// One static object serves both Add and Remove, so attaching and detaching name the same listener.
const LogCapture::MessageEvent::Listener& CaptureListener() {
  static const LogCapture::MessageEvent::Listener listener(&Capture);
  return listener;
}

// Code points above 0xFFFF take a surrogate pair in UTF-16: U+1F600 counts as 2, U+4E2D as 1.
int Utf16Units(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

}  // namespace

// Built on the first call, so the pool exists whichever caller needs it first.
ObjectPool<XProfilerLoggerPage::LoggerInfo>& XProfilerLoggerPage::s_Pool() {
  static ObjectPool<LoggerInfo> pool;
  return pool;
}

void XProfilerLoggerPage::EnableLogger() {
  s_IsEnableLogger = true;
  // The exchange returns the former value: the first call sees false and adds the listener, a
  // second sees true and leaves, so no message is stored twice.
  if (std::exchange(s_IsSubscribed, true)) return;
  LogCapture::onMessageReceived().Add(CaptureListener());
}

void XProfilerLoggerPage::DisabledLogger() {
  if (!s_IsEnableLogger || !s_IsSubscribed) return;
  LogCapture::onMessageReceived().Remove(CaptureListener());
  s_IsSubscribed = false;
}

// Room is made before adding: with a limit of 999 and 999 stored, one record leaves and the new
// one makes 999 again. The loop also shrinks the store after the limit was lowered, and its empty
// check ends it for a limit of zero or less.
void XProfilerLoggerPage::OnlogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                               LogType type) {
  while (!s_RecordLogs.empty() && std::cmp_greater_equal(s_RecordLogs.size(), m_MaxLogNum)) Evict();
  PrefetchOldest();
  Record record = s_Pool().Get();
  // Assigned in place: a reused record keeps the room of its texts.
  if (IsLong(condition)) {
    record->p_Message = CutMessage(condition);
  } else {
    record->p_Message.assign(condition);
  }
  // Every field is written, since a reused record may still carry those of an older message.
  record->p_StackTrace.assign(stackTrace);
  record->p_LogType = type;
  s_RecordLogs.push_back(record);
  if (!isCanShow(type)) return;
  s_ShowRecordLogs.push_back(std::move(record));
  s_IsChange = true;
}

// A full store reuses a record written `m_MaxLogNum` messages ago, which the cache has long let go
// of, wherever the heap put it: a burst of messages would wait on memory for each. The records next
// in line are asked for ahead, and the texts of nearer ones, whose record arrived meanwhile.
void XProfilerLoggerPage::PrefetchOldest() {
  // Goes on only when the store is within one record of its limit, for 999 from 998 records on,
  // which is also what Evict leaves behind. The second test keeps index 16 inside the ring.
  if (std::cmp_less(s_RecordLogs.size() + 1, m_MaxLogNum) || s_RecordLogs.size() <= c_PrefetchAhead) return;
  ObjectPool<LoggerInfo>::Prefetch(s_RecordLogs[c_PrefetchAhead]);
  // In a full store each message evicts one record, so the one now at index 8 was asked for at
  // index 16 eight messages ago.
  const LoggerInfo& nearer = *s_RecordLogs[c_PrefetchAhead / 2];
  PrefetchBytes(nearer.p_Message.data(), nearer.p_Message.size());
  PrefetchBytes(nearer.p_StackTrace.data(), nearer.p_StackTrace.size());
}

// The shown records are in the order of the store, so the oldest record, when shown, is the first.
void XProfilerLoggerPage::Evict() {
  Record oldest = s_RecordLogs.pop_front();
  // Compares pointers, not texts. If the filter hides the oldest record, the fronts differ and the
  // shown ring stays as it is.
  if (!s_ShowRecordLogs.empty() && s_ShowRecordLogs.front() == oldest) {
    s_ShowRecordLogs.pop_front();
    s_IsChange = true;
  }
  // Released only after it has left both rings: the pool may hand it out again, and a row still
  // showing it would change its text.
  s_Pool().Release(std::move(oldest));
}

// A UTF-16 text is never longer than its UTF-8 bytes: short texts need no count.
bool XProfilerLoggerPage::IsLong(const std::string& text) {
  // The byte count is the cheap test: 700 Chinese characters of 3 bytes each pass it with 2100,
  // but are only 700 units and so not long.
  return std::ssize(text) > c_MaxLength && Utf16Length(text) > c_MaxLength;
}

std::string XProfilerLoggerPage::CutMessage(const std::string& text) {
  if (!IsLong(text)) return text;
  std::u32string kept;
  int units = 0;
  for (const char32_t codePoint : ToCodePoints(text)) {
    // Tested before adding, so a pair is kept or dropped whole: at 1998 units a pair would reach
    // 2000, and the text ends at 1998.
    if (units + Utf16Units(codePoint) > c_CutLength) break;
    units += Utf16Units(codePoint);
    kept.push_back(codePoint);
  }
  return FromCodePoints(kept);
}

// The index is that of the filter buttons "btn0" to "btn3". Button 3 joins errors, asserts and
// exceptions; an index outside 0 to 3 shows nothing.
bool XProfilerLoggerPage::isCanShow(LogType type) {
  switch (m_FilterIndex) {
    case 0:
      return true;
    case 1:
      return type == LogType::Log;
    case 2:
      return type == LogType::Warning;
    case 3:
      return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
    default:
      return false;
  }
}

void XProfilerLoggerPage::FilterLog() {
  s_ShowRecordLogs.clear();
  // Walks from the oldest on, which keeps the shown ring in the store's order; Evict relies on
  // that when it looks only at the front.
  for (size_t i = 0; i < s_RecordLogs.size(); ++i) {
    if (isCanShow(s_RecordLogs[i]->p_LogType)) s_ShowRecordLogs.push_back(s_RecordLogs[i]);
  }
  s_IsChange = true;
}

std::string_view XProfilerLoggerPage::ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
      return "FF0000";
    case LogType::Warning:
      return "FFEB04";
    default:
      return "FFFFFF";
  }
}

void XProfilerLoggerPage::OnStart() {
  Transform& root = transform();
  m_LogList = EngineExtension::FindComponent<XListView>(root, "Horizontal Layout/ListView");
  m_XScroll = EngineExtension::FindComponent<XScrollRect>(root, "Horizontal Layout/ListView");
  m_DetailsText =
      EngineExtension::FindComponent<TextGraphic>(root, "Horizontal Layout/Scroll View/Viewport/Content");
  if (m_LogList) m_LogList->onUpdateRenderer.Add({this, &XProfilerLoggerPage::OnUpdateRenderer});
  const auto button = [&](std::string_view name) {
    return EngineExtension::FindComponent<XButton>(root, Format("Horizontal Layout/Buttons/{0}", name));
  };
  if (const auto top = button("top")) top->onClick.Add({this, &XProfilerLoggerPage::ScrollTop});
  if (const auto bottom = button("bottom")) bottom->onClick.Add({this, &XProfilerLoggerPage::ScrollBottom});
  if (const auto clear = button("clear")) clear->onClick.Add({this, &XProfilerLoggerPage::ClearList});
  // Counts down so that button 0 is selected last, when the other filters have their listeners.
  // Its own listener is added before the selection, and a missing button is skipped.
  for (int i = 3; i >= 0; --i) {
    const Handle<XButton> filter = button(Format("btn{0}", i));
    if (!filter) continue;
    filter->onSelect.Add({this, [this, i] { OnClickFilter(i); }});
    if (i == 0) filter->set_isSelected(true);
  }
}

void XProfilerLoggerPage::OnUpdate() {
  // Reads and clears the flag in one step. The flag is static, so messages stored before the page
  // existed are shown at its first update.
  if (!std::exchange(s_IsChange, false)) return;
  Refresh();
}

void XProfilerLoggerPage::OnDestroy() {
  // The static store is emptied along with the page: first the rings let go of their records, then
  // the pool is cleared. Capturing starts again with the next EnableLogger.
  s_RecordLogs.clear();
  s_ShowRecordLogs.clear();
  s_Pool().ClearAll();
  DisabledLogger();
}

void XProfilerLoggerPage::OnUpdateRenderer(XListView::Item item) {
  // An item can still hold an index from before an eviction or a clear, so the index is checked
  // against the present length.
  if (!item || item->index() < 0 || item->index() >= std::ssize(s_ShowRecordLogs)) return;
  // The listener below keeps this record and not the index, because each eviction of a shown
  // record moves the indices.
  const Record record = s_ShowRecordLogs[item->index()];
  Transform& row = *item->transform();
  if (const auto text = EngineExtension::FindComponent<TextGraphic>(row, "Text"))
    text->set_text(Format("<color=#{0}>{1}</color>", ColorOf(record->p_LogType), record->p_Message));
  if (const auto toggle = item->sceneObject()->GetComponent<Toggle>()) {
    // An item is bound again for other records; without the clear its toggle would also report the
    // earlier ones.
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add({this, [this, record](bool isOn) {
                                  if (isOn) OnSelected(record);
                                }});
  }
}

void XProfilerLoggerPage::OnSelected(const Record& record) {
  if (m_DetailsText) m_DetailsText->set_text(Format("{0}\n\n{1}", record->p_Message, record->p_StackTrace));
}

void XProfilerLoggerPage::OnClickFilter(int filterIndex) {
  m_FilterIndex = filterIndex;
  FilterLog();
}

void XProfilerLoggerPage::ScrollTop() {
  if (m_XScroll) m_XScroll->ScrollToTop(c_ScrollTime, nullptr);
}

void XProfilerLoggerPage::ScrollBottom() {
  if (m_XScroll) m_XScroll->ScrollToBottom(c_ScrollTime, nullptr);
}

void XProfilerLoggerPage::ClearList() {
  s_ShowRecordLogs.clear();
  s_RecordLogs.clear();
  s_IsChange = true;
}

void XProfilerLoggerPage::Refresh() {
  if (!m_LogList) return;
  // In a full store one record leaves as another comes, so the count can stay equal while every
  // row moves; the forced refresh binds the rows anew.
  m_LogList->set_dataCount(static_cast<int>(s_ShowRecordLogs.size()));
  m_LogList->ForceRefresh();
}

}  // namespace waystone
