/*
 * Renders cameras, from the per-frame loop down to the image steps of one camera. Render tells the
 * listeners, picks a surface, clears it, draws the scene, tells the listeners again and then runs
 * the image steps, which leave the picture in the target. The surface is either the target itself
 * or a temporary, and the later stages tell which by comparing addresses. Temporaries and shadow
 * maps are held by small guard objects, so they are given back on failure too.
 */
#include "engine/render/cameras/camera.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/painter.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/render/lighting/shadow_maps.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

/// Gives a temporary back as it ends.
struct Borrowed {
  // Runs with an empty texture as well, for instance when the camera draws straight into its
  // target.
  ~Borrowed() { RenderTexture::ReleaseTemporary(texture); }
  Ref<RenderTexture> texture;
};

/// The shadow maps last as long as the camera's own draws.
struct MapsGivenBack {
  MapsGivenBack() = default;
  // A copy would release the maps a second time.
  MapsGivenBack(const MapsGivenBack&) = delete;
  ~MapsGivenBack() { ShadowMaps::Release(); }
};

// Rounds up and stays within 1 and the full size: 101 at 0.5 gives 51, a scale of 0 gives 1, and a
// scale of 2 changes nothing.
int Scaled(int size, float scale) { return Clamp(CeilToInt(static_cast<float>(size) * scale), 1, size); }

// Counts the leading opaque draws, so the list must already be sorted by queue. Gives the list's
// size when nothing is transparent.
size_t FirstTransparent(const DrawList& list) {
  size_t place = 0;
  while (place < list.size() && list[place].queue <= RenderQueue::c_LastOpaque) ++place;
  return place;
}

/// A cube round the camera, whose shader takes each position as a direction.
void DrawSkybox(Material& skybox, RenderTexture& surface, View view, float fieldOfView, float aspect) {
  constexpr float c_Near = 0.01f, c_Far = 2;
  // The cube gets planes of its own, so the camera's near and far settings cannot cut it. The view
  // is a copy, so the scene keeps its real projection. An orthographic camera also sees the sky in
  // perspective.
  view.projection = PerspectiveProjection(fieldOfView, aspect, c_Near, c_Far);
  const Draw draw{.mesh = &PrimitiveMesh(PrimitiveType::Cube),
                  .material = &skybox,
                  .toWorld = Matrix4x4::TRS(view.origin, Quaternion::identity, Vector3::one)};
  Painter(surface, view).Paint(draw, Painter::Override::Flat);
}

}  // namespace

void Camera::RenderAll() {
  static std::vector<Handle<Camera>> cameras;
  ListInOrder(cameras);
  for (const Handle<Camera>& camera : cameras) {
    // Checked again here because the callbacks of an earlier camera may have destroyed or disabled
    // this one since the list was made.
    if (camera && camera->isActiveAndEnabled()) Guarded([&] { camera->Render(); });
  }
}

void Camera::Render() {
  // The flag is per camera, so a callback may render a different one. It is cleared on the last
  // line of this method; an early return in between would make the camera refuse every later
  // render.
  if (std::exchange(m_IsRendering, true)) throw Error("the camera \"{0}\" is already rendering", name());
  onAnyPreRender().InvokeGuarded(*this);
  TellListeners(&CameraListener::OnPreRender);
  onPreRender.InvokeGuarded();

  // Whatever fails, the listeners get to put back what they changed.
  const Ref<RenderTexture> target = targetTexture ? targetTexture : Ref<RenderTexture>(Screen::backBuffer());
  // Declared at this level so that both outlive the image steps, which read the surface and can
  // sample the depth texture.
  Borrowed surface, depthTexture;
  // A callback above may have destroyed the camera, in which case nothing is drawn and the image
  // steps are skipped.
  const bool hasDrawn = !isDestroyed() && Guarded([&] {
    surface.texture = ChooseSurface(*target);
    RenderTexture& drawnInto = surface.texture ? *surface.texture : *target;
    ClearSurface(drawnInto, *target);
    depthTexture.texture = DrawScene(drawnInto);
  });
  TellListeners(&CameraListener::OnPostRender);
  onPostRender.InvokeGuarded();
  if (hasDrawn && target)
    Guarded([&] { RunImageSteps(surface.texture ? *surface.texture : *target, *target); });
  m_IsRendering = false;
}

// By index, here and below: a callback may add or remove components.
void Camera::TellListeners(void (CameraListener::*callback)()) {
  for (size_t place = 0; place < sceneObject().components().size(); ++place) {
    Component* component = sceneObject().components()[place];
    auto* listener = component->isActiveAndEnabled() ? As<CameraListener>(component) : nullptr;
    if (listener) Guarded([&] { (listener->*callback)(); });
  }
}

// Uses `place` as a cursor and leaves it just past the step returned, so the next call carries on
// from there. Whether a step is enabled is asked at that moment, not once for the whole chain.
ImageStep* Camera::NextImageStep(size_t& place) const {
  while (place < sceneObject().components().size()) {
    Component* component = sceneObject().components()[place++];
    if (auto* step = component->isActiveAndEnabled() ? As<ImageStep>(component) : nullptr) return step;
  }
  return nullptr;
}

// Null means that the target can be drawn into directly. For a target of 1920 by 1080 with one
// sample, a buffer scale of 0.5 asks for 960 by 540, and an antiAliasing of 4 asks for four
// samples; either difference is enough for a temporary.
Ref<RenderTexture> Camera::ChooseSurface(RenderTexture& target) const {
  const Vector2 scale = allowDynamicResolution ? QualitySettings::bufferScale : Vector2::one;
  const int width = Scaled(target.width(), scale.x), height = Scaled(target.height(), scale.y);
  const int samples = std::max(target.antiAliasing(), allowMSAA ? QualitySettings::antiAliasing : 1);
  size_t place = 0;
  // The wider format is taken only when an enabled image step is there to read it.
  const RenderTextureFormat format =
      allowHDR && NextImageStep(place) ? RenderTextureFormat::ARGBHalf : target.format();
  const bool targetWillDo = width == target.width() && height == target.height() &&
                            samples == target.antiAliasing() && format == target.format();
  // A Depth target is drawn into directly, whatever size or samples were asked for.
  if (targetWillDo || target.format() == RenderTextureFormat::Depth) return nullptr;
  return RenderTexture::GetTemporary(width, height, target.depthBits(), format, samples);
}

void Camera::ClearSurface(RenderTexture& surface, RenderTexture& target) const {
  const bool isOwnSurface = &surface != &target;
  if (clearFlags == CameraClearFlags::Depth || clearFlags == CameraClearFlags::Nothing) {
    // The picture already in the target has to show through, so it is copied into the temporary
    // first.
    if (isOwnSurface) Graphics::Blit(target, surface);
    surface.BindAsTarget();
    // Acts on whatever is bound, hence the bind above. A temporary does not hold the target's
    // depth, so its own is cleared even for Nothing.
    if (isOwnSurface || clearFlags == CameraClearFlags::Depth) gl::ClearDepthAndStencil();
    return;
  }
  // Comes before the skybox, so the background colour remains when the scene has none.
  surface.Clear(backgroundColor);
  if (const Ref<Material>& skybox = RenderSettings::active().skybox;
      skybox && clearFlags == CameraClearFlags::Skybox) {
    DrawSkybox(*skybox, surface, view(), fieldOfView, aspect());
  }
}

Ref<RenderTexture> Camera::DrawScene(RenderTexture& surface) {
  // One list serves all cameras: no game code runs between filling and drawing it.
  static DrawList list;
  list.Reset(this, view());
  Projector::PrepareAll(list.view());
  ShadowMaps::Render(list.view(), this, static_cast<bool>(m_ReplacementShader));
  // Made after the maps are rendered, it releases them at either return below and also when a draw
  // throws.
  const MapsGivenBack mapsGivenBack;
  Drawable::CollectAll(Drawable::Stage::Cameras, list);
  list.Sort();

  // Paints from `first` up to but not including `last`, with a fresh Painter for each part, since
  // other targets may be used between the two.
  const auto paint = [&](size_t first, size_t last) {
    Painter painter(surface, list.view());
    painter.ReplaceShaders(m_ReplacementShader.Get(), m_ReplacementTag);
    painter.PaintList(list, first, last);
  };
  if (depthTextureMode == DepthTextureMode::None || surface.depthBits() == 0) {
    paint(0, list.size());
    DebugLines::Paint(surface, list.view());
    return nullptr;
  }
  // The depth is copied between the two parts, so transparent draws sample a texture that holds
  // opaque depth alone and is not the one being drawn into.
  const size_t firstTransparent = FirstTransparent(list);
  paint(0, firstTransparent);
  Ref<RenderTexture> depthTexture = RenderTexture::GetTemporary(
      surface.width(), surface.height(), surface.depthBits(), RenderTextureFormat::Depth);
  depthTexture->CopyDepthFrom(surface);
  Shader::globals().SetTexture("_CameraDepthTexture", depthTexture);
  paint(firstTransparent, list.size());
  DebugLines::Paint(surface, list.view());
  // Handed to the caller rather than released here, because the image steps have yet to run.
  return depthTexture;
}

// The scene is drawn into the target itself where it can be, and copied out for the steps, so that a
// later camera that clears nothing still finds its depth.
void Camera::RunImageSteps(RenderTexture& surface, RenderTexture& target) {
  const auto borrow = [&] {
    return RenderTexture::GetTemporary(surface.width(), surface.height(), 0, surface.format());
  };
  size_t place = 0;
  ImageStep* step = NextImageStep(place);
  // With no steps, a copy is needed only if the scene went into a temporary.
  if (!step) return &surface == &target ? void() : Graphics::Blit(surface, target);

  Borrowed source{borrow()};
  Graphics::Blit(surface, *source.texture);
  while (step) {
    // Looks ahead with a copy of the cursor, so `place` still points past the current step. The
    // last step writes straight into the target and needs no second temporary.
    size_t ahead = place;
    const bool isLast = !NextImageStep(ahead);
    Borrowed result{isLast ? nullptr : borrow()};
    RenderTexture& destination = isLast ? target : *result.texture;
    // A step that fails is replaced by a plain copy, so the chain goes on with the picture it was
    // given.
    if (!Guarded([&] { step->OnRenderImage(*source.texture, destination); }))
      Graphics::Blit(*source.texture, destination);
    if (isLast) return;
    // The result becomes the next source, and the old source, now in `result`, is released as this
    // pass ends. With three steps the first two write to temporaries and the third to the target.
    std::swap(source.texture, result.texture);
    step = NextImageStep(place);
  }
  // A step switched off those after it.
  Graphics::Blit(*source.texture, target);
}

}  // namespace waystone
