#pragma once

#include "engine/device/device.h"
#include "engine/objects/scene_object.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/textures/texture.h"

namespace waystone {

/// Watches for memory running low, the network changing, the player leaving the game idle and
/// the app losing the focus, and tells the scripts through static callbacks that every instance
/// shares. Idleness is reported only while `onDoAction` is set. Main thread only.
class DevicesComponent : public Component {
 public:
  enum class DevicesState { None, PowerSave1, PowerSave2 };

  static inline Callback<void()> onLowMemory;
  static inline Callback<void()> onNetworkReachability;
  static inline int noActionSecond1 = 10;
  static inline int noActionSecond2 = 20;
  static inline Callback<void(DevicesState)> onDoAction;
  /// How long the app was away the last time it came back, in seconds.
  static inline float leaveFocusTime = 0;

  float m_LastDoActionTime = 0;
  DevicesState currentState = DevicesState::None;
  Reachability m_LastNetworkReachability = Reachability::None;
  float m_LastLeaveFocusTime = 0;

 private:
  static constexpr int c_NetworkCheckFrames = 60;

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocus(bool focused) override;

  void CheckNetwork();
  void CheckIdle();
  static bool HasInput();
  void LowMemory() const;
};

/// Takes pictures of the screen, or of what a camera sees, as RGB textures the caller owns.
class ScreenShotCompoents : public Component {
 public:
  /// What the camera renders once into a target of the screen's size; nil without a camera.
  static Ref<Texture2D> CaptureCamera(Handle<Camera> camera);
  /// The screen as it was last drawn.
  static Ref<Texture2D> Capture();
  /// Puts the interface camera's picture on `renderer` as "_MainTex". False without a renderer or
  /// an interface camera.
  bool DealTexture();

  Handle<Renderer> renderer;
};

}  // namespace waystone
