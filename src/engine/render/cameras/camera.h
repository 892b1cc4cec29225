#pragma once

#include <optional>

#include "engine/objects/scene_object.h"
#include "engine/render/cameras/draw_list.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// For a component that acts round each render of the camera on its object, while it is enabled.
class CameraListener {
 public:
  virtual void OnPreRender() {}
  /// After the scene is drawn, before the image steps.
  virtual void OnPostRender() {}

 protected:
  ~CameraListener() = default;
};

/// For a component that works on the picture of the camera on its object, while it is enabled. The
/// steps run in the order of the components; each must write all of `destination`.
class ImageStep {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ~ImageStep() = default;
};

/// Skybox clears to the background colour where the scene has none.
enum class CameraClearFlags { Skybox = 1, SolidColor, Depth, Nothing };
/// With Depth, transparent objects and image steps can sample the global "_CameraDepthTexture".
enum class DepthTextureMode { None, Depth };

/// What Camera::CopyFrom copies.
struct CameraSettings {
  /// Lower ones draw first.
  float depth = 0;
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  bool orthographic = false;
  /// Half the height of what it sees.
  float orthographicSize = 5;
  /// From bottom to top.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// Empty for the screen.
  Ref<RenderTexture> targetTexture;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  // Whether QualitySettings::antiAliasing and QualitySettings::bufferScale apply to it.
  bool allowMSAA = true;
  bool allowDynamicResolution = false;
  /// Its image steps get colours beyond 1.
  bool allowHDR = false;
};

/// Draws what it sees, looking along its object's z axis: every frame while it is enabled, and on
/// demand. Its "screen" is its target, in pixels from the bottom left; its viewport runs from 0 to 1;
/// the z of a point in either is the distance in front of the camera.
class Camera final : public Component, public CameraSettings {
 public:
  /// The first enabled camera whose object is tagged "MainCamera".
  static Handle<Camera> main();
  /// The enabled ones, in the order of drawing.
  static std::vector<Handle<Camera>> allCameras();
  /// Before any camera renders and before its own callbacks. Other cameras may be rendered from it.
  static Event<Camera&>& onAnyPreRender();

  /// Settings, aspect, matrices, layer and world pose.
  void CopyFrom(const Camera& other);
  /// Now, enabled or not. Throws from inside its own render.
  void Render();

  /// Draws everything with this shader instead, keeping each material's properties. With a `tag`, only
  /// materials whose value for that tag the shader serves are drawn.
  void SetReplacementShader(Handle<Shader> shader, std::string tag);
  void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }

  int pixelWidth() const;
  int pixelHeight() const;
  // Each of these three follows the camera until it is set, and again once it is reset.
  float aspect() const;
  void set_aspect(float aspect) { m_Aspect = aspect; }
  void ResetAspect() { m_Aspect.reset(); }
  Matrix4x4 projectionMatrix() const;
  void set_projectionMatrix(const Matrix4x4& matrix) { m_Projection = matrix; }
  void ResetProjectionMatrix() { m_Projection.reset(); }
  /// View space looks along -z. With a mirroring matrix the same faces are still the front ones.
  Matrix4x4 worldToCameraMatrix() const;
  void set_worldToCameraMatrix(const Matrix4x4& matrix) { m_WorldToCamera = matrix; }
  void ResetWorldToCameraMatrix() { m_WorldToCamera.reset(); }

  View view() const;
  Frustum frustum() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
  }
  Vector3 ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
  }
  // Both start on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).xy());
  }

  /// Renders the enabled cameras. The frame calls it.
  static void RenderAll();

  // What CameraListener is for components.
  Event<> onPreRender;
  Event<> onPostRender;

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void ListInOrder(std::vector<Handle<Camera>>& cameras);
  void TellListeners(void (CameraListener::*callback)());
  ImageStep* NextImageStep(size_t& place) const;
  /// A temporary when its picture needs another size, format or number of samples than `target` has.
  Ref<RenderTexture> ChooseSurface(RenderTexture& target) const;
  void ClearSurface(RenderTexture& surface, RenderTexture& target) const;
  /// Returns the temporary that holds the depth texture, if it makes one.
  Ref<RenderTexture> DrawScene(RenderTexture& surface);
  void RunImageSteps(RenderTexture& surface, RenderTexture& target);

  std::optional<float> m_Aspect;
  std::optional<Matrix4x4> m_Projection;
  std::optional<Matrix4x4> m_WorldToCamera;
  Ref<Shader> m_ReplacementShader;
  std::string m_ReplacementTag;
  bool m_IsRendering = false;
};

// Projections from view space. Degenerate measures give a matrix that shows nothing.
Matrix4x4 PerspectiveProjection(float fieldOfView, float aspect, float nearPlane, float farPlane);
Matrix4x4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane);
/// View::orientation of something that looks along the z axis of `rotation`.
Matrix4x4 ViewOrientation(const Quaternion& rotation);

}  // namespace waystone
