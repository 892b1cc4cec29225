#include "platform/device/devices_component.h"

#include "core/camera/xcamera.h"
#include "engine/device/device_events.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {
namespace {

/// The whole picture as RGB, rows from the bottom as textures keep them.
Ref<Texture2D> ToRgbTexture(Image image) {
  image.MakeOpaque();
  Ref<Texture2D> texture = MakeAsset<Texture2D>(image.width, image.height, TextureFormat::RGB24, false);
  texture->SetPixels(image);
  return texture;
}

}  // namespace

void DevicesComponent::OnStart() {
  DeviceEvents::onLowMemory().Add({this, &DevicesComponent::LowMemory});
  m_LastNetworkReachability = Device::reachability();
}

void DevicesComponent::OnDestroy() { DeviceEvents::onLowMemory().RemoveAllOf(*this); }

void DevicesComponent::LowMemory() const {
  if (onLowMemory) onLowMemory();
}

void DevicesComponent::OnUpdate() {
  if (Time::frameCount() % c_NetworkCheckFrames == 0) CheckNetwork();
  CheckIdle();
}

void DevicesComponent::OnDisable() {
  onDoAction = nullptr;
  onLowMemory = nullptr;
  onNetworkReachability = nullptr;
}

void DevicesComponent::CheckNetwork() {
  const Reachability now = Device::reachability();
  if (std::exchange(m_LastNetworkReachability, now) != now && onNetworkReachability) onNetworkReachability();
}

bool DevicesComponent::HasInput() {
  if (Device::isMobile()) return Input::touchCount() > 0;
  return Input::anyKey();
}

void DevicesComponent::CheckIdle() {
  const float now = Time::time();
  if (HasInput()) {
    if (currentState != DevicesState::None) {
      currentState = DevicesState::None;
      if (onDoAction) onDoAction(DevicesState::None);
    }
    m_LastDoActionTime = now;
    return;
  }
  const float idle = now - m_LastDoActionTime;
  if (idle <= static_cast<float>(noActionSecond1)) return;
  if (currentState == DevicesState::None && onDoAction) {
    currentState = DevicesState::PowerSave1;
    onDoAction(DevicesState::PowerSave1);
  }
  if (idle > static_cast<float>(noActionSecond2) && currentState != DevicesState::PowerSave2 && onDoAction) {
    currentState = DevicesState::PowerSave2;
    onDoAction(DevicesState::PowerSave2);
  }
}

void DevicesComponent::OnFocus(bool focused) {
  if (!focused) {
    m_LastLeaveFocusTime = Time::realTime();
  } else {
    leaveFocusTime = Time::realTime() - m_LastLeaveFocusTime;
  }
}

Ref<Texture2D> ScreenShotCompoents::CaptureCamera(Handle<Camera> camera) {
  if (!camera) return nullptr;
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(Screen::width(), Screen::height(), 0);
  camera->targetTexture = target;
  camera->Render();
  camera->targetTexture = nullptr;
  Ref<Texture2D> texture = ToRgbTexture(target->ReadImage({0, 0, Screen::width(), Screen::height()}));
  RenderTexture::ReleaseTemporary(target);
  return texture;
}

Ref<Texture2D> ScreenShotCompoents::Capture() {
  return ToRgbTexture(Screen::backBuffer().ReadImage({0, 0, Screen::width(), Screen::height()}));
}

bool ScreenShotCompoents::DealTexture() {
  if (!renderer) return false;
  const Ref<Texture2D> texture = CaptureCamera(XCamera::guiCamera());
  if (!texture) return false;
  MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  block.SetTexture("_MainTex", texture);
  renderer->SetPropertyBlock(&block);
  return true;
}

}  // namespace waystone
