#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devtools/editor/map/grid_records.h"
#include "engine/input/events/handlers.h"
#include "engine/objects/component.h"
#include "engine/render/textures/sprite.h"

namespace waystone {

class LuaValue;

/// A layout tool on an interface panel: the designer paints cells, obstacles and portal pairs on a
/// grid, lays clouds over several cells and places building pictures, by pointer clicks and drags
/// with the current `handleType`. The map is saved as a Lua file that returns one table, and read
/// back into the tool. Map points have their origin at the panel's top-left corner with y up; grid
/// keys such as "3_1" count from 1. Main thread only.
///
///     map.handleType = HandleType::addObstacle;  // then clicks paint obstacles
///     map.SaveGridInfo("maps/forest.lua");
class CreateMap final : public Component,
                        public PointerClickHandler,
                        public BeginDragHandler,
                        public DragHandler,
                        public EndDragHandler {
 public:
  std::map<std::string, GridInfo> _grid;
  std::vector<GridEvent> events;
  int curEventIndex = 0;
  std::vector<CloudInfo> _cloud;
  std::vector<BuildInfo> _build;
  int girdWidth = 10;
  int girdHeight = 10;
  Handle<RectTransform> mapRect;
  std::vector<Ref<Sprite>> gridSprites;
  int gridSpriteIndex = 0;
  std::vector<Ref<Sprite>> obstacleSprite;
  int obstacleSpriteIndex = 0;
  std::vector<Ref<Sprite>> buildSprite;
  int buildSpriteIndex = 0;
  std::string moduleName;
  int cloudIncludeX = 3;
  int cloudIncludeY = 3;
  Ref<SceneObject> cloudAsset;
  /// A key mapped to "" waits for its partner.
  std::map<std::string, std::string> portalDict;
  HandleType handleType = HandleType::addGrid;
  bool isDrag = false;
  int dragCloudIndex = -1;
  int dragBuildIndex = -1;
  Handle<RectTransform> gridTransform;
  Handle<RectTransform> cloudTransform;
  Handle<RectTransform> buildTransform;

  int GridWidth() const { return girdWidth; }
  int GridHeight() const { return girdHeight; }
  int CloudIncludeX() const { return cloudIncludeX; }
  int CloudIncludeY() const { return cloudIncludeY; }
  const std::map<std::string, GridInfo>& Grids() const { return _grid; }
  /// Of the selected event kind; red without kinds.
  Color EventColor() const;
  /// 0 without kinds.
  int GridEventType() const;
  /// The current cell picture: of the obstacle list unless the cell tool is in use.
  Handle<Sprite> GridTexture() const;
  Handle<Sprite> BuildTexture() const;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  /// Writes the map file; nothing for an empty path. Throws before touching the file when
  /// `moduleName` is no Lua name.
  void SaveGridInfo(const std::string& path);
  /// Adds what the map file holds; nothing for an empty path.
  void ImportGridInfo(const std::string& path);
  /// The text SaveGridInfo writes.
  std::string GridInfoText() const;

  void clearAllGrid();
  /// Shows every cloud for false, hides them for true.
  void HideAllCloud(bool isActive);
  void ReorderGrid();

  void GenerateGrid(const std::string& name, int gridX, int gridY, bool hasEvent, bool isObstacle,
                    const std::string& SpriteName, int eventType);
  void GenerateCloud(float x, float y);
  void GenerateBuild(float x, float y, const std::string& Name);
  void GeneratePortal(const std::string& name);

  /// "3_1" for the 0-based cell (2, 0).
  static std::string KeyOf(int column, int row);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void StepSpriteChoice();
  void SelectHeldEvent();
  RectTransform& MakeLayer(const char* name);
  SceneObject& MakeNode(std::string name, RectTransform& parent) const;
  /// The panel-local point of a pointer event; nothing when it misses the panel's plane.
  std::optional<Vector2> LocalPoint(const PointerEventData& eventData) const;

  void ClickCell(const PointerEventData& eventData, int column, int row, bool obstacle);
  void RestyleCell(GridInfo& cell, bool obstacle);
  void ClickCloud(const PointerEventData& eventData, Vector2 point, int column, int row);
  void ClickBuild(const PointerEventData& eventData, Vector2 point);
  void ChooseDragged(Vector2 point);
  void ApplyEntry(const LuaValue& entry);
  void ImportCell(const LuaValue& entry);
  void JoinImportedPortal(const std::string& key, const std::string& partner);
};

}  // namespace waystone
