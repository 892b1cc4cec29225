#pragma once

#include "ui/controls/images/ximage.h"

namespace waystone {

/// An image that takes the shared material of an effect when it starts.
class XImageEffect final : public XImage {
 public:
  /// LiuGuang is a light that flows across it.
  enum class ImageEffectType { None, LiuGuang };

  void CheckMaterial();
  void InitMaterial() { CheckMaterial(); }

  ImageEffectType m_effectType = ImageEffectType::None;

 private:
  void OnStart() override;
};

}  // namespace waystone
