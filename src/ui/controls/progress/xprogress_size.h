#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/tween/tween.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// The animated bar of experience and level screens: it grows a bar image by its size or by its fill,
/// moves a glow to the bar's end and writes a label. Changes that come while one plays are queued,
/// replace it or show at once, by the play type; a second layer plays a level-up. Main thread only.
///
/// Setters only queue: a queued change starts in the next frame's update.
class XProgressSize final : public Component {
 public:
  enum class ProgressType { Simple, Filled };
  enum class PlayType { NONE, WAIT_PRE_FINISH, COVER, OVERFLOW };
  enum class Direction { HORIZONTAL, VERTICAL };
  enum class LabeStyle { Normal, Value };

  /// A queued change: the clamped target, the maximum and the duration in seconds.
  struct ProgressRenderer {
    ProgressRenderer() = default;
    ProgressRenderer(Vector3 waitVer, bool isAction) : waitVer(waitVer), isAction(isAction) {}
    Vector3 waitVer;
    /// Fires onProgressEnd when this change ends and another follows.
    bool isAction = false;
  };

  float curVal() const { return m_curVal; }
  float maxVal() const { return m_maxVal; }

  void SetValue(float tarVal, float maxVal, float duration, bool isAction);
  void SetBuildUpValue(float tarVal_1, float maxVal_1, float tarVal_2, float maxVal_2, float duration_1,
                       float duration_2);
  /// The duration is ignored.
  void InitValue(float tarVal, float maxVal, float duration = 0);
  void InitBuildUpValue(float tarVal, float maxVal, bool ignoreLabel);
  /// {0} the value, {1} the maximum; empty for the built-in text. Shows at the next drawing.
  void SetText(std::string str) { labStr = std::move(str); }
  void RefreshText();
  /// The queue stays.
  void StopAnim();
  void CleanWait() { waitList.clear(); }
  static std::string ConvertFloatValue(float value);

  void InitUI();
  void InitImgRect();
  static void InitAnchore(RectTransform& tRect, bool full);
  void DrawUI();
  void runProgress();

  Handle<ImageGraphic> progress_img;
  Handle<ImageGraphic> progress_img_up;
  bool useBuildUp = false;
  bool complete_disabled_eff = false;
  Handle<ImageGraphic> bg_img;
  Handle<ImageGraphic> eff_img;
  Handle<XRichText> label;
  int interval = 0;
  ProgressType m_progressType = ProgressType::Simple;
  PlayType m_playType = PlayType::WAIT_PRE_FINISH;
  int m_easeType = static_cast<int>(Ease::Linear);
  Direction driction = Direction::HORIZONTAL;
  LabeStyle labeStyle = LabeStyle::Value;
  bool showMaxText = true;
  Callback<void()> onProgress;
  Callback<void()> onProgressEnd;
  Callback<void()> onProgressDone;
  float m_curVal = 0;
  float m_tarVal = 0;
  float m_maxVal = 0;
  float m_duration = 0;
  bool FloorTween = true;
  bool RoundTween = true;
  std::string labStr;
  float m_maxValue = 100;
  float m_value = 0;
  bool insepect = true;
  std::vector<ProgressRenderer> waitList;
  Vector2 osizeDelta;
  Vector3 effectPos;
  Handle<RectTransform> imgRect;
  Handle<RectTransform> imgRectBg;
  TweenPtr m_Tween_1, m_Tween_2;
  Handle<RectTransform> content;
  TweenPtr m_Tween;
  bool validDraw = false;
  bool isProRun = false;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void PrepareFilledBar(ImageGraphic& image, RectTransform& rect) const;
  void DrawBar(ImageGraphic* image, RectTransform* rect, float fraction);
  void WriteLabel(float value, float maxValue, bool floorValue);
  std::string ValueText(float value, float maxValue, bool floorValue) const;
  float Stepped(float value, bool floorIt) const;
  void OnQueuedStep(float value);
  void OnQueuedComplete();
  TweenPtr BuildUpPhase(float target, float maxValue, float duration);
  void OnFirstPhaseEnd();
  void OnSecondPhaseEnd();
  void MoveGlow(bool underBuildUp);

  bool m_RunIsAction = false;
  /// The maxima and targets of the level-up that plays.
  float m_BuildUpMax = 0;
  float m_BuildUpTarget1 = 0, m_BuildUpTarget2 = 0, m_BuildUpMax2 = 0, m_BuildUpDuration2 = 0;
};

}  // namespace waystone
