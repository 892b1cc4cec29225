/*
 * Describes the zone and grid components, with their nested types, to the reflection registry
 * under fixed names. The strings are separate from the C++ identifiers, so renaming a member
 * leaves its registered name as it was until the string is changed too.
 */
#include "engine/reflect/describe.h"
#include "world/areas/gm_entity_n_grid_component.h"
#include "world/areas/gm_entity_zone_componet.h"
#include "world/entity/gm_entity.h"

namespace waystone {

BINDINGS(EntityAreas) {
  using Z = GMEntityZoneComponet;
  using Zone = Z::ZoneArea;
  // The areaType field of a zone is compared as a plain int, so zones can carry types that have no
  // name here.
  registry.Enum<Z::ZoneAreaType>("BigWorld.GMEntityZoneComponet.ZoneAreaType")
      .Value("ShowBossArea", Z::ZoneAreaType::ShowBossArea);
  registry.Class<Zone>("BigWorld.GMEntityZoneComponet.ZoneArea")
      .Field("areaName", &Zone::areaName)
      .Field("areaType", &Zone::areaType)
      .Field("x1", &Zone::x1)
      .Field("x2", &Zone::x2)
      .Field("x3", &Zone::x3)
      .Field("x4", &Zone::x4)
      .Field("z1", &Zone::z1)
      .Field("z2", &Zone::z2)
      .Field("z3", &Zone::z3)
      .Field("z4", &Zone::z4)
      .Field("miny", &Zone::miny)
      .Field("maxy", &Zone::maxy)
      .Field("guid", &Zone::guid)
      .Field("polygonLength", &Zone::polygonLength)
      .Field("vertX", &Zone::vertX)
      .Field("vertZ", &Zone::vertZ)
      .Field("onChange", &Zone::onChange);
  // The functions are registered as static: zones and tracked entities belong to the class, not to
  // one component.
  registry.Class<Z, Component>("BigWorld.GMEntityZoneComponet")
      .Static("AddArea", &Z::AddArea)
      .Static("AddPolyArea", &Z::AddPolyArea)
      .Static("RemoveArea", &Z::RemoveArea)
      .Static("AddEntity", &Z::AddEntity)
      .Static("RemoveEntity", &Z::RemoveEntity)
      .Static("IsTypeContains", &Z::IsTypeContains)
      .Static("IsNameContains", &Z::IsNameContains)
      .Static("Clear", &Z::Clear)
      .Static("OnDrawGizmos", &Z::OnDrawGizmos)
      .StaticProperty("allZone", &Z::allZone)
      .StaticProperty("tickFrameCount", &Z::tickFrameCount, &Z::set_tickFrameCount);

  using G = GMEntityNGridComponent;
  using Cell = G::NGridCell;
  using Element = G::CellElement;
  registry.Value<Element>("BigWorld.GMEntityNGridComponent.CellElement")
      .Field("pos", &Element::pos)
      .Field("id", &Element::id);
  // The coordinates are read-only because Alloc derives them from the cell's index. `elements`
  // hands out a copy, empty for a null list, so editing it does not change the grid.
  registry.Class<Cell>("BigWorld.GMEntityNGridComponent.NGridCell")
      .Field("x", &Cell::x, ReadOnly)
      .Field("y", &Cell::y, ReadOnly)
      .Property("elements",
                [](const Cell& cell) { return cell.elements ? *cell.elements : std::vector<Element>(); })
      .Method("ToString", &Cell::ToString);
  // A new cellSize or totalSize does not rebuild the grid; Alloc must follow. With 13 rows made
  // for cells of 40, setting 20 alone puts x = 300 in column 15, outside the grid.
  registry.Class<G, Component>("BigWorld.GMEntityNGridComponent")
      .Property("referenceTarget", &G::referenceTarget, &G::set_referenceTarget)
      .Property("cellSize", &G::cellSize, &G::set_cellSize)
      .Field("totalSize", &G::totalSize)
      .Field("drawGizom", &G::drawGizom)
      .Field("onChangeEvent", &G::onChangeEvent)
      .Property("rowCount", &G::rowCount)
      .Method("Alloc", &G::Alloc)
      .Method("AddElement", &G::AddElement)
      .Method("CleanElement", &G::CleanElement)
      .Method("Clear", &G::Clear)
      .Method("GetCellByAxis", &G::GetCellByAxis)
      .Method("GetIndexByAxis", &G::GetIndexByAxis)
      .Method("GetAxisByIndex", &G::GetAxisByIndex);
}

}  // namespace waystone
