#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace waystone {

/// The hash by which animators name states and parameters: the CRC-32 of the name, as an int.
/// Scripts reach it as Animator.StringToHash.
int AnimatorHash(std::string_view name);

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

/// A test of one parameter. Triggers and bools take If and IfNot; numbers the others.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
  int parameterHash = 0;
};

/// A state plays one clip, which may be empty, at a speed.
struct AnimatorState {
  std::string name;
  int nameHash = 0;
  /// Of "Base Layer.<name>", and of the tag: a controller file fills both as it loads, and where they
  /// are 0 a query hashes the names itself.
  int fullPathHash = 0;
  int tagHash = 0;
  std::string tag;
  /// Its clip, or none. An override controller replaces it by the clip's name.
  Ref<AnimationClip> motion;
  float speed = 1;
};

/// From one state, or from any, to another, once its conditions hold and, with an exit time, once
/// the source has played that part of its clip. The cross-fade lasts `duration` of the source's
/// length, or seconds with `hasFixedDuration`; the destination starts at `offset` of its own.
struct AnimatorStateTransition {
  /// -1: from any state.
  int source = -1;
  int destination = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0.25f;
  bool hasFixedDuration = false;
  float offset = 0;
  bool canTransitionToSelf = false;
};

class AnimatorController;

/// Finds the first entry of a list by its `nameHash`, in constant time. It follows the list as entries
/// are added at its end or it is cut, and as an entry it pointed at is changed.
class HashIndex {
 public:
  template <class Entry>
  std::optional<int> Find(const std::vector<Entry>& list, int hash) const;

 private:
  template <class Entry>
  void Follow(const std::vector<Entry>& list) const;

  mutable std::unordered_map<int, int> m_Indices;
  mutable size_t m_Indexed = 0;
};

/// A clip under an override controller, and what replaces it or null.
struct AnimationClipPair {
  Ref<AnimationClip> Key;
  Ref<AnimationClip> Value;
};

/// What an animator plays: a controller of its own, or an override of one. Shared by every animator
/// that plays it, which keeps its own time and parameters.
class RuntimeAnimatorController : public Asset {
 public:
  /// One entry for each state, in the order of the states, empty where the state has no clip; an
  /// override shows its replacements in their places.
  virtual std::vector<Ref<AnimationClip>> animationClips() const = 0;
  /// What the states and transitions are. Null while an override has no controller.
  virtual const AnimatorController* definition() const = 0;
  /// The clip that state `index` plays.
  virtual AnimationClip* ClipOf(int state) const = 0;
};

/// States, transitions and parameters, from a ".controller" file. One layer.
///
///     { "parameters": [{ "name": "move", "type": "Int" }, { "name": "hit", "type": "Trigger" }],
///       "defaultState": "stand",
///       "states": [{ "name": "stand", "clip": "figure.glb#idle" }, { "name": "run", "clip":
///       "figure.glb#run", "speed": 1.2 }], "transitions": [{ "from": "stand", "to": "run", "duration": 0.2,
///                         "conditions": [{ "parameter": "move", "mode": "Equals", "threshold": 1 }] },
///                       { "from": "Any", "to": "stand", "hasExitTime": true, "exitTime": 0.9 }] }
class AnimatorController final : public RuntimeAnimatorController {
 public:
  std::vector<Ref<AnimationClip>> animationClips() const override;
  const AnimatorController* definition() const override { return this; }
  AnimationClip* ClipOf(int state) const override;

  /// The index of the state or parameter of that name or hash, or none. In constant time: the lists
  /// may grow and be cut, but a name is not changed in place.
  std::optional<int> FindState(int hash) const;
  std::optional<int> FindParameter(int hash) const;

  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;
  int defaultState = 0;

  /// Throws, naming the place, when the file is malformed or names a state or parameter it lacks.
  static Ref<AnimatorController> FromJson(
      std::string_view text, const std::function<Ref<AnimationClip>(const std::string&)>& clipNamed);

 private:
  HashIndex m_StateIndex;
  HashIndex m_ParameterIndex;
};

/// A controller's states with some of their clips replaced, by the replaced clip's name. It shares the
/// controller, which it does not copy, so changes to either show at once. What replaces each state's
/// clip is looked up once, when the overrides or that clip change, not as animators play; a clip is
/// matched by the name it had then.
class AnimatorOverrideController final : public RuntimeAnimatorController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(Ref<RuntimeAnimatorController> controller);

  std::vector<Ref<AnimationClip>> animationClips() const override;
  const AnimatorController* definition() const override;
  AnimationClip* ClipOf(int state) const override;

  /// The controller underneath, which may be another override; one that would lie under itself is refused.
  Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return m_Controller; }
  void set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller);

  /// The replacement of the clip of that name, or null.
  Ref<AnimationClip> get_Item(const std::string& original) const;
  /// Null takes the replacement off.
  void set_Item(const std::string& original, Ref<AnimationClip> replacement);
  /// The distinct clips underneath, each with its replacement or null.
  int overridesCount() const;
  std::vector<AnimationClipPair> GetOverrides() const;
  void ApplyOverrides(const std::vector<AnimationClipPair>& overrides);

  /// Reads a ".overrideController": { "controller": "hero.controller", "overrides": { "run": "sprint.anim" }
  /// }.
  static Ref<AnimatorOverrideController> FromJson(
      std::string_view text,
      const std::function<Ref<RuntimeAnimatorController>(const std::string&)>& controllerNamed,
      const std::function<Ref<AnimationClip>(const std::string&)>& clipNamed);

 private:
  /// A state's clip underneath, and what replaced it when that was looked up.
  struct Resolved {
    Handle<AnimationClip> original;
    Handle<AnimationClip> replacement;
  };

  std::vector<Ref<AnimationClip>> OriginalClips() const;

  Ref<RuntimeAnimatorController> m_Controller;
  std::map<std::string, Ref<AnimationClip>, std::less<>> m_Overrides;
  /// One for each state played so far.
  mutable std::vector<Resolved> m_Resolved;
};

}  // namespace waystone
