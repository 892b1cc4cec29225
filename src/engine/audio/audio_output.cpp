/*
 * Opens the OpenAL device and context that playing sounds need, and closes them at exit. A sound
 * card mixes by itself; the loopback device that can take its place renders only when asked, so a
 * step at the end of each frame draws the samples for the time that has passed. A null s_Context
 * marks the output as closed.
 */
#include "engine/audio/audio_output.h"

#include <vector>

#include "engine/audio/filtered_stream.h"
#include "engine/audio/openal.h"
#include "engine/audio/sound_card.h"
#include "engine/base/checked.h"
#include "engine/objects/frame.h"
#include "engine/objects/time.h"

namespace waystone {
namespace {

constexpr int c_Channels = 2;
constexpr int c_EffectSends = 1;
constexpr int c_MixPiece = 1024;

ALCdevice* s_Device = nullptr;
ALCcontext* s_Context = nullptr;

void MixOffline() {
  static std::vector<float> samples;
  static double owed = 0;
  // The part of a sample left over is carried to the next frame, so that sound does not drift from
  // the clock: 1/64 s owes 689.0625 frames, of which 689 are rendered and 0.0625 kept.
  owed += std::min(Time::unscaledDeltaTime(), Time::c_MaxDeltaTime) * double{AudioOutput::c_OfflineRate};
  const int count = Truncate(owed);
  owed -= count;
  samples.resize(static_cast<size_t>(count) * c_Channels);
  // In pieces no longer than a filtered source keeps queued ahead, each after it has filled up.
  for (int done = 0; done < count; done += c_MixPiece) {
    FilteredStream::AwaitAll();
    alcRenderSamplesSOFT(s_Device, samples.data() + static_cast<size_t>(done) * c_Channels,
                         std::min(c_MixPiece, count - done));
  }
  AudioOutput::onMixed().InvokeGuarded(samples);
}

// Takes over the device, closing it if no context can be made. Both statics end up set or both
// null, so Open can try again with another device.
bool MakeContext(ALCdevice* device, const ALCint* attributes) {
  s_Context = device ? alcCreateContext(device, attributes) : nullptr;
  if (device && !s_Context) alcCloseDevice(device);
  s_Device = s_Context ? device : nullptr;
  return s_Context;
}

// The order matters: a context must not be current when it is destroyed, and a device cannot be
// closed while it still has one.
void Close() {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(std::exchange(s_Context, nullptr));
  alcCloseDevice(std::exchange(s_Device, nullptr));
}

}  // namespace

void AudioOutput::Open() {
  if (isOpen()) return;
  if (!Frame::isPlaying()) throw Error("no sound can start while the game shuts down");
  constexpr ALCint c_Card[] = {ALC_MAX_AUXILIARY_SENDS, c_EffectSends, 0};
  // clang-format off
  constexpr ALCint c_Offline[] = {ALC_MAX_AUXILIARY_SENDS, c_EffectSends,
                                  ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, c_OfflineRate, 0};
  // clang-format on
  if (Time::isStepped() || !MakeContext(OpenSoundCard(), c_Card)) {
    if (!MakeContext(alcLoopbackOpenDeviceSOFT(nullptr), c_Offline))
      throw Error("the sound mixer cannot be opened");
    Frame::On(Phase::EndOfFrame).Add(&MixOffline);
  }
  alcMakeContextCurrent(s_Context);
  Frame::AtExit(&Close);
}

bool AudioOutput::isOpen() { return s_Context; }

Event<std::span<const float>>& AudioOutput::onMixed() {
  static Event<std::span<const float>> event;
  return event;
}

}  // namespace waystone
