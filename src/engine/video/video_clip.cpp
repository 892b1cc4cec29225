/*
 * Imports MP4 files as a text asset with a clip as its part, and gives the clip a file on disk
 * when one is needed. The bytes are written out on the first call of path(), which length() also
 * uses, and the destructor removes the file.
 */
#include "engine/video/video_clip.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/content/importer.h"
#include "engine/video/video_decoder.h"

namespace waystone {
namespace {

namespace fs = std::filesystem;

std::string ScratchPath() {
  static std::atomic<int> s_Made = 0;
  // The process id keeps running copies of the program apart, the counter the clips within one.
  const fs::path folder =
      fs::temp_directory_path() / Format("waystone-clips-{0}", static_cast<int>(getpid()));
  fs::create_directories(folder);
  return (folder / Format("{0}.mp4", s_Made++)).string();
}

/// The file stays what it was for everyone else; the clip is a part of it.
FinishImport DecodeVideo(ContentFile file) {
  return [bytes = std::move(file.bytes)](Import& import) mutable -> Ref<Object> {
    const Ref<TextAsset> text = MakeAsset<TextAsset>(std::move(bytes));
    import.AddPart("clip", MakeAsset<VideoClip>(text));
    return text;
  };
}

const Importer c_Videos({".mp4"}, &DecodeVideo);

}  // namespace

// The folder goes with its last clip.
VideoClip::~VideoClip() {
  if (m_Path.empty()) return;
  std::error_code ignored;
  fs::remove(m_Path, ignored);
  // Removing a folder that still holds files fails, and the error is ignored.
  fs::remove(fs::path(m_Path).parent_path(), ignored);
}

const std::string& VideoClip::path() {
  if (m_Path.empty()) {
    std::string path = ScratchPath();
    ReplaceFile(path, m_File ? m_File->bytes() : std::string());
    // Set only once the file is written, so a failed write is tried again.
    m_Path = std::move(path);
  }
  return m_Path;
}

double VideoClip::length() {
  if (!m_Length) {
    try {
      m_Length = VideoDecoder(path()).length();
    } catch (const Error&) {
      // A failure is remembered as 0, so a broken clip is not opened at each call.
      m_Length = 0;
    }
  }
  return *m_Length;
}

}  // namespace waystone
