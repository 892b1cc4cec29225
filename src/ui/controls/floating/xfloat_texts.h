#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// Floating texts such as gains ("+300"): queued texts appear one at a time at a start position, rise or
/// sink at a fixed speed and fade out after a delay. Items are reused, never deactivated: a free one
/// waits far outside the view. It moves them in its own update. Main thread only.
class XFloatTexts final : public Component {
 public:
  enum class FloatDir { UP, DOWN };

  /// One text on show or free.
  struct FloatData {
    Handle<XRichText> text;
    Handle<RectTransform> rect;
    Vector2 position;
    float alpha = 1;
    Handle<CanvasGroup> canvsgroup;
    /// Real time at which it may start to fade.
    float birthTime = 0;
  };

  /// An empty text is ignored.
  void Show(std::string text);
  /// Drops the queued texts; those on show go on.
  void Clear() { waits.clear(); }

  /// Queues "+300" every 20th frame, for a preview.
  bool showEditor = false;
  Handle<XRichText> m_template;
  FloatDir direction = FloatDir::UP;
  /// Least real time between two texts leaving the queue.
  float interval = 0.2f;
  float speed = 2;
  float fadeSpeed = 1;
  float fadeDelay = 0.1f;
  Vector2 startPos;
  Handle<RectTransform> m_transform;
  /// When the last text left the queue; 0 for never.
  float markInterval = 0;
  std::vector<FloatData> loops;
  std::vector<FloatData> floats;
  std::deque<std::string> waits;

 private:
  static constexpr int c_PreviewEvery = 20;
  static constexpr Vector2 c_Parked{0, 10000};

  void OnWake() override;
  void OnUpdate() override;

  void Release(float now);
  FloatData MakeItem();
  /// Whether the item is still on show.
  bool Step(FloatData& item, float now, float dt) const;
  static void Draw(const FloatData& item);
};

}  // namespace waystone
