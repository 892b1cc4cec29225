/*
 * Feeds samples through a filter into the buffer queue of an OpenAL source, with a thread for each
 * stream. Run takes played buffers back, has FillOne refill and queue them, and starts the source
 * again if it ran dry. m_Mutex guards the stream's changing state and is held while the filter
 * runs, so Start and isDone may wait for a block to be filtered. A separate lock guards the list
 * that AwaitAll walks; where both are held, the list's lock is taken first.
 */
#include "engine/audio/filtered_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/openal.h"

namespace waystone {
namespace {

constexpr int c_BlockFrames = 1024;
// At 44100 Hz a block lasts about 23 ms, so four hold about 93 ms of sound, many times the 2 ms
// between polls.
constexpr int c_Blocks = 4;
constexpr auto c_Poll = std::chrono::milliseconds(2);
constexpr auto c_MostWait = std::chrono::milliseconds(500);

std::mutex s_StreamsMutex;
std::vector<FilteredStream*> s_Streams;

}  // namespace

FilteredStream::FilteredStream(unsigned voice, std::vector<int16_t> values, int channels, int frequency,
                               bool loop, std::shared_ptr<AudioFilter> filter)
    : m_Voice(voice),
      m_Values(std::move(values)),
      m_Channels(channels),
      m_Frequency(frequency),
      m_Loop(loop),
      m_Filter(std::move(filter)),
      m_Block(static_cast<size_t>(c_BlockFrames) * channels),
      m_Out(m_Block.size()),
      m_Free(c_Blocks) {
  alGenBuffers(c_Blocks, m_Free.data());
  {
    const std::scoped_lock lock(s_StreamsMutex);
    s_Streams.push_back(this);
  }
  // Run uses the buffers and the other members at once, so the thread starts after they are set
  // up.
  m_Thread = std::thread(&FilteredStream::Run, this);
  // Starts once the queue is full, so that the first block is heard whole.
  std::unique_lock lock(m_Mutex);
  m_Changed.wait_for(lock, c_MostWait, [&] { return IsFull(); });
}

FilteredStream::~FilteredStream() {
  {
    // Leaves the list first: AwaitAll holds this lock for its whole walk, so afterwards it cannot
    // reach a stream that is being destroyed.
    const std::scoped_lock lock(s_StreamsMutex);
    std::erase(s_Streams, this);
  }
  {
    const std::scoped_lock lock(m_Mutex);
    m_Stopping = true;
  }
  m_Changed.notify_all();
  // Once the thread has ended, the source and m_Free can be used without the lock.
  m_Thread.join();
  alSourceStop(m_Voice);
  alSourcei(m_Voice, AL_BUFFER, 0);
  ALint processed = 0;
  alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &processed);
  std::vector<unsigned> taken(static_cast<size_t>(std::max(processed, 0)));
  if (!taken.empty()) alSourceUnqueueBuffers(m_Voice, processed, taken.data());
  m_Free.insert(m_Free.end(), taken.begin(), taken.end());
  alDeleteBuffers(static_cast<ALsizei>(m_Free.size()), m_Free.data());
}

// Until this is called, Run fills the queue but leaves the first play to the caller.
void FilteredStream::Start() {
  const std::scoped_lock lock(m_Mutex);
  m_Started = true;
}

bool FilteredStream::isDone() const {
  const std::scoped_lock lock(m_Mutex);
  // m_Ended means that no more blocks will come, though up to four may still be queued, so the
  // source must have stopped too.
  if (!m_Ended) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}

// Full once what the mixer has played is back in the queue, filled anew.
bool FilteredStream::IsFull() const {
  // A short sound may never fill four blocks; without this, waiting for it would last the whole
  // c_MostWait.
  if (m_Ended) return true;
  ALint processed = 0;
  alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &processed);
  // m_Queued still counts played buffers until Run takes them off, so the count alone does not
  // show a full queue.
  return m_Queued == c_Blocks && processed == 0;
}

void FilteredStream::AwaitAll() {
  const std::scoped_lock streams(s_StreamsMutex);
  for (FilteredStream* stream : s_Streams) {
    std::unique_lock lock(stream->m_Mutex);
    // Wakes Run before its poll is due; the wait then releases the mutex so that Run can fill. The
    // limit applies to each stream in turn.
    stream->m_Changed.notify_all();
    stream->m_Changed.wait_for(lock, c_MostWait, [&] { return stream->IsFull(); });
  }
}

bool FilteredStream::FillOne(unsigned buffer) {
  size_t frames = 0;
  const size_t total = m_Values.size() / m_Channels;
  // A looping sound wraps within a block: with 1000 frames, the first block takes all 1000 and
  // then 24 from the start, leaving m_Position at 24. The check of total keeps an empty looping
  // sound from spinning here forever.
  while (frames < c_BlockFrames && (m_Position < total || (m_Loop && total > 0))) {
    if (m_Position >= total) m_Position = 0;
    const size_t count = std::min<size_t>(c_BlockFrames - frames, total - m_Position);
    for (size_t i = 0; i < count * m_Channels; ++i)
      m_Block[frames * m_Channels + i] = m_Values[m_Position * m_Channels + i] / 32768.0f;
    frames += count;
    m_Position += count;
  }
  if (frames == 0) return false;
  const std::span block(m_Block.data(), frames * m_Channels);
  m_Filter->OnAudioFilterRead(block, m_Channels);
  for (size_t i = 0; i < block.size(); ++i) {
    // NaN would pass through clamp unchanged, so it becomes silence. The upper bound makes 1.0
    // come out as 32767, since 32768 does not fit in 16 bits.
    const float value = std::isnan(block[i]) ? 0.0f : std::clamp(block[i], -1.0f, 32767.0f / 32768);
    m_Out[i] = static_cast<int16_t>(std::lrint(value * 32768));
  }
  alBufferData(buffer, m_Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, m_Out.data(),
               static_cast<ALsizei>(block.size() * sizeof(int16_t)), m_Frequency);
  alSourceQueueBuffers(m_Voice, 1, &buffer);
  return true;
}

// The audio thread: takes back what was played, fills it anew, and restarts a source that ran dry.
void FilteredStream::Run() {
  std::unique_lock lock(m_Mutex);
  while (!m_Stopping) {
    ALint processed = 0;
    alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
      unsigned buffer = 0;
      alSourceUnqueueBuffers(m_Voice, 1, &buffer);
      m_Free.push_back(buffer);
      --m_Queued;
    }
    while (!m_Free.empty() && !m_Ended) {
      // The buffer leaves m_Free only after it was queued, so one that found no sound stays there
      // to be deleted.
      if (!FillOne(m_Free.back())) {
        m_Ended = true;
        break;
      }
      m_Free.pop_back();
      ++m_Queued;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
    // A source that ran dry stays stopped when buffers are added. Playing it begins at the head of
    // the queue, so the played buffers had to come off first or they would be heard again.
    if (state != AL_PLAYING && state != AL_PAUSED && m_Queued > 0 && m_Started) alSourcePlay(m_Voice);
    m_Changed.notify_all();
    m_Changed.wait_for(lock, c_Poll);
  }
}

}  // namespace waystone
