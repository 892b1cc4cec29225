/*
 * Sets up an instance that has just been loaded or taken from the pool, then announces it through
 * onComplete. The transform is set before activation, so code that runs on waking sees the final
 * position. Steps on the loader itself, such as sorting and stretch, run even when the instance
 * has been taken away meanwhile.
 */
#include "assets/templates/model_stencil.h"
#include "assets/templates/sorting_order.h"
#include "assets/templates/template_loader.h"
#include "engine/objects/layers.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

// Indexed by the number of Layer, so the order must match the enum: UIModel is 3 and finds
// "UIModel". "None" only fills place 0, since ApplyLayer returns before the lookup.
constexpr std::array c_LayerNames{"None", "Default", "UI", "UIModel", "UIEffect", "GUI3DX"};

/// From this ratio of height to width a screen counts as tall.
constexpr float c_TallScreen = 1.7f;
/// Effects are authored for 540 by 960.
constexpr double c_DesignAspect = 0.5625;
constexpr double c_DesignHeight = 960;

#ifdef _WIN32
constexpr bool c_IsWindowsPlayer = true;
#else
constexpr bool c_IsWindowsPlayer = false;
#endif

// A screen of 1080 by 2160 has ratio 2 and counts as tall. On Windows it gives 2160 / 960 = 2.25;
// elsewhere 0.5625 * 2 = 1.125, which becomes 112.5 and, in the default rounding mode, goes to the
// even 112, so 1.12. At 1080 by 1920 the second formula gives 1.
float StretchFor(Vector2 screen) {
  if (screen.y / screen.x < c_TallScreen) return 1;
  const double factor = c_IsWindowsPlayer ? screen.y / c_DesignHeight : c_DesignAspect * screen.y / screen.x;
  return static_cast<float>(std::nearbyint(factor * 100) / 100);
}

}  // namespace

// Activating and deactivating call out, and may take the instance away.
void TemplateLoader::InitSceneObject() {
  if (m_LoadSceneObject) PlaceInstance(*m_LoadSceneObject);
  if (completeDisabled) sceneObject().SetActive(false);
  // The calls above can end in this component's own destruction, after which the setup must not go
  // on.
  if (isDestroyed()) return;
  if (m_LoadSceneObject) {
    const Handle<Camera> camera = isSetDepth ? m_LoadSceneObject->GetComponentInChildren<Camera>() : nullptr;
    if (camera) camera->depth = static_cast<float>(m_CameraDepth);
    ApplyLayer(*m_LoadSceneObject);
    ApplyMask(*m_LoadSceneObject);
  }
  ApplySorting();
  SetupModelStencil();
  if (isVerticalScreenAdaptation) transform().set_localScale({1, StretchFor(Screen::size()), 1});
  if (isSetEffectSpeed) SetEffectPlaySpeed(effectSpeed);
  onComplete.InvokeGuarded();
}

void TemplateLoader::PlaceInstance(SceneObject& instance) {
  Transform& placed = instance.transform();
  // An instance from the pool still lies under the pool, while a loaded one was created here.
  if (placed.parent() != &transform()) placed.SetParent(transform(), false);
  placed.set_localScale(Vector3::one);
  placed.set_localPosition(prab_position);
  placed.set_localEulerAngles(prab_rotation);
  instance.SetActive(true);
}

void TemplateLoader::ApplyLayer(SceneObject& instance) const {
  if (layer == Layer::None) return;
  const int number = Layers::NameToLayer(At(c_LayerNames, static_cast<int>(layer)));
  instance.set_layer(number);
  if (!setChildLayer) return;
  for (const Handle<Transform>& each : instance.GetComponentsInChildren<Transform>(true)) {
    each->sceneObject().set_layer(number);
  }
}

// isSrollMask wins over effectMaskMode. Particles on inactive children are not reached.
void TemplateLoader::ApplyMask(SceneObject& instance) const {
  // The two enums count alike.
  const auto interaction =
      static_cast<SpriteMaskInteraction>(isSrollMask ? EffectMaskingMode::VisibleInsideMask : effectMaskMode);
  for (const auto& renderer : instance.GetComponentsInChildren<ParticleSystemRenderer>()) {
    renderer->maskInteraction = interaction;
  }
}

void TemplateLoader::ApplySorting() {
  ISortingOrder* xOrder = GetComponent<ISortingOrder>();
  // A sorting component that is already there is only refreshed. Without one, the class is looked
  // up by name, and if it is not registered the step is skipped.
  if (const ClassInfo* type = xOrder ? nullptr : Registry::Instance().Find(ISortingOrder::c_ClassName)) {
    xOrder = &dynamic_cast<ISortingOrder&>(sceneObject().AddComponent(*type));
    xOrder->set_isUI(isUI);
    xOrder->set_sortingOrder(sortingOrder);
  }
  if (xOrder) xOrder->UpdateSortingOrder();
}

bool TemplateLoader::SetupModelStencil() {
  if (!m_CheckModelStencil || !m_LoadSceneObject) return false;
  // Kept as a component handle, which becomes empty when the stencil is destroyed; the next call
  // then searches the parents again.
  if (!m_IModelStencil) m_IModelStencil = dynamic_cast<Component*>(GetComponentInParent<IModelStencil>(true));
  auto* stencil = As<IModelStencil>(m_IModelStencil.Get());
  if (!stencil) return false;
  if (stencil->StencilRef() <= 0) ModelStencilUtility::TryRemoveRendererFromStencil(m_LoadSceneObject);
  stencil->TryGetRendererNdoProcess(*m_LoadSceneObject, IModelStencil::c_CompareEqual);
  return true;
}

// The search starts at the loader, so particle systems below it but outside the instance change
// too. The stored speed also reaches later instances while isSetEffectSpeed is on.
void TemplateLoader::SetEffectPlaySpeed(float speed) {
  effectSpeed = speed;
  for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->simulationSpeed = speed;
}

}  // namespace waystone
