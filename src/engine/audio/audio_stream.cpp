/*
 * Feeds 16-bit stereo to one OpenAL source, block by block. Queue frees the blocks that have been
 * played and adds a new one, but does not start the source: SetPlaying does that, and has to be
 * called again after the queue has run dry.
 */
#include "engine/audio/audio_stream.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"
#include "engine/base/math.h"

namespace waystone {

AudioStream::AudioStream() {
  AudioOutput::Open();
  alGenSources(1, &m_Voice);
  alSourcei(m_Voice, AL_SOURCE_RELATIVE, AL_TRUE);
}

AudioStream::~AudioStream() {
  // Once the output has closed, the source went with its context and there is nothing to release.
  if (!AudioOutput::isOpen()) return;
  alSourcePlay(m_Voice);  // only a source that has played counts its buffers as done
  alSourceStop(m_Voice);
  DropPlayed();
  alDeleteSources(1, &m_Voice);
}

void AudioStream::Queue(std::span<const int16_t> values) {
  DropPlayed();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, values.data(), static_cast<ALsizei>(values.size_bytes()),
               c_Frequency);
  alSourceQueueBuffers(m_Voice, 1, &buffer);
}

void AudioStream::SetPlaying(bool playing) {
  ALint state = 0, queued = 0, played = 0;
  alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
  alGetSourcei(m_Voice, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &played);
  // Plays only if an unplayed block is waiting: with 3 queued and 3 played, starting again would
  // repeat the old ones.
  if (playing && state != AL_PLAYING && queued > played) alSourcePlay(m_Voice);
  if (!playing && state == AL_PLAYING) alSourcePause(m_Voice);
}

void AudioStream::SetVolume(float volume) { alSourcef(m_Voice, AL_GAIN, Clamp01(volume)); }

// A source that ran dry is rewound, or what is queued next would count as played too.
void AudioStream::DropPlayed() {
  ALint played = 0, state = 0;
  alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
  for (alGetSourcei(m_Voice, AL_BUFFERS_PROCESSED, &played); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_Voice, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
  if (state == AL_STOPPED) alSourceRewind(m_Voice);
}

}  // namespace waystone
