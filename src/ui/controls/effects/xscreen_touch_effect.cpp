/*
 * Turns presses into short-lived instances of a loaded template. Each frame OnUpdate checks the
 * interval, then reads the touches on a mobile device or the left mouse button elsewhere.
 * PlayEffect takes an instance from the pool or makes one, places it and starts a routine that
 * hides it and puts it back. Nothing is shown until the template has loaded.
 */
#include "ui/controls/effects/xscreen_touch_effect.h"

#include "assets/asset_utility.h"
#include "engine/base/format.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/objects/time.h"
#include "ui/controls/images/ximage_sequence.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {
namespace {

constexpr int c_MostTouches = 2;

}  // namespace

Routine XScreenTouchEffect::Begin() {
  m_Transform = transform().asRect();
  co_await LoadEffect(templateName);
}

Routine XScreenTouchEffect::LoadEffect(std::string assetName) {
  const LoadHandle loader = AssetUtility::LoadAsset<SceneObject>(assetName);
  if (!loader) co_return;
  co_await loader;
  if (!loader->Error().empty()) co_return;
  // The old template goes only after the new one has loaded, so a failed load leaves it in place.
  ReleaseTemplate();
  rawTemplate = loader->GetRawObject<SceneObject>();
}

void XScreenTouchEffect::ReleaseTemplate() {
  if (rawTemplate) AssetUtility::DestroyAsset(rawTemplate, 0);
  rawTemplate = nullptr;
}

void XScreenTouchEffect::OnUpdate() {
  // Checked once per frame, so two fingers landing together both show. With 0.15, an effect at
  // 10.00 blocks a press at 10.10 and lets one at 10.20 through.
  if (Time::time() - m_LastTime < intervalTime) return;
  if (Device::isMobile()) {
    PlayTouches();
  } else if (Input::GetMouseButtonDown(0)) {
    PlayEffect(Input::mousePosition());
  }
}

void XScreenTouchEffect::PlayTouches() {
  const auto touches = Input::touches();
  for (int i = 0; i < std::min(Count(touches), c_MostTouches); ++i) {
    const Touch& touch = touches[static_cast<size_t>(i)];
    if (touch.phase == TouchPhase::Began) PlayEffect(Vector3(touch.position));
  }
}

void XScreenTouchEffect::PlayEffect(Vector3 pos) {
  const Handle<Transform> ts = CreateEffect();
  if (!ts || !m_Transform) return;
  // Set only when there is an instance, so a press before the template has loaded does not start
  // the interval.
  m_LastTime = Time::time();
  ts->set_localPosition(UiExtension::GetScreenToLocalPoint(*m_Transform, pos));
  ts->sceneObject().SetActive(true);
  StartRoutine(PlayRoutine(ts));
}

Handle<Transform> XScreenTouchEffect::CreateEffect() {
  while (!m_Pool.empty()) {
    const Handle<Transform> pooled = m_Pool.back();
    m_Pool.pop_back();
    // A pooled instance may have been destroyed meanwhile; its handle is then null and is dropped.
    if (pooled) return pooled;
  }
  return Made();
}

// A flip-book effect must never swallow the touch it shows.
Handle<Transform> XScreenTouchEffect::Made() {
  if (!rawTemplate || !m_Transform) return nullptr;
  SceneObject& made = SceneObject::Instantiate(*rawTemplate, m_Transform);
  if (const Handle<XImageSequence> sequence = made.GetComponent<XImageSequence>()) {
    sequence->set_raycastTarget(false);
    sequence->groupName = Format("ScreenEff-{0}", sequence->instanceId());
  }
  return &made.transform();
}

Routine XScreenTouchEffect::PlayRoutine(Handle<Transform> ts) {
  co_await Seconds(effectLifeTime);
  if (!ts) co_return;
  ts->sceneObject().SetActive(false);
  m_Pool.push_back(ts);
}

// Instances already made stay where they are, and are not used again.
void XScreenTouchEffect::OnDisable() {
  ReleaseTemplate();
  m_Pool.clear();
}

}  // namespace waystone
