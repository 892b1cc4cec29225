#pragma once

#include <vector>

#include "engine/base/slot_map.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Gives characters their shadows: a blob under the feet, or their own shape, drawn from the light
/// into a texture that a projector throws on the layer "ShadowsReceive". For that drawing the
/// casters are moved to the layer "ShadowsCast", and back before any other camera sees them.
class XProjShadow : public Component, public CameraListener {
 public:
  static constexpr int c_BlobLevel = 1;
  static constexpr int c_ProjectedLevel = 2;

  // For the world, and for characters inside the interface. Empty once the game is shutting down.
  static Handle<XProjShadow> scene() { return Initialize(), s_Scene; }
  static void set_scene(Handle<XProjShadow> shadows) { Initialize(), s_Scene = shadows; }
  static Handle<XProjShadow> gui() { return Initialize(), s_Gui; }
  static void set_gui(Handle<XProjShadow> shadows) { Initialize(), s_Gui = shadows; }

  /// Level 0 removes the renderer instead. An id keeps the owner of its first call.
  void AddCast(int id, Handle<Renderer> renderer, int level, Handle<Transform> owner, float shadowScale);
  /// The owner goes with its last renderer.
  void RemoveCast(int id, Handle<Renderer> renderer);
  void RemoveCast(int id);
  void Clear();

  void SetLight(Handle<Light> light);
  void SetDiraction(const Transform& light) { transform().set_localRotation(light.localRotation()); }
  void SetDiraction(Vector3 euler) { transform().set_localEulerAngles(euler); }
  /// Always writes 0.45.
  void SetStrength(float value);
  void SetLocalPosition(Vector3 position) { transform().set_localPosition(position); }
  void SetOrthographicSize(float size);
  /// Aims the rig at `center` and fits it to this frame's casters.
  void CalcShadowBounds(Vector3 center);

  bool shadowVisible() const { return m_ShadowVisible; }
  void set_shadowVisible(bool visible);
  void SetVisible(bool visible);

  /// Casters farther than `shadowDistance` from it are left out. Without it the rig itself counts,
  /// which stands far off along the light: a scene should set it.
  Handle<Transform> centerTransform;
  float shadowDistance = 30;
  int textureSize = 512;
  /// For the scripts' own use.
  bool onlyShowMain = false;
  bool isDestroy = false;

 private:
  struct ShadowObject {
    int level = 0;
    Handle<Transform> simpleShaodw;
    Handle<Transform> target;
    std::vector<Handle<Renderer>> renderers;
    float shadowScale = 1;
  };
  /// An object that is on the cast layer until the shadow camera has drawn.
  struct ShadowObjectInfo {
    Handle<SceneObject> sceneObject;
    int layer;
  };

  static void Initialize();

  void OnWake() override;
  void OnUpdate() override;
  void OnPostRender() override { RestoreLayers(); }
  void OnDisable() override { RestoreLayers(); }
  void OnDestroy() override;

  void CreateRig();
  void InitMaterial();
  void UpdateTexture();
  void GiveTextures();
  Vector3 CenterOfOwners(Vector3 reference) const;
  /// False when none of its renderers is near enough.
  bool Cast(const ShadowObject& caster, Vector3 reference);
  void RestoreLayers();

  static inline Handle<XProjShadow> s_Scene;
  static inline Handle<XProjShadow> s_Gui;

  Handle<Camera> m_Camera;
  Handle<Projector> m_Projector;
  Ref<RenderTexture> m_RenderTexture;
  Ref<Material> m_ProjMaterial;
  SlotMap<int, ShadowObject> m_CastShadowRenderers;
  std::vector<ShadowObjectInfo> m_Moved;
  Bounds m_Bounds;
  int m_OldTextureSize = 0;
  bool m_ShadowVisible = true;
};

}  // namespace waystone
