/*
 * Plays clips through OpenAL sources, one voice to a component. Play takes a voice, gives it
 * either the clip's buffer or a stream that runs the filter, and sets levels and place before it
 * starts. Late update sets them again each frame and hands the voice back once the sound has
 * ended. An m_Voice of 0 means that nothing is playing or paused, and Stop returns to that state.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/openal.h"

namespace waystone {
namespace {

constexpr float c_LowestPitch = 0.01f;
constexpr float c_HighestPitch = 10;

/// Sources are placed relative to it, which also keeps them steady far from the origin.
Handle<AudioListener> s_Listener;

/// NaN gives the lower end.
float Within(float value, float min, float max) { return value > min ? std::min(value, max) : min; }

}  // namespace

// Each listener overwrites the one before, so the last to run in the phase is the one that stays.
void AudioListener::OnLateUpdate() { s_Listener = this; }

void AudioSource::set_clip(Handle<AudioClip> clip) {
  // Stops before m_Clip lets go of the old clip, whose buffer the voice may still be using.
  if (clip != m_Clip) Stop();
  m_Clip = clip;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayScaled(float volumeScale) {
  Play();
  // Set after Play, which puts the scale back to 1 and has already applied the levels with it;
  // hence the second ApplyLevels.
  m_VolumeScale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1;
  if (m_Voice) ApplyLevels();
}

void AudioSource::Play() {
  Stop();
  m_VolumeScale = 1;
  if (!m_Clip || !isActiveAndEnabled()) return;
  AudioOutput::Open();
  alGenSources(1, &m_Voice);
  if (!m_Voice) return Log::Warning(Format("too many sounds are playing to start \"{0}\"", m_Clip->name()));
  alSourcei(m_Voice, AL_SOURCE_RELATIVE, AL_TRUE);
  if (m_Filter) {
    m_Stream = std::make_unique<FilteredStream>(m_Voice, m_Clip->m_Samples.values, m_Clip->channels(),
                                                m_Clip->frequency(), loop, m_Filter);
  } else {
    alSourcei(m_Voice, AL_BUFFER, static_cast<ALint>(m_Clip->buffer()));
  }
  ApplyLevels();
  ApplyPlace();
  alSourcePlay(m_Voice);
  if (m_Stream) m_Stream->Start();
}

void AudioSource::Stop() {
  // The stream goes first, since its thread fills the voice that is deleted next.
  m_Stream.reset();
  if (m_Voice) alDeleteSources(1, &m_Voice);
  // A new voice starts without a route, so the slot is forgotten too, or Route would take it as
  // already set.
  m_Voice = m_Slot = 0;
}

void AudioSource::Pause() {
  if (m_Voice) alSourcePause(m_Voice);
}

void AudioSource::UnPause() {
  // Only from a pause: playing a source that is already playing would start it again from the
  // beginning.
  if (state() == AL_PAUSED) alSourcePlay(m_Voice);
}

bool AudioSource::isPlaying() const { return state() == AL_PLAYING; }

// A filtered source may run dry for a moment before its thread fills it again: it still plays.
int AudioSource::state() const {
  ALint state = AL_STOPPED;
  if (m_Voice) alGetSourcei(m_Voice, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED && m_Stream && !m_Stream->isDone()) return AL_PLAYING;
  return state;
}

void AudioSource::OnLateUpdate() {
  if (!m_Clip || state() == AL_STOPPED) return Stop();
  ApplyLevels();
  ApplyPlace();
}

void AudioSource::ApplyLevels() {
  AudioMixerGroup* group = outputGroup.Get();
  const float gain = mute ? 0 : Clamp01(volume) * m_VolumeScale * (group ? group->gain() : 1);
  // OpenAL caps the gain at 1 unless this limit is raised: a volume of 0.5 scaled by 3 needs 1.5.
  alSourcef(m_Voice, AL_MAX_GAIN, std::max(gain, 1.0f));
  alSourcef(m_Voice, AL_GAIN, gain);
  alSourcef(m_Voice, AL_PITCH, Within(pitch * (group ? group->pitch() : 1), c_LowestPitch, c_HighestPitch));
  // A stream was told to loop when it was made; looping the voice as well would repeat its queued
  // pieces.
  alSourcei(m_Voice, AL_LOOPING, loop && !m_Stream);
  Route(group ? group->PitchShifter() : 0);
}

// Through an effect the direct path is silenced, or the sound would be heard twice.
void AudioSource::Route(unsigned slot) {
  // Runs every frame, so an unchanged slot returns before any filter is made.
  if (std::exchange(m_Slot, slot) == slot) return;
  ALuint silence = 0;
  alGenFilters(1, &silence);
  alFilteri(silence, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alFilterf(silence, AL_LOWPASS_GAIN, 0);
  alSourcei(m_Voice, AL_DIRECT_FILTER, slot ? static_cast<ALint>(silence) : AL_FILTER_NULL);
  alSource3i(m_Voice, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, AL_FILTER_NULL);
  alDeleteFilters(1, &silence);
}

void AudioSource::ApplyPlace() const {
  const float blend = Clamp01(spatialBlend);
  Vector3 place = transform().position();
  if (s_Listener)
    place = s_Listener->transform().InverseTransformDirection(place - s_Listener->transform().position());
  // A sound with no blend, or whose place is not finite, sits at the listener itself.
  place = blend > 0 && place.isFinite() ? place : Vector3::zero;
  alSource3f(m_Voice, AL_POSITION, place.x, place.y, -place.z);  // the mixer's space is right-handed
  alSourcei(m_Voice, AL_SOURCE_SPATIALIZE_SOFT, blend > 0);
  alSourcef(m_Voice, AL_ROLLOFF_FACTOR, blend);
  alSourcef(m_Voice, AL_ROOM_ROLLOFF_FACTOR, blend);
  alSourcef(m_Voice, AL_REFERENCE_DISTANCE, Within(minDistance, 0.01f, 1e6f));
  alSourcef(m_Voice, AL_MAX_DISTANCE, Within(maxDistance, 0.01f, 1e6f));
}

}  // namespace waystone
