#pragma once

#include <string>

#include "engine/render/textures/render_texture.h"
#include "engine/video/media_player.h"
#include "engine/video/video_clip.h"

namespace waystone {

/// Plays a video clip into a render texture, by the unscaled clock. Preparing opens the clip and
/// decodes its first picture; `prepareCompleted` fires when it is ready, `loopPointReached` at the
/// end, and `errorReceived` with the player and a message when the clip cannot be played. It works
/// through a MediaPlayer on its own object. Main thread only.
///
///     player.clip = loader->GetRawObject<VideoClip>();
///     player.targetTexture = texture;
///     player.loopPointReached.Add({this, &Intro::Close});
///     player.Play();
class VideoPlayer final : public Component {
 public:
  Handle<VideoClip> clip() const { return m_Clip; }
  /// Another clip stops the one that plays.
  void set_clip(Handle<VideoClip> clip);

  void Prepare();
  /// Prepares first when it needs to.
  void Play();
  /// Back to the start, with nothing shown.
  void Stop();

  bool isPrepared() const { return m_IsPrepared; }
  bool isPlaying() const { return m_Media && m_Media->isPlaying(); }

  /// Each picture is copied over all of it.
  Handle<RenderTexture> targetTexture;
  Event<VideoPlayer&> prepareCompleted;
  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, std::string> errorReceived;

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  void Open(bool autoPlay);
  void OnMediaEvent(MediaPlayer::EventType type, MediaPlayer::ErrorCode error);
  void ReportError(const std::string& message);

  Ref<VideoClip> m_Clip;
  Handle<MediaPlayer> m_Media;
  bool m_IsOpen = false;
  bool m_IsPrepared = false;
};

}  // namespace waystone
