/*
 * Lets story content act on the world: it creates templates and avatars, switches and animates
 * scene objects, calls the player's script, starts a follow-up and plays video. The work hangs on
 * the life of a component, begun on waking, enabling or starting, and largely undone on disabling
 * or destruction. Objects of the scene are found by path through FindInScene. The bridge in
 * XSInterface::gameInterface may be absent, so it is tested before use.
 */
#include "story/actions/scene_actions.h"

#include <array>
#include <filesystem>

#include "core/config/asset_define.h"
#include "core/logging/xlogger.h"
#include "core/lua/lua_environment.h"
#include "engine/audio/audio_source.h"
#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/text_asset.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/time.h"
#include "engine/reflect/registry.h"
#include "engine/render/cameras/camera.h"
#include "engine/video/video_clip.h"
#include "story/avatar/xstory_avatar.h"
#include "story/bridge/xs_interface.h"

namespace waystone {

namespace {

/// A component of the active scene at a path under its root: through the bridge when it is there,
/// else under the object named "XScene".
Handle<Component> FindInScene(const ClassInfo& type, const std::string& relative) {
  // With the bridge present its answer is final: an object it does not find is not looked for
  // under "XScene".
  if (const auto& game = XSInterface::gameInterface) {
    return game->FindXSceneObject(&type, relative).As<Component>();
  }
  const Handle<SceneObject> root = SceneObject::Find("XScene");
  if (!root) return nullptr;
  const Handle<Transform> node = root->transform().Find(relative);
  if (!node) return nullptr;
  return node->sceneObject().GetComponent(type);
}

template <class T>
Handle<T> FindInScene(const std::string& relative) {
  return FindInScene(ClassOf<T>(), relative).template As<T>();
}

/// The longest side of a video texture.
constexpr int c_MaxVideoSide = 8192;

float ParseOrZero(const std::string& text) { return ParseFloat(text).value_or(0.0f); }

/// Script values of numbers, for a call into the scripts; empty without a Lua state.
template <class... T>
std::optional<std::vector<LuaValue>> ScriptValues(const T&... numbers) {
  LuaState* lua = LuaEnvironment::LuaEnv();
  if (lua == nullptr) return std::nullopt;
  // A number becomes a script value by being stored in the table and read back. The steps run from
  // left to right, so one key serves for all and the arguments keep their order.
  const LuaValue box = lua->NewTable();
  std::vector<LuaValue> values;
  (
      [&] {
        box.Set("v", numbers);
        values.push_back(box.Get<LuaValue>("v"));
      }(),
      ...);
  return values;
}

}  // namespace

// Templates ---------------------------------------------------------------------------------------

void XSCreateTemplate::OnWake() {
  if (!m_RawSceneObject) return;
  m_Inatance = &SceneObject::Instantiate(*m_RawSceneObject, &transform());
  m_Inatance->SetActive(true);
  const std::string& own = sceneObject().name();
  // "camera" must stand at the start but "sxj" may stand anywhere: "camera_01" and "a_sxj" match,
  // "maincamera" does not.
  if (own.starts_with("camera") || own.find("sxj") != std::string::npos) {
    for (const auto& camera : m_Inatance->GetComponentsInChildren<Camera>(true)) {
      if (XSInterface::gameInterface) {
        if (m_CameraLayerMask != 0) {
          camera->cullingMask = m_CameraLayerMask;
        } else {
          // Without a given mask the camera keeps its own, less these layers: a layer numbered 8
          // clears bit 8, which is 256.
          for (const char* layer : {"EtTrigger", "ShadowsCast", "Entity", "UI", "GMEntityLayer"}) {
            // An unknown name is -1, which stands for the last layer.
            camera->cullingMask &= ~(1 << (Layers::NameToLayer(layer) & 31));
          }
        }
      }
      camera->farClipPlane = 10000;
      // The story camera must not bring a listener of its own into the scene.
      for (const auto& listener : camera->sceneObject().GetComponents<AudioListener>()) Destroy(listener);
    }
  }
  if (m_EffectIgnoreTimeScale) m_ParticleSystem = m_Inatance->GetComponentInChildren<ParticleSystem>(true);
}

void XSCreateTemplate::OnUpdate() {
  // Driven by the real clock instead of the frame's game time, so the effect keeps moving while
  // the game is slowed or paused.
  if (m_EffectIgnoreTimeScale && m_ParticleSystem) m_ParticleSystem->Simulate(Time::realTime(), true, true);
}

void XSCreateTemplate::OnDestroy() {
  if (m_Inatance) Destroy(m_Inatance);
}

// Story avatar ------------------------------------------------------------------------------------

void XSCreateStoryAvatar::OnWake() {
  // Reuses an avatar already on the object. Both flags are set before OnAddPart can reach it
  // through m_Avatar.
  XStoryAvatar& avatar = sceneObject().GetOrAddComponent<XStoryAvatar>();
  avatar.set_isUI(isUI);
  avatar.set_isCastShadow(isShadows);
  m_Avatar = &avatar;
}

void XSCreateStoryAvatar::OnAddPart(int type, const std::string& skeleton, const std::string& mesh,
                                    int attachPartType, const std::string& attachBoneName) {
  if (const Handle<XStoryAvatar> avatar = m_Avatar.As<XStoryAvatar>())
    avatar->AddPart(type, skeleton, mesh, attachPartType, attachBoneName);
}

void XSCreateStoryAvatar::OnDestroy() {
  if (const Handle<XStoryAvatar> avatar = m_Avatar.As<XStoryAvatar>()) avatar->Clear();
  const auto& game = XSInterface::gameInterface;
  if (!game) return;
  // Comes after Clear, so the avatar drops its parts before their templates go back. A template
  // the cache does not hold is left alone.
  for (const AvatarPartInfo& part : avatarParts) {
    if (!part.isCopyMain) continue;
    for (const Handle<SceneObject>& held : {part.sklTemplate, part.meshTemplate}) {
      if (held && game->CacheContainsRawObject(Handle<Object>(held))) game->DestroyAsset(held, 0);
    }
  }
}

// Scene objects -----------------------------------------------------------------------------------

void XSSceneObjectActive::OnEnable() {
  const Handle<Transform> found = FindInScene<Transform>(objectRelative);
  if (!found) return;
  target = &found->sceneObject();
  // Must be read before the switching below, or OnDisable would give back the new state.
  onFirst = target->activeSelf();
  // Revert passes both tests: the object goes off and then on, which starts it afresh and leaves
  // it active. Giving back the former state depends on m_Revert alone.
  if (type == ActiveType::Inactive || type == ActiveType::Revert) target->SetActive(false);
  if (type == ActiveType::Active || type == ActiveType::Revert) target->SetActive(true);
}

void XSSceneObjectActive::OnDisable() {
  if (m_Revert && target) target->SetActive(onFirst);
}

void XSScenePlayAnimation::OnEnable() {
  anim = FindInScene<Animation>(objectRelative);
  if (anim) {
    // Off and on again restarts the object and leaves it active even if it was not. This comes
    // before Play, since switching off afterwards would interrupt the clip.
    anim->sceneObject().SetActive(false);
    anim->sceneObject().SetActive(true);
    anim->Play(animClipName);
  }
  animator = FindInScene<Animator>(objectRelative);
  if (animator) animator->Play(animClipName);
}

void XSScenePlayAnimation::OnDisable() {
  if (!revert || !anim) return;
  // Puts the object back into the clip's first pose. Playing makes the state count, sampling at
  // time 0 writes the pose, and disabling the state then holds it there. An Animator is not
  // rewound.
  anim->Play(animClipName);
  if (const std::shared_ptr<AnimationState> state = anim->get_Item(animClipName)) {
    state->time = 0;
    anim->Sample();
    state->enabled = false;
  }
}

// Script entity -----------------------------------------------------------------------------------

void XSCallEntityFunc::Call() {
  const auto& game = XSInterface::gameInterface;
  if (!game) return;
  switch (func) {
    case EntiyFun::SetPositionToServer:
      // A wrong number of arguments drops the call without a message; text that is no number
      // counts as 0.
      if (args.size() != 3) return;
      game->CallEntityFunction("SetPosition",
                               ScriptValues(ParseOrZero(args[0]), ParseOrZero(args[1]), ParseOrZero(args[2])),
                               false);
      // Must follow SetPosition, so that the position sent is the new one.
      game->CallEntityFunction("SendPosToServer", std::vector<LuaValue>{}, false);
      break;
    case EntiyFun::SetRotationV:
      if (args.size() != 1) return;
      game->CallEntityFunction("SetRotationV", ScriptValues(0, ParseOrZero(args[0]), 0), true);
      break;
  }
}

// Follow-up story ---------------------------------------------------------------------------------

void XSNextNewStory::OnStart() {
  if (m_Template) StartRoutine(Next());
}

Routine XSNextNewStory::Next() {
  co_await Seconds(nextTime);
  // Tested again because the template may have gone during the wait.
  if (!m_Template) co_return;
  SceneObject& instance = SceneObject::Instantiate(*m_Template);
  instance.MakePersistent();
  // The delay counts from the creation of the instance: with the defaults it appears after 2
  // seconds and goes after 5. Being persistent, it outlives a change of scene until then.
  Destroy(&instance, nextDestoryTime);
}

// Video -------------------------------------------------------------------------------------------

void XSVideoPlayer::OnWake() {
  m_VideoPlayer = GetComponent<VideoPlayer>();
  if (!m_VideoPlayer) return;
  CreateRT();
  Play();
}

void XSVideoPlayer::CreateRT() {
  Vector2 size = rtSize;
  if (rawImage) {
    if (const RectTransform* rect = rawImage->transform().asRect()) {
      const Rect area = rect->rect();
      // The sides are judged apart, so a side not laid out yet falls back to rtSize: an image of
      // 640 x 0 gives 640 x 720.
      if (area.width >= 1) size.x = area.width;
      if (area.height >= 1) size.y = area.height;
    }
  }
  // Whole pixels, fractions dropped; a size no texture can have is refused.
  const int width = Truncate(size.x);
  const int height = Truncate(size.y);
  // Tested after the fractions are dropped: 8192.9 passes as 8192, while 0.9 becomes 0 and throws
  // before a texture is made.
  if (width < 1 || height < 1 || width > c_MaxVideoSide || height > c_MaxVideoSide) {
    throw Error("XSVideoPlayer.CreateRT: {0} x {1} is no texture size", size.x, size.y);
  }
  m_RenderTexture = MakeAsset<RenderTexture>(width, height, 0, RenderTextureFormat::RGB565);
  if (rawImage) rawImage->set_texture(m_RenderTexture);
  if (m_VideoPlayer) m_VideoPlayer->targetTexture = m_RenderTexture;
}

void XSVideoPlayer::Play() {
  if (!m_VideoPlayer) return;
  // Without a name the player starts the clip it already has. With one, a failure below returns
  // before Play, so an earlier clip is not started in its place.
  if (!assetName.empty()) {
    // The name comes from content: it may only reach files inside the package's video folder.
    const std::string relative = Format("Video/{0}.mp4", assetName);
    if (!StaysInsideFolder(relative)) {
      XLogger::WARNING_Format("XSVideoPlayer::Play {0} lies outside the video folder", assetName);
      return;
    }
    const std::filesystem::path file = std::filesystem::path(AssetDefine::streamingAssetsPath()) / relative;
    std::optional<std::string> bytes = TryReadFile(file);
    if (!bytes) {
      XLogger::WARNING_Format("XSVideoPlayer::Play {0} cannot be read", file.string());
      return;
    }
    m_VideoPlayer->set_clip(MakeAsset<VideoClip>(MakeAsset<TextAsset>(std::move(*bytes))));
  }
  m_VideoPlayer->Play();
}

void XSVideoPlayer::OnDestroy() {
  // The player and the image let go of the texture first, so neither is left with a destroyed one.
  if (m_VideoPlayer) m_VideoPlayer->targetTexture = nullptr;
  if (rawImage) rawImage->set_texture(nullptr);
  if (m_RenderTexture) Destroy(m_RenderTexture);
  m_RenderTexture = nullptr;
}

}  // namespace waystone
