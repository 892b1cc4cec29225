#pragma once

#include <optional>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/graphics/canvas_renderer.h"
#include "engine/canvas/graphics/vertex_buffer.h"
#include "engine/canvas/hits/hit_filter.h"
#include "engine/render/shading/material.h"

namespace waystone {

class RectMask;

/// Something that a canvas draws and pointers can hit; by itself a rectangle in one colour. Setters only
/// mark what is out of date, and the frame rebuilds that once, in Phase::Layout.
///
/// A class that overrides one of the lifecycle steps calls its base's.
class Graphic : public CanvasElement, public HitFilter {
 public:
  /// Draws "_MainTex" in the vertex colours. Not to be changed.
  static Material& defaultMaterial();

  virtual Color color() const { return m_Color; }
  virtual void set_color(Color color) { ChangeMesh(m_Color, color); }
  virtual bool raycastTarget() const { return m_RaycastTarget; }
  virtual void set_raycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
  /// Whether the masks above it clip it.
  bool maskable() const { return m_Maskable; }
  void set_maskable(bool maskable);

  /// Its own, else the default one. Setting none returns to that.
  virtual Ref<Material> material() const;
  virtual void set_material(Handle<Material> material);
  /// The material step: what it is drawn with, asked for whenever the material is dirty.
  virtual Ref<Material> materialForRendering() { return material(); }
  /// Laid over the material's "_MainTex". None leaves the material's.
  virtual Handle<Texture> mainTexture() const { return nullptr; }

  /// The nearest one on or above its object.
  Handle<Canvas> canvas() const;
  CanvasRenderer& canvasRenderer() { return m_Renderer; }
  /// As last built, with its effects.
  const VertexBuffer& mesh() const { return m_Mesh; }
  /// The rectangle that its mesh fills.
  Rect GetPixelAdjustedRect() const { return rectTransform().rect(); }
  /// Gives the rectangle the size of its picture.
  virtual void SetNativeSize() {}

  void SetAllDirty();
  virtual void SetVerticesDirty();
  virtual void SetMaterialDirty();
  virtual void SetLayoutDirty();

  // Fade the renderer's tint, ending a fade that runs. At once without a duration, or while disabled.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

  /// Whether a point of the screen lies in its rectangle and passes every filter on and above its object.
  bool Raycast(Vector2 screenPoint, Camera* eventCamera);
  bool IsRaycastLocationValid(Vector2 /*screenPoint*/, Camera* /*eventCamera*/) override { return true; }

  /// Joins the rectangular mask that should clip it. Masks call this when they come and go.
  virtual void RecalculateClipping() { UpdateClipParent(); }
  Handle<RectMask> clipParent() const { return m_ClipParent; }

  Event<bool> onCullStateChanged;

 protected:
  /// Fills the buffer, which is empty. The mesh effects on the object follow, in their order.
  virtual void OnPopulateMesh(VertexBuffer& mesh);
  /// The renderer's tint changed.
  virtual void OnTintChanged() {}
  /// Whether its origin is kept on a whole pixel of the screen, for a mesh that is made to match pixels.
  virtual bool snapsToPixels() const { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnRectChanged() override;
  void OnCanvasHierarchyChanged() override;
  void OnCanvasGroupChanged() override;

  /// For setters: stores a value that differs, and marks the mesh dirty. Whether it did.
  template <class T>
  bool ChangeMesh(T& setting, const std::type_identity_t<T>& value) {
    if (setting == value) return false;
    setting = value;
    SetVerticesDirty();
    return true;
  }
  /// What the material step last gave. It runs before the mesh is built.
  const Ref<Material>& drawnMaterial() const { return m_DrawnMaterial; }
  /// Draws the anchors together and sets the size.
  void SetFixedSize(Vector2 size);

  Color m_Color = Color::white;
  Ref<Material> m_Material;

 private:
  template <class>
  friend struct Bindings;
  friend class Canvas;
  friend class CanvasBatcher;
  friend class CanvasRenderer;
  friend class CanvasUpdates;
  friend class RectMask;

  struct Fade {
    Color from, to;
    float duration;
    bool ignoresTimeScale;
    float elapsed = 0;
  };
  /// All that turns the mesh into the placed one.
  struct Placing {
    Matrix4x4 toRoot;
    Color tint;
    std::optional<Rect> clip;
    bool isCulled = false;
    bool operator==(const Placing&) const = default;
  };

  void OnTransformChanged() final { QueuePlacing(); }

  void UpdateClipParent();
  void SetClipParent(Handle<RectMask> mask);
  void JoinCanvas();
  void InvalidateOrder();
  void QueueRebuild();
  void QueuePlacing();
  /// Whether it built the mesh.
  bool Rebuild();
  void RebuildMesh();
  void Place();
  Placing WorkOutPlacing(const Canvas& root);
  void SetCulled(bool culled);
  /// Whether the fade goes on.
  bool StepFade();

  bool m_RaycastTarget = true;
  bool m_Maskable = true;
  CanvasRenderer m_Renderer{*this};
  std::optional<Fade> m_Fade;

  // While it is enabled.
  Handle<Canvas> m_Canvas;
  Handle<Canvas> m_SortingCanvas;
  Handle<Canvas> m_RootCanvas;
  Handle<RectMask> m_ClipParent;
  std::optional<float> m_GroupAlpha;

  VertexBuffer m_Mesh;
  Ref<Material> m_DrawnMaterial;
  Ref<Texture> m_DrawnTexture;
  /// The mesh as it is drawn: tinted, clipped and in the space of the root canvas.
  VertexBuffer m_Placed;
  Rect m_PlacedBounds;
  /// What m_Placed was made with; nothing when the mesh has changed since.
  std::optional<Placing> m_Placing;
  /// Its place in its batcher.
  int m_Entry = -1;

  bool m_VerticesAreDirty = false;
  bool m_MaterialIsDirty = false;
  bool m_AwaitsRebuild = false;
  bool m_AwaitsPlacing = false;
  bool m_AwaitsFadeStep = false;
};

}  // namespace waystone
