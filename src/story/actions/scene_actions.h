#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/legacy_animation.h"
#include "engine/base/vector.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/textures/render_texture.h"
#include "engine/video/video_player.h"

namespace waystone {

/// Instantiates a template under its object for as long as it lives. On an object whose name begins
/// with "camera" or contains "sxj" the instance's cameras are readied for a story.
class XSCreateTemplate final : public Component {
 public:
  Handle<SceneObject> m_RawSceneObject;
  bool m_EffectIgnoreTimeScale = false;
  /// Empty: the mask is derived.
  int m_CameraLayerMask = 0;

  Handle<SceneObject> m_Inatance;
  Handle<ParticleSystem> m_ParticleSystem;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

/// Builds a story avatar on its object from parts given by content or the scripts.
class XSCreateStoryAvatar final : public Component {
 public:
  enum class AvatarPartType {
    None = -1,
    Mount = 0,
    Body = 1,
    Head = 2,
    RWeapon = 3,
    LWeapon = 4,
    Wings = 5,
    HeadBar = 6,
    Chest = 7,
    BackAdorn = 8,
    Cloak = 9,
    Horcrux = 10,
    Footprint = 11,
    Soul = 12,
    Face = 13,
  };

  struct AvatarPartInfo {
    AvatarPartType ptype = AvatarPartType::None;
    AvatarPartType attType = AvatarPartType::None;
    std::string attBoneName;
    Handle<SceneObject> sklTemplate;
    Handle<SceneObject> meshTemplate;
    Handle<SceneObject> boneEffect;
    Ref<AnimatorController> controller;
    /// Its skeleton and mesh templates are given back to the cache when the action ends.
    bool isCopyMain = false;
  };

  /// Adds or changes a part of the avatar.
  void OnAddPart(int type, const std::string& skeleton, const std::string& mesh, int attachPartType,
                 const std::string& attachBoneName);
  /// The avatar component on this object.
  Handle<Component> Avatar() const { return m_Avatar; }

  bool isUI = false;
  bool isShadows = false;
  std::vector<AvatarPartInfo> avatarParts;

 private:
  template <class>
  friend struct Bindings;
  void OnWake() override;
  void OnDestroy() override;

  Handle<Component> m_Avatar;
};

/// Switches an object of the active scene, and optionally gives its former state back.
class XSSceneObjectActive final : public Component {
 public:
  enum class ActiveType { Active = 0, Inactive = 1, Revert = 2 };

  std::string objectRelative;
  ActiveType type = ActiveType::Revert;
  bool m_Revert = false;

  bool onFirst = false;
  Handle<SceneObject> target;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Plays a clip or a state on an object of the active scene.
class XSScenePlayAnimation final : public Component {
 public:
  std::string animClipName;
  std::string objectRelative;
  bool revert = false;

  Handle<Animation> anim;
  Handle<Animator> animator;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Calls a function of the local player's script object.
class XSCallEntityFunc final : public Component {
 public:
  enum class EntiyFun { SetPositionToServer = 0, SetRotationV = 1 };

  void Call();

  EntiyFun func = EntiyFun::SetPositionToServer;
  /// Decimal numbers.
  std::vector<std::string> args;

 private:
  void OnStart() override { Call(); }
};

/// Puts a follow-up template into the world a while later, for a while.
class XSNextNewStory final : public Component {
 public:
  float nextTime = 2;
  Handle<SceneObject> m_Template;
  float nextDestoryTime = 3;

 private:
  template <class>
  friend struct Bindings;
  void OnStart() override;
  Routine Next();
};

/// Plays a video of the package's "Video" folder into an interface image.
class XSVideoPlayer final : public Component {
 public:
  void CreateRT();
  void Play();

  Handle<RawImage> rawImage;
  Vector2 rtSize{1280, 720};
  /// Without the extension.
  std::string assetName;

  Ref<RenderTexture> m_RenderTexture;
  Handle<VideoPlayer> m_VideoPlayer;

 private:
  void OnWake() override;
  void OnDestroy() override;
};

/// Marks story content; it has no behaviour.
class XStoryLineEffect final : public Component {};

}  // namespace waystone
