#include <curl/curl.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// What a hand-written durable download does with the same libraries: it takes the body in pieces as
/// large as the engine's transfers take them, hashes each and writes it as it comes, hands the data to
/// the disk every few megabytes and waits for it to be there before the file counts as downloaded.
/// So both sides move the same bytes over the same loopback and make the same writes to the disk.
void FetchAndVerifyDirectly(const std::string& url, const fs::path& path, std::string_view md5) {
  constexpr long c_ReceiveBufferSize = 256 << 10;
  constexpr size_t c_WriteBackBytes = 4 << 20;
  struct Target {
    int file;
    EVP_MD_CTX* digest;
    size_t held = 0;
  } target{open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), EVP_MD_CTX_new()};
  if (target.file < 0) throw Error("the reference cannot open {0}", path);
  EVP_DigestInit(target.digest, EVP_md5());
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, c_ReceiveBufferSize);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &target);
  curl_easy_setopt(
      easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, Target* to) -> size_t {
        EVP_DigestUpdate(to->digest, data, size);
        if (write(to->file, data, size) != static_cast<ssize_t>(size)) return 0;
        if ((to->held += size) < c_WriteBackBytes) return size;
        sync_file_range(to->file, 0, 0, SYNC_FILE_RANGE_WRITE);
        to->held = 0;
        return size;
      });
  if (curl_easy_perform(easy) != CURLE_OK) throw Error("the reference download failed");
  std::array<unsigned char, 16> digest{};
  EVP_DigestFinal(target.digest, digest.data(), nullptr);
  curl_easy_cleanup(easy);
  EVP_MD_CTX_free(target.digest);
  if (fdatasync(target.file) != 0) throw Error("the reference cannot store {0}", path);
  close(target.file);
  std::array<char, 33> hex{};
  for (size_t i = 0; i < digest.size(); ++i) std::snprintf(&hex[2 * i], 3, "%02x", digest[i]);
  if (md5 != hex.data()) throw Error("the reference downloaded a damaged copy");
}

/// The file is hashed as it arrives, on both sides, and is on the disk before it counts as
/// downloaded. The memory row counts what the downloads took beyond the process that had made one
/// small download already, so that it tells of buffers, not of the engine starting.
void MeasureLargeFile() {
  const int megabytes = bench::IsBrief() ? 8 : 256;
  const fs::path site = test::ScratchFolder() / "site";
  const std::string block(c_Megabyte, 'w');
  for (int i = 0; i < megabytes; ++i) AppendToFile(site / "large", block);
  AppendToFile(site / "small", block);
  const std::string md5 = Md5::OfFile(site / "large");
  test::WebServer server;
  server.Serve(site);
  AssetLoaderOptions::s_Instance = std::make_shared<GameLoaderOptions>();
  test::UseForDownloads(server);

  const auto download = [](const std::string& name, const std::string& expected) {
    const auto downloader = AssetFileThreadDownloader::Get(name, "", expected, expected, 0, 0);
    test::RunUntil([&] { return downloader->IsDone(); }, 120);
    if (!fs::remove(downloader->DownloadPath())) throw Error("the download failed: {0}", downloader->Error());
  };
  const auto ours = [&] { download("large", md5); };
  const auto reference = [&] {
    FetchAndVerifyDirectly(server.url() + "/large", site / "copy", md5);
    fs::remove(site / "copy");
  };
  download("small", Md5::OfFile(site / "small"));
  reference();
  const double peakBefore = PeakMegabytes();
  // The disk of a shared machine is slow now and then: more rounds than the default see past it.
  bench::Compare(Format("download and verify {0} MB onto the disk", megabytes), 1, ours, reference, 1.3,
                 bench::Rounds{.minimum = 7});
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
