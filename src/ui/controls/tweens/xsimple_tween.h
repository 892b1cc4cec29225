#pragma once

#include <string>
#include <unordered_map>

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Hands move and fade speeds to a shader material that the graphics of one group share, on its object
/// and, when `m_IncludeChild`, below it; the shader animates. The last values written hold for the whole
/// group, and a group's material lasts the whole run.
class XSimpleTween final : public Component {
 public:
  enum class TweenType { MoveX, MoveY, Fade };

  /// Added when the object has none.
  Graphic& graphic();
  // Reading gives what the template set.
  TweenType tweenType() const { return m_TweenType; }
  float speedMove() const { return m_SpeedMove; }
  float speedFade() const { return m_SpeedFade; }
  float offsetX() const { return m_OffsetX; }
  float offsetY() const { return m_OffsetY; }
  /// A move stops the fade and a fade the move; the type itself is not kept.
  void set_tweenType(TweenType type);
  void set_speedMove(float value);
  void set_speedFade(float value);
  void set_offsetX(float value);
  void set_offsetY(float value);

  Ref<Material> material;
  static inline std::unordered_map<std::string, Ref<Material>> s_Materials;
  std::string m_GroupName;
  TweenType m_TweenType = TweenType::MoveX;
  bool m_IncludeChild = true;
  Handle<Graphic> m_Graphic;
  float m_OffsetX = 0, m_OffsetY = 0, m_SpeedMove = 0, m_SpeedFade = 0;

 private:
  void OnStart() override;

  void CheckMaterial();
  Ref<Material> GroupMaterial() const;
  void Write(const char* property, float value) const;
};

}  // namespace waystone
