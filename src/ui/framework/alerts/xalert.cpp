/*
 * Moves toasts through three lists: messages waiting, rows on screen with the oldest first, and
 * spent rows kept for reuse. Each frame with work lets in at most one message, then steps the rows
 * on screen, retires those that have faded and keeps neighbours apart. A row's own fields carry
 * its stage: ptime is 0 while it rises and holds a time once it waits at the pause marker.
 */
#include "ui/framework/alerts/xalert.h"

#include "engine/base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/objects/time.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"

namespace waystone {
namespace {

template <class T>
Handle<T> FindPart(SceneObject& row, std::string_view path) {
  const Handle<Transform> found = row.transform().Find(path);
  return found ? found->sceneObject().GetComponent<T>() : nullptr;
}

// A row without a canvas group counts as opaque, so in Step only the ten-second limit can end it.
float Alpha(const XAlert::AlertRenderer& row) { return row.canvasGroup ? row.canvasGroup->alpha() : 1; }
void SetAlpha(XAlert::AlertRenderer& row, float alpha) {
  if (row.canvasGroup) row.canvasGroup->set_alpha(alpha);
}
float Y(const XAlert::AlertRenderer& row) { return row.transform ? row.transform->localPosition().y : 0; }
void SetY(XAlert::AlertRenderer& row, float y) {
  if (!row.transform) return;
  Vector3 at = row.transform->localPosition();
  at.y = y;
  row.transform->set_localPosition(at);
}

}  // namespace

XAlert::AlertRenderer::AlertRenderer(SceneObject& row)
    : icon(FindPart<XImage>(row, "layout/Image_icon")),
      transform(row.transform().asRect()),
      content(FindPart<XRichText>(row, "layout/Text_content")),
      contentLayout(FindPart<LayoutElement>(row, "layout/Text_content")),
      canvasGroup(&row.GetOrAddComponent<CanvasGroup>()) {
  if (const Handle<Transform> layout = row.transform().Find("layout")) layoutTs = layout->asRect();
}

Vector2 XAlert::AlertRenderer::size() const {
  if (layoutTs) return layoutTs->rect().size();
  return transform ? transform->sizeDelta() : Vector2::zero;
}

void XAlert::AlertRenderer::SetData(std::shared_ptr<AlertRendererData> data) {
  stime = Time::realTime();
  rendererData = std::move(data);
  const std::string& text = rendererData ? rendererData->content : std::string();
  if (content) {
    content->set_text(text);
    // A text measuring 750 gets 600, one measuring 320 gets -1. Both cases are written, or a
    // reused row would keep the width set for its last message.
    if (contentLayout)
      contentLayout->set_preferredWidth(content->preferredWidth() >= c_MaxContentWidth ? c_MaxContentWidth
                                                                                       : -1);
  }
  if (!icon) return;
  const std::string sprite = rendererData ? rendererData->icon : std::string();
  icon->sceneObject().SetActive(!sprite.empty());
  icon->set_spriteAssetName(sprite);
}

void XAlert::AlertRenderer::Recycle() {
  // A ptime left over would make Step treat the reused row as one already waiting, and it would
  // not fade in.
  stime = ptime = 0;
  rendererData = nullptr;
}

void XAlert::AddContent(std::string content, std::string image) {
  m_WaitRendererQueue.push_back(std::make_shared<AlertRendererData>(std::move(content), std::move(image)));
}

void XAlert::OnUpdate() {
  if (m_WaitRendererQueue.empty() && m_RendererQueue.empty()) return;
  // Checked after the test for work, so an idle view logs nothing about missing parts.
  if (!HasParts()) return;
  if (!m_WaitRendererQueue.empty() && RoomForNext()) Enter();
  const float now = Time::realTime();
  const int shown = Count(m_RendererQueue);
  const AlertRenderer* below = nullptr;
  // Newest first, so each row keeps its distance from the one below it.
  for (int index = shown - 1; index >= 0; --index) {
    // The shared copy keeps the row alive while Step puts it in m_Cache and it is erased here. As
    // the loop runs downwards, the erase shifts only indexes already visited.
    const Renderer row = m_RendererQueue[index];
    if (Step(*row, shown, now)) m_RendererQueue.erase(m_RendererQueue.begin() + index);
    if (below) KeepApart(*row, *below);
    below = row.get();
  }
}

// Without a template or markers nothing can be shown: that is logged once and the messages wait.
bool XAlert::HasParts() {
  if (m_Template && m_StartPosition && m_PausePosition) return true;
  if (!std::exchange(m_Warned, true)) {
    XLogger::ERROR(Format("XAlert \"{0}\" lacks its template or one of its markers", sceneObject().name()));
  }
  return false;
}

bool XAlert::RoomForNext() const {
  if (m_RendererQueue.empty()) return true;
  const AlertRenderer& newest = *m_RendererQueue.back();
  // With the start at 0, a height of 60 and a space of 2, the newest row must be above 62.
  return Y(newest) - (newest.size().y + m_Space) > m_StartPosition->localPosition().y;
}

void XAlert::Enter() {
  std::shared_ptr<AlertRendererData> data = std::move(m_WaitRendererQueue.front());
  m_WaitRendererQueue.erase(m_WaitRendererQueue.begin());
  const Renderer row = TakeRow();
  if (!row) return;
  SetAlpha(*row, 0);
  row->SetData(std::move(data));
  if (row->transform) row->transform->set_localPosition(m_StartPosition->localPosition());
  m_RendererQueue.push_back(row);
}

XAlert::Renderer XAlert::TakeRow() {
  while (!m_Cache.empty()) {
    Renderer row = std::move(m_Cache.front());
    m_Cache.erase(m_Cache.begin());
    if (row->transform) return row;
  }
  SceneObject& made = SceneObject::Instantiate(*m_Template, &transform());
  made.SetActive(true);
  return std::make_shared<AlertRenderer>(made);
}

bool XAlert::Step(AlertRenderer& row, int shown, float now) {
  const float dt = Time::deltaTime();
  if (Y(row) < m_PausePosition->localPosition().y) {
    SetY(row, Y(row) + m_MoveSpeed * dt * m_MoveSpeedCurve.Evaluate(now - row.stime));
    if (row.ptime <= 0) SetAlpha(row, Clamp01(Alpha(row) + m_FadeShowSpeed * dt));
    return false;
  }
  if (row.ptime <= 0) {
    row.ptime = now;
    return false;
  }
  // With the default of 6, the seventh row on screen starts the rush: no delay, and a fade of 10 a
  // second instead of 2, so about 0.1 s from full to c_GoneAlpha instead of about 0.5 s.
  const bool crowded = shown > m_AddSpeedCount;
  const float delay = crowded ? 0 : m_FadeDelay;
  const float factor = crowded ? c_CrowdedFadeFactor : 1;
  if (now - row.ptime > delay) SetAlpha(row, Alpha(row) - factor * m_FadeSpeed * dt);
  if (Alpha(row) > c_GoneAlpha && now - row.ptime <= c_LongestPause) return false;
  Recycle(row);
  return true;
}

// Must run before the row leaves m_RendererQueue, since it finds there the shared pointer that it
// puts in m_Cache.
void XAlert::Recycle(AlertRenderer& row) {
  if (row.transform) row.transform->set_localPosition(s_visiblePos);
  row.Recycle();
  SetAlpha(row, 1);
  for (const Renderer& shown : m_RendererQueue) {
    if (shown.get() == &row) return m_Cache.push_back(shown);
  }
}

// Pushes upwards only, taking y as the middle of a row. If the row below is at 62 and both are 60
// high, its top is at 92; a row at 120 leaves a gap of -2, so it goes to 92 + 2 + 30 = 124.
void XAlert::KeepApart(AlertRenderer& row, const AlertRenderer& below) const {
  const float belowTop = Y(below) + below.size().y / 2;
  const float half = row.size().y / 2;
  if (Y(row) - half - belowTop < m_Space) SetY(row, belowTop + m_Space + half);
}

// The view's own end is not run: no onDestroy fires, but the script's table is let go.
void XAlert::OnDestroy() { ReleaseScriptReferences(); }

}  // namespace waystone
