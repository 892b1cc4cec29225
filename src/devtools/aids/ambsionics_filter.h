#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_filter.h"
#include "engine/objects/component.h"

namespace waystone {

/// Turns a four-channel surround recording into speaker feeds, group of four samples by group:
/// (a, b, c, d) becomes ((a+b+c+d)/2, (a-b+c-d)/2, (a-b-c+d)/2, (a+b-c-d)/2), whatever channel
/// count the source reports; a trailing group of fewer than four is left alone. Put it next to an
/// audio source: it filters that source while enabled.
class AmbsionicsFilter final : public Component {
 public:
  /// The conversion itself, in place. Touches only `data`: the audio thread calls it.
  static void Convert(std::span<float> data);

 private:
  void OnEnable() override;
  void OnDisable() override;

  struct Filter;
  std::shared_ptr<AudioFilter> m_Filter;
};

}  // namespace waystone
