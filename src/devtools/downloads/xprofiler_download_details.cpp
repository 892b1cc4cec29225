/*
 * Fills the download panel from the asset and download services. A routine renews the summary at
 * intervals, the toggles choose the view, and each update places the drawing rectangle and shows
 * the unloading state. Failed, aborted and finished downloads go through a snapshot of keys in
 * resultKeys, which the list's row callback turns into text; background groups are read straight
 * from their queue. The views of work in progress only set guiEnabled here and are drawn in the
 * immediate-mode pass, inside listRect.
 */
#include "devtools/downloads/xprofiler_download_details.h"

#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_loader.h"
#include "assets/download/asset_download_manager.h"
#include "assets/download/background_download_queue.h"
#include "assets/loading/asset_loader_options.h"
#include "assets/policy/game_loader_options.h"
#include "core/utility/xutility.h"
#include "engine/base/format.h"
#include "engine/canvas/controls/slider.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/objects/scene_object.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

const Color c_Idle = Color::gray;
const Color c_Busy = Color::green;
const Color c_Unloading = Color::red;
constexpr const char* c_NoFile = "--";

std::string ByteText(int64_t bytes) { return XUtility::FormatBytes(bytes); }

// Null when the row has no transform, no child at the path, or no such component on that child.
// The callers accept null, so a row template may leave out any of these parts.
template <class T>
Handle<T> ChildOf(const XListView::Item& item, std::string_view path) {
  const Handle<RectTransform> node = item->transform();
  if (!node) return nullptr;
  const Handle<Transform> found = node->Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

void SetText(const Handle<TextGraphic>& text, std::string value) {
  if (text) text->set_text(std::move(value));
}

}  // namespace

// The row callbacks are added before a view is selected, since selecting one can make the lists
// ask for rows.
void XProfilerDownloadDetails::OnStart() {
  if (detailsList) detailsList->onUpdateRenderer.Add({this, &XProfilerDownloadDetails::FillDetail});
  if (downGroupList) downGroupList->onUpdateRenderer.Add({this, &XProfilerDownloadDetails::FillGroup});
  // isShowList starts out true, so this call passes the early return in SetDetailsVisible and
  // really hides both groups.
  SetDetailsVisible(false);
  if (drag) {
    drag->onDrag = {this, &XProfilerDownloadDetails::OnDrag};
    drag->onClick.Add({this, [this] { SetDetailsVisible(!isShowList); }});
  }
  StartRoutine(RefreshRoutine());
  BindToggles();
  OnSelectChange(Downloading);
  if (testLoadToggle) testLoadToggle->onValueChanged.Add({this, &XProfilerDownloadDetails::OnTestLoad});
  Gui::onGUI().Add({this, &XProfilerDownloadDetails::OnGUI});
}

void XProfilerDownloadDetails::OnDestroy() { Gui::onGUI().RemoveAllOf(*this); }

Routine XProfilerDownloadDetails::RefreshRoutine() {
  while (true) {
    co_await Seconds(c_RefreshSeconds);
    Refresh();
  }
}

// A toggle's position in the list is its View value: toggles[4] opens Groups. An empty slot is
// skipped but still counts, so the later toggles keep their views. Only switching on selects; the
// toggle that goes off does nothing.
void XProfilerDownloadDetails::BindToggles() {
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (!toggles[i]) continue;
    const int view = static_cast<int>(i);
    // The index is captured by value, because the loop variable is gone by the time the toggle
    // changes.
    toggles[i]->onValueChanged.Add({this, [this, view](bool on) {
                                      if (on) OnSelectChange(view);
                                    }});
  }
}

void XProfilerDownloadDetails::OnDrag(PointerEventData& event) {
  if (!root) return;
  root->set_position(root->position() + Vector3(event.delta.x, event.delta.y, 0));
}

void XProfilerDownloadDetails::SetDetailsVisible(bool v) {
  if (v == isShowList) return;
  isShowList = v;
  // The groups are faded out and closed to input rather than deactivated. Without blocksRaycasts
  // set to false, the invisible panel would still catch the pointer.
  for (const Handle<CanvasGroup>& group : {toggleGroup, listGroup}) {
    if (!group) continue;
    group->set_alpha(v ? 1.0f : 0.0f);
    group->set_interactable(v);
    group->set_blocksRaycasts(v);
  }
}

// Switches the visible list first, so the view changes even when the download service does not
// exist yet. For the three key-based views it then copies the keys, which stay as they were at the
// selection until a view is selected again.
void XProfilerDownloadDetails::OnSelectChange(int idx) {
  selectIndex = idx;
  const bool isDetails = idx == Failed || idx == Aborted || idx == Finished;
  if (detailsList) detailsList->sceneObject().SetActive(isDetails);
  if (downGroupList) downGroupList->sceneObject().SetActive(idx == Groups);
  guiEnabled = idx == Downloading || idx == Loading;
  // The groups belong to the background queue, which does not wait for the download service.
  if (idx == Groups) return FillGroupList(true);
  if (!AssetDownloadManager::HasInstance()) return;
  const AssetDownloadManager& service = AssetDownloadManager::Instance();
  if (idx == Failed) {
    resultKeys.clear();
    for (const auto& [key, error] : service.AllError()) resultKeys.push_back(key);
  } else if (idx == Aborted) {
    resultKeys.clear();
    for (const auto& [key, downloader] : service.Aborting()) resultKeys.push_back(key);
  } else if (idx == Finished) {
    resultKeys = service.alreadyDownlaod();
  }
  if (isDetails && detailsList) {
    detailsList->set_dataCount(Count(resultKeys));
    // A view of as many rows as the one before is still a different view.
    detailsList->ForceRefresh();
  }
}

// With refill the rows are written again even if the number of groups is the same. That is how
// progress appears: three groups remain three rows while their byte counts grow.
void XProfilerDownloadDetails::FillGroupList(bool refill) {
  if (!downGroupList) return;
  const BackgroundDownloadQueue& queue = BackgroundDownloadQueue::Instance();
  if (queue.allGroups().empty()) return;
  downGroupList->set_dataCount(Count(queue.allGroups()));
  if (refill) downGroupList->ForceRefresh();
}

// Runs for one row of the key-based views. The key comes from the snapshot but the text from the
// live service, so an entry that has left the service since the selection gives an empty text.
void XProfilerDownloadDetails::FillDetail(const XListView::Item& item) {
  const int index = item->index();
  // The list may ask for a row that the current keys no longer cover, so the index is checked
  // before it is used.
  if (index < 0 || index >= Count(resultKeys) || !AssetDownloadManager::HasInstance()) return;
  const std::string& key = resultKeys[static_cast<size_t>(index)];
  const AssetDownloadManager& service = AssetDownloadManager::Instance();
  std::string text;
  if (selectIndex == Finished) {
    text = key;
  } else if (selectIndex == Aborted) {
    const auto found = service.Aborting().find(key);
    if (found != service.Aborting().end() && found->second) text = found->second->WebUrl();
  } else if (selectIndex == Failed) {
    const auto found = service.AllError().find(key);
    if (found != service.AllError().end()) text = found->second;
  }
  SetText(ChildOf<TextGraphic>(item, "Text"), std::move(text));
}

void XProfilerDownloadDetails::FillGroup(const XListView::Item& item) {
  const BackgroundDownloadQueue& queue = BackgroundDownloadQueue::Instance();
  const int index = item->index();
  if (index < 0 || index >= Count(queue.allGroups()) || !queue.allGroups()[static_cast<size_t>(index)])
    return;
  const BackgroundDownloadQueue::DownloadGroup& group = *queue.allGroups()[static_cast<size_t>(index)];
  SetText(ChildOf<TextGraphic>(item, "Text"),
          Format("分组:{0} {1}/{2}", group.donwloadtag, group.donwloadedFileCount, group.totalFileCount));
  SetText(ChildOf<TextGraphic>(item, "Textsize"),
          Format("{0} / {1}", ByteText(group.donwloadedBtyes), ByteText(group.totalBytes)));
  if (const Handle<Slider> slider = ChildOf<Slider>(item, "Slider")) {
    // Both counts must be positive, which also rules out a division by zero. The division is done
    // in double: 512 of 2048 bytes gives 0.25, where whole numbers would give 0.
    const bool hasBytes = group.donwloadedBtyes > 0 && group.totalBytes > 0;
    slider->set_value(hasBytes ? static_cast<float>(static_cast<double>(group.donwloadedBtyes) /
                                                    static_cast<double>(group.totalBytes))
                               : 0.0f);
  }
  const auto& current = queue.currentFS();
  // False when there is no current file, so the path further down is read only if there is one.
  // Groups are matched to the file by tag.
  const bool isCurrent = current && current->tag == group.donwloadtag;
  if (const Handle<ImageGraphic> lamp = ChildOf<ImageGraphic>(item, "Imagestate"))
    lamp->set_color(isCurrent ? Color::green : Color::gray);
  SetText(ChildOf<TextGraphic>(item, "Textcurr"), isCurrent ? current->path : c_NoFile);
}

// Called by the routine and also open to scripts. Until the download service exists it leaves the
// labels as they are.
void XProfilerDownloadDetails::Refresh() {
  if (!AssetDownloadManager::HasInstance()) return;
  const AssetDownloadManager& service = AssetDownloadManager::Instance();
  // Before the loading policy is set there is no limit yet.
  const int limit =
      AssetLoaderOptions::s_Instance ? service.MaxDownLoaderCount() : AssetLoaderOptions::c_NoLimit;
  SetText(btnLabel,
          Format("{0}/{1}  {2}/s", Count(service.DownloadingKeys()), limit, ByteText(service.secondByte())));
  SetText(btnLabel2, Format("{0}/{1}", service.downloadTotalCount(), ByteText(service.totalByteSize())));
  // Only the groups are filled again here; the key-based lists keep the snapshot taken when their
  // view was selected.
  if (selectIndex == Groups) FillGroupList(true);
}

void XProfilerDownloadDetails::OnUpdate() {
  PlaceListRect();
  ShowUnloading();
}

// Turns the list's world corners, whose y grows upwards, into a rectangle whose y grows downwards
// from the top of the screen. On a screen 720 high, a top edge at 700 and a bottom edge at 100
// give y = 20 and height = (720 - 100) - 20 = 600. It is worked out at each update, so the drawn
// views follow the panel when it is dragged.
void XProfilerDownloadDetails::PlaceListRect() {
  if (!listTs) return;
  // Bottom-left, top-left, top-right, bottom-right; the overlay's world units are screen pixels.
  corners = listTs->GetWorldCorners();
  const float screenHeight = static_cast<float>(Screen::height());
  listRect.x = corners[1].x;
  listRect.y = screenHeight - corners[1].y;
  listRect.width = corners[2].x - corners[1].x;
  listRect.height = (screenHeight - corners[0].y) - listRect.y;
}

void XProfilerDownloadDetails::ShowUnloading() {
  const AssetManager& assets = AssetManager::Instance();
  SetText(unNum, Format("{0}/{1} - {2}", assets.unloadResCount, assets.unloadBundleCount,
                        AssetManager::unloadBundleCountGC));
  if (!unState) return;
  // A running unload takes precedence over a routine that has merely started, so red wins when
  // both flags are set.
  unState->set_color(assets.isUnloadUnusedAssetsing      ? c_Unloading
                     : assets.isStartUnloadUnusedRoutine ? c_Busy
                                                         : c_Idle);
}

// Switched on, bundle loads get a delay of c_TestDelaySeconds and a limit of one loader. Switched
// off, the delay becomes 0 and the limit c_NoLimit, whatever stood there before.
void XProfilerDownloadDetails::OnTestLoad(bool on) {
  AssetBundleLoader::delayTest = on ? c_TestDelaySeconds : 0;
  GameLoaderOptions::MAX_ABLOADER_NUM = on ? 1 : GameLoaderOptions::c_NoLimit;
}

}  // namespace waystone
