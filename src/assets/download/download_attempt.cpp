#include "assets/download/download_attempt.h"

#include "assets/download/resource_folder.h"
#include "core/utility/md5_utility.h"
#include "engine/base/digest.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<const OpenFile> CreateAnew(const fs::path& file) {
  if (!ResourceFolder::Holds(file)) throw Error("{0} is not inside the resource folder", file);
  fs::remove(file);
  return std::make_shared<OpenFile>(file, OpenFile::Mode::Replace);
}

}  // namespace

std::shared_ptr<DownloadAttempt> DownloadAttempt::Start(std::string url, const fs::path& temporary,
                                                        fs::path final) {
  auto attempt = std::make_shared<DownloadAttempt>();
  try {
    ThreadPool::Run([attempt, url = std::move(url), file = CreateAnew(temporary), final = std::move(final)] {
      attempt->Fetch(url, *file);
      if (attempt->m_Outcome.transferError.empty()) attempt->Check(*file, final);
      attempt->m_Stage = Stage::Ended;
    });
  } catch (const std::exception& exception) {
    attempt->m_Outcome.transferError = exception.what();
    attempt->m_Stage = Stage::Ended;
  }
  return attempt;
}

void DownloadAttempt::Fetch(const std::string& url, const OpenFile& file) {
  // Handing the data to the disk as it comes leaves little for the flush to wait for.
  constexpr size_t c_WriteBackBytes = 4 << 20;
  Md5 md5;
  size_t held = 0;
  const auto store = [&](std::string_view piece) {
    file.Write(piece);
    md5.Add(piece);
    held += piece.size();
    if (held < c_WriteBackBytes) return;
    file.BeginFlush();
    held = 0;
  };
  m_Outcome.transferError = m_Transfer.Run({url}, store).error;
  m_Outcome.md5 = md5.Finish();
}

void DownloadAttempt::Check(const OpenFile& file, const fs::path& final) {
  m_Stage = Stage::Checking;
  try {
    file.Flush();
    m_Outcome.isInPlace = FileExists(final) && MD5Utility::FileMd5(final) == m_Outcome.md5;
  } catch (const std::exception& exception) {
    m_Outcome.checkError = exception.what();
  }
}

}  // namespace waystone
