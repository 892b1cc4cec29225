/*
 * Plays a video with a worker that decodes into a short queue and a main thread that empties it by
 * the clock. OpenVideo, or Play after the end, makes a Reel. Each update then moves the clock,
 * shows the newest picture that is due, passes on the sound, asks for a refill, and last reports a
 * first picture, an error or the end. The clock and the picture times run on over all rounds of a
 * loop.
 */
#include "engine/video/media_player.h"

#include <deque>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/objects/time.h"
#include "engine/video/video_decoder.h"

namespace waystone {

/// The pictures that are decoded ahead. A worker fills it up and leaves, so that a video that is
/// paused or closed holds no thread.
class MediaPlayer::Reel : public std::enable_shared_from_this<Reel> {
 public:
  struct Status {
    bool atEnd = false;
    std::string error;
  };

  explicit Reel(std::string path) : m_Path(std::move(path)) {}

  /// With `loop`, the start follows on the end.
  void Refill(bool loop) {
    const std::lock_guard lock(m_Mutex);
    // Only one fill runs at a time, which is why the worker's own fields need no lock. An error is
    // final for this reel.
    if (m_Filling || Count(m_Frames) >= c_Ahead || !m_Status.error.empty() || (m_Status.atEnd && !loop))
      return;
    m_Filling = true;
    // The worker shares ownership, so closing the video need not wait for it. Taking the end flag
    // back here makes this fill begin the next round.
    ThreadPool::Run(
        [self = shared_from_this(), rewind = std::exchange(m_Status.atEnd, false)] { self->Fill(rewind); });
  }

  /// The next picture, if it begins by `time`.
  std::optional<VideoFrame> Take(double time) {
    const std::lock_guard lock(m_Mutex);
    if (m_Frames.empty() || m_Frames.front().time > time) return std::nullopt;
    VideoFrame frame = std::move(m_Frames.front());
    m_Frames.pop_front();
    return frame;
  }

  /// The sound comes ahead of its pictures, which keeps the mixer from running dry.
  std::vector<int16_t> TakeSound() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Sound, {});
  }

  /// Why nothing follows, once every picture has been taken.
  Status status() {
    const std::lock_guard lock(m_Mutex);
    // An end or error stays hidden while pictures wait, so that those are still shown first.
    return m_Frames.empty() ? m_Status : Status();
  }

 private:
  static constexpr int c_Ahead = 6;

  void Fill(bool rewind) {
    Status status;
    try {
      // Opened on the worker, so that reading the file does not hold up the frame and a failure
      // becomes a status.
      if (!m_Decoder) m_Decoder.emplace(m_Path);
      if (rewind) m_Decoder->Rewind();
      // The next round starts where the last one ended: in a 10 second video, the second round's
      // picture at 0.5 gets the time 10.5.
      if (rewind) m_RoundStart = m_End;
      while (!status.atEnd && !IsFull()) status.atEnd = !DecodeOne();
      // Without this, a looping file with no pictures would be rewound for ever.
      if (status.atEnd && m_End == m_RoundStart) throw Error("it holds no pictures");
    } catch (const std::exception& error) {
      status.error = error.what();
    }
    const std::lock_guard lock(m_Mutex);
    m_Status = status;
    m_Filling = false;
  }

  bool IsFull() {
    const std::lock_guard lock(m_Mutex);
    return Count(m_Frames) >= c_Ahead;
  }

  bool DecodeOne() {
    // Decoded outside the lock, so that the main thread can take pictures meanwhile.
    std::optional<VideoFrame> frame = m_Decoder->Next();
    if (!frame) return false;
    frame->time += m_RoundStart;
    m_End = frame->time + frame->duration;
    const std::lock_guard lock(m_Mutex);
    m_Sound.insert(m_Sound.end(), frame->sound.begin(), frame->sound.end());
    m_Frames.push_back(std::move(*frame));
    return true;
  }

  // The worker's own.
  const std::string m_Path;
  std::optional<VideoDecoder> m_Decoder;
  double m_RoundStart = 0;
  double m_End = 0;

  std::mutex m_Mutex;  // guards the rest
  std::deque<VideoFrame> m_Frames;
  std::vector<int16_t> m_Sound;
  Status m_Status;
  bool m_Filling = false;
};

bool MediaPlayer::OpenVideo(const std::string& path, bool autoPlay) {
  CloseVideo();
  if (!FileExists(path)) return false;
  m_Path = path;
  m_Playing = autoPlay;
  StartReel();
  return true;
}

// Leaves the texture alone: on a replay the last picture stays up until the new first one, and
// FirstFrameReady is not raised again.
void MediaPlayer::StartReel() {
  m_Clock = m_ShownUntil = 0;
  m_Reel = std::make_shared<Reel>(m_Path);
  m_Reel->Refill(loop);
}

void MediaPlayer::CloseVideo() {
  m_Path.clear();
  m_Reel.reset();
  m_Sound.reset();
  m_Texture = nullptr;
  m_Playing = false;
}

void MediaPlayer::Play() {
  // The path outlives the end of the video but not CloseVideo, so a finished video can start over
  // and a closed one cannot.
  m_Playing = !m_Path.empty();
  if (m_Playing && !m_Reel) StartReel();
}

void MediaPlayer::OnDisable() {
  // The sound's state is otherwise set in OnUpdate, which also starts it again.
  if (m_Sound) m_Sound->SetPlaying(false);
}

void MediaPlayer::OnUpdate() {
  if (!m_Reel) return;
  const bool isFirst = !m_Texture;
  if (m_Playing && !isFirst) m_Clock += std::min(Time::unscaledDeltaTime(), Time::c_MaxDeltaTime);
  // The first picture is taken whatever its time, even when paused. After that, all that are due
  // are taken but only the last is uploaded.
  std::optional<VideoFrame> newest = m_Reel->Take(isFirst ? c_Infinity : m_Clock);
  while (auto later = m_Reel->Take(m_Clock)) newest = std::move(later);
  if (newest) Show(*newest);
  // A decoder that falls behind slows the video down.
  m_Clock = std::min(m_Clock, m_ShownUntil + Time::c_MaxDeltaTime);

  if (const std::vector<int16_t> sound = m_Reel->TakeSound(); !sound.empty())
    (m_Sound ? *m_Sound : m_Sound.emplace()).Queue(sound);
  if (m_Sound) {
    m_Sound->SetVolume(volume);
    m_Sound->SetPlaying(m_Playing);
  }

  // Comes before the status: when looping, it clears the end flag, so the end is not mistaken for
  // a finish.
  m_Reel->Refill(loop);
  const Reel::Status status = m_Reel->status();
  if (isFirst && newest) {
    events.InvokeGuarded(EventType::FirstFrameReady, ErrorCode::None);
  } else if (!status.error.empty()) {
    Fail(status.error);
  } else if (status.atEnd && !loop && m_Clock >= m_ShownUntil) {
    // The state is settled before the event, so a handler may call Play or OpenVideo.
    m_Reel.reset();
    m_Playing = false;
    events.InvokeGuarded(EventType::FinishedPlaying, ErrorCode::None);
  }
}

void MediaPlayer::Show(const VideoFrame& frame) {
  if (!m_Texture || m_Texture->width() != frame.width || m_Texture->height() != frame.height) {
    m_Texture = MakeAsset<Texture2D>(frame.width, frame.height, TextureFormat::RGB24);
  }
  m_Texture->Update({0, 0, frame.width, frame.height},
                    {&frame.pixels.front().r, frame.pixels.size() * sizeof(Color32)});
  m_ShownUntil = frame.time + frame.duration;
}

void MediaPlayer::Fail(const std::string& reason) {
  Log::Error(Format("the video {0} cannot be played: {1}", m_Path, reason));
  // Chosen before CloseVideo, which drops the texture that tells the two cases apart.
  const ErrorCode code = m_Texture ? ErrorCode::DecodeFailed : ErrorCode::LoadFailed;
  CloseVideo();
  events.InvokeGuarded(EventType::Error, code);
}

}  // namespace waystone
