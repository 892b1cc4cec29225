#pragma once

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// Its children fly one after another from a start to a point, wobbling on the way. Origin, point and
/// children share one parent space.
class XFlyTween final : public Component {
 public:
  void getTweenTrans();
  /// The action runs once for each item that lands. Items beyond `offsetList` do not fly.
  void PlayFlyAnim(Callback<void()> action);

  Handle<Transform> point;
  Handle<Transform> origin;
  float rotateduration = 0.2f;
  Vector3 rotateStartVecter;
  /// Degrees.
  float rotateEndVecter = 30;
  float moveduration = 0.2f;
  float delayinterval = 0.15f;
  std::vector<Vector3> offsetList;
  std::vector<Handle<Transform>> tweenTranss;

 private:
  void OnDestroy() override;

  void Land(const Handle<Transform>& item, const Callback<void()>& action) const;

  bool m_Collected = false;
};

/// A gain of fight power: the panel fades in, the gain counts up, the panel fades out, and the icon flies
/// to its slot. A second call restarts from the fade-in.
class XFightPromote : public Component {
 public:
  void PromoteAnim(int to, Callback<void()> action);

  Handle<CanvasGroup> rootGroup;
  Handle<XRichText> tweenText;
  Handle<Transform> point;
  Handle<Transform> startTans;
  Handle<SceneObject> baoGuang;
  Handle<SceneObject> border;
  float m_FadeInTime = 0.05f;
  float m_FadeInDelayTime = 0.2f;
  float m_TextTime = 0.75f;
  float m_FadeOutTime = 0.2f;
  float m_FadeOutDelayTime = 0.6f;
  float m_moveTime = 0.45f;
  TweenPtr floatTween;

 protected:
  void OnDestroy() override;

 private:
  void KillAll();
  void CountUp();
  void ShowCount(float value) const;
  void FadeOut();
  void Fly();
  void Arrive();

  int m_To = 0;
  Callback<void()> m_Action;
};

}  // namespace waystone
