/*
 * Records sound into a clip from either a capture device or a file that stands in for one. Both
 * sit behind CaptureSource, so TakeIn can move whatever has arrived into the clip without knowing
 * which it is. Start replaces the single s_Recording and hooks TakeIn into the frame loop;
 * GetPosition calls it as well, to be up to date between frames. SDL's thread touches nothing but
 * the device source's own queue, under that source's mutex.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>

#include "engine/base/checked.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_MaxLengthSec = 3600;

/// Where the sound of a recording comes from; `Take` returns what has arrived since it last did.
class CaptureSource {
 public:
  virtual ~CaptureSource() = default;
  virtual void Take(std::vector<float>& into) = 0;
};

/// A file, as a mono sound at the recording's rate, heard at the pace of the unscaled clock.
class FileSource final : public CaptureSource {
 public:
  // Converts the whole file up front. A 44100 Hz file recorded at 8000 Hz gives a step of 5.5125,
  // so sample 2 is read at frame 11.025 of the file.
  FileSource(const Samples& file, int frequency) : m_Start(Time::unscaledTime()), m_Frequency(frequency) {
    const size_t frames = file.values.size() / file.channels;
    const double step = static_cast<double>(file.frequency) / frequency;
    for (double at = 0; at < static_cast<double>(frames); at += step) m_Sound.push_back(Mono(file, at));
  }

  void Take(std::vector<float>& into) override {
    // Counted from the start rather than from the last call, so rounding does not add up. At 8000
    // Hz, 0.5 s in, 4000 samples are due; if 3900 were taken, this call adds 100.
    const auto due = static_cast<int64_t>((Time::unscaledTime() - m_Start) * m_Frequency);
    for (; m_Taken < due; ++m_Taken)
      into.push_back(m_Taken < std::ssize(m_Sound) ? m_Sound[static_cast<size_t>(m_Taken)] : 0.0f);
  }

 private:
  /// Linear between the file's frames, its channels averaged.
  static float Mono(const Samples& file, double at) {
    const size_t frames = file.values.size() / file.channels;
    const auto first = static_cast<size_t>(at);
    // The last frame has no successor and is blended with itself. This needs at least one frame,
    // which UseFile makes sure of.
    const size_t second = std::min(first + 1, frames - 1);
    const auto blend = static_cast<float>(at - static_cast<double>(first));
    float sum = 0;
    for (int channel = 0; channel < file.channels; ++channel) {
      sum += file.values[first * file.channels + channel] * (1 - blend) +
             file.values[second * file.channels + channel] * blend;
    }
    return sum / static_cast<float>(file.channels) / 32768;
  }

  double m_Start;
  int m_Frequency;
  std::vector<float> m_Sound;
  int64_t m_Taken = 0;
};

/// The machine's capture device; SDL's thread hands the sound over through a queue.
class DeviceSource final : public CaptureSource {
 public:
  // SDL keeps a pointer to this object for its callback, which is why it can be neither copied nor
  // moved.
  DeviceSource(const std::string& name, int frequency) {
    SDL_AudioSpec wanted{};
    wanted.freq = frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &Arrived;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // With no changes allowed, SDL converts to the wanted form itself, so Arrived can count on
    // mono floats at the recording's rate.
    m_Device = SDL_OpenAudioDevice(name.c_str(), 1, &wanted, &obtained, 0);
    if (!m_Device) throw Error("the microphone \"{0}\" cannot be opened: {1}", name, SDL_GetError());
    // Devices open paused; no sound arrives before this.
    SDL_PauseAudioDevice(m_Device, 0);
  }
  DeviceSource(const DeviceSource&) = delete;
  DeviceSource& operator=(const DeviceSource&) = delete;
  // Closing ends the callbacks before the mutex and the queue they use are destroyed.
  ~DeviceSource() override { SDL_CloseAudioDevice(m_Device); }

  void Take(std::vector<float>& into) override {
    const std::scoped_lock lock(m_Mutex);
    into.insert(into.end(), m_Arrived.begin(), m_Arrived.end());
    m_Arrived.clear();
  }

 private:
  static void Arrived(void* self, Uint8* bytes, int length) {
    auto& source = *static_cast<DeviceSource*>(self);
    // The length is in bytes: 1024 mono samples come as 4096.
    const std::span values(reinterpret_cast<const float*>(bytes),
                           static_cast<size_t>(length) / sizeof(float));
    const std::scoped_lock lock(source.m_Mutex);
    source.m_Arrived.insert(source.m_Arrived.end(), values.begin(), values.end());
  }

  SDL_AudioDeviceID m_Device = 0;
  std::mutex m_Mutex;
  std::vector<float> m_Arrived;
};

struct Recording {
  std::string device;
  Ref<AudioClip> clip;
  bool loop = false;
  int position = 0;
  // Null once a clip that does not loop is full. TakeIn then returns at once, while the recording
  // stays until End or the next Start.
  std::unique_ptr<CaptureSource> source;
  // Emptied after each use but kept here, so its memory serves again.
  std::vector<float> arrived;
};

std::optional<Samples> s_File;
std::optional<Recording> s_Recording;

bool OpenCapture() {
  // Tried once; a failure holds for the rest of the run.
  static const bool c_Opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  return c_Opened;
}

/// Writes what has arrived at the position, wrapping round or ending at the clip's end.
void TakeIn() {
  if (!s_Recording || !s_Recording->source) return;
  Recording& recording = *s_Recording;
  recording.source->Take(recording.arrived);
  std::span<const float> rest = recording.arrived;
  while (!rest.empty() && recording.source) {
    // SetData tells how much it took. In a looping clip of 80000 frames at position 79900, 250 new
    // values go in as 100 at the end and 150 from the start. The loop relies on progress at each
    // pass, so the position must be inside the clip here.
    const int written = recording.clip->SetData(rest, recording.position);
    rest = rest.subspan(static_cast<size_t>(written));
    recording.position += written;
    if (recording.position < recording.clip->samples()) continue;
    if (recording.loop) {
      recording.position = 0;
    } else {
      recording.source.reset();  // full: what it holds is kept
    }
  }
  recording.arrived.clear();
}

void TakeInEachFrame() {
  // The static makes the hook go in once, however many recordings are started.
  static const bool c_Added = (Frame::On(Phase::Completions).Add(&TakeIn), true);
  (void)c_Added;
}

bool IsListed(const std::string& deviceName) {
  const std::vector<std::string> names = Microphone::devices();
  return std::ranges::find(names, deviceName) != names.end();
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  if (s_File) return {c_FileDevice};
  std::vector<std::string> names;
  if (!OpenCapture()) return names;
  for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  }
  return names;
}

void Microphone::UseFile(const std::string& path) {
  if (s_Recording) End(s_Recording->device);
  if (path.empty()) return s_File.reset();
  // Read into a local first, so a file that fails to load leaves the former s_File in place.
  Samples file = Samples::Read(path);
  if (file.values.empty()) throw Error("the sound file \"{0}\" holds no sound", path);
  s_File = std::move(file);
}

Ref<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec, int frequency) {
  if (!IsListed(deviceName)) throw Error("there is no microphone named \"{0}\"", deviceName);
  if (lengthSec < 1 || lengthSec > c_MaxLengthSec)
    throw Error("a recording lasts from 1 to {0} s, not {1}", c_MaxLengthSec, lengthSec);
  if (frequency <= 0) throw Error("a recording's rate is positive, not {0}", frequency);
  // Comes after the checks, so a refused call leaves a running recording alone, and before the new
  // source opens, so the old device is closed by then.
  if (s_Recording) End(s_Recording->device);
  std::unique_ptr<CaptureSource> source;
  if (s_File) {
    source = std::make_unique<FileSource>(*s_File, frequency);
  } else {
    source = std::make_unique<DeviceSource>(deviceName, frequency);
  }
  // Multiplied in 64 bits, as 3600 s at 1000000 Hz is 3.6 billion frames, more than an int holds;
  // the length is then capped at INT32_MAX.
  Ref<AudioClip> clip = AudioClip::Create(
      "Microphone", static_cast<int>(std::min<int64_t>(int64_t{lengthSec} * frequency, INT32_MAX)), 1,
      frequency);
  s_Recording = Recording{deviceName, clip, loop, 0, std::move(source), {}};
  TakeInEachFrame();
  return clip;
}

void Microphone::End(const std::string& deviceName) {
  // Another device's name does nothing. Start and UseFile pass the recording's own string by
  // reference, so deviceName must not be read after the reset.
  if (IsRecording(deviceName)) s_Recording.reset();
}

bool Microphone::IsRecording(const std::string& deviceName) {
  return s_Recording && s_Recording->device == deviceName;
}

int Microphone::GetPosition(const std::string& deviceName) {
  if (!IsRecording(deviceName)) return 0;
  // Adds what came since the last frame, so the position is current.
  TakeIn();
  return s_Recording->position;
}

}  // namespace waystone
