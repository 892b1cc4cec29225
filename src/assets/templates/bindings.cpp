/*
 * Registers the two loader components and their enums with the reflection registry, under the
 * names by which other code finds them. Members marked Stored are the settings; those without the
 * mark belong to the running object, such as the loaded instance or the load being watched.
 */
#include "assets/templates/template_loader.h"
#include "assets/templates/view_loader.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(TemplateLoaders) {
  using Layer = TemplateLoader::Layer;
  // ApplyLayer does not use these strings: it indexes c_LayerNames by the enum's number. A new
  // layer therefore needs an entry there as well, at the same position as in the enum.
  registry.Enum<Layer>("TemplateLoader.Layer")
      .Value("None", Layer::None)
      .Value("Default", Layer::Default)
      .Value("UI", Layer::UI)
      .Value("UIModel", Layer::UIModel)
      .Value("UIEffect", Layer::UIEffect)
      .Value("GUI3DX", Layer::GUI3DX);

  using Masking = TemplateLoader::EffectMaskingMode;
  // ApplyMask casts these numbers straight to SpriteMaskInteraction, so the order of the
  // enumerators matters as well as their names.
  registry.Enum<Masking>("TemplateLoader.EffectMaskingMode")
      .Value("NoMasking", Masking::NoMasking)
      .Value("VisibleInsideMask", Masking::VisibleInsideMask)
      .Value("VisibleOutSideMask", Masking::VisibleOutSideMask);

  // Writing assetName runs the setter, which clears the present instance and may start a load,
  // while loadSceneObject can only be read. The plain fields take effect when they are next read:
  // a new prab_position, for example, moves nothing until another instance is placed.
  registry.Class<TemplateLoader, Component>("TemplateLoader")
      .Property("assetName", &TemplateLoader::assetName, &TemplateLoader::set_assetName, Stored)
      .Field("lastAssetName", &TemplateLoader::lastAssetName)
      .Property("loadSceneObject", &TemplateLoader::loadSceneObject)
      .Property(
          "onComplete", [](TemplateLoader& self) -> auto& { return self.onComplete.listeners(); },
          [](TemplateLoader& self, Callback<void()> listener) { self.onComplete.Assign(listener); })
      .Field("prab_position", &TemplateLoader::prab_position, Stored)
      .Field("prab_rotation", &TemplateLoader::prab_rotation, Stored)
      .Field("completeDisabled", &TemplateLoader::completeDisabled, Stored)
      .Field("isPool", &TemplateLoader::isPool, Stored)
      .Field("layer", &TemplateLoader::layer, Stored)
      .Field("setChildLayer", &TemplateLoader::setChildLayer, Stored)
      .Field("effectMaskMode", &TemplateLoader::effectMaskMode, Stored)
      .Field("isSrollMask", &TemplateLoader::isSrollMask, Stored)
      .Field("isSetDepth", &TemplateLoader::isSetDepth, Stored)
      .Field("m_CameraDepth", &TemplateLoader::m_CameraDepth, Stored)
      .Field("sortingOrder", &TemplateLoader::sortingOrder, Stored)
      .Field("isUI", &TemplateLoader::isUI, Stored)
      .Field("isVerticalScreenAdaptation", &TemplateLoader::isVerticalScreenAdaptation, Stored)
      .Field("isSetEffectSpeed", &TemplateLoader::isSetEffectSpeed, Stored)
      .Field("effectSpeed", &TemplateLoader::effectSpeed, Stored)
      .Field("m_CheckModelStencil", &TemplateLoader::m_CheckModelStencil, Stored)
      .Field("isControl", &TemplateLoader::isControl, Stored)
      .Field("ctrlQuality", &TemplateLoader::ctrlQuality, Stored)
      .Method("Clear", &TemplateLoader::Clear)
      .Method("SetEffectPlaySpeed", &TemplateLoader::SetEffectPlaySpeed)
      .Method("SetEffectAvtive", &TemplateLoader::SetEffectAvtive)
      .Method("SetupModelStencil", &TemplateLoader::SetupModelStencil);

  // Writing loader does not start the watch; ReStart does, and it logs an error while loader is
  // empty.
  registry.Class<ViewLoader, Component>("ViewLoader")
      .Field("loader", &ViewLoader::loader)
      .Field("loadtemplate", &ViewLoader::loadtemplate, Stored)
      .Field("luaViewName", &ViewLoader::luaViewName, Stored)
      .Field("targetViewName", &ViewLoader::targetViewName, Stored)
      .Field("checkDownload", &ViewLoader::checkDownload, Stored)
      .Field("rawLoadSceneObject", &ViewLoader::rawLoadSceneObject)
      .Field("instanceLoadSceneObject", &ViewLoader::instanceLoadSceneObject)
      .Method("ReStart", &ViewLoader::ReStart);
}

}  // namespace waystone
