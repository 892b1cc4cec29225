/*
 * Starts a dissolve by writing the present time into a copy of the material, which later calls use
 * again.
 */
#include "ui/controls/images/dissolve_look.h"

#include "engine/objects/time.h"
#include "scene/shaders/xshader.h"
#include "ui/controls/effects/ui_effect_helper.h"

namespace waystone {

bool BeginDissolve(Ref<Material>& shared, SceneObject& node) {
  if (!shared) {
    const Handle<Material> original = XShader::GetMaterial("GUIDissolveEffect");
    if (!original) return false;
    shared = original->Clone();
  }
  node.GetOrAddComponent<UIEffectHelper>();
  // Calling again restarts the dissolve for everything drawn with this copy.
  shared->SetFloat("_DissolvePower", Time::realTime());
  return true;
}

}  // namespace waystone
