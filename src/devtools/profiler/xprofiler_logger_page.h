#pragma once

#include <memory>
#include <string>

#include "core/collections/object_pool.h"
#include "devtools/profiler/log_ring.h"
#include "engine/base/log.h"
#include "engine/objects/scene_object.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

class TextGraphic;
class XScrollRect;

/// The profiler's log page, and the store of captured messages that it shows.
///
/// The store is static: it fills from the moment the overlay attaches the capture, whether or not a
/// page exists, and holds at most `m_MaxLogNum` records, evicting the oldest. Adding a message costs
/// the same at any fill. The page re-binds its list in the frame after the shown records changed.
/// Main thread only.
class XProfilerLoggerPage final : public Component {
 public:
  struct LoggerInfo {
    std::string p_Message;
    std::string p_StackTrace;
    LogType p_LogType = LogType::Log;
  };
  using Record = std::shared_ptr<LoggerInfo>;
  using Records = LogRing<Record>;

  /// Longer messages keep their first c_CutLength characters (UTF-16 units, as the scripts count).
  static constexpr int c_MaxLength = 2000;
  static constexpr int c_CutLength = 1999;

  // The store.
  static inline int m_MaxLogNum = 999;
  static ObjectPool<LoggerInfo>& s_Pool();
  static inline Records s_RecordLogs;
  static inline Records s_ShowRecordLogs;
  static inline bool s_IsChange = false;
  static inline bool s_IsEnableLogger = false;
  static inline int m_FilterIndex = 0;

  /// Attaches the capture; attaching again changes nothing.
  static void EnableLogger();
  static void DisabledLogger();
  static void OnlogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type);
  static bool isCanShow(LogType type);
  /// Rebuilds the shown records for the current filter.
  static void FilterLog();
  /// The line colour of a type, as six hexadecimal digits.
  static std::string_view ColorOf(LogType type);
  /// At most `c_CutLength` UTF-16 units of a text longer than `c_MaxLength`, never half a pair.
  static std::string CutMessage(const std::string& text);
  static bool IsLong(const std::string& text);

  void OnUpdateRenderer(XListView::Item item);
  void OnSelected(const Record& record);
  void OnClickFilter(int filterIndex);
  void ScrollTop();
  void ScrollBottom();
  void ClearList();
  void Refresh();

  Handle<XListView> m_LogList;
  Handle<TextGraphic> m_DetailsText;
  Handle<XScrollRect> m_XScroll;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Evict();
  static void PrefetchOldest();
  /// How many records ahead of the oldest a full store asks the cache for.
  static constexpr size_t c_PrefetchAhead = 16;
  static inline bool s_IsSubscribed = false;
};

}  // namespace waystone
