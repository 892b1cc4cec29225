#pragma once

#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;
class Canvas;
class CanvasScaler;
class EventSystem;

/// The root of the interface, "GUI": the event system, the interface camera, the screen and world
/// canvases, and the layer canvases that the scripts claim. It lasts for the whole run.
class XGUIManager final : public Component {
 public:
  /// From this ratio of height to width on, a screen counts as tall.
  static constexpr float c_TallRatio = 1.7f;
  static float ScreenRatio();

  /// Made at first use. Empty once the game is shutting down.
  static Handle<XGUIManager> Instance();

  /// Begins to build, once. `root3d` is there some frames later, and then comes a layer a frame.
  void Initialize() { StartRoutine(GenGUIEnv()); }

  static Canvas& GenGUILayer(Transform& root, std::string layerName, int order);
  /// Names and orders a layer. The index after the last one adds a layer; one beyond that is an error.
  Canvas& LuaInitLayer(int idx, std::string layerName, int order);
  /// Destroys the layers that no one has claimed, and makes no more.
  void Clearunnecessary();

  /// A phone was folded or unfolded. It holds until the screen's ratio next changes.
  void OnChangeScreenRotio(bool isFolding);

  Handle<EventSystem> eventSystem;
  Handle<Camera> camera3d;
  /// "Canvas_3D", the parent of the layers.
  Handle<Transform> root3d;
  /// "Canvas_3DX", in the world.
  Handle<Transform> root3dX;

 private:
  template <class>
  friend struct Bindings;

  void OnUpdate() override;

  Routine GenGUIEnv();
  Routine TemplateCreateLayer();
  void CreateCamera();
  void CreateScreenCanvas();
  void CreateWorldCanvas();
  Handle<CanvasScaler> screenScaler();
  void MatchScreen(CanvasScaler& scaler);

  static inline Handle<XGUIManager> s_Instance;

  std::vector<Handle<Canvas>> m_Layers;
  float screenRatioReroad = 0;
  bool isInit = false;
};

}  // namespace waystone
