#pragma once

#include <vector>

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/tween/tween.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// A value between a minimum and a maximum, shown by a mask's size, an image's fill and a label. It runs
/// to a value by tween, with a queue of further runs, or steps up frame by frame to a share. The two
/// kinds of run are independent. Main thread only.
class XProgress : public Component {
 public:
  /// Clamped to the range; sizes the mask, fills the image and writes the label.
  virtual void setValue(float value);
  float getValue() const { return _value; }
  /// 0 for an empty range.
  float getPercentage() const;

  RectTransform& Rect();
  Handle<RectTransform> MaskRect() const { return m_MaskRect; }
  void set_MaskRect(Handle<RectTransform> rect) { m_MaskRect = rect; }

  /// In whole steps; the next queued run follows when it completes.
  void runProgress(float value, float duration);
  /// At once when no run is under way, else after those queued.
  void runProgress2(float value, float duration);
  /// Adds `step` each frame until the share of `value` is reached.
  void startProgress(float value, float step);
  /// Without completion callbacks; the queue stays.
  void StopAnim();

  float maxValue = 100;
  float minValue = 0;
  float _value = 0;
  Handle<XRichText> label;
  Handle<ImageGraphic> processImg;
  int EaseType = 0;
  bool _isStartProgress = false;
  float _arrivePercentage = 0;
  float _startProgressStep = 0;
  Callback<void()> onProgress;
  Callback<void()> onProgressEnd;
  /// 0 a percentage, 1 the value over the maximum; any other writes no label.
  int style = 0;
  /// 0 the width scales, 1 the height; any other leaves the mask alone.
  int direction = 0;
  TweenPtr m_Tween;
  Handle<RectTransform> m_Rect;
  Handle<RectTransform> m_MaskRect;
  /// Pairs of (target, duration), oldest first.
  std::vector<float> waitList;
  /// -1 before the first run.
  float tarValue = -1;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnRunStep(float value);
  void OnRunComplete();
  void StepStartProgress();
};

/// Also moves a highlight to the filled end of the bar.
class XProgressEffect final : public XProgress {
 public:
  void setValue(float value) override;

  Handle<RectTransform> content;
  Handle<RectTransform> effect;
  Vector2 oriSize;

 private:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace waystone
