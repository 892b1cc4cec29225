#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_stream.h"
#include "engine/objects/scene_object.h"
#include "engine/render/textures/texture.h"

namespace waystone {

struct VideoFrame;

/// Plays an MP4 file into a texture, by the unscaled clock, while it is enabled. The file is read
/// and decoded on a worker, a few pictures ahead.
class MediaPlayer : public Component {
 public:
  enum class EventType { FirstFrameReady, FinishedPlaying, Error };
  enum class ErrorCode { None, LoadFailed, DecodeFailed };

  /// Closes what was open. False when there is no such file; a broken one ends in an error event.
  bool OpenVideo(const std::string& path, bool autoPlay = true);
  void CloseVideo();
  /// After the end it starts over.
  void Play();
  void Pause() { m_Playing = false; }

  bool isPlaying() const { return m_Playing; }
  /// Empty until the first picture is ready.
  Handle<Texture2D> texture() const { return m_Texture; }

  /// A looping video never finishes.
  bool loop = false;
  float volume = 1;
  Event<EventType, ErrorCode> events;

 private:
  class Reel;

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override { CloseVideo(); }

  void StartReel();
  void Show(const VideoFrame& frame);
  void Fail(const std::string& reason);

  std::string m_Path;
  std::shared_ptr<Reel> m_Reel;
  Ref<Texture2D> m_Texture;
  std::optional<AudioStream> m_Sound;
  /// Seconds played, over all rounds, and when the picture on show ends.
  double m_Clock = 0;
  double m_ShownUntil = 0;
  bool m_Playing = false;
};

}  // namespace waystone
