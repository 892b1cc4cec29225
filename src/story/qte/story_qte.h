#pragma once

#include <memory>
#include <string>

#include "engine/animation/legacy_animation.h"
#include "engine/base/vector.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/text/text.h"
#include "engine/input/events/handlers.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"
#include "engine/render/particles/particle_system.h"

namespace waystone {

/// Slows the game's time while it is enabled.
class XSQte final : public Component {
 public:
  float scale = 0.02f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// A quick-time event: slow motion for a stretch of real time, a progress frame, and the first tap
/// decides. Running out of time fails it. The scripts hear one result each time it is enabled.
class XSQteStory final : public Component {
 public:
  /// Runs the progress frame over `totalTime` seconds of real time.
  Routine KuangAnimation();
  /// Time back to normal, the visual off, the routines stopped.
  void SetOnDisable();

  float timeScale = 0.02f;
  float totalTime = 2;
  Callback<void(bool)> onQteCallBack;
  Handle<SceneObject> m_QteUIEffect;

  float m_LastTime = -1;
  bool isSuceess = false;
  bool isCallback = false;
  Handle<ParticleSystem> m_QteUIEffectParticle;
  Handle<Animation> m_KuangAnim;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { SetOnDisable(); }
  void Report(bool result);

  Handle<SceneObject> m_Visual;
};

/// A speech bubble in the world above a target: it faces the way the camera looks, grows with
/// distance and fades out far away.
class XSStoryTalkBuble final : public Component {
 public:
  Handle<Transform> camera;
  Handle<Transform> target;
  float alpha = 1;
  float fadeSpeed = 7;
  Handle<CanvasGroup> canvasGroup;
  float FADE_DISTANCE = 30.6f;
  float FADE_THRESHOLD = 0.1f;
  // Scripts and templates know it as "SIZE_MAX", a name C++ keeps for the largest size.
  float m_SizeMax = 1.8f;
  float SIZE_THRESHOLD = 0.12f;
  Handle<SceneObject> textGo;
  Vector3 m_TargetNullOffeset{0, 2, 0};
  std::string content;

 private:
  void OnUpdate() override;
};

/// A scrub bar: a press or a drag moves the marker to the pointer and shows the position.
class TimeLineHelper final : public Component, public PointerDownHandler, public DragHandler {
 public:
  void CalclPos(PointerEventData& eventData);

  Handle<RectTransform> target;
  Handle<Text> text;
  Handle<Slider> slider;

 private:
  void OnPointerDown(PointerEventData& eventData) override { CalclPos(eventData); }
  void OnDrag(PointerEventData& eventData) override { CalclPos(eventData); }
};

}  // namespace waystone
