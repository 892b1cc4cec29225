/*
 * Keeps a graphic's material, mesh and tint current while doing little in the setters themselves.
 * A change sets a flag or queues the graphic with CanvasUpdates; Rebuild then renews the material,
 * next the mesh, and queues a placing. Changes of tint, culling or transform need by themselves
 * only the placing. JoinCanvas renews the cached canvases and has to run whenever the graphic is
 * enabled, disabled or given another parent, since rebuilding and hit tests depend on them.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/canvas/batching/canvas_batcher.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/masks/mask.h"
#include "engine/canvas/masks/rect_mask.h"
#include "engine/objects/time.h"

namespace waystone {

void CanvasRenderer::SetColor(Color color) {
  if (std::exchange(m_Color, color) == color) return;
  m_Graphic.QueuePlacing();
  m_Graphic.OnTintChanged();
}

void CanvasRenderer::set_cull(bool cull) {
  if (std::exchange(m_Cull, cull) != cull) m_Graphic.QueuePlacing();
}

Material& Graphic::defaultMaterial() { return Material::Shared("Canvas/Default"); }

Ref<Material> Graphic::material() const { return m_Material ? m_Material : Ref<Material>(defaultMaterial()); }

void Graphic::set_material(Handle<Material> material) {
  if (m_Material == material) return;
  m_Material = material;
  SetMaterialDirty();
}

void Graphic::set_maskable(bool maskable) {
  // The exchange comes first, so the value is stored even while disabled; OnEnable then does the
  // rest.
  if (std::exchange(m_Maskable, maskable) == maskable || !isActiveAndEnabled()) return;
  UpdateClipParent();
  RecalculateClipping();
  InvalidateOrder();
  SetMaterialDirty();
}

Handle<Canvas> Graphic::canvas() const {
  return m_Canvas ? m_Canvas : Handle<Canvas>(Canvas::Above(transform()));
}

void Graphic::SetFixedSize(Vector2 size) {
  rectTransform().set_anchorMax(rectTransform().anchorMin());
  rectTransform().set_sizeDelta(size);
}

void Graphic::OnEnable() {
  JoinCanvas();
  SetAllDirty();
}

void Graphic::OnDisable() {
  // A running fade ends at its target, not halfway.
  if (m_Fade) CrossFadeColor(m_Fade->to, 0);
  JoinCanvas();
  // Raised directly, because SetLayoutDirty does nothing for a graphic that is not enabled.
  CanvasUpdates::onLayoutNeeded().InvokeGuarded(rectTransform());
}

void Graphic::OnParentChanged() {
  if (!isActiveAndEnabled()) return;
  JoinCanvas();
  SetLayoutDirty();
}

void Graphic::OnRectChanged() {
  SetVerticesDirty();
  QueuePlacing();
}

void Graphic::OnCanvasHierarchyChanged() { JoinCanvas(); }

void Graphic::OnCanvasGroupChanged() {
  m_GroupAlpha.reset();
  QueuePlacing();
}

void Graphic::JoinCanvas() {
  // Called twice on purpose: here for the canvas being left, and below for the one being joined.
  InvalidateOrder();
  m_Canvas = isActiveAndEnabled() ? Canvas::Above(transform()) : nullptr;
  m_SortingCanvas = m_Canvas ? &m_Canvas->sortingCanvas() : nullptr;
  const Handle<Canvas> root = m_Canvas ? &m_Canvas->rootCanvas() : nullptr;
  if (std::exchange(m_RootCanvas, root) != root) SetVerticesDirty();
  InvalidateOrder();
  UpdateClipParent();
  // The qualified name runs this class's own step, not an override. It drops the cached group
  // alpha, which depends on the parents.
  Graphic::OnCanvasGroupChanged();
}

void Graphic::InvalidateOrder() {
  if (m_SortingCanvas) m_SortingCanvas->m_Batcher->InvalidateOrder();
}

void Graphic::UpdateClipParent() {
  SetClipParent(m_Maskable && isActiveAndEnabled() ? RectMask::Above(transform()) : nullptr);
}

void Graphic::SetClipParent(Handle<RectMask> mask) {
  if (std::exchange(m_ClipParent, mask) == mask) return;
  QueuePlacing();
  // Place updates culling only under a mask, so without one the state must be cleared here.
  if (!mask) SetCulled(false);
}

// Unlike set_cull, this reports the change and queues no placing.
void Graphic::SetCulled(bool culled) {
  if (std::exchange(m_Renderer.m_Cull, culled) != culled) onCullStateChanged.InvokeGuarded(culled);
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetMaterialDirty();
  SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
  m_VerticesAreDirty = true;
  QueueRebuild();
}

void Graphic::SetMaterialDirty() {
  m_MaterialIsDirty = true;
  QueueRebuild();
}

void Graphic::SetLayoutDirty() {
  if (isActiveAndEnabled()) CanvasUpdates::onLayoutNeeded().InvokeGuarded(rectTransform());
}

void Graphic::QueueRebuild() {
  if (isActiveAndEnabled()) CanvasUpdates::QueueRebuild(*this);
}

void Graphic::QueuePlacing() {
  if (isActiveAndEnabled()) CanvasUpdates::QueuePlacing(*this);
}

bool Graphic::Rebuild() {
  // Leaves before the flags are cleared, so the work stays marked until there is a canvas.
  if (!m_Canvas) return false;
  QueuePlacing();
  // Place skips its work when the placing is unchanged, so without this a new mesh would keep its
  // old triangles.
  m_Placing.reset();
  // Material before mesh, as OnPopulateMesh may read drawnMaterial().
  if (std::exchange(m_MaterialIsDirty, false)) {
    m_DrawnMaterial = materialForRendering();
    m_DrawnTexture = mainTexture();
  }
  if (!std::exchange(m_VerticesAreDirty, false)) return false;
  RebuildMesh();
  return true;
}

void Graphic::RebuildMesh() {
  m_Mesh.Clear();
  OnPopulateMesh(m_Mesh);
  ForEachEnabledOn<MeshEffect>(transform(), [&](MeshEffect& effect) { effect.ModifyMesh(m_Mesh); });
}

void Graphic::OnPopulateMesh(VertexBuffer& mesh) {
  const Rect rect = GetPixelAdjustedRect();
  // A negative size adds no quad, so the mesh stays empty.
  if (rect.width >= 0 && rect.height >= 0)
    mesh.AddQuad(rect.min(), rect.max(), color(), Vector2::zero, Vector2::one);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // The alpha stays at what it is now, even if a running fade was changing it.
  if (!useAlpha) target.a = m_Renderer.GetAlpha();
  m_Fade.reset();
  if (!(duration > 0) || !isActiveAndEnabled()) return m_Renderer.SetColor(target);
  m_Fade = Fade{m_Renderer.GetColor(), target, duration, ignoreTimeScale};
  CanvasUpdates::QueueFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The target takes the tint's present colour, so a colour fade under way stops where it is.
  CrossFadeColor(m_Renderer.GetColor().WithAlpha(alpha), duration, ignoreTimeScale);
}

bool Graphic::StepFade() {
  if (!m_Fade) return false;
  m_Fade->elapsed += m_Fade->ignoresTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Copied because m_Fade may be reset before the tint is set. With a duration of 0.1, an elapsed
  // 0.04 gives 0.4 of the way; from 0.1 on the exact target is used.
  const Fade fade = *m_Fade;
  if (fade.elapsed >= fade.duration) m_Fade.reset();
  m_Renderer.SetColor(m_Fade ? Lerp(fade.from, fade.to, fade.elapsed / fade.duration) : fade.to);
  return m_Fade.has_value();
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
  if (!m_SortingCanvas || !RectUtility::ContainsScreenPoint(rectTransform(), screenPoint, eventCamera))
    return false;
  if (!CanvasGroup::EffectOn(transform()).blocksRaycasts) return false;
  bool passes = !m_ClipParent || m_ClipParent->IsRaycastLocationValid(screenPoint, eventCamera);
  // The walk includes the sorting canvas's own object and ends there, or at the first filter that
  // refuses.
  const Transform* top = &m_SortingCanvas->transform();
  for (const Transform* node = &transform(); node && passes;
       node = node == top ? nullptr : node->parent().Get()) {
    ForEachEnabledOn<HitFilter>(*node, [&](HitFilter& filter) {
      const bool isMask = dynamic_cast<Mask*>(&filter) || dynamic_cast<RectMask*>(&filter);
      // A graphic that is not maskable ignores masks, but other filters still count.
      if (m_Maskable || !isMask) passes = passes && filter.IsRaycastLocationValid(screenPoint, eventCamera);
    });
  }
  return passes;
}

}  // namespace waystone
