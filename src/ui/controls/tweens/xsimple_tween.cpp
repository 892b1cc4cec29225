/*
 * Finds or builds one material per group name and feeds it four floats, two speeds and two
 * offsets. The setters keep each value in a field and pass it through Write, which drops it while
 * there is no material. OnStart therefore fetches the material first and then writes all four
 * fields, which carries over values set before it.
 */
#include "ui/controls/tweens/xsimple_tween.h"

#include "engine/base/log.h"
#include "scene/shaders/xshader.h"

namespace waystone {

Graphic& XSimpleTween::graphic() {
  if (!m_Graphic) m_Graphic = sceneObject().GetOrAddComponent<Graphic>();
  return *m_Graphic;
}

void XSimpleTween::set_tweenType(TweenType type) {
  if (type == TweenType::Fade) {
    set_speedMove(0);
  } else {
    set_speedFade(0);
  }
}

void XSimpleTween::set_speedMove(float value) {
  m_SpeedMove = value;
  Write("_SpeedMove", value);
}

void XSimpleTween::set_speedFade(float value) {
  m_SpeedFade = value;
  Write("_SpeedFade", value);
}

void XSimpleTween::set_offsetX(float value) {
  m_OffsetX = value;
  Write("_ArangeX", value);
}

void XSimpleTween::set_offsetY(float value) {
  m_OffsetY = value;
  Write("_ArangeY", value);
}

void XSimpleTween::Write(const char* property, float value) const {
  if (material) material->SetFloat(property, value);
}

void XSimpleTween::OnStart() {
  CheckMaterial();
  Write("_SpeedMove", m_SpeedMove);
  Write("_SpeedFade", m_SpeedFade);
  Write("_ArangeX", m_OffsetX);
  Write("_ArangeY", m_OffsetY);
}

void XSimpleTween::CheckMaterial() {
  if (m_GroupName.empty()) return Log::Error("XSimpleTween::CheckMaterial m_GroupName IsNullOrEmpty");
  // A material assigned beforehand is kept as it is: it is neither put on the graphics nor entered
  // in the group map.
  if (material) return;
  material = GroupMaterial();
  graphic().set_material(material);
  if (!m_IncludeChild) return;
  for (const Handle<Graphic>& below : GetComponentsInChildren<Graphic>()) {
    if (below) below->set_material(material);
  }
}

Ref<Material> XSimpleTween::GroupMaterial() const {
  if (const auto found = s_Materials.find(m_GroupName); found != s_Materials.end() && !found->second) {
    s_Materials.erase(found);
  }
  Ref<Material>& shared = s_Materials[m_GroupName];
  if (shared) return shared;
  if (const Handle<Shader> shader = XShader::GetShader("X_Shader/G_GUI/SimpleTween")) {
    shared = MakeAsset<Material>(shader);
    shared->set_name(m_GroupName);
  } else {
    // The lookup by name has already inserted an empty entry; it is removed again, and the next
    // call asks for the shader anew.
    s_Materials.erase(m_GroupName);
    return nullptr;
  }
  return shared;
}

}  // namespace waystone
