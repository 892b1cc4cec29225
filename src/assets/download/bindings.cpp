#include "assets/download/asset_download_manager.h"
#include "assets/download/background_download_queue.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Downloaders) {
  using State = AssetDownloader::State;

  registry.Class<AssetDownloadManager, Component>("AssetManagement.AssetDownloadManager");

  registry.Class<AssetDownloader, AssetLoader>("AssetManagement.AssetDownloader")
      .Property("WebUrl", &AssetDownloader::WebUrl)
      .Property("Priority", &AssetDownloader::Priority, &AssetDownloader::set_Priority)
      .Property("state", &AssetDownloader::state)
      .Property("IsLoading", &AssetDownloader::IsLoading)
      .Property("IsPause", &AssetDownloader::IsPause)
      .Property("IsAbort", &AssetDownloader::IsAbort)
      .Property("totalByteSize", &AssetDownloader::totalByteSize)
      .Field("secondByte", &AssetDownloader::secondByte)
      .Field("bytesReceived", &AssetDownloader::bytesReceived)
      .Field("onProgress", &AssetDownloader::onProgress)
      .Field("onComplete", &AssetDownloader::onComplete)
      .Method("Start", &AssetDownloader::Start, Outward)
      .Method("Pause", &AssetDownloader::Pause)
      .Method("Abort", &AssetDownloader::Abort);

  registry.Enum<State>("AssetManagement.AssetDownloader.State")
      .Value("None", State::None)
      .Value("Processing", State::Processing)
      .Value("Error", State::Error)
      .Value("ErrorMd5", State::ErrorMd5)
      .Value("Pause", State::Pause)
      .Value("Abort", State::Abort)
      .Value("Done", State::Done)
      .Value("ReStart", State::ReStart);

  registry.Class<AssetFileThreadDownloader, AssetDownloader>("AssetManagement.AssetFileThreadDownloader")
      .Static("Get", &AssetFileThreadDownloader::Get, Outward)
      .Property("DownloadPath", &AssetFileThreadDownloader::DownloadPath)
      .Property("TempDownloadPath", &AssetFileThreadDownloader::TempDownloadPath)
      .Field("progress", &AssetFileThreadDownloader::progress);

  registry.Class<AssetBundleDownloader, AssetFileThreadDownloader>("AssetManagement.AssetBundleDownloader")
      .Static("GetAssetBundle", &AssetBundleDownloader::GetAssetBundle, Outward);
}

BINDINGS(DownloadQueues) {
  using Queue = AssetFileDownloadQueue;
  using Background = BackgroundDownloadQueue;
  using Group = Background::DownloadGroup;

  registry.Class<Queue, Component>("AssetManagement.AssetFileDownloadQueue")
      .Method("SetFiles", &Queue::SetFiles)
      .Method("StartDownload", &Queue::StartDownload, Defaults(-1), Outward)
      .Method("Pause", &Queue::Pause)
      .Property("totalFiles", &Queue::totalFiles)
      .Property("currentFiles", &Queue::currentFiles)
      .Property("totalFileCount", &Queue::totalFileCount)
      .Property("currentFileIdx", &Queue::currentFileIdx)
      .Property("currentFS", [](const Queue& self) { return self.currentFS(); })
      .Property("currentDownloader", &Queue::currentDownloader)
      .Property("isDone", &Queue::isDone)
      .Property("isPause", &Queue::isPause)
      .Property("isRuning", &Queue::isRuning)
      .Property("bytesTotal", &Queue::bytesTotal)
      .Property("bytesReceived", &Queue::bytesReceived, &Queue::set_bytesReceived)
      .Property("bytesReceivedError", &Queue::bytesReceivedError)
      .Property("downloadSpeed", &Queue::downloadSpeed)
      .Property("progress", &Queue::progress)
      .Property("error", &Queue::error)
      .Property("errors", &Queue::errors)
      .Property("errorCount", &Queue::errorCount)
      .Field("errorPause", &Queue::errorPause)
      .Field("maxDownLoaderCount", &Queue::maxDownLoaderCount)
      .Field("m_Stopwatch", &Queue::m_Stopwatch)
      .Field("curDownloaderMap", &Queue::curDownloaderMap)
      .Field("curFileStructMap", &Queue::curFileStructMap)
      .Field("onProgress", &Queue::onProgress)
      .Field("onComplete", &Queue::onComplete)
      .Field("onBeginStep", &Queue::onBeginStep)
      .Field("onEndStep", &Queue::onEndStep);

  registry.Class<Background, Queue>("AssetManagement.BackgroundDownloadQueue")
      .StaticProperty("Instance", &Background::Instance)
      .Method("StartAutoDownload", &Background::StartAutoDownload, Outward)
      .Method("StartLimitDownload", &Background::StartLimitDownload, Outward)
      .Method("GetDownloadGroup", &Background::GetDownloadGroup)
      .Method("GetSignalProgress", &Background::GetSignalProgress)
      .Method("GetSignalSize", &Background::GetSignalSize)
      .Property("allGroups", &Background::allGroups)
      .Property("currentDownloadTag", &Background::currentDownloadTag)
      .Property("totalNeedDownload", &Background::totalNeedDownload);

  registry.Class<Group>("AssetManagement.BackgroundDownloadQueue.DownloadGroup")
      .Field("donwloadtag", &Group::donwloadtag)
      .Field("totalFileCount", &Group::totalFileCount)
      .Field("donwloadedFileCount", &Group::donwloadedFileCount)
      .Field("totalBytes", &Group::totalBytes)
      .Field("donwloadedBtyes", &Group::donwloadedBtyes)
      .Field("downloadable", &Group::downloadable);
}

}  // namespace waystone
