#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "assets/download/asset_file_thread_downloader.h"
#include "assets/policy/game_loader_options.h"
#include "assets/version/version_records.h"
#include "bench/bench.h"
#include "boot/update/file_classification.h"
#include "core/config/asset_define.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/reflect/record.h"
#include "tests/support/harness.h"
#include "tests/support/resource_server.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

constexpr int c_Megabyte = 1 << 20;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void FetchAndHashDirectly(const std::string& url, const fs::path& path) {
  struct Target {
    FILE* file;
    EVP_MD_CTX* digest;
  } target{std::fopen(path.c_str(), "wb"), EVP_MD_CTX_new()};
  EVP_DigestInit(target.digest, EVP_md5());
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &target);
  curl_easy_setopt(
      easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, Target* to) {
        EVP_DigestUpdate(to->digest, data, size);
        return std::fwrite(data, 1, size, to->file);
      });
  if (curl_easy_perform(easy) != CURLE_OK) throw Error("the reference download failed");
  std::array<unsigned char, EVP_MAX_MD_SIZE> md5{};
  EVP_DigestFinal(target.digest, md5.data(), nullptr);
  curl_easy_cleanup(easy);
  EVP_MD_CTX_free(target.digest);
  std::fclose(target.file);
}

void MeasureLargeFile() {
  const int megabytes = bench::IsBrief() ? 8 : 256;
  const fs::path site = test::ScratchFolder() / "site";
  const std::string block(c_Megabyte, 'w');
  for (int i = 0; i < megabytes; ++i) AppendToFile(site / "large", block);
  const std::string md5 = Md5::OfFile(site / "large");
  test::WebServer server;
  server.Serve(site);
  AssetLoaderOptions::s_Current = std::make_shared<GameLoaderOptions>();
  test::UseForDownloads(server);

  const auto ours = [&] {
    const auto downloader = AssetFileThreadDownloader::Get("large", "", md5, md5, 0, 0);
    test::RunUntil([&] { return downloader->IsDone(); }, 120);
    if (!fs::remove(downloader->DownloadPath())) throw Error("the download failed: {0}", downloader->Error());
  };
  const auto reference = [&] {
    FetchAndHashDirectly(server.url() + "/large", site / "copy");
    fs::remove(site / "copy");
  };
  reference();
  const double peakBefore = PeakMegabytes();
  bench::Compare(Format("download and verify {0} MB", megabytes), 1, ours, reference, 1.3);
  bench::ReportLimit("  memory beyond the reference's", PeakMegabytes() - peakBefore, "MB", 16);
}

/// One entry in ten has changed, and is not on the device.
void MeasureClassification() {
  const int entries = bench::IsBrief() ? 500 : 20'000;
  const std::string folder = AssetDefine::ExternalSDCardsPath();
  const auto local = std::make_shared<XAssetsFiles>();
  XAssetsFiles remote;
  for (int i = 0; i < entries; ++i) {
    const std::string path = Format("{0:D2}/bundle{1}.asset", i / 500, i);
    remote.p_AllFiles.push_back({path, Md5::Of(path), i});
    if (i % 10 == 0) continue;
    local->p_AllFiles.push_back(remote.p_AllFiles.back());
    AppendToFile(folder + path, "");
  }
  local->BuildIndex();
  const std::string text = ToJson(remote);

  const auto ours = [&] {
    FileClassification work;
    work.files = UpdateUtility::DeFileList(text);
    work.localFiles = local;
    work.folder = folder;
    work.Run();
    if (std::ssize(work.background) != entries / 10) throw Error("the classification is wrong");
  };
  const auto reference = [&] {
    const auto list = nlohmann::json::parse(text);
    for (const auto& entry : list["p_AllFiles"]) {
      struct stat status{};
      bench::Keep(stat((folder + entry["path"].get_ref<const std::string&>()).c_str(), &status));
    }
  };
  bench::Compare(Format("decode and classify {0} entries", entries), 1, ours, reference, 2);
}

}  // namespace

BENCHMARK(download) {
  MeasureLargeFile();
  MeasureClassification();
}

}  // namespace waystone
