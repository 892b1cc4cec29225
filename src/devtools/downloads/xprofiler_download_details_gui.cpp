/*
 * Draws the two views of work in progress inside listRect, one row per download or load, with a
 * value cell on the left and the address or key on the right. OnGUI prepares the styles, sets the
 * background colour and hands over to the view that is selected. Colours are shared interface
 * state, so each change is undone: the background by OnGUI, the text colour by a guard object that
 * lives as long as its row.
 */
#include "assets/asset_manager.h"
#include "assets/bundles/asset_bundle_loader.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/download/asset_download_manager.h"
#include "core/utility/xutility.h"
#include "devtools/downloads/xprofiler_download_details.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

constexpr float c_ReferenceHeight = 720;
constexpr float c_ReferenceFontSize = 15;
constexpr float c_SeparatorHeight = 1;

/// Text colours restored when the row is done.
class RowColour {
 public:
  // The present colour is saved even when no colour is given, so the destructor can restore it
  // without a test.
  explicit RowColour(std::optional<Color> colour) : m_Before(Gui::contentColor) {
    if (colour) Gui::contentColor = *colour;
  }
  ~RowColour() { Gui::contentColor = m_Before; }
  // A copy would put the saved colour back a second time, at the end of its own life.
  RowColour(const RowColour&) = delete;
  RowColour& operator=(const RowColour&) = delete;

 private:
  Color m_Before;
};

// Loading is tested first, so it decides when both states hold. Without a value the row keeps the
// current text colour.
std::optional<Color> DownloadColour(const AssetDownloader& downloader) {
  if (downloader.IsLoading()) return Color::green;
  if (downloader.IsPause()) return Color::yellow;
  return std::nullopt;
}

}  // namespace

void XProfilerDownloadDetails::PrepareStyles() {
  if (!m_BackgroundStyle) m_BackgroundStyle = Gui::box();
  // The font grows with the screen height and the fraction is cut off: 1080 / 720 * 15 = 22.5
  // becomes 22. The label style is rebuilt only when this number changes.
  const int fontSize =
      static_cast<int>(static_cast<float>(Screen::height()) / c_ReferenceHeight * c_ReferenceFontSize);
  if (!m_LabelStyle || m_LabelStyle->fontSize != fontSize) {
    m_LabelStyle = Gui::label();
    m_LabelStyle->fontSize = fontSize;
  }
}

void XProfilerDownloadDetails::ValueCell(const std::string& text) {
  // Works on a copy, so the fixed width and background do not reach the plain labels. The equal
  // width lines up the second column across rows.
  GuiStyle cell = *m_LabelStyle;
  cell.background = &Gui::whiteTexture();
  cell.fixedWidth = c_CellWidth;
  Gui::LayoutLabel(text, cell);
}

void XProfilerDownloadDetails::OnGUI() {
  if (!guiEnabled || !isShowList || !AssetDownloadManager::HasInstance()) return;
  // Must come before the drawing, because the rows dereference m_LabelStyle without a check.
  PrepareStyles();
  const Color before = Gui::backgroundColor;
  Gui::backgroundColor = backColor;
  if (selectIndex == Downloading) DrawDownloading();
  if (selectIndex == Loading) DrawLoading();
  Gui::backgroundColor = before;
}

void XProfilerDownloadDetails::DrawDownloading() {
  const AssetDownloadManager& service = AssetDownloadManager::Instance();
  Gui::BeginArea(listRect);
  for (const std::string& key : service.DownloadingKeys()) {
    const auto found = service.Downloading().find(key);
    // A listed key may have no downloader. Skipping it before the row is opened keeps the
    // horizontal groups paired.
    if (found == service.Downloading().end() || !found->second) continue;
    const AssetDownloader& downloader = *found->second;
    const RowColour colour(DownloadColour(downloader));
    Gui::BeginHorizontal();
    ValueCell(Format("{0}/{1} ", XUtility::FormatBytes(downloader.bytesReceived),
                     XUtility::FormatBytes(downloader.totalByteSize())));
    Gui::LayoutLabel(downloader.WebUrl(), *m_LabelStyle);
    Gui::EndHorizontal();
  }
  Gui::EndArea();
}

void XProfilerDownloadDetails::DrawLoading() {
  // Asset loads take the upper half and bundle loads the lower, less the separator: with a height
  // of 600 the line lies at 300 and the lower area starts at 301, 299 high.
  const float half = listRect.height / 2;
  Gui::BeginArea({listRect.x, listRect.y, listRect.width, half});
  const auto& loads = AssetManager::Instance().assetLoader();
  for (int i = 0; i < loads.Count(); ++i) {
    const LoadHandle& load = loads.GetValue(i);
    // A load without an operation still gets its row, at progress 0 and in the ordinary colour.
    const auto operation = load ? load->asyncOperation() : nullptr;
    const RowColour colour(operation ? std::optional(Color::green) : std::nullopt);
    Gui::BeginHorizontal();
    ValueCell(Format("{0:N2}", operation ? operation->progress() : 0.0f));
    Gui::LayoutLabel(loads.GetKey(i), *m_LabelStyle);
    Gui::EndHorizontal();
  }
  Gui::EndArea();
  Gui::DrawTexture({listRect.x, listRect.y + half, listRect.width, c_SeparatorHeight}, &Gui::whiteTexture());
  Gui::BeginArea(
      {listRect.x, listRect.y + half + c_SeparatorHeight, listRect.width, half - c_SeparatorHeight});
  // Only the rows depend on the bundle manager; the area is opened and closed outside this test,
  // so the calls stay paired without it.
  if (const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance()) {
    const auto& loading = bundles->AssetLoading();
    for (int i = 0; i < loading.Count(); ++i) {
      const auto& loader = loading.GetValue(i);
      const RowColour colour(loader && loader->isLoading() ? std::optional(Color::green) : std::nullopt);
      Gui::BeginHorizontal();
      ValueCell(Format("{0:N2}", loader ? loader->GetProgress() : 0.0f));
      Gui::LayoutLabel(loading.GetKey(i), *m_LabelStyle);
      Gui::EndHorizontal();
    }
  }
  Gui::EndArea();
}

}  // namespace waystone
