#pragma once

#include "engine/render/effects/bloom.h"
#include "engine/render/effects/reflective_water.h"
#include "scene/quality/quality_listener.h"

namespace waystone {

/// Switches the bloom on its object by the graphics level.
class BloomQuality : public QualityListener {
 public:
  /// On at High only; above Low; above Middle.
  enum class BloomType { HighMid, HighMidLow, M };

  bool bloomActive() const { return m_BloomQuailtyActive; }
  void set_bloomActive(bool active);
  Handle<Bloom> bloom() const { return m_Bloom; }
  /// Never switched.
  Handle<BloomPlus> bloomPlus() const { return m_BloomPlus; }
  void UpdateQuality() const;

  BloomType bloomType = BloomType::HighMid;
  // For whoever adds the component.
  bool isUI = false;
  float bloomThreshold = 0.7f;

 private:
  void OnWake() override;
  void OnQualityChange(QualityLevel, QualityLevel) override { UpdateQuality(); }

  bool m_BloomQuailtyActive = true;
  Handle<Bloom> m_Bloom;
  Handle<BloomPlus> m_BloomPlus;
};

/// Sets what a water surface reflects, and how finely, from the first change of level or
/// RefreshQuality on.
class UIWaterQuality : public QualityListener {
 public:
  void SetQuality(QualityLevel level) const;
  void RefreshQuality() const { SetQuality(QualityManager::currentLevel()); }

  Handle<ReflectiveWater> water;
  int textureSize_h = 1024;
  int textureSize_m = 512;
  int textureSize_l = 256;
  int textureSize_sl = 256;

 private:
  void OnStart() override { Subscribe(); }
  void OnQualityChange(QualityLevel, QualityLevel) override { RefreshQuality(); }
};

}  // namespace waystone
