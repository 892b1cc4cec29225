/*
 * Registers the drag button and the download panel with the reflection registry, giving their
 * members names as strings. Those names are separate from the C++ identifiers: renaming a member
 * in the class does not change the string here, and whatever looks it up by name depends on that
 * string.
 */
#include "devtools/downloads/xprofiler_download_details.h"
#include "devtools/downloads/xprofiler_drag_button.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(DownloadDetails) {
  registry.Class<XProfilerDragButton, Button>("XProfilerDragButton")
      .Field("isDrag", &XProfilerDragButton::isDrag)
      .Field("onDrag", &XProfilerDragButton::onDrag);

  using Details = XProfilerDownloadDetails;
  // The fields marked Stored are the ones the header lists as set in the template. Selection,
  // visibility, the list rectangle and the other working state carry no such mark, so a new
  // template reference belongs with the first group.
  registry.Class<Details, Component>("XProfilerDownloadDetails")
      .Field("btnLabel", &Details::btnLabel, Stored)
      .Field("btnLabel2", &Details::btnLabel2, Stored)
      .Field("root", &Details::root, Stored)
      .Field("drag", &Details::drag, Stored)
      .Field("listTs", &Details::listTs, Stored)
      .Field("toggleGroup", &Details::toggleGroup, Stored)
      .Field("listGroup", &Details::listGroup, Stored)
      .Field("detailsList", &Details::detailsList, Stored)
      .Field("downGroupList", &Details::downGroupList, Stored)
      .Field("toggles", &Details::toggles, Stored)
      .Field("testLoadToggle", &Details::testLoadToggle, Stored)
      .Field("unState", &Details::unState, Stored)
      .Field("unNum", &Details::unNum, Stored)
      .Field("resultKeys", &Details::resultKeys)
      .Field("selectIndex", &Details::selectIndex)
      .Field("guiEnabled", &Details::guiEnabled)
      .Field("isShowList", &Details::isShowList)
      .Field("listRect", &Details::listRect)
      .Field("backColor", &Details::backColor)
      .Method("SetDetailsVisible", &Details::SetDetailsVisible)
      .Method("OnSelectChange", &Details::OnSelectChange)
      .Method("OnTestLoad", &Details::OnTestLoad)
      .Method("Refresh", &Details::Refresh);
}

}  // namespace waystone
