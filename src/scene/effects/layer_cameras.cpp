/*
 * Splits a picture between a camera and a child camera that draws after it. BloomLayer leaves its
 * own camera, which has the post effect, only the chosen layers and gives the others to the child.
 * CameraHighLight puts a mask sprite before its camera and lets the child draw the highlighted
 * layer over it.
 */
#include "scene/effects/layer_cameras.h"

#include "engine/objects/layers.h"
#include "engine/objects/time.h"
#include "scene/environment/camera_overrides.h"

namespace waystone {
namespace {

// Names both an object layer, for the camera's culling mask, and a sorting layer, for the mask
// sprite.
constexpr const char* c_HighLight = "HighLight";
constexpr const char* c_HighLightCamera = "HighLightCamera";
constexpr Vector3 c_MaskPlace{0, 0, 2};

}  // namespace

void BloomLayer::OnStart() {
  m_Camera = GetComponent<Camera>();
  m_PostEffectsBase = GetComponent<PostEffectsBase>();
  if (!m_Camera || !m_PostEffectsBase) {
    // Comes before the throw, since OnUpdate uses the pointers without testing them.
    set_enabled(false);
    throw Error("the BloomLayer on \"{0}\" needs a camera and a post effect beside it", name());
  }
  // The full mask is kept because OnUpdate overwrites the camera's own; it returns whenever the
  // effect is off.
  m_LastLayer = m_Camera->cullingMask;
  m_PPECamera = SceneObject::Create(Format("PPECamera{0}", instanceId()), transform()).AddComponent<Camera>();
  m_PPECamera->CopyFrom(*m_Camera);
  // Nothing is cleared, and the depth is one higher, so this camera adds to what the first one has
  // drawn.
  m_PPECamera->clearFlags = CameraClearFlags::Nothing;
  m_PPECamera->depth = m_Camera->depth + 1;
  m_PPECamera->allowMSAA = m_PPECamera->allowHDR = false;
  if (GetComponent<CameraNotFog>()) m_PPECamera->sceneObject().AddComponent<CameraNotFog>();
}

void BloomLayer::OnUpdate() {
  m_PPECamera->set_enabled(m_Camera->enabled() && m_PostEffectsBase->enabled());
  m_Camera->cullingMask = m_PostEffectsBase->enabled() ? layer : m_LastLayer;
}

// Copied anew for each render, as the camera's target can be replaced at run time, for example by
// CameraResolution.
void BloomLayer::OnPreRender() {
  if (!m_PPECamera) return;
  m_PPECamera->targetTexture = m_Camera->targetTexture;
  m_PPECamera->cullingMask = ~layer;
}

void BloomLayer::OnDisable() {
  if (m_PPECamera) m_PPECamera->targetTexture = nullptr;
}

void CameraHighLight::SetHighLight(bool isHigh) {
  if (!mask) return;
  if (isHigh) {
    if (const Handle<Camera> own = GetComponent<Camera>(); own && !transform().Find(c_HighLightCamera))
      CreateCamera(*own);
    if (!maskRenderer) CreateMask();
  }
  if (highLightCamera) highLightCamera->sceneObject().SetActive(isHigh);
  if (maskRenderer) maskRenderer->sceneObject().SetActive(isHigh);
}

void CameraHighLight::CreateCamera(const Camera& own) {
  const std::string layers[] = {c_HighLight};
  highLightCamera = SceneObject::Create(c_HighLightCamera, transform()).AddComponent<Camera>();
  highLightCamera->transform().SetAsFirstSibling();
  highLightCamera->fieldOfView = own.fieldOfView;
  highLightCamera->depth = own.depth + 1;
  highLightCamera->cullingMask = Layers::GetMask(layers);
  highLightCamera->clearFlags = CameraClearFlags::Depth;
}

void CameraHighLight::CreateMask() {
  maskRenderer = SceneObject::Create("mask", transform()).AddComponent<SpriteRenderer>();
  maskRenderer->transform().set_localPosition(c_MaskPlace);
  maskRenderer->transform().set_localScale(maskScale);
  maskRenderer->sprite = mask;
  maskRenderer->set_sortingLayerName(c_HighLight);
}

// The scale is kept even without a mask, for CreateMask to use. One that is not finite throws
// first and leaves the old value.
void CameraHighLight::SetMaskScale(Vector3 scale) {
  if (!scale.isFinite()) throw Error("the scale {0} is not finite", scale);
  maskScale = scale;
  if (maskRenderer) maskRenderer->transform().set_localScale(scale);
}

// Starts from the alpha of the moment, so a fade can take over from another midway. A time of 0 or
// less sets the end value at once, which keeps OnUpdate from dividing by zero.
void CameraHighLight::MaskDoFade(float time, float lastAlpha) {
  if (!maskRenderer) return;
  m_maskFadeTime = time;
  m_afterMaskAlpha = lastAlpha;
  m_startAlpha = maskRenderer->color.a;
  m_startTime = 0;
  m_isInMaskFade = time > 0;
  if (!m_isInMaskFade) maskRenderer->color.a = lastAlpha;
}

void CameraHighLight::OnUpdate() {
  if (!m_isInMaskFade || !maskRenderer) return;
  m_startTime += Time::deltaTime();
  // m_startTime counts the seconds gone: from alpha 1 to 0.4 in 2 seconds, 0.5 seconds give 1 -
  // 0.6 * 0.25 = 0.85.
  maskRenderer->color.a = Lerp(m_startAlpha, m_afterMaskAlpha, m_startTime / m_maskFadeTime);
  m_isInMaskFade = maskRenderer->color.a != m_afterMaskAlpha && m_startTime < m_maskFadeTime;
}

}  // namespace waystone
