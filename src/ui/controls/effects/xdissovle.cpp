/*
 * Builds a material from the dissolve shader at the start, keeps its properties in step with the
 * fields, and tweens the power while the effect is on. The setters store a value first and touch
 * the material only if there is one, so they may be called before the start. OnStart and set_isOn
 * both end in DissovleIsOn, which swaps the graphic's material and owns the tween.
 */
#include "ui/controls/effects/xdissovle.h"

#include "engine/tween/tweens.h"
#include "scene/shaders/xshader.h"
#include "ui/controls/tiled/xmask.h"

namespace waystone {

void XDissovle::OnStart() {
  MeshEffect::OnStart();
  const Handle<Shader> shader = XShader::GetShader("X_Shader/G_GUI/Dissovle");
  if (!shader) return;
  material = MakeAsset<Material>(shader);
  if (sprite) WriteAll();
  DissovleIsOn();
}

void XDissovle::WriteAll() const {
  material->SetTexture("_DissolveTex", sprite ? sprite->texture() : nullptr);
  material->SetColor("_DissolvEdgeColor", DissolvEdgeColor);
  material->SetColor("_EdgeColor", EdgeColor);
  material->SetFloat("_DissolveFactor1", DissolveFactor1);
  material->SetFloat("_DissolveFactor2", DissolveFactor2);
}

void XDissovle::set_pSprite(Ref<Sprite> value) {
  sprite = std::move(value);
  if (material) material->SetTexture("_DissolveTex", sprite ? sprite->texture() : nullptr);
  // ModifyMesh maps the corners to the sprite, so a new sprite needs a new mesh as well as a new
  // texture.
  SetGraphicDirty();
}

void XDissovle::set_pDissolvEdgeColor(Color value) {
  DissolvEdgeColor = value;
  if (material) material->SetColor("_DissolvEdgeColor", value);
}

void XDissovle::set_pEdgeColor(Color value) {
  EdgeColor = value;
  if (material) material->SetColor("_EdgeColor", value);
}

void XDissovle::set_pDissolveFactor1(float value) {
  DissolveFactor1 = value;
  if (material) material->SetFloat("_DissolveFactor1", value);
}

void XDissovle::set_pDissolveFactor2(float value) {
  DissolveFactor2 = value;
  if (material) material->SetFloat("_DissolveFactor2", value);
}

void XDissovle::set_isOn(bool on) {
  m_IsOn = on;
  DissovleIsOn();
}

void XDissovle::DissovleIsOn() {
  // The old run is ended first, or two tweens would write the power at once.
  if (tween) tween->Kill();
  tween.reset();
  const Handle<Graphic> target = graphic();
  if (!target) return;
  // Before the start `material` is still null, so null is assigned even when on; OnStart calls
  // this again once it has built one.
  target->set_material(m_IsOn ? material : nullptr);
  if (m_IsOn) tween = Tweens::Value(0, 1, m_Duration, {this, &XDissovle::SetPower});
}

void XDissovle::SetPower(float power) {
  const Handle<Graphic> target = graphic();
  const Ref<Material> current = target ? target->material() : nullptr;
  // The default material is shared by every graphic.
  if (current && current.Get() != &Graphic::defaultMaterial()) current->SetFloat("_DissolvePower", power);
}

void XDissovle::ModifyMesh(VertexBuffer& mesh) {
  if (!isActiveAndEnabled() && graphic()) return;
  MapCornersToSprite(mesh, sprite.Get());
}

void XDissovle::OnDestroy() {
  if (tween) tween->Kill();
  tween.reset();
  MeshEffect::OnDestroy();
}

}  // namespace waystone
