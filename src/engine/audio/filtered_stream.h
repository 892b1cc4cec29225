#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/audio_filter.h"

namespace waystone {

/// Plays a clip's samples through a filter: the audio thread fills the mixer's queue of a source a
/// block at a time, running the filter over each block. Made and ended on the main thread.
class FilteredStream {
 public:
  FilteredStream(unsigned voice, std::vector<int16_t> values, int channels, int frequency, bool loop,
                 std::shared_ptr<AudioFilter> filter);
  FilteredStream(const FilteredStream&) = delete;
  FilteredStream& operator=(const FilteredStream&) = delete;
  /// Stops the thread and takes its blocks back from the source.
  ~FilteredStream();

  /// Once the source plays: from then on a source that ran dry is started again.
  void Start();
  /// All of the sound has been played.
  bool isDone() const;

  /// For off-line mixing: waits until every stream has its queue full again, or its sound ended.
  static void AwaitAll();

 private:
  void Run();
  /// False when no sound is left.
  bool FillOne(unsigned buffer);
  bool IsFull() const;

  unsigned m_Voice;
  std::vector<int16_t> m_Values;
  int m_Channels;
  int m_Frequency;
  bool m_Loop;
  std::shared_ptr<AudioFilter> m_Filter;
  size_t m_Position = 0;
  std::vector<float> m_Block;
  std::vector<int16_t> m_Out;
  std::vector<unsigned> m_Free;

  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_Stopping = false;
  bool m_Ended = false;
  bool m_Started = false;
  int m_Queued = 0;
  std::thread m_Thread;
};

}  // namespace waystone
