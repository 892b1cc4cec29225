#pragma once

#include "engine/base/animation_curve.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class CanvasGroup;
class LayoutElement;
class XImage;
class XRichText;

/// A stack of short toasts. Each rises from the start marker to the pause marker, fading in on the
/// way, waits there, fades out and is recycled. A new one enters once the one before has risen its own
/// height and `m_Space` above the start, and with more than `m_AddSpeedCount` on screen they fade
/// at once and five times as fast. Its end fires no `onDestroy`.
///
///   alert:AddContent("背包已满 Bag full", "icon_bag.png")
class XAlert : public XView {
 public:
  struct AlertRendererData {
    std::string content;
    /// A sprite asset name; empty hides the icon.
    std::string icon;
  };

  /// One toast row, made from the template and reused.
  class AlertRenderer {
   public:
    /// Finds the parts of a row by their paths under it, adding the canvas group when missing.
    explicit AlertRenderer(SceneObject& row);

    /// Of its "layout" child when it has one.
    Vector2 size() const;
    void SetData(std::shared_ptr<AlertRendererData> data);
    void Recycle();

    /// Real times since start-up: when it got its message, and when it reached the pause height.
    float stime = 0;
    float ptime = 0;
    Handle<XImage> icon;
    Handle<RectTransform> transform;
    Handle<RectTransform> layoutTs;
    Handle<XRichText> content;
    Handle<LayoutElement> contentLayout;
    Handle<CanvasGroup> canvasGroup;
    std::shared_ptr<AlertRendererData> rendererData;
  };
  using Renderer = std::shared_ptr<AlertRenderer>;

  /// Texts at least this wide are wrapped at it.
  static constexpr float c_MaxContentWidth = 600;

  void AddContent(std::string content, std::string image);
  void TempSetProperty(float value) { m_FadeDelay = value; }

  /// First in, first out.
  std::vector<Renderer> m_Cache;
  std::vector<Renderer> m_RendererQueue;
  std::vector<std::shared_ptr<AlertRendererData>> m_WaitRendererQueue;
  Handle<SceneObject> m_Template;
  Handle<RectTransform> m_StartPosition;
  Handle<RectTransform> m_PausePosition;
  float m_MoveSpeed = 200;
  /// The speed's factor by a row's age in seconds.
  AnimationCurve m_MoveSpeedCurve = AnimationCurve::Linear(0, 1, 1, 1);
  float m_Space = 2;
  float m_FadeDelay = 1;
  float m_FadeSpeed = 2;
  float m_FadeShowSpeed = 5;
  int m_AddSpeedCount = 6;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static constexpr float c_CrowdedFadeFactor = 5;
  static constexpr float c_GoneAlpha = 0.05f;
  /// Seconds at the pause height after which a row goes, faded or not.
  static constexpr float c_LongestPause = 10;

  bool HasParts();
  bool RoomForNext() const;
  void Enter();
  Renderer TakeRow();
  /// Whether it was recycled.
  bool Step(AlertRenderer& row, int shown, float now);
  void Recycle(AlertRenderer& row);
  void KeepApart(AlertRenderer& row, const AlertRenderer& below) const;

  bool m_Warned = false;
};

}  // namespace waystone
