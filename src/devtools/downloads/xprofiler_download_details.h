#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "devtools/downloads/xprofiler_drag_button.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/text/text_graphic.h"
#include "engine/immediate/gui.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// The developers' overlay of the resource pipeline: a draggable button that sums up the downloads,
/// and a panel of six views, downloads in progress, failed, aborted, finished, background groups and
/// loads in progress. It only reads the asset and download services, apart from the slow-loading
/// test switch. The summary is refreshed each second; the two views of work in progress are drawn in
/// the immediate-mode interface each frame. Main thread only.
class XProfilerDownloadDetails final : public Component {
 public:
  enum View { Downloading, Failed, Aborted, Finished, Groups, Loading, c_ViewCount };
  static constexpr float c_RefreshSeconds = 1;
  static constexpr float c_TestDelaySeconds = 5;
  static constexpr float c_CellWidth = 150;

  void SetDetailsVisible(bool v);
  void OnSelectChange(int idx);
  void OnTestLoad(bool on);
  void Refresh();

  // Set in the template.
  Handle<TextGraphic> btnLabel;
  Handle<TextGraphic> btnLabel2;
  Handle<RectTransform> root;
  Handle<XProfilerDragButton> drag;
  Handle<RectTransform> listTs;
  Handle<CanvasGroup> toggleGroup;
  Handle<CanvasGroup> listGroup;
  Handle<XListView> detailsList;
  Handle<XListView> downGroupList;
  std::vector<Handle<Toggle>> toggles;
  Handle<Toggle> testLoadToggle;
  Handle<ImageGraphic> unState;
  Handle<TextGraphic> unNum;

  std::vector<std::string> resultKeys;
  int selectIndex = 0;
  bool guiEnabled = true;
  bool isShowList = true;
  Rect listRect;
  Color backColor{0, 0, 0, 0.3f};
  std::optional<GuiStyle> m_BackgroundStyle;
  std::optional<GuiStyle> m_LabelStyle;
  std::array<Vector3, 4> corners{};

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Routine RefreshRoutine();
  void BindToggles();
  void OnDrag(PointerEventData& event);
  void FillDetail(const XListView::Item& item);
  void FillGroup(const XListView::Item& item);
  void ShowUnloading();
  void PlaceListRect();
  void FillGroupList(bool refill);

  // The immediate-mode views.
  void OnGUI();
  void DrawDownloading();
  void DrawLoading();
  void PrepareStyles();
  void ValueCell(const std::string& text);
};

}  // namespace waystone
