/*
 * Draws each frame in a fixed order and serves drawing that is asked for directly. DrawMesh puts
 * its request into one shared list, which hands it to every camera as a drawable does, and
 * DrawFrame empties that list once the cameras are done. Blit does not wait for the frame but
 * paints into its destination at once. The quality presets at the end copy a row of a table into
 * the shared settings.
 */
#include "engine/render/graphics.h"

#include "engine/objects/frame.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/debug/debug_lines.h"
#include "engine/render/gl/gl_state.h"
#include "engine/render/gl/painter.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

/// How far in front of the screen and behind it the overlay still shows things, in pixels.
constexpr float c_OverlayDepth = 10'000;

/// What Graphics::DrawMesh was given in this frame. Its entries are used again, to spare allocations.
class FrameMeshes final : public Drawable {
 public:
  // `draw` holds plain pointers to the same mesh and material, so CollectDraws tests the two
  // references before it passes `draw` on.
  struct Entry {
    Ref<Mesh> mesh;
    Ref<Material> material;
    MaterialPropertyBlock properties;
    Draw draw;
  };

  // Entries from m_Count onwards are spare, and the vector grows only when none is left. Growing
  // may move them all, so the returned reference holds only until the next Add.
  Entry& Add() {
    ShowDrawable();
    if (m_Count == m_Entries.size()) m_Entries.emplace_back();
    return m_Entries[m_Count++];
  }

  void Clear() {
    // With three meshes queued, the exchange yields 3 and leaves m_Count at 0, while the vector
    // keeps its entries. The properties must be emptied too: DrawMesh sets them only when it is
    // given some, so a reused entry would otherwise draw with old ones.
    for (Entry& entry : std::span(m_Entries).first(std::exchange(m_Count, 0))) {
      entry.mesh = nullptr;
      entry.material = nullptr;
      entry.properties.Clear();
    }
  }

 private:
  void CollectDraws(DrawList& list) override {
    for (Entry& entry : std::span(m_Entries).first(m_Count)) {
      if (!entry.mesh || !entry.material || !list.SeesLayer(entry.draw.layer)) continue;
      const Bounds bounds = entry.mesh->bounds().Transformed(entry.draw.toWorld);
      // Set here and not in DrawMesh, because a later Add may move the entries and leave a pointer
      // to the old place.
      entry.draw.properties = entry.properties.isEmpty() ? nullptr : &entry.properties;
      if (list.Sees(bounds))
        list.Add({.queue = entry.material->renderQueue(), .position = bounds.center}, entry.draw);
    }
  }

  std::vector<Entry> m_Entries;
  size_t m_Count = 0;
};

FrameMeshes s_FrameMeshes;
// Replaced once a frame, at the end of DrawFrame, so that readers get the sums of a finished frame
// and not of one half drawn.
Painter::Counts s_LastCounts;

/// Shows the rectangle of `size` round `center` in the x-y plane.
View FlatView(Vector2 center, Vector2 size) {
  // The projection takes half the height and the ratio of width to height: a size of 800 by 600
  // gives 300 and 4/3, which shows 400 units to each side of the centre.
  return {.origin = Vector3(center),
          .orientation = ViewOrientation(Quaternion::identity),
          .projection = OrthographicProjection(size.y / 2, size.x / size.y, -c_OverlayDepth, c_OverlayDepth),
          .nearPlane = -c_OverlayDepth,
          .farPlane = c_OverlayDepth};
}

void DrawOverlays() {
  static DrawList list;
  // Centred on half the screen's size, the view puts the world's origin in a corner with one unit
  // to a pixel: on 800 by 600, x runs from 0 to 800 and y from 0 to 600.
  const View view = FlatView(Screen::size() / 2, Screen::size());
  list.Reset(nullptr, view);
  Drawable::CollectAll(Drawable::Stage::Overlay, list);
  if (list.size() == 0) return;
  list.Sort();
  Painter painter(Screen::backBuffer(), view);
  // Depth and stencil values left from earlier drawing would otherwise decide which parts of the
  // overlays show.
  gl::ClearDepthAndStencil();
  painter.PaintList(list, 0, list.size());
}

void DrawFrame() {
  Screen::Wipe();
  Camera::RenderAll();
  // Only after RenderAll, since each camera collects the same queued meshes.
  s_FrameMeshes.Clear();
  DebugLines::EndFrame();
  if (Drawable::AnyShown(Drawable::Stage::Overlay)) DrawOverlays();
  Screen::Present();
  s_LastCounts = Painter::TakeCounts();
}

}  // namespace

int Graphics::drawCalls() { return s_LastCounts.drawCalls; }
int Graphics::triangles() { return s_LastCounts.triangles; }

void Graphics::JoinFrame() {
  static bool hasJoined = false;
  // The exchange returns the old value, so only the first call adds DrawFrame; a second one would
  // draw every frame twice.
  if (!std::exchange(hasJoined, true)) Frame::On(Phase::Rendering).Add(&DrawFrame);
}

void Graphics::Blit(Texture& source, RenderTexture& destination) {
  Blit(source, destination, Material::Shared("Hidden/Copy"));
}

void Graphics::Blit(Texture& source, RenderTexture& destination, Material& material, int pass) {
  static const PropertyId c_MainTex("_MainTex");
  static MaterialPropertyBlock properties;
  // OpenGL leaves the result undefined when a draw samples the texture it writes to. Both checks
  // come before the shared block is filled, so a refused call leaves nothing in it.
  if (&source == &destination) throw Error("a texture cannot be drawn into itself");
  Shader* shader = material.shader().Get();
  if (shader && pass != c_AllPasses) CheckIndex(pass, shader->passCount());

  properties.SetTexture(c_MainTex, source);
  const Draw draw{
      .mesh = &PrimitiveMesh(PrimitiveType::Quad), .material = &material, .properties = &properties};
  // The view spans -0.5 to 0.5 on both axes whatever the destination's size, which is why the
  // source is stretched and keeps no proportions.
  Painter painter(destination, FlatView(Vector2::zero, Vector2::one));
  if (pass == c_AllPasses) {
    painter.Paint(draw, Painter::Override::Flat);
  } else {
    painter.PaintPass(draw, shader, pass, Painter::Override::Flat);
  }
  // The block is shared by all calls and should not name this source after the call.
  properties.Clear();
}

void Graphics::DrawMesh(Mesh& mesh, const Matrix4x4& toWorld, Material& material, int layer, int subMesh,
                        const MaterialPropertyBlock* properties) {
  JoinFrame();
  FrameMeshes::Entry& entry = s_FrameMeshes.Add();
  entry.mesh = mesh;
  entry.material = material;
  if (properties) entry.properties = *properties;
  // Replaces the whole draw, so nothing of the entry's earlier use remains in it.
  entry.draw = {.mesh = &mesh, .subMesh = subMesh, .material = &material, .toWorld = toWorld, .layer = layer};
}

namespace {

struct ShadowPreset {
  ShadowQuality shadows;
  ShadowResolution resolution;
  float distance;
};

// The plainest presets draw no shadow maps; from the middle up they grow in size and reach.
constexpr std::array<ShadowPreset, QualitySettings::c_PresetCount> c_ShadowPresets{{
    {ShadowQuality::Disable, ShadowResolution::Low, 15},
    {ShadowQuality::Disable, ShadowResolution::Low, 20},
    {ShadowQuality::HardOnly, ShadowResolution::Low, 20},
    {ShadowQuality::All, ShadowResolution::Medium, 40},
    {ShadowQuality::All, ShadowResolution::Medium, 70},
    {ShadowQuality::All, ShadowResolution::High, 150},
}};

}  // namespace

void QualitySettings::ApplyPreset(int index) {
  // Checked before anything is written, so a bad index leaves all settings as they were, and a
  // negative one never reaches the cast to size_t. Index 2, for example, gives hard shadows only,
  // low resolution and a distance of 20.
  CheckIndex(index, c_PresetCount);
  const ShadowPreset& chosen = c_ShadowPresets[static_cast<size_t>(index)];
  preset = index;
  shadows = chosen.shadows;
  shadowResolution = chosen.resolution;
  shadowDistance = chosen.distance;
}

}  // namespace waystone
