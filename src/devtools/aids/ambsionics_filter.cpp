/*
 * Attaches a sample conversion to the audio source beside the component while it is enabled. One
 * filter is made at the first enabling and reused; it holds no data and only forwards to the
 * static Convert, so the audio callback never touches the component.
 */
#include "devtools/aids/ambsionics_filter.h"

#include "engine/audio/audio_source.h"
#include "engine/objects/scene_object.h"

namespace waystone {

struct AmbsionicsFilter::Filter final : AudioFilter {
  void OnAudioFilterRead(std::span<float> data, int /*channels*/) override { Convert(data); }
};

void AmbsionicsFilter::Convert(std::span<float> data) {
  for (size_t i = 0; i + 4 <= data.size(); i += 4) {
    // All four are read before any is written, because each output needs every input.
    const float a = data[i], b = data[i + 1], c = data[i + 2], d = data[i + 3];
    data[i] = (a + b + c + d) / 2;
    data[i + 1] = (a - b + c - d) / 2;
    data[i + 2] = (a - b - c + d) / 2;
    data[i + 3] = (a + b - c - d) / 2;
  }
}

void AmbsionicsFilter::OnEnable() {
  if (!m_Filter) m_Filter = std::make_shared<Filter>();
  if (const Handle<AudioSource> source = GetComponent<AudioSource>()) source->SetFilter(m_Filter);
}

void AmbsionicsFilter::OnDisable() {
  const Handle<AudioSource> source = GetComponent<AudioSource>();
  // Detaches only its own filter; one that was set on the source in the meantime stays.
  if (source && source->filter() == m_Filter) source->SetFilter(nullptr);
}

}  // namespace waystone
