#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/profiler/xprofiler_device.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// What the profiler's table pages share: a refresh every `c_Period` seconds of a monotonic clock,
/// counted from the page's construction, and head toggles that choose a list's sort column.
class XProfilerListPage : public Component {
 public:
  static constexpr double c_Period = 6;

  virtual void Refresh() = 0;

  double m_LastTime = MonotonicSeconds();

 protected:
  void OnUpdate() override;
  /// Subscribes the toggles "<list>/Head/<head>": one turning on hands its position to `choose`.
  void InitHeads(std::string_view list, std::span<const std::string_view> heads,
                 std::function<void(int)> choose);
  /// The list at a path below the page, bound to the handler.
  Handle<XListView> FindList(std::string_view path, XListView::ListEvent::Listener handler);
  /// Sets the row text at "Horizontal Layout/<child>" of an item.
  static void SetRowText(const XListView::Item& item, std::string_view child, std::string text);
  /// Shows a list's new length and binds its shown items again.
  static void Rebind(const Handle<XListView>& list, size_t count);
  /// The row an item stands for, or null for an index past the rows.
  template <class Row>
  static const Row* RowAt(const std::vector<Row>& rows, const XListView::Item& item) {
    return item->index() >= 0 && item->index() < std::ssize(rows) ? &rows[item->index()] : nullptr;
  }
  /// Replaces the listeners of a row's toggle with one.
  static void OnRowToggle(const XListView::Item& item, Callback<void(bool)> listener);
};

/// The order of the tables: larger first, texts in the reverse of an order blind to the case of Latin
/// letters (ties broken by code point), so that every key compares the same way on every machine.
struct DescendingText {
  /// The key a text sorts by; computed once per row.
  static std::string Key(std::string_view text);
  /// The same key, written over `key`, whose memory it reuses.
  static void WriteKey(std::string_view text, std::string& key);
  bool operator()(const std::string& a, const std::string& b) const { return a > b; }
};

/// A type's name without its namespaces: "waystone::ObjectPool<waystone::X>" is "ObjectPool<X>".
std::string ShortTypeName(std::string_view fullName);

}  // namespace waystone
