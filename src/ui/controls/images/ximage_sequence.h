#pragma once

#include <unordered_map>

#include "ui/controls/images/ximage.h"

namespace waystone {

/// A flip-book that a shader plays from a sheet of frames. The sequences of a group share one material
/// for the whole run, so that they run in step and the last settings hold for all.
class XImageSequence final : public XImage {
 public:
  /// `speed` is in frames a second. The group starts again.
  void SetSeqData(int xcount, int ycount, int speed, float luminance);

  /// The group's; empty while the shader is missing.
  Ref<Material> GenNewMaterial() const;
  void CheckMaterial();
  void UpdateSeqMaterial() const;
  void InitMaterial();

  std::string groupName;
  int m_XCount = 4;
  int m_YCount = 4;
  float m_Luminance = 1;
  int m_Speed = 15;

 private:
  void OnStart() override;
  void OnEnable() override;

  static inline std::unordered_map<std::string, Ref<Material>> s_Materials;

  Ref<Material> m_SeqMaterial;
};

}  // namespace waystone
