#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace waystone {

/// The sound of an MP3 stream, or nothing when the bytes do not begin like one. Throws for a
/// stream that begins as MP3 and cannot be decoded. Any thread.
std::optional<Samples> DecodeMp3(std::string_view file);

}  // namespace waystone
