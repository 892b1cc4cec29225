#pragma once

#include <string>

#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"
#include "engine/render/textures/render_texture_descriptor.h"

namespace waystone {

class Camera;
class Graphic;
class Light;
class RawImage;
class XTouchRotTarget;

/// What every interface stage is: a hidden stage scene whose camera draws into a temporary render
/// texture of the size of a raw image on a screen, which shows it. This holds the raw image and its
/// drag-to-rotate component, the texture, and the switches of the camera and its light; the stage that
/// derives from it loads the scene and fills `m_Camera`, `m_MainLight` and `m_SceneSceneObject`.
///
/// The texture is taken from the engine's temporaries and kept while the image's size and
/// `textureScaleBar` stay; it is rebuilt by `UpdateRenderTexture`, which a new raw image, a new scene
/// and switching the camera on ask for. After each rebuild the image ignores touches for
/// `DelayRotateSecond` seconds, in a routine of the stage. The image stays transparent until it shows a
/// stage scene.
///
/// The stage scene comes from `LoadScene`: the one the scene pool keeps under the name, at once, or a
/// new instance under `m_SceneRoot` when its load ends. Main thread only.
class RenderTextureStage : public Component {
 public:
  Handle<RawImage> rawImage() const { return m_RawImage; }
  /// Another image: the old one turns transparent and shows nothing, the new one gets its
  /// drag-to-rotate component, and the texture is rebuilt. The same image again restarts the delay.
  void set_rawImage(Handle<RawImage> image);
  Handle<RenderTexture> renderTexture() const { return m_RenderTexture; }
  Handle<Camera> uiCamera() const { return m_Camera; }
  Handle<XTouchRotTarget> xTouchRotTarget() const { return m_XTouchRotTarget; }
  Handle<SceneObject> SceneSceneObject() const { return m_SceneSceneObject; }
  RenderTextureDescriptor texDescriptor() const { return m_TexDescriptor; }
  void set_texDescriptor(RenderTextureDescriptor descriptor) { m_TexDescriptor = descriptor; }
  /// The camera and its light, and the image's picture.
  bool cameraActive() const { return m_CameraActive; }
  void set_cameraActive(bool active);
  /// The camera and its light only.
  bool cameraActiveEx() const { return m_CameraActiveEx; }
  void set_cameraActiveEx(bool active);
  bool isShadows() const { return m_IsShadows; }
  void set_isShadows(bool shadows);
  int DelayRotateSecond() const { return m_DelayRotateSecond; }
  void set_DelayRotateSecond(int seconds) { m_DelayRotateSecond = seconds; }

  /// Builds the texture for the image's size, truncated, and points the camera and the image at it.
  void UpdateRenderTexture();
  /// The texture for that image size times `textureScaleBar`: kept, made or freed. None for a side or
  /// scale that is not positive, and none in real-scene mode.
  Handle<RenderTexture> GetRenderTexture(int width, int height);
  /// The camera draws into nothing and is off.
  void ClearCamera();
  /// The stage scene asked for last; empty for none.
  virtual const std::string& sceneAssetName() const = 0;

  /// The camera draws straight to the screen instead of into a texture.
  bool isRealScene = false;
  int textureScaleBar = 1;

 protected:
  /// Gives the texture back to the engine's temporaries; the image, which must not draw it any more,
  /// shows nothing and turns transparent.
  void FreeTexture();
  /// After either camera switch changed, with its new value.
  virtual void OnCameraSwitched(bool /*active*/) {}

  /// Shows the stage scene `assetName` in place of the current one, which stays until the new one is
  /// there. Only the newest call installs: it stops the load of the one before. The load gives up, with
  /// the current scene kept, when `sceneAssetName()` is another name by the time the load ends, and
  /// with a warning when the load fails.
  void LoadScene(std::string assetName);
  /// Lets the current scene go, to the scene pool; with `all`, the name asked for and the backdrop too.
  virtual void ClearScene(bool all) = 0;
  /// Takes up a scene just put under `m_SceneRoot`, and calls back that the scene is ready.
  virtual void InitAvatarScene(Handle<SceneObject> instance) = 0;

  Handle<RawImage> m_RawImage;
  Handle<XTouchRotTarget> m_XTouchRotTarget;
  RenderTextureDescriptor m_TexDescriptor;
  Ref<RenderTexture> m_RenderTexture;
  Handle<Camera> m_Camera;
  Handle<Light> m_MainLight;
  Handle<SceneObject> m_SceneSceneObject;
  /// What the stage scene is put under.
  Handle<Transform> m_SceneRoot;
  bool m_CameraActive = false;
  bool m_CameraActiveEx = false;
  bool m_IsShadows = false;
  int m_DelayRotateSecond = -1;

 private:
  void StartTouchDelay();
  /// Gives the image its touches back; the image it was started for, even if the stage has another.
  Routine DelayRaycast(Handle<Graphic> image, int seconds);
  Routine LoadSceneRoutine(std::string assetName);

  Routine m_SceneLoad;
};

}  // namespace waystone
