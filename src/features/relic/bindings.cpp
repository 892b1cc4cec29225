/*
 * Registers the relic map, its edge enum and its list item type with the reflection registry,
 * under the names by which scripts reach them.
 */
#include "engine/reflect/describe.h"
#include "features/relic/ancient_relic_map.h"

namespace waystone {

BINDINGS(Relic) {
  using Map = AncientRelicMap;
  // isCanDrag is a property because its member is private behind a getter and setter. The fields
  // marked Private are public in C++; the flag belongs to their description here. OnDestroy is
  // callable by name too, and a second call returns at once.
  registry.Class<Map, Component>("AncientRelicMap")
      .Property("isCanDrag", &Map::isCanDrag, &Map::set_isCanDrag)
      .Field("ancientRelicoutSideFunc", &Map::ancientRelicoutSideFunc)
      .Field("decelaerationRate", &Map::decelaerationRate, Stored)
      .Field("isInertia", &Map::isInertia, Stored)
      .Field("loadFinish", &Map::loadFinish)
      .Field("onClick", &Map::onClick)
      .Field("onDragLua", &Map::onDragLua)
      .Field("sceneName", &Map::sceneName, Stored | Private)
      .Field("m_listView", &Map::m_listView, Stored | Private)
      .Field("upArrow", &Map::upArrow, Stored | Private)
      .Field("downArrow", &Map::downArrow, Stored | Private)
      .Field("leftArrow", &Map::leftArrow, Stored | Private)
      .Field("rightArrow", &Map::rightArrow, Stored | Private)
      .Method("open", &Map::open)
      .Method("close", &Map::close)
      .Method("SetListView", &Map::SetListView)
      .Method("SetIsShowAllArrow", &Map::SetIsShowAllArrow)
      .Method("GetItemToScreenPos", &Map::GetItemToScreenPos)
      .Method("OnDestroy", &Map::OnDestroy);

  registry.Enum<Map::Location>("AncientRelicMap.Location")
      .Value("None", Map::Location::None)
      .Value("Up", Map::Location::Up)
      .Value("Down", Map::Location::Down)
      .Value("Left", Map::Location::Left)
      .Value("Right", Map::Location::Right);
  // Registered with a constructor, unlike the map component. Its itemLocation uses the enum
  // registered just above and starts as None.
  registry.Class<Map::AncientRelicItem>("AncientRelicMap.AncientRelicItem")
      .Constructor()
      .Field("itemLocation", &Map::AncientRelicItem::itemLocation)
      .Field("listItem", &Map::AncientRelicItem::listItem);
}

}  // namespace waystone
