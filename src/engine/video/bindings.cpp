/*
 * Registers the video components, the clip asset and their enums under the names by which
 * reflection knows them. The names are plain strings, apart from the C++ identifiers, so renaming
 * a member in C++ leaves its registered name as it was.
 */
#include "engine/reflect/describe.h"
#include "engine/video/video_display.h"
#include "engine/video/video_player.h"

namespace waystone {

BINDINGS(Video) {
  // A pointer to a method does not carry its default arguments, so Defaults(true) repeats
  // `autoPlay = true` from the declaration, and the two must be changed together.
  registry.Class<MediaPlayer, Component>("Engine.MediaPlayer")
      .Field("loop", &MediaPlayer::loop, Stored)
      .Field("volume", &MediaPlayer::volume, Stored)
      .Field("events", &MediaPlayer::events)
      .Property("isPlaying", &MediaPlayer::isPlaying)
      .Property("texture", &MediaPlayer::texture)
      .Method("OpenVideo", &MediaPlayer::OpenVideo, Defaults(true))
      .Method("CloseVideo", &MediaPlayer::CloseVideo)
      .Method("Play", &MediaPlayer::Play)
      .Method("Pause", &MediaPlayer::Pause);

  // Error comes with LoadFailed or DecodeFailed, the other two with None.
  registry.Enum<MediaPlayer::EventType>("Engine.MediaPlayer.EventType")
      .Value("FirstFrameReady", MediaPlayer::EventType::FirstFrameReady)
      .Value("FinishedPlaying", MediaPlayer::EventType::FinishedPlaying)
      .Value("Error", MediaPlayer::EventType::Error);

  // LoadFailed is for a video that breaks before its first picture is shown, DecodeFailed for one
  // that breaks later.
  registry.Enum<MediaPlayer::ErrorCode>("Engine.MediaPlayer.ErrorCode")
      .Value("None", MediaPlayer::ErrorCode::None)
      .Value("LoadFailed", MediaPlayer::ErrorCode::LoadFailed)
      .Value("DecodeFailed", MediaPlayer::ErrorCode::DecodeFailed);

  // The first read of `length` may write the clip to a temporary file and open a decoder.
  registry.Class<VideoClip, Asset>("Engine.VideoClip").Property("length", &VideoClip::length);
  // `clip` is written through its setter, while `targetTexture` is a bare field, whose change runs
  // no code of the player.
  registry.Class<VideoPlayer, Component>("Engine.VideoPlayer")
      .Property("clip", &VideoPlayer::clip, &VideoPlayer::set_clip, Stored)
      .Field("targetTexture", &VideoPlayer::targetTexture, Stored)
      .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Field("errorReceived", &VideoPlayer::errorReceived)
      .Property("isPrepared", &VideoPlayer::isPrepared)
      .Property("isPlaying", &VideoPlayer::isPlaying)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Stop", &VideoPlayer::Stop);

  registry.Class<VideoDisplay, RawImage>("Engine.VideoDisplay")
      .Field("mediaPlayer", &VideoDisplay::mediaPlayer, Stored)
      .Field("defaultTexture", &VideoDisplay::defaultTexture, Stored)
      .Field("scaleMode", &VideoDisplay::scaleMode, Stored);

  registry.Enum<VideoDisplay::ScaleMode>("Engine.VideoDisplay.ScaleMode")
      .Value("Stretch", VideoDisplay::ScaleMode::Stretch)
      .Value("ScaleAndCrop", VideoDisplay::ScaleMode::ScaleAndCrop);
}

}  // namespace waystone
