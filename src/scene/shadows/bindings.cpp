/*
 * Makes the two shadow components reachable by name through the reflection registry. Lookups go by
 * the strings, while the member pointer beside each string is checked by the compiler, so renaming
 * a member stops the build here and renaming a string does not. Registering only takes addresses:
 * the shadow rigs are built later, when one of the static accessors is first called during play.
 */
#include "engine/reflect/describe.h"
#include "scene/shadows/plane_shadow_caster.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {

BINDINGS(Shadows) {
  // Taking picks one overload by its parameter types, since the bare address of an overloaded
  // method is ambiguous. A textureSize written before OnWake is replaced there.
  registry.Class<XProjShadow, Component>("XProjShadow")
      .StaticProperty("scene", &XProjShadow::scene, &XProjShadow::set_scene)
      .StaticProperty("gui", &XProjShadow::gui, &XProjShadow::set_gui)
      .Field("centerTransform", &XProjShadow::centerTransform)
      .Field("shadowDistance", &XProjShadow::shadowDistance)
      .Field("textureSize", &XProjShadow::textureSize)
      .Field("onlyShowMain", &XProjShadow::onlyShowMain)
      .Field("isDestroy", &XProjShadow::isDestroy)
      .Property("shadowVisible", &XProjShadow::shadowVisible, &XProjShadow::set_shadowVisible)
      .Method("AddCast", &XProjShadow::AddCast)
      .Method("RemoveCast", Taking<int, Handle<Renderer>>(&XProjShadow::RemoveCast))
      .Method("RemoveCast", Taking<int>(&XProjShadow::RemoveCast))
      .Method("Clear", &XProjShadow::Clear)
      .Method("SetLight", &XProjShadow::SetLight)
      .Method("SetDiraction", Taking<const Transform&>(&XProjShadow::SetDiraction))
      .Method("SetDiraction", Taking<Vector3>(&XProjShadow::SetDiraction))
      .Method("SetStrength", &XProjShadow::SetStrength)
      .Method("SetLocalPosition", &XProjShadow::SetLocalPosition)
      .Method("SetOrthographicSize", &XProjShadow::SetOrthographicSize)
      .Method("CalcShadowBounds", &XProjShadow::CalcShadowBounds)
      .Method("SetVisible", &XProjShadow::SetVisible)
      .Method("AddCast", [](XProjShadow&, Handle<Object>) {})  // these three forms, without an id, do nothing
      .Method("RemoveCast", [](XProjShadow&, Handle<Object>) {})
      .Method("Contains", [](XProjShadow&, Handle<Renderer>) { return false; });

  // OnWake fills the first three only where they are empty, so a value set beforehand wins.
  registry.Class<PlaneShadowCaster, Component>("PlaneShadowCaster")
      .Field("m_Renderer", &PlaneShadowCaster::m_Renderer, Stored)
      .Field("m_Reciever", &PlaneShadowCaster::m_Reciever, Stored)
      .Field("m_Material", &PlaneShadowCaster::m_Material, Stored)
      .Field("CasterShadow", &PlaneShadowCaster::CasterShadow, Stored);
}

}  // namespace waystone
