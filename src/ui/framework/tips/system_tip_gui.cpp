/*
 * Shows short texts as a stack of rows that rise, stay a while and fade. Add puts a text in the
 * queue, PlayTipOne moves it onto a pooled row, and the end of the fade calls EndTip, which
 * returns the row and starts the next text. A text is in the queue or in m_Showings until its fade
 * ends, which is what the duplicate check relies on.
 */
#include "ui/framework/tips/system_tip_gui.h"

#include "core/extensions/game_root.h"
#include "engine/base/build_kind.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/text/text.h"
#include "engine/objects/frame.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace waystone {
namespace {

constexpr int c_SortingOrder = 999;
constexpr float c_FontSize = 22;
constexpr float c_RowSpacing = 30;
constexpr float c_ShowSeconds = 5;
constexpr float c_FadeSeconds = 1;
constexpr float c_RiseSeconds = 0.2f;

}  // namespace

Handle<SystemTipGUI> SystemTipGUI::Instance() {
  if (s_Instance || !Frame::isPlaying()) return s_Instance;
  SceneObject& object = CreateUnderGameRoot("SystemTipGUI");
  object.AddComponent<Canvas>().set_sortingOrder(c_SortingOrder);
  auto& scaler = object.AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1280, 720});
  scaler.set_matchWidthOrHeight(0.5f);
  return s_Instance = object.AddComponent<SystemTipGUI>();
}

void SystemTipGUI::ShowTip(std::string content) {
  if constexpr (c_DevelopmentBuild) {
    if (const Handle<SystemTipGUI> overlay = Instance()) overlay->Add(std::move(content));
  }
}

void SystemTipGUI::Add(std::string tip) {
  if (m_Showings.contains(tip) || std::ranges::count(m_Queue, tip) > 0) return;
  m_Queue.push_back(std::move(tip));
  PlayTipOne();
}

void SystemTipGUI::PlayTipOne() {
  // Starts at most one tip a call, which is enough because Add brings one text and EndTip frees
  // one row.
  if (Count(m_Curr) >= s_MaxTipNum || m_Queue.empty()) return;
  const TextGUI row = TakeRow();
  const std::string tip = std::move(m_Queue.front());
  m_Queue.pop_front();
  m_Showings.insert(tip);
  row.p_Text->set_text(tip);
  row.p_CanvasGroup->set_alpha(1);
  // The row stays opaque for 5 seconds, then fades for 1. The callback copies `row` and `tip`
  // because it outlives these locals.
  Tweens::Value(1, 0, c_FadeSeconds, {row.p_CanvasGroup.Get(), &CanvasGroup::set_alpha})
      ->SetDelay(c_ShowSeconds)
      ->OnComplete({this, [this, row, tip] { EndTip(row, tip); }});

  m_Curr.push_back(row);
  for (int i = 0; i < Count(m_Curr); ++i) {
    // The newest row is the lowest: with three rows and m_Spos at 80, the heights are 170, 140 and
    // 110.
    const float height = m_Spos + static_cast<float>(Count(m_Curr) - i) * c_RowSpacing;
    TransformTweens::AnchorPosition(*m_Curr[i].p_Transform, {0, height}, c_RiseSeconds);
  }
}

void SystemTipGUI::EndTip(const TextGUI& row, const std::string& tip) {
  // The text, the place in the stack and the row are released first, so that PlayTipOne finds room
  // below the limit.
  m_Showings.erase(tip);
  std::erase(m_Curr, row);
  m_Pool.push_back(row);
  PlayTipOne();
}

SystemTipGUI::TextGUI SystemTipGUI::TakeRow() {
  if (m_Pool.empty()) m_Pool.push_back(CreateRow());
  const TextGUI row = m_Pool.front();
  m_Pool.pop_front();
  // A rise left over from the row's last use would otherwise pull it away from the starting
  // height.
  Tweens::Kill(row.p_Transform);
  row.p_Transform->set_anchoredPosition({0, m_Spos});
  return row;
}

SystemTipGUI::TextGUI SystemTipGUI::CreateRow() {
  SceneObject& object = SceneObject::Create("GUI_Tip_Text", transform());
  auto& text = object.AddComponent<Text>();
  text.set_fontSize(c_FontSize);
  text.set_alignment(TextAnchor::MiddleCenter);
  object.AddComponent<Outline>();
  object.AddComponent<ContentSizeFitter>().set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform& rect = text.rectTransform();
  rect.set_anchorMin({0, 0.5f});
  rect.set_anchorMax({1, 0.5f});
  rect.SetOffsets(Vector2::zero, Vector2::zero);
  return {rect, text, object.AddComponent<CanvasGroup>()};
}

}  // namespace waystone
