#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/input/key_code.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class CreateMap;

/// The map editor's tools.
enum class HandleType { addGrid, addCloud, addObstacle, addPortal, addBuild };

/// An event kind that can be painted on cells: holding its key selects it.
struct GridEvent {
  KeyCode keyCode = KeyCode::A;
  Color color = Color::red;
  int eventType = 0;
};

/// One painted cell; grid positions count from 0.
struct GridInfo {
  Handle<SceneObject> obj;
  std::string spriteName;
  int width = 0;
  int height = 0;
  int gridX = 0;
  int gridY = 0;
  bool hasEvent = false;
  bool isObstacle = false;
  int eventType = 0;
};

/// A cloud over several cells; grid positions count from 1, both ends included.
struct CloudInfo {
  Handle<SceneObject> obj;
  Vector2 minGridPos;
  Vector2 maxGridPos;
  Handle<CreateMap> owner;

  /// From the object's top-left corner and the owner's cell size and cloud span.
  void UpdateMinAndMax();
  bool Contect(Vector2 gridPos) const;
};

/// A building picture; its grid positions are those of its top-left and bottom-right corners.
struct BuildInfo {
  Handle<SceneObject> obj;
  std::string spriteName;
  Vector2 minGridPos;
  Vector2 maxGridPos;
  Handle<CreateMap> owner;

  void UpdateMinAndMax();
  /// Whether a map point lies on the picture, less 60 units at each side and 80 at the top.
  bool Contect(Vector2 point) const;
};

}  // namespace waystone
