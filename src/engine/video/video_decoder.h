#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace waystone {

/// One picture of a video, with the sound that was read on the way to it.
struct VideoFrame {
  /// Seconds from the start of the file.
  double time = 0;
  double duration = 0;
  int width = 0;
  int height = 0;
  /// The bottom row first.
  std::vector<Color32> pixels;
  /// As AudioStream takes it.
  std::vector<int16_t> sound;
};

/// Reads a video file picture by picture, on one thread at a time. Failures are thrown as Error.
class VideoDecoder {
 public:
  explicit VideoDecoder(const std::string& path);
  ~VideoDecoder();

  /// Nothing at the end.
  std::optional<VideoFrame> Next();
  /// In seconds, as the file gives it; 0 when it does not.
  double length() const;
  void Rewind();

 private:
  class State;
  std::unique_ptr<State> m_State;
};

}  // namespace waystone
