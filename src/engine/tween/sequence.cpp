/*
 * Plays tweens as entries on one time line, kept sorted by start. The base class works out loops
 * and progress; Show and LeaveLoop turn these into a time, and MoveTo seeks each entry to its own
 * share of it.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace waystone {

Sequence::Ptr Sequence::Append(TweenPtr tween) {
  // Read before Insert, which moves the end. After Append of 2 s and Join of 3 s, both start at 0
  // and the next Append starts at 3.
  const float end = m_Duration;
  Ptr self = Insert(end, std::move(tween));
  m_LastAppendedAt = end;
  return self;
}

Sequence::Ptr Sequence::Insert(float time, TweenPtr tween) {
  if (m_HasBegun || m_IsInSequence || !m_IsActive)
    throw Error("a sequence is filled before it plays or joins another");
  if (!tween || tween.get() == this || tween->m_HasBegun || tween->m_IsInSequence) {
    throw Error("only a fresh tween can join a sequence");
  }
  // A NaN time passes through max and is refused by the next test, as are endless loops.
  const float start = std::max(time, 0.0f);
  if (!std::isfinite(start + tween->totalDuration())) throw Error("a tween in a sequence must have an end");
  tween->m_IsInSequence = true;
  m_Duration = std::max(m_Duration, start + tween->totalDuration());
  // An entry goes after those with the same start, so equal starts play in the order they were
  // added.
  m_Entries.insert(std::ranges::upper_bound(m_Entries, start, {}, &Entry::start), {start, std::move(tween)});
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

Sequence::Ptr Sequence::AppendInterval(float seconds) {
  return Append(Tweens::DelayedCall(seconds, nullptr));
}

Sequence::Ptr Sequence::AppendCallback(Callback<void()> callback) {
  return Append(Tweens::DelayedCall(0, std::move(callback)));
}

Sequence::Ptr Sequence::InsertCallback(float time, Callback<void()> callback) {
  return Insert(time, Tweens::DelayedCall(0, std::move(callback)));
}

void Sequence::Show(float progress) {
  if (m_Position == c_BeforeStart) return MoveTo(c_BeforeStart);
  // Incremental progress counts the loops done: 2.25 in loop 2 is a quarter of the way.
  if (m_LoopType == LoopType::Incremental) progress -= static_cast<float>(m_Loop);
  MoveTo(progress >= 1 ? c_Infinity : Clamp01(progress) * m_Duration);
}

void Sequence::LeaveLoop(float progress, bool restarts) {
  // Finishes the loop first, so entries that the last frame did not reach still play; then a
  // restart rewinds them all.
  MoveTo(progress > 0 ? c_Infinity : 0);
  if (restarts) MoveTo(c_BeforeStart);
}

// Going back, the later tweens are undone first, so that the earliest has the last word on a value.
void Sequence::MoveTo(double time) {
  const bool isForward = time >= std::exchange(m_Time, time);
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    const Entry entry =
        m_Entries[isForward ? i : m_Entries.size() - 1 - i];  // a callback may end the sequence
    entry.tween->Seek(time - entry.start);
  }
}

void Sequence::Release() {
  const bool isSilent = hasLostItsObject();
  // The list is emptied before the entries end, which also stops a MoveTo that is still running.
  for (const Entry& entry : std::exchange(m_Entries, {})) {
    if (isSilent) entry.tween->m_Callbacks = {};
    entry.tween->End();
  }
}

bool Sequence::hasLostItsObject() const {
  return Tween::hasLostItsObject() ||
         std::ranges::any_of(m_Entries, [](const Entry& entry) { return entry.tween->hasLostItsObject(); });
}

}  // namespace waystone
