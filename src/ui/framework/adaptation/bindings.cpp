/*
 * Registers the screen-fitting classes, the camera preview and the plan enum under the names that
 * reflection knows them by.
 */
#include "engine/reflect/describe.h"
#include "ui/framework/adaptation/adapta_raw_image.h"
#include "ui/framework/adaptation/screen_adaptation.h"

namespace waystone {

BINDINGS(ScreenAdaptation) {
  // Static getters without a Component base. Both work out their value at the first read and keep
  // it for the run.
  registry.Class<UIAdpat>("UIAdpat")
      .StaticProperty("AdpTargetScale", &UIAdpat::AdpTargetScale)
      .StaticProperty("IsCanAdpScale", &UIAdpat::IsCanAdpScale);

  registry.Class<XCloseButtonAdapt, Component>("XCloseButtonAdapt");

  // GuiHeight is a getter that fills its own cache: the first read measures the interface root, or
  // falls back to designHeight when there is none, so designHeight should be set before it.
  registry.Class<XImageAdapt, Component>("XImageAdapt")
      .Field("plan", &XImageAdapt::plan, Stored)
      .Field("designWidth", &XImageAdapt::designWidth, Stored)
      .Field("designHeight", &XImageAdapt::designHeight, Stored)
      .Field("specialScale", &XImageAdapt::specialScale, Stored)
      .Property("GuiHeight", &XImageAdapt::GuiHeight);
  registry.Enum<XImageAdapt::ePlan>("XImageAdapt.ePlan")
      .Value("planA", XImageAdapt::ePlan::planA)
      .Value("planB", XImageAdapt::ePlan::planB);

  registry.Class<AdaptaRawImage, Component>("AdaptaRawImage")
      .StaticProperty("instance", &AdaptaRawImage::instance)
      .Field("PreviewCamera", &AdaptaRawImage::PreviewCamera, Stored)
      .Field("PreviewImage", &AdaptaRawImage::PreviewImage, Stored)
      .Method("SetRenderTexture", &AdaptaRawImage::SetRenderTexture);

  using Vertical = SmallSceneobjectVerticalScreenAdaptation;
  registry.Class<Vertical, Component>("SmallSceneobjectVerticalScreenAdaptation")
      .Field("isAdaptX", &Vertical::isAdaptX, Stored)
      .Field("isAdaptY", &Vertical::isAdaptY, Stored);
}

}  // namespace waystone
