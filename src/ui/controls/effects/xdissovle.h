#pragma once

#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/render/textures/sprite.h"
#include "engine/tween/tween.h"

namespace waystone {

/// Dissolves its graphic through a noise sprite. Switched on, the graphic takes the effect's own
/// material and its power runs from 0 to 1 over the duration; switched off, the graphic returns to its
/// default material.
class XDissovle final : public MeshEffect {
 public:
  // Each setter also writes the material at once when there is one.
  const Ref<Sprite>& pSprite() const { return sprite; }
  Color pDissolvEdgeColor() const { return DissolvEdgeColor; }
  Color pEdgeColor() const { return EdgeColor; }
  float pDissolveFactor1() const { return DissolveFactor1; }
  float pDissolveFactor2() const { return DissolveFactor2; }
  void set_pSprite(Ref<Sprite> value);
  void set_pDissolvEdgeColor(Color value);
  void set_pEdgeColor(Color value);
  void set_pDissolveFactor1(float value);
  void set_pDissolveFactor2(float value);

  bool isOn() const { return m_IsOn; }
  void set_isOn(bool on);
  /// Used by the next switch-on.
  float duration() const { return m_Duration; }
  void set_duration(float seconds) { m_Duration = seconds; }
  /// Restarts the power at 0 when on.
  void DissovleIsOn();

  void ModifyMesh(VertexBuffer& mesh) override;

  Ref<Sprite> sprite;
  Color DissolvEdgeColor = Color::white;
  Color EdgeColor = Color::white;
  float DissolveFactor1 = 0;
  float DissolveFactor2 = 0;
  Ref<Material> material;
  float m_Duration = 1;
  TweenPtr tween;
  bool m_IsOn = false;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void WriteAll() const;
  void SetPower(float power);
};

}  // namespace waystone
