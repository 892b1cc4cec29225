/*
 * Drives a MediaPlayer on the same object and passes its events on as this component's own.
 * m_IsOpen holds from a successful open until a stop, the end or an error, and m_IsPrepared from
 * the first frame until then. While open, each late update copies the current picture to the
 * target texture.
 */
#include "engine/video/video_player.h"

#include "engine/base/error.h"
#include "engine/render/graphics.h"

namespace waystone {

void VideoPlayer::OnWake() {
  m_Media = sceneObject().GetOrAddComponent<MediaPlayer>();
  m_Media->events.Add({this, &VideoPlayer::OnMediaEvent});
}

void VideoPlayer::OnDestroy() {
  if (m_Media) m_Media->events.RemoveAllOf(*this);
  Stop();
}

void VideoPlayer::set_clip(Handle<VideoClip> clip) {
  if (m_Clip.Get() == clip.Get()) return;
  // The video closes before the old clip is let go, since the clip's scratch file may vanish with
  // it.
  Stop();
  m_Clip = clip;
}

void VideoPlayer::Prepare() {
  if (!m_IsOpen) Open(false);
}

void VideoPlayer::Play() {
  // The end and errors clear m_IsOpen too, so playing after them opens the clip afresh.
  if (!m_IsOpen) return Open(true);
  if (m_Media) m_Media->Play();
}

void VideoPlayer::Stop() {
  if (m_Media) m_Media->CloseVideo();
  m_IsOpen = m_IsPrepared = false;
}

void VideoPlayer::Open(bool autoPlay) {
  if (!m_Clip) return ReportError("there is no clip to play");
  if (!m_Media) return;
  std::string path;
  try {
    path = m_Clip->path();
  } catch (const Error& error) {
    return ReportError(error.what());
  }
  m_IsOpen = m_Media->OpenVideo(path, autoPlay);
  if (!m_IsOpen) ReportError("the clip's file is missing");
}

void VideoPlayer::OnMediaEvent(MediaPlayer::EventType type, MediaPlayer::ErrorCode error) {
  switch (type) {
    case MediaPlayer::EventType::FirstFrameReady:
      m_IsPrepared = true;
      prepareCompleted.InvokeGuarded(*this);
      break;
    case MediaPlayer::EventType::FinishedPlaying:
      // Cleared before the event, so a listener that calls Play here reopens the clip.
      m_IsOpen = m_IsPrepared = false;
      loopPointReached.InvokeGuarded(*this);
      break;
    case MediaPlayer::EventType::Error:
      m_IsOpen = m_IsPrepared = false;
      ReportError(error == MediaPlayer::ErrorCode::LoadFailed ? "the clip cannot be opened"
                                                              : "the clip cannot be decoded");
      break;
  }
}

void VideoPlayer::ReportError(const std::string& message) { errorReceived.InvokeGuarded(*this, message); }

void VideoPlayer::OnLateUpdate() {
  if (!targetTexture || !m_Media || !m_IsOpen) return;
  if (const Handle<Texture2D> picture = m_Media->texture()) Graphics::Blit(*picture, *targetTexture);
}

}  // namespace waystone
