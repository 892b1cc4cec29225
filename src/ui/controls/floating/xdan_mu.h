#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/texts/xrich_text.h"

namespace waystone {

/// One bullet comment, filled by the caller. The widget changes it in place: after its first run it
/// starts without delay.
struct DanMuParam {
  std::string content;
  float sourceX = 0, sourceY = 0;
  /// Where its left edge would end if it had no width.
  float targetX = 0;
  float delay = 0;
  float duration = 0;
  /// Showing it while it runs.
  Handle<XRichText> text;
  Color32 outlineColor;
};

/// Bullet comments: each record of a list scrolls across from its own start to its own end; a fixed
/// number run at once, and each that ends starts the next of the list, cycling until cancelled. Texts
/// are made from a template once and reused. Main thread only.
class XDanMu final : public Component {
 public:
  using Param = std::shared_ptr<DanMuParam>;

  /// Keeps the records themselves, not copies.
  void SetParam(std::vector<Param> list, int maxTaskCnt);
  /// Starts up to the limit.
  void Play();
  /// Stops every running comment, and starts none.
  void Cancel();

  Param getNextParm();
  void Move(const Param& param);

  Handle<SceneObject> textTemplate;
  int maxTaskCnt = 0;
  /// Where the last comment was taken from the list.
  int mTaskCnt = 0;
  std::deque<Handle<XRichText>> mTextPools;
  std::vector<Param> mTasks;
  std::vector<Param> cacheParam;

 private:
  Handle<XRichText> TakeText();
  void Finish(const Param& param, const Handle<XRichText>& text);

  /// The text of each run in mTasks, in the same order.
  std::vector<Handle<XRichText>> m_RunTexts;
};

}  // namespace waystone
