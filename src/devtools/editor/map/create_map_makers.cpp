/*
 * Builds the scene objects of cells, clouds and buildings and records them in `_grid`, `_cloud`
 * and `_build`; portals have no object here and live in `portalDict` alone. Each of the three
 * makers throws while its layer is not set, then adds a node to that layer, gives it its look and
 * place, and stores the record. For cells and buildings an empty sprite name means the currently
 * chosen picture, while a name that is found also becomes the current choice. RestyleCell changes
 * a cell in place instead of building it again.
 */
#include "devtools/editor/map/create_map.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/objects/layers.h"

namespace waystone {
namespace {

const Color c_RangeTint{0, 0, 0, 0.3f};
const Color c_CloudTint{1, 1, 1, 0.3f};

/// The first sprite of that name, with its place in the list.
std::optional<int> FindSprite(const std::vector<Ref<Sprite>>& list, const std::string& name) {
  for (int i = 0; i < Count(list); ++i) {
    if (list[static_cast<size_t>(i)] && list[static_cast<size_t>(i)]->name() == name) return i;
  }
  return std::nullopt;
}

/// Shows the sprite at its own size; the name it records, empty for none.
std::string ShowSprite(ImageGraphic& image, Handle<Sprite> sprite) {
  image.set_sprite(sprite);
  if (!sprite) return {};
  image.SetNativeSize();
  return sprite->name();
}

// The object's transform must be a RectTransform, since the cast result is used without a test.
RectTransform& RectOf(SceneObject& object) {
  return *Handle<Transform>(object.transform()).As<RectTransform>();
}

}  // namespace

void CreateMap::GenerateGrid(const std::string& name, int gridX, int gridY, bool hasEvent, bool isObstacle,
                             const std::string& SpriteName, int eventType) {
  if (!gridTransform) throw Error("CreateMap: the map has not started, so it has no layers yet");
  // A key that is painted already is painted anew.
  if (const auto old = _grid.find(name); old != _grid.end()) {
    // Only the object and its record go. An entry in `portalDict` under the same key stays, so a
    // repainted cell keeps its portal.
    Destroy(old->second.obj);
    _grid.erase(old);
  }
  SceneObject& object = MakeNode(name, *gridTransform);
  RectTransform& rect = RectOf(object);
  rect.set_sizeDelta({static_cast<float>(girdWidth), static_cast<float>(girdHeight)});
  // Rows run downwards while y points up, hence the minus: cell (2, 1) of size 10 x 10 lies at
  // (20, -10).
  rect.set_anchoredPosition(
      {static_cast<float>(int64_t{girdWidth} * gridX), -static_cast<float>(int64_t{gridY} * girdHeight)});

  // RestyleCell looks this child up by the name "Image", so the two must match.
  SceneObject& picture = SceneObject::Create("Image", &rect);
  picture.set_layer(Layers::c_UI);
  RectTransform& pictureRect = picture.AddComponent<RectTransform>();
  pictureRect.set_localScale(Vector3::one);
  pictureRect.set_anchoredPosition({0, 0});
  ImageGraphic& image = picture.AddComponent<ImageGraphic>();

  SceneObject& range = SceneObject::Create("Range", &rect);
  range.set_layer(Layers::c_UI);
  RectTransform& rangeRect = range.AddComponent<RectTransform>();
  // Anchors at opposite corners with zero offsets stretch the tint over the whole cell, whatever
  // its size.
  rangeRect.set_anchorMin({0, 0});
  rangeRect.set_anchorMax({1, 1});
  rangeRect.set_offsetMin({0, 0});
  rangeRect.set_offsetMax({0, 0});
  range.AddComponent<ImageGraphic>().set_color(c_RangeTint);

  GridInfo cell{.obj = &object, .width = girdWidth, .height = girdHeight, .gridX = gridX, .gridY = gridY};
  if (SpriteName.empty()) {
    cell.spriteName = ShowSprite(image, GridTexture());
  } else {
    std::vector<Ref<Sprite>>& list = isObstacle ? obstacleSprite : gridSprites;
    if (const std::optional<int> found = FindSprite(list, SpriteName)) {
      cell.spriteName = ShowSprite(image, list[static_cast<size_t>(*found)]);
      (isObstacle ? obstacleSpriteIndex : gridSpriteIndex) = *found;
    }
  }
  // An obstacle takes precedence: with both flags set, neither `hasEvent` nor the event number is
  // recorded.
  if (isObstacle) {
    image.set_color(Color::yellow);
    cell.isObstacle = true;
  } else if (hasEvent) {
    const auto kind = std::ranges::find(events, eventType, &GridEvent::eventType);
    // A number that no event kind has leaves the picture's colour alone, but the event is still
    // recorded below.
    if (kind != events.end()) image.set_color(kind->color);
    cell.hasEvent = true;
    cell.eventType = eventType;
  } else {
    image.set_color(Color::white);
  }
  _grid[name] = cell;
}

void CreateMap::RestyleCell(GridInfo& cell, bool obstacle) {
  const Handle<Transform> pictureNode = cell.obj ? cell.obj->transform().Find("Image") : nullptr;
  const Handle<ImageGraphic> image = pictureNode ? pictureNode->GetComponent<ImageGraphic>() : nullptr;
  Color tint = Color::white;
  if (obstacle) {
    // The event number stays recorded, out of force.
    cell.isObstacle = true;
    cell.hasEvent = false;
    tint = Color::yellow;
  } else {
    cell.isObstacle = false;
    // Painting a cell with the kind it already records clears it, any other kind replaces it. The
    // number kept under an obstacle counts too: if it equals the selected kind, the cell turns
    // plain.
    if (cell.eventType == GridEventType()) {
      cell.hasEvent = false;
      cell.eventType = 0;
    } else {
      cell.hasEvent = true;
      cell.eventType = GridEventType();
      tint = EventColor();
    }
  }
  // The flags have changed by now; without a picture only the colour and the recorded sprite name
  // stay as they were.
  if (!image) return;
  image->set_color(tint);
  cell.spriteName = ShowSprite(*image, GridTexture());
}

void CreateMap::GenerateCloud(float x, float y) {
  if (!cloudTransform) throw Error("CreateMap: the map has not started, so it has no layers yet");
  SceneObject& object = MakeNode("Cloud" + std::to_string(_cloud.size()), *cloudTransform);
  object.AddComponent<ImageGraphic>().set_color(c_CloudTint);
  RectTransform& rect = RectOf(object);
  rect.set_sizeDelta({static_cast<float>(int64_t{cloudIncludeX} * girdWidth),
                      static_cast<float>(int64_t{cloudIncludeY} * girdHeight)});
  rect.set_anchoredPosition({x, y});
  if (cloudAsset) {
    SceneObject& decoration = SceneObject::Instantiate(*cloudAsset, &rect);
    decoration.transform().set_localPosition(Vector3::zero);
    decoration.transform().set_localScale(Vector3::one);
    if (const Handle<RectTransform> inner = Handle<Transform>(decoration.transform()).As<RectTransform>())
      inner->set_anchoredPosition({0, 0});
    if (const Handle<ImageGraphic> picture = decoration.GetComponent<ImageGraphic>())
      picture->SetNativeSize();
  }
  CloudInfo cloud{.obj = &object, .owner = this};
  // Reads the position back from the object, so it has to follow set_anchoredPosition.
  cloud.UpdateMinAndMax();
  _cloud.push_back(cloud);
}

void CreateMap::GenerateBuild(float x, float y, const std::string& Name) {
  if (!buildTransform) throw Error("CreateMap: the map has not started, so it has no layers yet");
  SceneObject& object = MakeNode("Build" + std::to_string(_build.size()), *buildTransform);
  ImageGraphic& image = object.AddComponent<ImageGraphic>();
  BuildInfo build{.obj = &object, .owner = this};
  if (Name.empty()) {
    build.spriteName = ShowSprite(image, BuildTexture());
  } else if (const std::optional<int> found = FindSprite(buildSprite, Name)) {
    buildSpriteIndex = *found;
    build.spriteName = ShowSprite(image, buildSprite[static_cast<size_t>(*found)]);
  } else {
    // Kept, so that saving again does not lose the building's picture.
    build.spriteName = Name;
  }
  RectOf(object).set_anchoredPosition({x, y});
  // The picture and the position must be set before this, as both corners are read off the object.
  build.UpdateMinAndMax();
  _build.push_back(build);
}

// Toggles a portal. On an empty map "3_1" waits, "5_2" then pairs with it in both directions, and
// either key given again removes both. A new key joins a waiting one if there is one, so this
// method never leaves two waiting.
void CreateMap::GeneratePortal(const std::string& name) {
  if (const auto found = portalDict.find(name); found != portalDict.end()) {
    // The partner goes first, because `found` is invalid once its own entry is erased.
    if (!found->second.empty()) portalDict.erase(found->second);
    portalDict.erase(name);
    return;
  }
  const auto waiting =
      std::ranges::find_if(portalDict, [](const auto& entry) { return entry.second.empty(); });
  if (waiting == portalDict.end()) {
    portalDict[name] = "";
    return;
  }
  waiting->second = name;
  portalDict[name] = waiting->first;
}

}  // namespace waystone
