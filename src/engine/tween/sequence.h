#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace waystone {

/// Tweens and calls on one time line; made by Tweens::NewSequence, and filled before it begins to play.
/// Each tween reads its start value when its turn comes. All end with the sequence, and it ends with the
/// object of any of them.
class Sequence final : public Tween {
 public:
  using Ptr = std::shared_ptr<Sequence>;

  /// After all that it has so far.
  Ptr Append(TweenPtr tween);
  /// Together with what was appended last.
  Ptr Join(TweenPtr tween) { return Insert(m_LastAppendedAt, std::move(tween)); }
  /// Throws for a tween that has begun, never ends or is in a sequence.
  Ptr Insert(float time, TweenPtr tween);
  Ptr AppendInterval(float seconds);
  Ptr AppendCallback(Callback<void()> callback);
  Ptr InsertCallback(float time, Callback<void()> callback);

 private:
  friend class Tweens;
  struct Entry {
    float start;
    TweenPtr tween;
  };

  Sequence() : Tween(0, Ease::Linear) {}

  void Show(float progress) override;
  void LeaveLoop(float progress, bool restarts) override;
  void Release() override;
  bool hasLostItsObject() const override;
  void MoveTo(double time);

  /// By start.
  std::vector<Entry> m_Entries;
  float m_LastAppendedAt = 0;
  double m_Time = c_BeforeStart;
};

}  // namespace waystone
