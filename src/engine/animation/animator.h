#pragma once

#include <optional>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animator_controller.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Renderer;

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

/// Where a layer of an animator stands: in its current state, or in the state a cross-fade leads to.
struct AnimatorStateInfo {
  bool IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == shortNameHash || hash == fullPathHash;
  }
  bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }

  int shortNameHash = 0;
  /// Of "Base Layer.<name>".
  int fullPathHash = 0;
  int tagHash = 0;
  /// Laps of the clip: 1.5 is half way through the second.
  float normalizedTime = 0;
  /// Of the clip, in seconds, at the state's speed of 1.
  float length = 0;
  float speed = 1;
  bool loop = false;
};

/// Plays a controller on the objects below its own: every frame in the animation phase, after the
/// tweens and before late update, it advances time, takes the transitions whose conditions hold,
/// cross-fades, and poses. Several animators share one controller, each with its own parameters.
///
/// Parameters and states are named by name or by AnimatorHash. Play and CrossFade take the state at
/// once, whatever the transitions say; a normalized duration is a part of the current clip's length.
/// Disabling it, or deactivating its object, puts it back in the default state with the default
/// parameters. `Update(0)` poses it now, as timelines and the interface do after a Play.
///
/// Culling: CullUpdateTransforms keeps time going but poses only while a renderer below it was seen;
/// CullCompletely stops it then. AnimatePhysics advances as Normal does. Main thread only.
class Animator final : public Component {
 public:
  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return m_Controller; }
  void set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller);
  /// It has a controller with states, and has found what the clips drive.
  bool isInitialized() const { return IsBound(); }
  /// Finds what the clips drive again, as after a change below it.
  void Rebind();
  /// Advances by `seconds` of its own and poses, culled or not. From inside its own `onAnimationEvent`
  /// it throws: the step would pass the same events again.
  void Update(float seconds);

  void Play(std::string_view state, int layer = -1, float normalizedTime = -INFINITY) {
    Play(StringToHash(state), layer, normalizedTime);
  }
  void Play(int stateHash, int layer = -1, float normalizedTime = -INFINITY);
  void PlayInFixedTime(std::string_view state, int layer = -1, float fixedTime = -INFINITY) {
    PlayInFixedTime(StringToHash(state), layer, fixedTime);
  }
  void PlayInFixedTime(int stateHash, int layer = -1, float fixedTime = -INFINITY);
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                 float normalizedOffset = -INFINITY) {
    CrossFade(StringToHash(state), normalizedDuration, layer, normalizedOffset);
  }
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = -INFINITY);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                            float fixedOffset = -INFINITY) {
    CrossFadeInFixedTime(StringToHash(state), seconds, layer, fixedOffset);
  }
  void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float fixedOffset = -INFINITY);
  bool HasState(int layer, int stateHash) const;

  // Parameters; an unknown one is logged once and reads as zero.
  float GetFloat(int hash) const;
  void SetFloat(int hash, float value);
  int GetInteger(int hash) const;
  void SetInteger(int hash, int value);
  bool GetBool(int hash) const;
  void SetBool(int hash, bool value);
  void SetTrigger(int hash);
  void ResetTrigger(int hash);
  const std::vector<AnimatorControllerParameter>& parameters() const;
  int parameterCount() const { return Count(parameters()); }
  AnimatorControllerParameter GetParameter(int index) const { return At(parameters(), index); }

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  /// Of the destination while it cross-fades; all zero otherwise.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  int layerCount() const { return 1; }

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  /// Keeps state and parameters when it is disabled.
  bool keepAnimatorStateOnDisable = false;
  /// Called for each event of the clips it plays as their time passes it.
  Callback<void(const AnimationEvent&)> onAnimationEvent;

  /// Every enabled animator, in the animation phase.
  static void UpdateAll();

 private:
  struct Playing {
    int state = -1;
    /// Seconds into its clip, at speed 1 and before wrapping.
    float time = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { onAnimationEvent = nullptr; }
  void OnChildrenChanged() override { m_IsInitialized = false; }

  void Initialize();
  /// Starts loading what posing it reads next: `stage` 0 asks for the animator and its pose, 1 for
  /// the pose's buffers, which only an animator already at hand can point to.
  void Prefetch(int stage) const;
  /// Initialised, on the states that its controller has now: an override may have changed what it lies over.
  bool IsBound() const;
  void Reset();
  void Advance(float seconds);
  void AdvanceState(Playing& playing, float seconds, float weight);
  bool Holds(const AnimatorStateTransition& transition) const;
  void Start(int state, float time, float fadeSeconds);
  void Pose();
  bool IsSeen() const;
  float LengthOf(int state) const;
  float SpeedOf(int state) const;
  AnimatorStateInfo InfoOf(const Playing& playing) const;
  const AnimatorController* definition() const { return m_Controller ? m_Controller->definition() : nullptr; }
  std::optional<size_t> ParameterIndex(int hash, AnimatorControllerParameterType type) const;

  Ref<RuntimeAnimatorController> m_Controller;
  /// In the animator itself: a walk over many animators finds the pose's buffers one load sooner.
  std::optional<AnimationPose> m_Pose;
  /// One number for each parameter of the controller.
  std::vector<float> m_Values;
  Playing m_Current;
  Playing m_Next;
  float m_FadeSeconds = 0;
  float m_FadeElapsed = 0;
  bool m_IsInitialized = false;
  const AnimatorController* m_Bound = nullptr;
  bool m_IsFresh = true;
  /// While it advances, and so calls its event handler.
  bool m_IsAdvancing = false;
  std::vector<Handle<Renderer>> m_Renderers;
};

}  // namespace waystone
