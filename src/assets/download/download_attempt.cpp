/*
 * Fetches one address into a fresh temporary file on a pool thread, hashing the bytes as they are
 * written, then flushes the file and compares its hash with what stands at the final path. The
 * worker fills m_Outcome without a lock while the main thread follows m_Stage, which goes from
 * Transferring, through Checking if the transfer succeeded, to Ended. Failures end up as text in
 * m_Outcome.
 */
#include "assets/download/download_attempt.h"

#include <utility>

#include "assets/download/resource_folder.h"
#include "core/utility/md5_utility.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"

namespace waystone {

namespace fs = std::filesystem;

std::shared_ptr<DownloadAttempt> DownloadAttempt::Start(std::string url, const fs::path& temporary,
                                                        fs::path final, int64_t maxBytes) {
  auto attempt = std::make_shared<DownloadAttempt>();
  try {
    if (!ResourceFolder::Holds(temporary)) throw Error("{0} is not inside the resource folder", temporary);
    fs::remove(temporary);
    attempt->m_File.emplace(temporary, OpenFile::Mode::Replace);
    // The captured pointer keeps the attempt alive until the worker returns, even after its owner
    // has dropped it.
    ThreadPool::Run([attempt, url = std::move(url), final = std::move(final), maxBytes] {
      attempt->Fetch(url, maxBytes);
      if (attempt->m_Outcome.transferError.empty()) attempt->Check(final);
      // Set last: whoever reads Ended from this atomic also sees the finished m_Outcome.
      attempt->m_Stage = Stage::Ended;
    });
  } catch (const std::exception& exception) {
    attempt->m_Outcome.transferError = exception.what();
    attempt->m_Stage = Stage::Ended;
  }
  return attempt;
}

void DownloadAttempt::Fetch(const std::string& url, int64_t maxBytes) {
  // Handing the data to the disk as it comes leaves little for the flush to wait for.
  constexpr size_t c_WriteBackBytes = 4 << 20;
  Md5 md5;
  size_t held = 0;
  int64_t written = 0;
  const auto store = [&](std::string_view piece) {
    // A body that never ends would otherwise fill the disk.
    if (std::cmp_greater(piece.size(), maxBytes - written))
      throw Error("the server sent more than the {0} bytes expected", maxBytes);
    written += static_cast<int64_t>(piece.size());
    m_File->Write(piece);
    md5.Add(piece);
    held += piece.size();
    if (held < c_WriteBackBytes) return;
    m_File->BeginFlush();
    held = 0;
  };
  m_Outcome.transferError = m_Transfer.Run({url}, store).error;
  m_Outcome.md5 = md5.Finish();
}

void DownloadAttempt::Check(const fs::path& final) {
  m_Stage = Stage::Checking;
  try {
    m_File->Flush();
    m_Outcome.isInPlace = HoldsAlready(final);
  } catch (const std::exception& exception) {
    m_Outcome.checkError = exception.what();
  }
}

// A copy that cannot be read is no copy: the download goes over it.
bool DownloadAttempt::HoldsAlready(const fs::path& final) const {
  if (!FileExists(final)) return false;
  try {
    return MD5Utility::FileMd5(final) == m_Outcome.md5;
  } catch (const Error&) {
    return false;
  }
}

}  // namespace waystone
