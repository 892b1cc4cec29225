#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/renderers/line_renderer.h"

namespace waystone {

/// A point mass of a rope, in world space. Its velocity per step is position - oldPosition.
class Particle {
 public:
  Vector3 position;
  Vector3 oldPosition;
  /// Never moved by the integration or the constraints.
  bool locked = false;
};

/// A distance constraint between two particles of a rope.
class Stick {
 public:
  std::shared_ptr<Particle> particleA;
  std::shared_ptr<Particle> particleB;
  /// The distance of the two when the stick was made.
  float length = 0;
};

/// A rope or hair strand of 20 particles and 19 sticks, hanging between `target` and `end_target`,
/// integrated by Verlet steps in the fixed physics step and drawn by the line renderer on its object.
/// The chain is made once on waking; nothing is allocated after that. A hidden rope (a line of no
/// positions) or one without both anchors is not simulated and stays where it is.
class Cable final : public Component {
 public:
  static constexpr int c_ParticleCount = 20;

  void SetShowLine(bool show);
  /// Cross-fades `animator` to the state `anim_name`: a test aid.
  void Test();
  /// One physics step of `dt` seconds, as the fixed step runs it.
  void Simulate(float dt);

  float gravity = 30;
  int stiffness = 10;
  bool startPointLock = false;
  bool endPointLock = false;
  bool isHair = true;
  std::vector<std::shared_ptr<Particle>> particles;
  std::vector<std::shared_ptr<Stick>> sticks;
  Handle<Transform> target;
  Handle<Transform> end_target;
  bool showLine = true;
  Handle<LineRenderer> lineRenderer;
  Handle<Animator> animator;
  std::string anim_name;

 private:
  void OnWake() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  void Integrate(float dt);
  void Relax();
  void PinEnds();
};

}  // namespace waystone
