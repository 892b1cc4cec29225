#pragma once

#include <vector>

#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/renderer.h"

namespace waystone {

/// Makes the scenery of the layer "Layer29" see-through while it stands between a camera and its
/// target. The scenery's shader does the fading, by "_FadeOutParam": the real times at which the fade
/// begins and ends, and the alphas that it goes from and to. "ObstacleFade" is such a shader.
class ObstacleFadeOut final : public Component {
 public:
  /// What the scanned box lies along: the camera's forward, or the line to the target.
  enum class DirectionType { CameraFowardBase, PostionVectorBase };

  struct ColdDownInfo {
    Handle<Renderer> renderer;
    float timeStamp = 0;
  };

  /// Of the scanned box; 0 without camera or target.
  float length() const;

  /// Seconds between two scans.
  float RecoverTimeStep = 0.5f;
  /// A renderer stays faded this long after it was last in the way, and clear this long after that.
  float TriggerInterval = 1;
  std::vector<ColdDownInfo> coldDownList;
  /// Half the width and height of the box.
  Vector2 ExtentsXY{0.6f, 0.6f};
  float lengthOffset = 0;
  DirectionType directionType = DirectionType::PostionVectorBase;
  float fadeOutDuration = 1;
  float OriginAlpha = 1;
  float TargetAlpha = 0.2f;
  Handle<Transform> target;
  int targetLayout = 0;
  /// The first on or below its object, unless it is set.
  Handle<Camera> camera;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Scan();
  std::vector<Handle<Renderer>> FindObstacles() const;
  void NoteObstacle(Renderer& renderer);
  bool IsCoolingDown(Handle<Renderer> renderer) const;
  void Fade(Renderer& renderer, bool recover);

  float RecoverCounter = 0;
  std::vector<Handle<Renderer>> m_Faded;
};

}  // namespace waystone
