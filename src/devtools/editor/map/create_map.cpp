/*
 * Lets a user build a map on a panel by clicking and dragging, with handleType deciding whether a
 * click concerns cells, obstacles, clouds, portals or buildings. OnStart pins the panel to its top
 * left corner and makes the layers; OnUpdate lets the wheel choose a sprite and held keys choose
 * an event. Pointer handlers turn the screen position into a local point, where y falls below zero
 * going down, and from it into a cell. Records in _grid, _cloud and _build refer to their scene
 * objects, so object and record are removed together.
 */
#include "devtools/editor/map/create_map.h"

#include <cmath>

#include "engine/canvas/hits/rect_utility.h"
#include "engine/input/events/pointer_event_data.h"
#include "engine/input/input.h"
#include "engine/objects/layers.h"

namespace waystone {
namespace {

// The least wheel reading that counts as a step. Readings are judged one by one, so several
// smaller ones do not add up.
constexpr float c_WheelStep = 0.2f;

Handle<Sprite> Chosen(const std::vector<Ref<Sprite>>& list, int index) {
  // Tested first because std::clamp needs its lower bound not to exceed the upper, which would be
  // -1 here. Otherwise a stray index is pulled in: 7 in a list of three gives the last sprite.
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(std::clamp(index, 0, Count(list) - 1))];
}

/// Moves a list's choice by a wheel step: down goes forward, up goes back, within the list.
void Step(int& index, int count, float wheel) {
  // However large the reading, the choice moves by one entry, and it stops at the ends instead of
  // wrapping round.
  if (wheel <= -c_WheelStep) {
    if (index < count - 1) ++index;
  } else if (wheel >= c_WheelStep) {
    if (index > 0) --index;
  }
}

}  // namespace

std::string CreateMap::KeyOf(int column, int row) {
  // Keys count from 1 with the column first: (0, 0) gives "1_1" and (2, 0) gives "3_1". Widening
  // to 64 bits keeps the addition from overflowing at the largest int.
  return std::to_string(int64_t{column} + 1) + "_" + std::to_string(int64_t{row} + 1);
}

Color CreateMap::EventColor() const {
  if (events.empty()) return Color::red;
  return events[static_cast<size_t>(std::clamp(curEventIndex, 0, Count(events) - 1))].color;
}

int CreateMap::GridEventType() const {
  if (events.empty()) return 0;
  return events[static_cast<size_t>(std::clamp(curEventIndex, 0, Count(events) - 1))].eventType;
}

Handle<Sprite> CreateMap::GridTexture() const {
  // Every mode but addGrid gets the obstacle sprite, not just addObstacle.
  return handleType != HandleType::addGrid ? Chosen(obstacleSprite, obstacleSpriteIndex)
                                           : Chosen(gridSprites, gridSpriteIndex);
}

Handle<Sprite> CreateMap::BuildTexture() const { return Chosen(buildSprite, buildSpriteIndex); }

void CreateMap::OnStart() {
  mapRect = Handle<Transform>(transform()).As<RectTransform>();
  // On a plain Transform mapRect stays null and the pinning is skipped. The top left pivot is what
  // lets the click code count columns to the right and rows downwards from zero.
  if (mapRect) {
    mapRect->set_anchorMin({0, 1});
    mapRect->set_anchorMax({0, 1});
    mapRect->set_pivot({0, 1});
    mapRect->set_anchoredPosition({0, 0});
  }
  gridTransform = &MakeLayer("Grid");
  buildTransform = &MakeLayer("Build");
  cloudTransform = &MakeLayer("Cloud");
}

RectTransform& CreateMap::MakeLayer(const char* name) {
  SceneObject& layer = SceneObject::Create(name, &transform());
  layer.set_layer(Layers::c_UI);
  RectTransform& rect = layer.AddComponent<RectTransform>();
  // The pose first: the offsets then place it over the whole panel whatever the panel's pivot.
  rect.set_localPosition(Vector3::zero);
  rect.set_localScale(Vector3::one);
  rect.set_anchorMin({0, 0});
  rect.set_anchorMax({1, 1});
  rect.set_offsetMin({0, 0});
  rect.set_offsetMax({0, 0});
  return rect;
}

SceneObject& CreateMap::MakeNode(std::string name, RectTransform& parent) const {
  SceneObject& node = SceneObject::Create(std::move(name), &parent);
  node.set_layer(Layers::c_UI);
  RectTransform& rect = node.AddComponent<RectTransform>();
  rect.set_localPosition(Vector3::zero);
  rect.set_localScale(Vector3::one);
  // Anchor and pivot match the map's own top left corner, so a node's anchored position is
  // measured from there.
  rect.set_anchorMin({0, 1});
  rect.set_anchorMax({0, 1});
  rect.set_pivot({0, 1});
  return node;
}

void CreateMap::OnUpdate() {
  StepSpriteChoice();
  SelectHeldEvent();
}

void CreateMap::StepSpriteChoice() {
  const float wheel = Input::GetAxis("Mouse ScrollWheel");
  if (handleType == HandleType::addBuild) Step(buildSpriteIndex, Count(buildSprite), wheel);
  if (handleType == HandleType::addObstacle) Step(obstacleSpriteIndex, Count(obstacleSprite), wheel);
  if (handleType == HandleType::addGrid) Step(gridSpriteIndex, Count(gridSprites), wheel);
}

void CreateMap::SelectHeldEvent() {
  for (int i = 0; i < Count(events); ++i) {
    // There is no break, so of several held keys the last in the list wins. With none held the
    // earlier choice stays.
    if (Input::GetKey(events[static_cast<size_t>(i)].keyCode)) curEventIndex = i;
  }
}

std::optional<Vector2> CreateMap::LocalPoint(const PointerEventData& eventData) const {
  return RectUtility::ScreenPointToLocalPoint(transform(), eventData.position, eventData.pressEventCamera());
}

void CreateMap::OnPointerClick(PointerEventData& eventData) {
  // A click that arrives before OnEndDrag has cleared the flag belongs to the drag and must not
  // place or remove anything.
  if (isDrag) return;
  const std::optional<Vector2> point = LocalPoint(eventData);
  if (!point) return;
  // Rounding down, not towards zero, keeps points left of the origin out of column 0: with a width
  // of 50, x = 120 gives 2 and x = -10 gives -1. The row negates y first, so y = -30 with a height
  // of 50 is row 0.
  const int column = FloorToInt(point->x / static_cast<float>(girdWidth));
  const int row = FloorToInt(-point->y / static_cast<float>(girdHeight));
  switch (handleType) {
    case HandleType::addGrid:
      return ClickCell(eventData, column, row, false);
    case HandleType::addObstacle:
      return ClickCell(eventData, column, row, true);
    case HandleType::addCloud:
      return ClickCloud(eventData, *point, column, row);
    case HandleType::addPortal:
      // A portal needs an existing cell to stand on; elsewhere the click does nothing.
      if (eventData.button != MouseButton::Right && _grid.contains(KeyOf(column, row)))
        GeneratePortal(KeyOf(column, row));
      return;
    case HandleType::addBuild:
      return ClickBuild(eventData, *point);
  }
}

void CreateMap::ClickCell(const PointerEventData& eventData, int column, int row, bool obstacle) {
  const std::string key = KeyOf(column, row);
  const auto found = _grid.find(key);
  if (found == _grid.end()) {
    // Left and middle buttons both fill an empty cell. On a filled one right removes, left
    // restyles and middle has no effect.
    if (eventData.button != MouseButton::Right) GenerateGrid(key, column, row, false, obstacle, "", 0);
    return;
  }
  if (eventData.button == MouseButton::Right) {
    Destroy(found->second.obj);
    _grid.erase(found);
  } else if (eventData.button == MouseButton::Left) {
    RestyleCell(found->second, obstacle);
  }
}

void CreateMap::ClickCloud(const PointerEventData& eventData, Vector2 point, int column, int row) {
  if (eventData.button == MouseButton::Right) return;
  // Clouds keep their bounds in cell numbers that count from 1, hence the added one: column 2, row
  // 0 is tested as (3, 1). A hit removes the first matching cloud, a miss creates one at the
  // point.
  const Vector2 gridPos(static_cast<float>(column + 1), static_cast<float>(row + 1));
  const auto found =
      std::ranges::find_if(_cloud, [&](const CloudInfo& cloud) { return cloud.Contect(gridPos); });
  if (found == _cloud.end()) return GenerateCloud(point.x, point.y);
  Destroy(found->obj);
  _cloud.erase(found);
}

void CreateMap::ClickBuild(const PointerEventData& eventData, Vector2 point) {
  // Left adds a building even on top of another. Middle removes the first one whose bounds hold
  // the point, which is tested in local units and not in cells.
  if (eventData.button == MouseButton::Left) return GenerateBuild(point.x, point.y, "");
  if (eventData.button != MouseButton::Middle) return;
  const auto found =
      std::ranges::find_if(_build, [&](const BuildInfo& build) { return build.Contect(point); });
  if (found == _build.end()) return;
  Destroy(found->obj);
  _build.erase(found);
}

void CreateMap::OnBeginDrag(PointerEventData& eventData) {
  // Set for all buttons, so that clicks are held back during a pan too. Only the right button goes
  // on to pick something up.
  isDrag = true;
  if (eventData.button != MouseButton::Right) return;
  if (const std::optional<Vector2> point = LocalPoint(eventData)) ChooseDragged(*point);
}

void CreateMap::ChooseDragged(Vector2 point) {
  if (handleType == HandleType::addBuild) {
    for (int i = 0; i < Count(_build); ++i) {
      const BuildInfo& build = _build[static_cast<size_t>(i)];
      if (!build.Contect(point)) continue;
      if (dragBuildIndex < 0) {
        dragBuildIndex = i;
        continue;
      }
      const BuildInfo& chosen = _build[static_cast<size_t>(dragBuildIndex)];
      // Among overlapping buildings the choice passes to one that reaches higher or whose right
      // edge lies further left. With a chosen maximum of (300, -50), one of (200, -80) takes over
      // by its x, although it is lower.
      if (build.maxGridPos.y > chosen.maxGridPos.y || build.maxGridPos.x < chosen.maxGridPos.x)
        dragBuildIndex = i;
    }
  } else if (handleType == HandleType::addCloud) {
    const Vector2 gridPos(std::floor(point.x / static_cast<float>(girdWidth)) + 1,
                          std::floor(-point.y / static_cast<float>(girdHeight)) + 1);
    for (int i = 0; i < Count(_cloud); ++i) {
      if (_cloud[static_cast<size_t>(i)].Contect(gridPos)) {
        dragCloudIndex = i;
        break;
      }
    }
  }
}

void CreateMap::OnDrag(PointerEventData& eventData) {
  Handle<SceneObject> moved;
  // The index is checked against the list on each move, since the list may have shrunk since the
  // drag began.
  if (dragCloudIndex >= 0 && dragCloudIndex < Count(_cloud)) {
    moved = _cloud[static_cast<size_t>(dragCloudIndex)].obj;
  } else if (dragBuildIndex >= 0 && dragBuildIndex < Count(_build)) {
    moved = _build[static_cast<size_t>(dragBuildIndex)].obj;
  } else {
    // A drag that took nothing pans the map.
    moved = &sceneObject();
  }
  if (!moved) return;
  if (const Handle<RectTransform> rect = Handle<Transform>(moved->transform()).As<RectTransform>())
    rect->set_anchoredPosition(rect->anchoredPosition() + eventData.delta);
}

void CreateMap::OnEndDrag(PointerEventData& /*eventData*/) {
  isDrag = false;
  // Bounds are not touched while dragging, so they are brought up to date here, before the indexes
  // are given up.
  if (dragCloudIndex >= 0 && dragCloudIndex < Count(_cloud))
    _cloud[static_cast<size_t>(dragCloudIndex)].UpdateMinAndMax();
  if (dragBuildIndex >= 0 && dragBuildIndex < Count(_build))
    _build[static_cast<size_t>(dragBuildIndex)].UpdateMinAndMax();
  // The -1 lets the next drag start with nothing chosen, which both ChooseDragged and the panning
  // in OnDrag rely on.
  dragCloudIndex = dragBuildIndex = -1;
}

void CreateMap::clearAllGrid() {
  switch (handleType) {
    case HandleType::addGrid:
      // Obstacles are kept in _grid as well, so this mode clears them along with the plain cells,
      // while the obstacle and portal modes clear nothing.
      for (const auto& [key, cell] : _grid) Destroy(cell.obj);
      _grid.clear();
      return;
    case HandleType::addCloud:
      for (const CloudInfo& cloud : _cloud) Destroy(cloud.obj);
      _cloud.clear();
      return;
    case HandleType::addBuild:
      for (const BuildInfo& build : _build) Destroy(build.obj);
      _build.clear();
      return;
    case HandleType::addObstacle:
    case HandleType::addPortal:
      return;
  }
}

void CreateMap::HideAllCloud(bool isActive) {
  for (const CloudInfo& cloud : _cloud) {
    // The flag reads as "hide": true switches the clouds off, false brings them back.
    if (cloud.obj) cloud.obj->SetActive(!isActive);
  }
}

void CreateMap::ReorderGrid() {
  std::vector<GridInfo> cells;
  for (auto& [key, cell] : _grid) {
    Destroy(cell.obj);
    // The records are copied because _grid is emptied before GenerateGrid builds the cells anew
    // under the same keys.
    cells.push_back(cell);
  }
  std::ranges::sort(cells, [](const GridInfo& a, const GridInfo& b) {
    // Row first, then column: cells (1, 0), (0, 1) and (0, 0) are made again as (0, 0), (1, 0),
    // (0, 1).
    return std::pair(a.gridY, a.gridX) < std::pair(b.gridY, b.gridX);
  });
  _grid.clear();
  for (const GridInfo& cell : cells) {
    GenerateGrid(KeyOf(cell.gridX, cell.gridY), cell.gridX, cell.gridY, cell.hasEvent, cell.isObstacle,
                 cell.spriteName, cell.eventType);
  }
}

}  // namespace waystone
