/*
 * Registers the developer aids by name, each with Component as its base, along with the fields and
 * functions offered under those names. The names are plain strings, so renaming a C++ member
 * leaves the registered name as it was.
 */
#include "devtools/aids/ambsionics_filter.h"
#include "devtools/aids/distance_helper.h"
#include "devtools/aids/input_auxiliary.h"
#include "devtools/aids/runtime_hierarchy_root.h"
#include "devtools/aids/runtime_hierarchy_view.h"
#include "devtools/aids/selected_object_helper.h"
#include "devtools/aids/stereo_panorama.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(DeveloperAids) {
  // The bound OnDestroy ignores its instance and calls the static Clear, so it does the same
  // whichever InputAuxiliary it is called on.
  registry.Class<InputAuxiliary, Component>("InputAuxiliary")
      .Static("RegisterKey", &InputAuxiliary::RegisterKey)
      .Static("RegisterCtrlKey", &InputAuxiliary::RegisterCtrlKey)
      .Method("OnDestroy", [](InputAuxiliary& /*self*/) { InputAuxiliary::Clear(); });

  registry.Class<SelectedObjectHelper, Component>("SelectedObjectHelper")
      .Field("m_RaycastResult", &SelectedObjectHelper::m_RaycastResult);

  // `target` is what DistanceHelper::Measure reads, and the other fields are what it writes.
  // Without a target it returns at once, so they keep their last values.
  registry.Class<DistanceHelper, Component>("DistanceHelper")
      .Field("target", &DistanceHelper::target, Stored)
      .Field("distance", &DistanceHelper::distance)
      .Field("vec", &DistanceHelper::vec)
      .Field("angle", &DistanceHelper::angle)
      .Field("validate", &DistanceHelper::validate)
      .Field("validate2", &DistanceHelper::validate2);

  // Has nothing to set: enabling the component is all it takes.
  registry.Class<AmbsionicsFilter, Component>("AmbsionicsFilter");

  registry.Class<RuntimeHierarchyRoot, Component>("RuntimeHierarchyRoot")
      .Field("m_CloseButton", &RuntimeHierarchyRoot::m_CloseButton, Stored);

  registry.Class<RuntimeHierarchyView, Component>("RuntimeHierarchyView")
      .Field("m_Tree", &RuntimeHierarchyView::m_Tree, Stored)
      .Static("Describe", &RuntimeHierarchyView::Describe);

  registry.Class<StereoPanorama, Component>("StereoPanorama")
      .Field("mappingSphere", &StereoPanorama::mappingSphere, Stored)
      .Field("eyeCamera", &StereoPanorama::eyeCamera, Stored);
}

}  // namespace waystone
