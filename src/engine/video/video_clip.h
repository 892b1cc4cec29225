#pragma once

#include <optional>
#include <string>

#include "engine/content/text_asset.h"

namespace waystone {

/// A video file of a bundle, for a VideoPlayer. It is a part of the file's asset, "name.mp4#clip", and
/// shares the file's bytes; they are written to a scratch file, which the decoder reads, on first use
/// and removed with the clip. Main thread only.
class VideoClip final : public Asset {
 public:
  explicit VideoClip(Ref<TextAsset> file) : m_File(std::move(file)) {}
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;
  ~VideoClip() override;

  /// Throws when the scratch file cannot be written.
  const std::string& path();
  /// In seconds; 0 for a file that cannot be read.
  double length();

 private:
  Ref<TextAsset> m_File;
  std::string m_Path;
  std::optional<double> m_Length;
};

}  // namespace waystone
