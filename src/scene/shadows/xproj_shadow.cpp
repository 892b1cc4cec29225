/*
 * Runs two shadow rigs, each a camera and a projector on one object that share one pose and one
 * frustum. AddCast and RemoveCast only edit the table of casters; OnUpdate reads it, lays out the
 * blobs, moves near casters to the cast layer and fits the rig around them. The camera then draws
 * those casters into the texture, the projector throws it on the ground, and RestoreLayers undoes
 * the layer change. A rig sleeps until AddCast activates it.
 */
#include "scene/shadows/xproj_shadow.h"

#include <algorithm>

#include "engine/objects/frame.h"
#include "engine/objects/layers.h"
#include "scene/shaders/xshader.h"
#include "scene/shadows/blob_shadows.h"

namespace waystone {
namespace {

constexpr int c_TextureSize = 1024;
constexpr int c_LargestTexture = 4096;
constexpr int c_Samples = 4;
constexpr float c_Strength = 0.45f;
constexpr float c_BoundsOffset = 1;
constexpr float c_FarAway = 999999;

int CastLayer() {
  static const int s_ShadowsCastLayer = Layers::NameToLayer("ShadowsCast");
  return s_ShadowsCastLayer;
}

}  // namespace

// The play check comes first, so a call outside play does not use up the single run. The flag is
// set before the rigs are built, so an accessor called in between returns instead of building a
// second pair.
void XProjShadow::Initialize() {
  static bool initialized = false;
  if (!Frame::isPlaying() || std::exchange(initialized, true)) return;
  Transform& home = SceneObject::CreateService("XProjShadow").transform();
  s_Scene = SceneObject::Create("XProjShadow-scene", home).AddComponent<XProjShadow>();
  s_Gui = SceneObject::Create("XProjShadow-gui", home).AddComponent<XProjShadow>();
  if (const Handle<SceneObject> root = SceneObject::Find("vundo")) home.SetParent(root->transform());
  BlobShadows::Initialize(home);
}

// CreateRig must precede InitMaterial, which writes to the camera and the projector. When the
// shaders are not ready yet, InitMaterial waits for their event. The texture is made later still,
// by the first OnUpdate.
void XProjShadow::OnWake() {
  textureSize = c_TextureSize;
  SetDiraction({90, 0, 0});
  CreateRig();
  XShader::isInitSuccessful ? InitMaterial()
                            : XShader::onShaderInitFinish.Add({this, &XProjShadow::InitMaterial});
  // In case the camera never draws, as when a script disables it.
  Frame::On(Phase::EndOfFrame).Add({this, &XProjShadow::RestoreLayers});
  sceneObject().SetActive(false);
}

void XProjShadow::CreateRig() {
  Camera& camera = sceneObject().AddComponent<Camera>();
  camera.set_enabled(false);
  // With only the cast layer visible and a clear background, the texture holds nothing but the
  // casters.
  camera.cullingMask = Bit(CastLayer());
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = Color::clear;
  camera.orthographic = true;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = 500;
  // The texture is square, so the view has to be square too.
  camera.set_aspect(1);
  camera.allowMSAA = false;
  camera.depth = -2;
  m_Camera = camera;

  Projector& projector = sceneObject().AddComponent<Projector>();
  projector.orthographic = true;
  // The projector copies the camera's frustum; if the two differed, the shadow would land beside
  // its caster or at another size.
  projector.orthographicSize = camera.orthographicSize;
  projector.nearClipPlane = camera.nearClipPlane;
  projector.farClipPlane = camera.farClipPlane;
  // The mask names the layers to leave out, hence the inversion: all but the receiving one.
  projector.ignoreLayers = ~Bit(Layers::NameToLayer("ShadowsReceive"));
  m_Projector = projector;
}

void XProjShadow::InitMaterial() {
  if (const Ref<Shader> collect = XShader::FindShader("X_Shader/A_Default/FastShadowsProjCollect"))
    m_Camera->SetReplacementShader(collect, "RenderType");
  if (const Ref<Shader> project = XShader::FindShader("X_Shader/A_Default/FastShadowsProj")) {
    // A copy: the world's and the interface's each have their own texture.
    const Handle<Material> authored = XShader::GetMaterial("FastShadowsProj");
    // Without an authored material a plain one is made from the shader. If the shader is missing
    // as well, the projector gets an empty material.
    m_ProjMaterial = authored ? authored->Clone() : MakeAsset<Material>(project);
    GiveTextures();
  }
  m_Projector->material = m_ProjMaterial;
}

void XProjShadow::GiveTextures() {
  // The material and the texture can come in either order, so InitMaterial and UpdateTexture both
  // call this, and the later call does the work.
  if (!m_ProjMaterial || !m_RenderTexture) return;
  m_ProjMaterial->SetTexture("_ShadowTex", m_RenderTexture);
  if (const Handle<Texture> falloff = XShader::GetTexture("shadowfall"))
    m_ProjMaterial->SetTexture("_FalloffTex", falloff);
}

void XProjShadow::UpdateTexture() {
  // The size as requested is remembered, not the clamped one. A request of 8192 makes a texture of
  // 4096 once and then compares equal, instead of building a new one each frame. A size of 0 or
  // less only destroys the old texture.
  if (std::exchange(m_OldTextureSize, textureSize) == textureSize) return;
  if (m_RenderTexture) m_RenderTexture->DestroyImmediate();
  if (textureSize <= 0) return;
  const int side = std::min(textureSize, c_LargestTexture);
  m_RenderTexture = MakeAsset<RenderTexture>(side, side, 0, RenderTextureFormat::ARGB4444, c_Samples);
  m_RenderTexture->set_name(Format("{0} RenderTexture", name()));
  m_Camera->targetTexture = m_RenderTexture;
  GiveTextures();
}

void XProjShadow::OnDestroy() {
  if (m_RenderTexture) m_RenderTexture->DestroyImmediate();
  isDestroy = true;
}

void XProjShadow::AddCast(int id, Handle<Renderer> renderer, int level, Handle<Transform> owner,
                          float shadowScale) {
  if (level == 0) return RemoveCast(id, renderer);
  // Checked before the table is touched, so a rejected call leaves no entry behind.
  if (!std::isfinite(shadowScale)) throw Error("the scale {0} is not finite", shadowScale);
  // TryAdd leaves an existing entry and its owner alone; level and scale are overwritten on each
  // call. An empty renderer still makes an entry, which is enough for a blob.
  m_CastShadowRenderers.TryAdd(id, {.target = owner});
  ShadowObject& caster = m_CastShadowRenderers[id];
  caster.level = level;
  caster.shadowScale = shadowScale;
  if (renderer && std::ranges::count(caster.renderers, renderer) == 0) caster.renderers.push_back(renderer);
  if (m_ShadowVisible) sceneObject().SetActive(true);
}

void XProjShadow::RemoveCast(int id, Handle<Renderer> renderer) {
  ShadowObject* caster = m_CastShadowRenderers.Find(id);
  // The entry goes only when this call took out its last renderer. An unknown renderer changes
  // nothing, so an owner that was added without renderers stays.
  if (caster && std::erase(caster->renderers, renderer) > 0 && caster->renderers.empty()) RemoveCast(id);
}

void XProjShadow::RemoveCast(int id) {
  // The blob goes back first, because the entry holds the handle to it; once erased, the blob
  // would stay in the scene with nobody to return it.
  if (ShadowObject* caster = m_CastShadowRenderers.Find(id)) BlobShadows::PutBack(caster->simpleShaodw);
  m_CastShadowRenderers.erase(id);
}

void XProjShadow::Clear() {
  sceneObject().SetActive(false);
  for (auto& [id, caster] : m_CastShadowRenderers) BlobShadows::PutBack(caster.simpleShaodw);
  m_CastShadowRenderers.clear();
}

void XProjShadow::SetLight(Handle<Light> light) {
  if (!light) return;
  SetDiraction(light->transform());
  SetStrength(light->shadowStrength);
}

void XProjShadow::SetStrength(float) {
  if (m_ProjMaterial) m_ProjMaterial->SetFloat("_Strength", c_Strength);
}

void XProjShadow::SetOrthographicSize(float size) {
  // Both must have the same size, or the shadow would be larger or smaller than the shape that was
  // drawn.
  m_Camera->orthographicSize = m_Projector->orthographicSize = size;
}

void XProjShadow::CalcShadowBounds(Vector3 center) {
  // Steps back half the far plane, 250 with the rig's 500, so the centre lies midway in the depth
  // range.
  transform().set_position(center - transform().forward() * (m_Camera->farClipPlane / 2));
  // The length of the weighted half extents becomes the half height of the view: extents of (2, 2,
  // 2) become (2, 1, 2) and give 3.
  SetOrthographicSize(Scale(m_Bounds.extents, {1, 0.5f, 1}).magnitude());
}

void XProjShadow::set_shadowVisible(bool visible) {
  // Acts only on a change, whereas SetVisible applies its value every time.
  if (std::exchange(m_ShadowVisible, visible) != visible) sceneObject().SetActive(visible);
}

void XProjShadow::SetVisible(bool visible) {
  m_ShadowVisible = visible;
  sceneObject().SetActive(visible);
  // Without its texture the camera would draw to the screen.
  m_Camera->set_enabled(!!m_RenderTexture);
}

void XProjShadow::OnUpdate() {
  // Comes first, because the casters below are only drawn when there is a texture.
  UpdateTexture();
  const Vector3 reference = (centerTransform ? *centerTransform : transform()).position();
  const Vector3 center = CenterOfOwners(reference);
  // Starts as a point at the centre; Cast then grows it around each renderer it accepts.
  m_Bounds = {center, Vector3::zero};

  bool drawn = false;
  for (auto& [id, caster] : m_CastShadowRenderers) {
    // Takes the blob away from a caster whose level has changed since it got one.
    if (caster.level != c_BlobLevel) BlobShadows::PutBack(caster.simpleShaodw);
    // The |= runs Cast for every such caster. With || the first success would skip the rest, and
    // they would be neither moved to the cast layer nor counted in the bounds.
    if (caster.level >= c_ProjectedLevel && m_RenderTexture) drawn |= Cast(caster, reference);
    if (caster.level != c_BlobLevel || !caster.target) continue;
    if (!caster.simpleShaodw) caster.simpleShaodw = BlobShadows::Take(caster.shadowScale);
    if (caster.simpleShaodw) BlobShadows::LayOnGround(*caster.simpleShaodw, caster.target->position());
  }

  m_Projector->set_enabled(drawn);
  m_Camera->set_enabled(drawn);
  if (!drawn) return;
  m_Bounds.extents += Vector3::one * c_BoundsOffset;
  CalcShadowBounds(center);
  // Growing the box may have shifted its centre, so the point the rig is aimed at is put back.
  m_Bounds.center = center;
}

// The middle of their range on the ground, at the height of the highest but not below 0.
Vector3 XProjShadow::CenterOfOwners(Vector3 reference) const {
  // An inverted range on x and z, so that the first owner sets both ends. It stays inverted when
  // no owner counts, which the test after the loop detects.
  Vector3 min(c_FarAway, 0, c_FarAway), max(-c_FarAway, 0, -c_FarAway);
  for (const auto& [id, caster] : m_CastShadowRenderers) {
    if (caster.level < c_ProjectedLevel || !caster.target ||
        Distance(caster.target->position(), reference) > shadowDistance)
      continue;
    min = Min(min, caster.target->position());
    max = Max(max, caster.target->position());
  }
  if (min.x > max.x) return {c_FarAway, 0, -c_FarAway};
  // Owners at (2, 1, 4) and (6, 3, 8) give (4, 3, 6).
  return {(min.x + max.x) / 2, max.y, (min.z + max.z) / 2};
}

bool XProjShadow::Cast(const ShadowObject& caster, Vector3 reference) {
  bool drawn = false;
  for (const Handle<Renderer>& renderer : caster.renderers) {
    if (!renderer || Distance(renderer->transform().position(), reference) > shadowDistance) continue;
    // The box has the size of the renderer's bounds but is centred on its transform.
    const Bounds box(renderer->transform().position(), renderer->bounds().size());
    m_Bounds.Encapsulate(box.min());
    m_Bounds.Encapsulate(box.max());
    drawn = true;
    SceneObject& object = renderer->sceneObject();
    // A second renderer on the same object ends here, so m_Moved holds the layer from before the
    // move and never the cast layer.
    if (object.layer() == CastLayer()) continue;
    m_Moved.push_back({object, object.layer()});
    object.set_layer(CastLayer());
  }
  return drawn;
}

// A layer that someone set meanwhile stays.
void XProjShadow::RestoreLayers() {
  // Runs after the camera has drawn, at the end of the frame and on disable. Clearing the list
  // makes the later calls do nothing. Objects that are gone by then are passed over.
  for (const auto& [object, layer] : m_Moved) {
    if (object && object->layer() == CastLayer()) object->set_layer(layer);
  }
  m_Moved.clear();
}

}  // namespace waystone
