#include "devtools/profiler/xprofiler_list_page.h"

#include <algorithm>

#include "core/extensions/engine_extension.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text_graphic.h"

namespace waystone {

void XProfilerListPage::OnUpdate() {
  const double now = MonotonicSeconds();
  if (now - m_LastTime < c_Period) return;
  Refresh();
  m_LastTime = now;
}

void XProfilerListPage::InitHeads(std::string_view list, std::span<const std::string_view> heads,
                                  std::function<void(int)> choose) {
  for (int i = 0; i < std::ssize(heads); ++i) {
    const auto toggle =
        EngineExtension::FindComponent<Toggle>(transform(), Format("{0}/Head/{1}", list, heads[i]));
    if (!toggle) continue;
    toggle->onValueChanged.Add({this, [choose, i](bool isOn) {
                                  if (isOn) choose(i);
                                }});
  }
}

Handle<XListView> XProfilerListPage::FindList(std::string_view path, XListView::ListEvent::Listener handler) {
  const auto list = EngineExtension::FindComponent<XListView>(transform(), path);
  if (list) list->onUpdateRenderer.Add(std::move(handler));
  return list;
}

void XProfilerListPage::SetRowText(const XListView::Item& item, std::string_view child, std::string text) {
  const auto found =
      EngineExtension::FindComponent<TextGraphic>(*item->transform(), Format("Horizontal Layout/{0}", child));
  if (found) found->set_text(std::move(text));
}

void XProfilerListPage::Rebind(const Handle<XListView>& list, size_t count) {
  if (!list) return;
  list->set_dataCount(static_cast<int>(std::min<size_t>(count, INT32_MAX)));
  list->ForceRefresh();
}

void XProfilerListPage::OnRowToggle(const XListView::Item& item, Callback<void(bool)> listener) {
  const auto toggle = item->sceneObject()->GetComponent<Toggle>();
  if (!toggle) return;
  toggle->onValueChanged.Clear();
  toggle->onValueChanged.Add(std::move(listener));
}

std::string DescendingText::Key(std::string_view text) {
  std::string key;
  WriteKey(text, key);
  return key;
}

void DescendingText::WriteKey(std::string_view text, std::string& key) {
  key.resize(text.size() * 2 + 1);
  std::ranges::transform(text, key.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  key[text.size()] = '\0';
  std::ranges::copy(text, key.begin() + static_cast<ptrdiff_t>(text.size()) + 1);
}

std::string ShortTypeName(std::string_view fullName) {
  std::string shortName;
  size_t start = 0;
  for (size_t i = 0; i <= fullName.size(); ++i) {
    const bool ends = i == fullName.size() || fullName[i] == '<' || fullName[i] == '>' ||
                      fullName[i] == ',' || fullName[i] == ' ';
    if (!ends) continue;
    std::string_view piece = fullName.substr(start, i - start);
    if (const size_t colon = piece.rfind("::"); colon != std::string_view::npos)
      piece.remove_prefix(colon + 2);
    shortName += piece;
    if (i < fullName.size()) shortName += fullName[i];
    start = i + 1;
  }
  return shortName;
}

}  // namespace waystone
