/*
 * Registers the culling group and its sample member under the names by which other code reaches
 * them; the accessors behind the three properties throw once the group is disposed.
 */
#include "engine/reflect/describe.h"
#include "scene/culling/xculling_group.h"

namespace waystone {

BINDINGS(Culling) {
  registry.Class<XCullingGroup, Component>("XCullingGroup")
      .Property("distances", &XCullingGroup::distances, &XCullingGroup::set_distances, Stored)
      .Property("referenceTransform", &XCullingGroup::referenceTransform,
                &XCullingGroup::set_referenceTransform, Stored)
      .Property("targetCamera", &XCullingGroup::targetCamera, &XCullingGroup::set_targetCamera, Stored)
      .Method("IsVisible",
              [](XCullingGroup& self, XCullingBehaviour& object) { return self.IsVisible(object); })
      .Method("GetDistance",
              [](XCullingGroup& self, XCullingBehaviour& object) { return self.GetDistance(object); })
      .Method("QueryIndices", &XCullingGroup::QueryIndices, Defaults(0))
      .Method("Clear", &XCullingGroup::Clear)
      .Method("Dispose", &XCullingGroup::Dispose);

  // cullingGroup is read-only because the group itself sets it when it adds the object and clears
  // it on removal; a write from outside would part the two while the slot stays taken.
  registry.Class<XCullingBehaviour, Component>("XCullingBehaviour")
      .Field("radius", &XCullingBehaviour::radius, Stored)
      .Field("group", &XCullingBehaviour::group, Stored)
      .Field("cullingGroup", &XCullingBehaviour::cullingGroup, ReadOnly);
}

}  // namespace waystone
