/*
 * Applies the graphics level to bloom and to water reflections, working out the whole setting anew
 * at each change instead of tracking what the last level did.
 */
#include "scene/quality/effect_quality.h"

#include "engine/objects/layers.h"

namespace waystone {

void BloomQuality::OnWake() {
  m_Bloom = GetComponent<Bloom>();
  m_BloomPlus = GetComponent<BloomPlus>();
  Subscribe();
  UpdateQuality();
}

void BloomQuality::set_bloomActive(bool active) {
  m_BloomQuailtyActive = active;
  UpdateQuality();
}

// An inactive switch wins over the level. At Middle, HighMidLow turns the bloom on and M turns it
// off.
void BloomQuality::UpdateQuality() const {
  if (!m_Bloom) return;
  if (!m_BloomQuailtyActive) return m_Bloom->set_enabled(false);
  const QualityLevel level = QualityManager::currentLevel();
  switch (bloomType) {
    case BloomType::HighMid:
      return m_Bloom->set_enabled(level == QualityLevel::High);
    case BloomType::HighMidLow:
      return m_Bloom->set_enabled(level > QualityLevel::Low);
    case BloomType::M:
      return m_Bloom->set_enabled(level > QualityLevel::Middle);
  }
}

void UIWaterQuality::SetQuality(QualityLevel level) const {
  if (!water) return;
  // With the default sizes High gives 1024, Middle 512 and Low 256; a level under Low takes
  // textureSize_sl.
  water->textureSize = level >= QualityLevel::High     ? textureSize_h
                       : level == QualityLevel::Middle ? textureSize_m
                       : level == QualityLevel::Low    ? textureSize_l
                                                       : textureSize_sl;
  const std::string names[] = {"UI", level >= QualityLevel::Middle ? "ShadowsCast" : ""};
  water->reflectLayers = Layers::GetMask(names);
}

}  // namespace waystone
