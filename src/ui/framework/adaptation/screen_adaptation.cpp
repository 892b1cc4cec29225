/*
 * Fits interface nodes to the screen's width-to-height ratio. UIAdpat gives a scale for narrow
 * screens, XImageAdapt sizes a centred image at its start, and the vertical adaptation moves small
 * nodes when they wake on tall screens.
 */
#include "ui/framework/adaptation/screen_adaptation.h"

#include "engine/render/screen.h"
#include "ui/framework/root/xgui_manager.h"

namespace waystone {
namespace {

constexpr double c_NarrowAspect = 1.76;
constexpr float c_LandscapeAspect = 1.7777778f;
constexpr float c_PortraitAspect = 0.5625f;
/// How far a node on the middle line moves down, before the factor.
constexpr double c_MiddleDrop = 10;

float ScreenAspect() { return Screen::size().x / Screen::size().y; }

}  // namespace

float UIAdpat::AdpTargetScale() {
  // Fixed at the first call, so a later resize has no effect. A 1024 by 768 screen has aspect
  // 1.333 and gives 0.75; 1920 by 1080 gives 1.
  static const float m_adpTargetScale =
      ScreenAspect() < c_NarrowAspect ? ScreenAspect() / c_LandscapeAspect : 1;
  return m_adpTargetScale;
}

bool UIAdpat::IsCanAdpScale() {
  static const bool m_isCanAdpScale = ScreenAspect() < c_NarrowAspect;
  return m_isCanAdpScale;
}

float XImageAdapt::GuiHeight() {
  // Zero means not measured yet, so a root of height 0 is measured again at the next call.
  if (_GuiHeight == 0) {
    const Handle<XGUIManager> manager = XGUIManager::Instance();
    const RectTransform* root = manager && manager->root3d ? manager->root3d->asRect() : nullptr;
    _GuiHeight = root ? root->rect().height : static_cast<float>(designHeight);
  }
  return _GuiHeight;
}

void XImageAdapt::OnStart() {
  RectTransform* rect = transform().asRect();
  if (!rect || (plan != ePlan::planA && plan != ePlan::planB)) return;
  constexpr Vector2 c_Centre{0.5f, 0.5f};
  rect->set_pivot(c_Centre);
  rect->set_anchorMin(c_Centre);
  rect->set_anchorMax(c_Centre);
  const Vector2 design(static_cast<float>(designWidth), static_cast<float>(designHeight));
  if (plan == ePlan::planA) return rect->set_sizeDelta(design);
  rect->set_localPosition(Vector3::zero);
  // Never narrower than the design: a width of 1000 against a design of 1280 becomes 1280.
  rect->set_sizeDelta({std::max(rect->rect().width, design.x), GuiHeight()});
}

void SmallSceneobjectVerticalScreenAdaptation::OnWake() {
  if (XGUIManager::ScreenRatio() < XGUIManager::c_TallRatio) return;
  // Rounded to two decimals: 1080 by 2340 gives 1.21875 and so 1.22, which moves a y of 200 to
  // 244.
  const double factor = std::nearbyint(double{c_PortraitAspect / ScreenAspect()} * 100) / 100;
  const Vector3 from = transform().localPosition();
  const double x = isAdaptX ? factor * from.x : from.x;
  double y = isAdaptY ? factor * from.y : from.y;
  // Scaling would leave a y of 0 in place, so it is shifted instead, to -12.2 at a factor of 1.22.
  if (isAdaptY && from.y == 0 && factor != 1) y = -factor * c_MiddleDrop;
  transform().set_localPosition({static_cast<float>(x), static_cast<float>(y), 0});
}

}  // namespace waystone
