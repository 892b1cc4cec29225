/*
 * Plays one voice clip at a time and reports completion by a timer set from the stated length, not
 * by watching the audio source. The component creates itself on first use and adds its audio
 * source when it wakes, and PlayVoice and SetAudioVolume do nothing without that source. StopVoice
 * ends both the sound and the pending timers.
 */
#include "platform/voice/runtime_voice_manager.h"

#include <cmath>

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "media/audio/audio_manager.h"
#include "platform/voice/voice_chat_manager.h"

namespace waystone {
namespace {

constexpr float c_MinVolume = 1;
constexpr float c_MaxVolume = 5;
constexpr int c_MinCompletion = 2;
constexpr int c_MaxCompletion = 8;

}  // namespace

Handle<RuntimeVoiceManager> RuntimeVoiceManager::instance() {
  if (!s_Instance && Frame::isPlaying())
    s_Instance = SceneObject::CreateService("RuntimeVoiceManager").AddComponent<RuntimeVoiceManager>();
  return s_Instance;
}

void RuntimeVoiceManager::OnWake() {
  AudioSource& source = sceneObject().AddComponent<AudioSource>();
  source.playOnEnable = false;
  source.outputGroup = AudioManager::GetMixerGroup("Voice");
  m_AudioSource = &source;
}

int RuntimeVoiceManager::CompletionDelay(float voiceSec) {
  // 3.7 seconds give 4, 0.5 gives 1 and is raised to 2, and 20 gives 21 and is cut to 8. NaN and
  // infinity are caught first, as they have no usable whole number.
  const double seconds = std::isfinite(voiceSec) ? std::trunc(double{voiceSec}) + 1 : c_MinCompletion;
  return static_cast<int>(std::clamp<double>(seconds, c_MinCompletion, c_MaxCompletion));
}

void RuntimeVoiceManager::PlayVoice(Ref<AudioClip> clip, float voiceSec) {
  XLogger::INFO("PlayVoice");
  if (!m_AudioSource) return;
  if (m_AudioClip) {
    m_AudioSource->Stop();
    m_AudioClip = nullptr;
  }
  m_AudioClip = std::move(clip);
  m_AudioSource->set_clip(m_AudioClip);
  // NaN is tested apart because clamp would let it through.
  m_Volume = std::isnan(m_Volume) ? c_MinVolume : std::clamp(m_Volume, c_MinVolume, c_MaxVolume);
  m_AudioSource->PlayScaled(m_Volume);
  XLogger::INFO(Format("m_AudioClip.length = {0}", m_AudioClip ? m_AudioClip->length() : 0.0f));
  const int seconds = CompletionDelay(voiceSec);
  CallAfter(static_cast<float>(seconds), [this] { OnPlayCommplete(); });
  XLogger::INFO(Format("sec = {0}", seconds));
}

void RuntimeVoiceManager::OnPlayCommplete() {
  XLogger::INFO("OnPlayCommplete");
  if (m_OnPlayComplete) m_OnPlayComplete();
}

void RuntimeVoiceManager::StopVoice() {
  CancelCalls();
  if (m_AudioSource) m_AudioSource->Stop();
  m_AudioClip = nullptr;
}

void RuntimeVoiceManager::SetAudioVolume(float vol) {
  if (!m_AudioSource) return;
  m_AudioSource->volume = 1;
  m_Volume = vol;
}

// The facade is a static object that outlives this component, so its upload callbacks are cleared
// here; a reply that arrives later finds none to call.
void RuntimeVoiceManager::OnDestroy() {
  VoiceChatManager& facade = VoiceChatManager::instance();
  facade.m_OnUploadFailed = nullptr;
  facade.m_OnUploadFinish = nullptr;
}

}  // namespace waystone
