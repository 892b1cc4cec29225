/*
 * Runs fades in the shader: a play writes one vector to the material, and no code here works frame
 * by frame. Each play first goes through Vaildate, which finds the graphics, gives them the named
 * material and marks the mesh dirty. ModifyMesh supplies the corner coordinates that the shader
 * reads. A timer of the same length stands in for the end of the fade, and disabling the component
 * drops it.
 */
#include "ui/controls/images/ximage_fade_anime.h"

#include "core/timers/timer_manager.h"
#include "engine/base/log.h"
#include "engine/objects/time.h"
#include "scene/shaders/xshader.h"

namespace waystone {

bool XImageFadeAnime::Play(bool fadeIn, bool WithCompleleCall) {
  return WithCompleleCall ? PlayWithCompleleCallBack(duration, delay, fadeIn) : Play(duration, delay, fadeIn);
}

bool XImageFadeAnime::Play(float seconds, float wait, bool fadeIn) {
  if (!Vaildate()) return false;
  // The shader gets absolute times: at real time 10, a wait of 0.5 and 2 seconds give 10.5 and
  // 12.5.
  const float start = Time::realTime() + wait;
  m_Graphic->material()->SetVector("_FadeParam",
                                   {start, start + seconds, fadeIn ? 1.0f : 0, blendAlpha ? 1.0f : 0});
  return true;
}

bool XImageFadeAnime::PlayWithCompleleCallBack(float seconds, float wait, bool fadeIn) {
  if (!Play(seconds, wait, fadeIn)) return false;
  // The earlier timer goes first, so a restarted fade completes once, at its new end.
  ClearTimer();
  const auto complete = [this] {
    if (isActiveAndEnabled()) FireGuarded(onComplete);
  };
  timer_id = TimerManager::AddTimer({this, complete}, seconds + wait);
  return true;
}

void XImageFadeAnime::ClearTimer() { TimerManager::DelTimer(std::exchange(timer_id, c_NoTimer)); }

void XImageFadeAnime::OnDisable() {
  MeshEffect::OnDisable();
  ClearTimer();
}

bool XImageFadeAnime::Vaildate() {
  if (!VaildateGraphic() || !VaildateMaterial()) return false;
  m_Graphic->SetVerticesDirty();
  return true;
}

bool XImageFadeAnime::VaildateGraphic() {
  if (!m_Graphic) m_Graphic = graphic();
  // Gathered once: graphics added below after this are not picked up while the list has entries.
  if (graphics.empty()) graphics = GetComponentsInChildren<Graphic>();
  return static_cast<bool>(m_Graphic);
}

bool XImageFadeAnime::VaildateMaterial() {
  if (!m_Graphic) return false;
  // A name that merely contains matName counts as set, and the graphics below are then left alone.
  if (Contains(m_Graphic->material()->name(), matName)) return true;
  const Handle<Material> material = XShader::GetMaterial(matName);
  if (!material) {
    Log::Warning(Format("Find not material: <color=yellow>{0}</color> from XShader", matName));
    return false;
  }
  m_Graphic->set_material(material);
  for (const Handle<Graphic>& below : graphics) {
    if (below) below->set_material(material);
  }
  return true;
}

// Gives false for an image without a sprite and for another kind of graphic.
bool XImageFadeAnime::VaildateSprite() {
  const Handle<ImageGraphic> image = m_Graphic.As<ImageGraphic>();
  if (image) sprite = image->sprite();
  return image && sprite;
}

void XImageFadeAnime::ModifyMesh(VertexBuffer& mesh) {
  constexpr std::array<Vector2, 4> c_Corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  // Needs a whole quad; vertices after the fourth keep their uv2.
  if (!isActiveAndEnabled() || mesh.vertexCount() < Count(c_Corners)) return;
  for (size_t i = 0; i < c_Corners.size(); ++i) mesh.vertices()[i].uv2 = c_Corners[i];
}

}  // namespace waystone
