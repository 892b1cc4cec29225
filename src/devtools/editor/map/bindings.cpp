/*
 * Describes the grid-map editor's types to the reflection registry, tying text names to their C++
 * members. The mode enumeration and the records for events, cells, clouds and buildings come
 * first, then the CreateMap component that holds them. The Stored flag sits on the component's
 * settings and its events, while the placed map content and the drag state go without it.
 */
#include "devtools/editor/map/create_map.h"
#include "engine/reflect/describe.h"

namespace waystone {

// The texts are independent of the C++ identifiers: renaming a member leaves its registered name
// as it was until the text is changed too.
BINDINGS(GridMaps) {
  // A new mode needs an entry here as well as a case in the switches of CreateMap::OnPointerClick
  // and CreateMap::clearAllGrid.
  registry.Enum<HandleType>("HandleType")
      .Value("addGrid", HandleType::addGrid)
      .Value("addCloud", HandleType::addCloud)
      .Value("addObstacle", HandleType::addObstacle)
      .Value("addPortal", HandleType::addPortal)
      .Value("addBuild", HandleType::addBuild);

  // All three fields carry Stored, as does the `events` list that holds these records. keyCode
  // picks the current event while its key is held; the other two are what CreateMap then reports
  // for it.
  registry.Value<GridEvent>("GridEvent")
      .Constructor<>()
      .Field("keyCode", &GridEvent::keyCode, Stored)
      .Field("color", &GridEvent::color, Stored)
      .Field("eventType", &GridEvent::eventType, Stored);

  // gridX and gridY count from 0, whereas the key of the same cell in `_grid` counts from 1.
  registry.Class<GridInfo>("GridInfo")
      .Field("obj", &GridInfo::obj)
      .Field("spriteName", &GridInfo::spriteName)
      .Field("width", &GridInfo::width)
      .Field("height", &GridInfo::height)
      .Field("gridX", &GridInfo::gridX)
      .Field("gridY", &GridInfo::gridY)
      .Field("hasEvent", &GridInfo::hasEvent)
      .Field("isObstacle", &GridInfo::isObstacle)
      .Field("eventType", &GridInfo::eventType);

  // CreateMap calls UpdateMinAndMax once a drag ends, to bring the bounds in line with the moved
  // object. Contect is asked with cell numbers that count from 1.
  registry.Value<CloudInfo>("CloudInfo")
      .Field("obj", &CloudInfo::obj)
      .Field("minGridPos", &CloudInfo::minGridPos)
      .Field("maxGridPos", &CloudInfo::maxGridPos)
      .Field("owner", &CloudInfo::owner)
      .Method("UpdateMinAndMax", &CloudInfo::UpdateMinAndMax)
      .Method("Contect", &CloudInfo::Contect);

  // The same pair of methods as for a cloud, but here CreateMap passes Contect a point in the
  // panel's local units, not a cell number.
  registry.Class<BuildInfo>("BuildInfo")
      .Field("obj", &BuildInfo::obj)
      .Field("spriteName", &BuildInfo::spriteName)
      .Field("minGridPos", &BuildInfo::minGridPos)
      .Field("maxGridPos", &BuildInfo::maxGridPos)
      .Field("owner", &BuildInfo::owner)
      .Method("UpdateMinAndMax", &BuildInfo::UpdateMinAndMax)
      .Method("Contect", &BuildInfo::Contect);

  // The sprite lists are Stored, but the indexes that choose from them are not. girdWidth and
  // girdHeight are registered as the members are spelled, next to the properties GridWidth and
  // GridHeight, so a lookup by name has to keep them apart. SaveGridInfo and ImportGridInfo are
  // the two methods with the Outward flag. KeyOf is registered as Static because it needs no map:
  // it works from the column and row alone.
  registry.Class<CreateMap, Component>("CreateMap")
      .Field("_grid", &CreateMap::_grid)
      .Field("events", &CreateMap::events, Stored)
      .Field("curEventIndex", &CreateMap::curEventIndex)
      .Field("_cloud", &CreateMap::_cloud)
      .Field("_build", &CreateMap::_build)
      .Field("girdWidth", &CreateMap::girdWidth, Stored)
      .Field("girdHeight", &CreateMap::girdHeight, Stored)
      .Field("mapRect", &CreateMap::mapRect)
      .Field("gridSprites", &CreateMap::gridSprites, Stored)
      .Field("gridSpriteIndex", &CreateMap::gridSpriteIndex)
      .Field("obstacleSprite", &CreateMap::obstacleSprite, Stored)
      .Field("obstacleSpriteIndex", &CreateMap::obstacleSpriteIndex)
      .Field("buildSprite", &CreateMap::buildSprite, Stored)
      .Field("buildSpriteIndex", &CreateMap::buildSpriteIndex)
      .Field("moduleName", &CreateMap::moduleName, Stored)
      .Field("cloudIncludeX", &CreateMap::cloudIncludeX, Stored)
      .Field("cloudIncludeY", &CreateMap::cloudIncludeY, Stored)
      .Field("cloudAsset", &CreateMap::cloudAsset, Stored)
      .Field("portalDict", &CreateMap::portalDict)
      .Field("handleType", &CreateMap::handleType)
      .Field("isDrag", &CreateMap::isDrag)
      .Field("dragCloudIndex", &CreateMap::dragCloudIndex)
      .Field("dragBuildIndex", &CreateMap::dragBuildIndex)
      .Field("gridTransform", &CreateMap::gridTransform)
      .Field("cloudTransform", &CreateMap::cloudTransform)
      .Field("buildTransform", &CreateMap::buildTransform)
      .Property("GridWidth", &CreateMap::GridWidth)
      .Property("GridHeight", &CreateMap::GridHeight)
      .Property("CloudIncludeX", &CreateMap::CloudIncludeX)
      .Property("CloudIncludeY", &CreateMap::CloudIncludeY)
      .Property("Grids", &CreateMap::Grids)
      .Property("EventColor", &CreateMap::EventColor)
      .Property("GridEventType", &CreateMap::GridEventType)
      .Property("GridTexture", &CreateMap::GridTexture)
      .Property("BuildTexture", &CreateMap::BuildTexture)
      .Method("OnPointerClick", &CreateMap::OnPointerClick)
      .Method("OnBeginDrag", &CreateMap::OnBeginDrag)
      .Method("OnDrag", &CreateMap::OnDrag)
      .Method("OnEndDrag", &CreateMap::OnEndDrag)
      .Method("SaveGridInfo", &CreateMap::SaveGridInfo, Outward)
      .Method("ImportGridInfo", &CreateMap::ImportGridInfo, Outward)
      .Method("GridInfoText", &CreateMap::GridInfoText)
      .Method("clearAllGrid", &CreateMap::clearAllGrid)
      .Method("HideAllCloud", &CreateMap::HideAllCloud)
      .Method("ReorderGrid", &CreateMap::ReorderGrid)
      .Method("GenerateGrid", &CreateMap::GenerateGrid)
      .Method("GenerateCloud", &CreateMap::GenerateCloud)
      .Method("GenerateBuild", &CreateMap::GenerateBuild)
      .Method("GeneratePortal", &CreateMap::GeneratePortal)
      .Static("KeyOf", &CreateMap::KeyOf);
}

}  // namespace waystone
