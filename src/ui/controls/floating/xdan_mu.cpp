/*
 * Runs comments from a list across the widget. Play starts the first batch; Move gives a record a
 * text and a tween, and the tween's end calls Finish, which frees the text and moves the next
 * record, so the cycle feeds itself until Cancel or an empty list stops it. mTasks and m_RunTexts
 * are parallel and must be changed together.
 */
#include "ui/controls/floating/xdan_mu.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/tween/transform_tweens.h"

namespace waystone {

void XDanMu::SetParam(std::vector<Param> list, int limit) {
  cacheParam = std::move(list);
  maxTaskCnt = limit;
}

XDanMu::Param XDanMu::getNextParm() {
  if (cacheParam.empty()) throw Error("XDanMu '{0}' has no comments to take", sceneObject().name());
  // Steps first and then reads, wrapping after the last: with three records and a count of 0, the
  // calls take indexes 1, 2, 0. A single record is taken again each time.
  mTaskCnt = mTaskCnt >= Count(cacheParam) - 1 ? 0 : mTaskCnt + 1;
  return cacheParam[static_cast<size_t>(mTaskCnt)];
}

void XDanMu::Play() {
  if (cacheParam.empty() || maxTaskCnt < 1) return;
  for (int k = 1;; ++k) {
    if (mTaskCnt >= maxTaskCnt) return;
    Move(getNextParm());
    if (k >= Count(cacheParam) || k >= maxTaskCnt) return;
  }
}

Handle<XRichText> XDanMu::TakeText() {
  while (!mTextPools.empty()) {
    const Handle<XRichText> pooled = mTextPools.front();
    mTextPools.pop_front();
    if (pooled) return pooled;
  }
  if (!textTemplate) return nullptr;
  SceneObject& copy = SceneObject::Instantiate(*textTemplate);
  copy.transform().set_position(transform().position());
  copy.transform().set_rotation(Quaternion::identity);
  copy.transform().SetParent(&transform(), true);
  copy.transform().set_localScale(Vector3::one);
  return copy.GetComponent<XRichText>();
}

void XDanMu::Move(const Param& param) {
  if (!param) return;
  const Handle<XRichText> text = TakeText();
  param->text = text;
  mTasks.push_back(param);
  m_RunTexts.push_back(text);
  if (!text) return;
  text->set_text(param->content);
  text->set_outlineColor(param->outlineColor.ToColor());
  Transform& moved = text->transform();
  Tweens::Kill(moved);
  RectTransform& rect = text->rectTransform();
  // The width is read just below, and without the rebuild it could still be that of an earlier
  // text. With a targetX of -400 and a width of 120 the move ends at -520.
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  const float width = rect.rect().width;
  moved.set_localPosition({param->sourceX, param->sourceY, 0});
  TransformTweens::LocalMoveAxis(moved, 0, param->targetX - width, param->duration)
      ->SetDelay(param->delay)
      ->SetEase(Ease::Linear)
      ->OnComplete({this, [this, param, text] { Finish(param, text); }});
}

void XDanMu::Finish(const Param& param, const Handle<XRichText>& text) {
  // A record may run twice at once, each time with a text of its own.
  for (size_t run = 0; run < mTasks.size(); ++run) {
    if (mTasks[run] != param || m_RunTexts[run] != text) continue;
    mTasks.erase(mTasks.begin() + static_cast<std::ptrdiff_t>(run));
    m_RunTexts.erase(m_RunTexts.begin() + static_cast<std::ptrdiff_t>(run));
    break;
  }
  if (text) {
    text->set_text("");
    // Freed before the next Move, so that run can reuse a text instead of making a copy.
    mTextPools.push_back(text);
  }
  // A list that was emptied meanwhile ends the cycle; a missing record is passed over by Move.
  if (cacheParam.empty()) return;
  const Param next = getNextParm();
  // Only runs that Play starts wait for their delay; this overwrites it in the caller's own
  // record.
  if (next) next->delay = 0;
  Move(next);
}

void XDanMu::Cancel() {
  for (const Handle<XRichText>& text : m_RunTexts) {
    if (!text) continue;
    // Ended before the text is pooled, or the old tween would go on moving it and call Finish.
    Tweens::Kill(text->transform());
    text->set_text("");
    mTextPools.push_back(text);
  }
  mTasks.clear();
  m_RunTexts.clear();
  mTaskCnt = 0;
}

}  // namespace waystone
