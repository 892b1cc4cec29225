#pragma once

#include <vector>

#include "engine/render/cameras/frustum.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/shading/material.h"

namespace waystone {

class Camera;
class DrawList;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// One sub-mesh with one material. What it points to must stay as it is until the camera has drawn.
struct Draw {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  Material* material = nullptr;
  /// Laid over the material's properties, also those that give blend and stencil states.
  const MaterialPropertyBlock* properties = nullptr;
  /// The bones that bend the mesh, for every pass and also for the projectors' draws; the shader
  /// then sees SKINNED defined. Null for a rigid mesh.
  const MaterialPropertyBlock* skinning = nullptr;
  Matrix4x4 toWorld;
  /// Decides which light shines on it.
  int layer = 0;
  /// Whether the shadow maps of that light darken it.
  bool receivesShadows = true;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

/// A draw's place in the order: by sorting layer, sorting order and queue; then opaque queues by
/// material and from near to far, the others from far to near. Equal ones keep the order of adding,
/// so the batches of a canvas, which share one key, stay together and in order.
struct SortKey {
  int sortingLayer = 0;
  int sortingOrder = 0;
  int queue = RenderQueue::c_Transparent;
  /// In the world.
  Vector3 position;
};

/// Named layers of the order of drawing, lowest first. At first there is only "Default", which is 0.
class SortingLayers {
 public:
  /// A name that is new becomes the highest layer.
  static int Define(std::string_view name);
  static const std::string& NameOf(int layer);
};

/// Something that is drawn: a renderer, a canvas. While it is shown, every camera asks it for its
/// draws, or, when it is an overlay, the screen does once after all cameras. Main thread only.
class Drawable {
 public:
  enum class Stage { Cameras, Overlay };

  Drawable() = default;
  Drawable(const Drawable&) = delete;

  /// Adds what it wants drawn, having asked the list whether that is seen. It may build meshes, but
  /// must not call out to game code, render, or show or hide anything.
  virtual void CollectDraws(DrawList& list) = 0;

  static bool AnyShown(Stage stage);
  /// Its place in the order of showing, which is the order of drawing where sort keys tie; -1 while
  /// it is hidden.
  int placeShown() const { return m_Index; }
  /// Asks all that are shown, in the order of showing.
  static void CollectAll(Stage stage, DrawList& list);

 protected:
  ~Drawable() { HideDrawable(); }

  /// Usually from OnEnable and OnDisable. Both may be repeated.
  void ShowDrawable(Stage stage = Stage::Cameras);
  void HideDrawable();

 private:
  static void CloseGaps(Stage stage);

  Stage m_Stage = Stage::Cameras;
  int m_Index = -1;
};

/// Where a picture is taken from. Positions are measured from `origin` before they are projected, so
/// that nothing trembles far from the world's origin.
struct View {
  // In the world.
  Vector3 right() const { return orientation.transposed().columns[0].xyz(); }
  Vector3 up() const { return orientation.transposed().columns[1].xyz(); }
  Vector3 forward() const { return -orientation.transposed().columns[2].xyz(); }

  Vector3 origin;
  /// From positions measured from `origin` to view space, which looks along -z.
  Matrix4x4 orientation;
  Matrix4x4 projection;
  int cullingMask = -1;
  bool isOrthographic = true;
  float nearPlane = 0;
  float farPlane = 1;
};

/// What one camera, or the overlay, is about to draw. In the overlay the world's x and y are the
/// screen's pixels, every layer is seen, and depth and stencil start out clear.
class DrawList {
 public:
  /// A list of shadow casters holds opaque draws alone, and no projector adds to it.
  enum class Purpose { Picture, ShadowCasters };
  struct Item {
    Draw draw;
    int sortingLayer;
    int sortingOrder;
    int queue;
  };
  /// Marks pixels for the draws between two places in the order, `back` itself left out.
  struct Mask {
    Draw draw;
    std::pair<int, int> back{INT32_MIN, INT32_MIN};
    std::pair<int, int> front{INT32_MAX, INT32_MAX};
  };

  /// Null for the overlay.
  Camera* camera() const { return m_Camera; }
  const View& view() const { return m_View; }
  bool isShadowCasters() const { return m_Purpose == Purpose::ShadowCasters; }
  bool SeesLayer(int layer) const { return (m_View.cullingMask & Bit(layer)) != 0; }
  bool Sees(const Bounds& worldBounds) const { return m_Frustum.Intersects(worldBounds); }

  /// Ignores a draw that lacks its mesh, its sub-mesh or its material.
  void Add(const SortKey& key, const Draw& draw);
  void AddMask(const Mask& mask) { m_Masks.push_back(mask); }
  /// In a list of casters: what the draws of one drawable take up in the world, where its meshes'
  /// own bounds would not tell, as a bent mesh's do not.
  void EncloseCaster(const Bounds& worldBounds);
  /// All that the casters take up; none while the list holds none.
  const std::optional<Bounds>& casterBounds() const { return m_CasterBounds; }

  // For the renderer.
  void Reset(Camera* camera, const View& view, Purpose purpose = Purpose::Picture);
  void Sort();
  size_t size() const { return m_Order.size(); }
  const Item& operator[](size_t place) const { return m_Items[m_Order[place].item]; }
  std::span<const Mask> masks() const { return m_Masks; }

 private:
  struct Rank {
    uint64_t major;
    uint64_t minor;
    uint32_t item;
  };

  float DepthOf(Vector3 position) const;

  Camera* m_Camera = nullptr;
  Purpose m_Purpose = Purpose::Picture;
  View m_View;
  Frustum m_Frustum;
  std::vector<Item> m_Items;
  std::vector<Rank> m_Order;
  std::vector<Mask> m_Masks;
  std::optional<Bounds> m_CasterBounds;
};

}  // namespace waystone
