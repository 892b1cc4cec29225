/*
 * Makes the audio types known to the reflection registry under names that begin with "Engine.".
 * Each entry ties a name to the C++ type, most often with its base class, and then chains the
 * members that can be reached by name. Members that carry the Stored mark are the settings of a
 * source and of a mixer's group records; state and methods go without it.
 */
#include "engine/audio/audio_source.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Audio) {
  registry.Class<AudioClip, Asset>("Engine.AudioClip")
      .Property("length", &AudioClip::length)
      .Property("channels", &AudioClip::channels)
      .Property("frequency", &AudioClip::frequency);

  registry.Class<MixerGroupRecord>("Engine.AudioMixer.GroupRecord")
      .Field("name", &MixerGroupRecord::name, Stored)
      .Field("volume", &MixerGroupRecord::volume, Stored)
      .Field("pitch", &MixerGroupRecord::pitch, Stored)
      .Field("pitchShift", &MixerGroupRecord::pitchShift, Stored)
      .Field("exposed", &MixerGroupRecord::exposed, Stored)
      .Field("children", &MixerGroupRecord::children, Stored);

  registry.Class<AudioMixerGroup, Asset>("Engine.AudioMixerGroup");

  registry.Class<AudioMixer, Asset>("Engine.AudioMixer")
      .Method("FindMatchingGroups", &AudioMixer::FindMatchingGroups)
      .Method("SetFloat", &AudioMixer::SetFloat)
      .Method("GetFloat", &AudioMixer::GetFloat);

  registry.Class<AudioListener, Component>("Engine.AudioListener");

  // The clip goes through a getter and setter, so AudioSource sees it change, while the fields are
  // bound to the data members themselves. isPlaying has a getter alone: playback changes through
  // the methods below.
  registry.Class<AudioSource, Component>("Engine.AudioSource")
      .Property("clip", &AudioSource::clip, &AudioSource::set_clip, Stored)
      .Field("volume", &AudioSource::volume, Stored)
      .Field("pitch", &AudioSource::pitch, Stored)
      .Field("mute", &AudioSource::mute, Stored)
      .Field("loop", &AudioSource::loop, Stored)
      .Field("playOnEnable", &AudioSource::playOnEnable, Stored)
      .Field("outputGroup", &AudioSource::outputGroup, Stored)
      .Field("spatialBlend", &AudioSource::spatialBlend, Stored)
      .Field("minDistance", &AudioSource::minDistance, Stored)
      .Field("maxDistance", &AudioSource::maxDistance, Stored)
      .Property("isPlaying", &AudioSource::isPlaying)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace waystone
