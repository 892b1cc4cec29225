// The scene-level extras of the multi stage: its time line, post-processing profile, water, effect
// objects and camera curve motion.
#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/loading/asset_internal_loader.h"
#include "assets/templates/template_loader.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_part.h"
#include "core/extensions/engine_extension.h"
#include "core/logging/xlogger.h"
#include "engine/animation/animator.h"
#include "engine/objects/layers.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/effects/reflective_water.h"
#include "engine/timeline/director.h"
#include "engine/timeline/timeline_asset.h"
#include "scene/motion/curve_motion.h"
#include "scene/quality/effect_quality.h"
#include "ui/avatars/multi/xgui_multi_avatar.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"

namespace waystone {
namespace {

// InitTimeLine compares these two stream names exactly with the names of a time line's track
// outputs. A track under another name gets no binding there and plays no part in the length of the
// wait.
constexpr std::string_view c_HeroStream = "Hero";
constexpr std::string_view c_CameraStream = "Camera";
constexpr std::string_view c_CameraChild = "Camera";
constexpr std::string_view c_ShadowReceiverChild = "touying";
// An effect entry that holds this marker anywhere is a place for a template to be loaded into. An
// entry without it is a plain child that is only shown and hidden.
constexpr std::string_view c_LoadMarker = "_load";
constexpr std::string_view c_LoadWarning = "XGUIAvatarExScene::LoadSceneRoutine {0}";

// A name without a layer is left out, because shifting by a negative number is undefined. Layers 5
// and 8 would give 32 | 256 = 288.
int MaskOf(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (const std::string_view name : names)
    if (const int layer = Layers::NameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

/// Empty entries are skipped; none is trimmed.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> names;
  size_t begin = 0;
  // The bound includes text.size(): after a trailing comma one more pass runs, finds an empty
  // entry and moves begin past the end. "a,,b" gives "a" and "b", and an empty text gives an empty
  // list.
  while (begin <= text.size()) {
    // For the last entry find returns npos, which the clamp turns into the end of the text.
    const size_t end = std::min(text.find(',', begin), text.size());
    if (end > begin) names.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return names;
}

/// The entry without its load markers, as a template asset name.
std::string TemplateNameOf(std::string name) {
  // The search starts again from the front after each erase, since closing the gap can form a new
  // marker: "_lo_loadad" becomes "_load" and then an empty string.
  for (size_t at = name.find(c_LoadMarker); at != std::string::npos; at = name.find(c_LoadMarker))
    name.erase(at, c_LoadMarker.size());
  // A dot anywhere in the name counts as an extension of its own. "fx_load" therefore becomes "fx"
  // plus the template extension, while "fx_load.abc" becomes "fx.abc".
  if (name.find('.') == std::string::npos) name += XAvatarPart::c_TemplateExtension;
  return name;
}

/// One reference from the cache, or a load that the routine waits for. Null when nothing came.
template <class T>
struct CachedLoad {
  // True says only that the cache holds the name. The asset can still be null, so both routines
  // test it once more after this call or their own load.
  static bool FromCache(const std::string& name, Ref<T>& asset) {
    if (!AssetCache::ContainsRawObject(name)) return false;
    asset = Ref<T>(AssetCache::GetRawObject<T>(name));
    return true;
  }
};

}  // namespace

// --- Time line ---

void XGUIMultiAvatar::set_avatarTimeLineName(const std::optional<std::string>& value) {
  // A routine stopped halfway never reaches the end callback on its last line, so the end is
  // reported here in its place.
  if (m_timeLineRoutine) {
    m_timeLineRoutine.Stop();
    onEndTimeLineCallBack();
  }
  m_AvatarTimeLineName = value;
  // The new name is not compared with the old one, so setting the same name plays the time line
  // again. Only nullopt clears.
  if (value) {
    m_timeLineRoutine = StartRoutine(LoadTimeLineRoutine(*value));
    return;
  }
  // Clearing stops the director and puts the camera back at the local position that
  // InitAvatarScene recorded, since a time line's camera track may have moved it.
  if (const Handle<Director> director = GetComponent<Director>()) director->Stop();
  if (m_SceneCamera) m_SceneCamera->transform().set_localPosition(m_TransCamera);
  // Kept as it was: clearing a started time line reports its end twice.
  onEndTimeLineCallBack();
}

// The name is taken by value because the routine outlives the call that starts it, and a reference
// could dangle after the first wait.
Routine XGUIMultiAvatar::LoadTimeLineRoutine(std::string name) {
  Ref<TimelineAsset> asset;
  if (!CachedLoad<TimelineAsset>::FromCache(name, asset)) {
    const LoadHandle handle = AssetUtility::LoadAsset<TimelineAsset>(name);
    // Leaving here, on a load error or with a null asset fires neither the start nor the end
    // callback, and the asset kept from before stays in place.
    if (!handle) co_return;
    co_await handle;
    if (!handle->Error().empty()) {
      XLogger::WARNING_Format(c_LoadWarning, handle->Error());
      co_return;
    }
    asset = Ref<TimelineAsset>(handle->GetRawObject<TimelineAsset>());
  }
  if (!asset) co_return;
  // The handover comes before InitTimeLine, while the old asset is still the one set on the
  // director and can be taken off it.
  ReplaceTimeLine(asset);
  // The hero is whichever slot was looked up last, because Present and OnDemand both rewrite
  // m_tempPureAvatar. Each call reads it afresh, so two calls can give different bodies.
  const auto heroBody = [this]() -> std::shared_ptr<XAvatarPart> {
    const Handle<XGUIPureAvatar> hero = m_tempPureAvatar;
    return hero && hero->xAvatar() ? hero->xAvatar()->GetPart(XAvatar::bodyType) : nullptr;
  };
  const float playTime = InitTimeLine(asset, heroBody());
  // The start callback may name another slot: that one stands when the time line ends.
  const std::shared_ptr<XAvatarPart> body = heroBody();
  co_await Seconds(playTime);
  // The shared pointer keeps the part alive during the wait but not its transform, so that is
  // tested again before the model goes back to its standing animation.
  if (body && body->transform()) {
    SceneObject& model = body->transform()->sceneObject();
    Animator& animator = model.GetOrAddComponent<Animator>();
    model.SetActive(false);
    model.SetActive(true);
    animator.Play(standStr);
  }
  onEndTimeLineCallBack();
}

// Binds the tracks by stream name, starts the director and returns how many seconds the routine
// has to wait before it reports the end.
float XGUIMultiAvatar::InitTimeLine(Ref<TimelineAsset> asset, const std::shared_ptr<XAvatarPart>& heroBody) {
  if (!asset) return 0;
  Director& director = StageDirector();
  director.timeline = asset;
  float playTime = 0;
  for (const TrackOutput& output : asset->outputs()) {
    if (output.streamName == c_HeroStream) {
      if (heroBody && heroBody->transform())
        director.SetBinding(*output.source,
                            &heroBody->transform()->sceneObject().GetOrAddComponent<Animator>());
      const std::vector<Ref<TimelineClip>>& clips = output.source->clips();
      // The time comes from the clip that is last in the list, not from a search for the latest
      // end: clips ending at 2 and 5.5 give 5.5. Without a Hero track, or with an empty one, it
      // stays 0, and with several Hero tracks the last one decides.
      playTime = clips.empty() ? 0 : static_cast<float>(clips.back()->end());
    } else if (output.streamName == c_CameraStream && m_Camera) {
      director.SetBinding(*output.source, &m_Camera->sceneObject().GetOrAddComponent<Animator>());
    }
  }
  director.Play();
  // This runs inside the call, before the routine asks for the hero a second time, so a slot
  // looked up by the callback becomes the one that is reset at the end.
  onStartTimeLineCallBack();
  return playTime;
}

Director& XGUIMultiAvatar::StageDirector() {
  Director& director = sceneObject().GetOrAddComponent<Director>();
  // Set on every use, so that playback starts from the Play call in InitTimeLine and not from the
  // object being activated.
  director.playOnActivation = false;
  return director;
}

void XGUIMultiAvatar::StopTimeLine() {
  m_AvatarTimeLineName.reset();
  if (m_timeLineRoutine) m_timeLineRoutine.Stop();
  // Unlike clearing the name, this moves the director to its end instead of stopping it, and it
  // leaves the camera where it is.
  if (const Handle<Director> director = GetComponent<Director>()) director->set_time(director->duration());
  onEndTimeLineCallBack();
}

// Each taking of an asset counts one reference, and the stage keeps one: a second of the same goes back.
void XGUIMultiAvatar::ReplaceTimeLine(Ref<TimelineAsset> asset) {
  // With the same asset taken again the stage would hold two references for one pointer. The new
  // one goes back, and the director is not touched.
  if (asset && asset == m_TimeLineAsset) return AssetUtility::DestroyAsset(asset);
  // A null argument gets here as well: it gives back the kept asset and leaves the stage with
  // none.
  if (m_TimeLineAsset) {
    // The director must let go of the asset before its reference is returned, or it would go on
    // using one that may be unloaded. A director that holds another time line is left alone.
    if (const Handle<Director> director = GetComponent<Director>();
        director && director->timeline == m_TimeLineAsset) {
      director->Stop();
      director->timeline = nullptr;
    }
    AssetUtility::DestroyAsset(m_TimeLineAsset);
  }
  m_TimeLineAsset = std::move(asset);
}

// --- Post-processing profile ---

void XGUIMultiAvatar::set_PostProcessProfileName(const std::string& value) {
  // Unlike the time line name, an unchanged profile name does nothing, and a running load for it
  // goes on.
  if (value == m_PostProcessProfileName) return;
  if (m_PostProcessRoutine) m_PostProcessRoutine.Stop();
  m_PostProcessProfileName = value;
  m_PostProcessRoutine = StartRoutine(LoadProcessProfileNameRoutine(value));
}

Routine XGUIMultiAvatar::LoadProcessProfileNameRoutine(std::string name) {
  Ref<PostProcessProfile> profile;
  if (!CachedLoad<PostProcessProfile>::FromCache(name, profile)) {
    const LoadHandle handle = AssetUtility::LoadAsset<PostProcessProfile>(name);
    if (!handle) co_return;
    co_await handle;
    if (!handle->Error().empty()) {
      XLogger::WARNING_Format(c_LoadWarning, handle->Error());
      co_return;
    }
    profile = Ref<PostProcessProfile>(handle->GetRawObject<PostProcessProfile>());
  }
  if (!profile) co_return;
  ReplaceProfile(profile);
  // This also runs when ReplaceProfile found the same profile and returned early, so a volume that
  // came with a newer scene still gets it.
  if (m_PostProcessVolume) m_PostProcessVolume->profile = profile;
}

void XGUIMultiAvatar::ReplaceProfile(Ref<PostProcessProfile> profile) {
  if (profile && profile == m_ProfileAsset) return AssetUtility::DestroyAsset(profile);
  if (m_ProfileAsset) {
    // As with the time line, the user of the asset is detached before the reference goes back, and
    // only if it still holds this very profile.
    if (m_PostProcessVolume && m_PostProcessVolume->profile == m_ProfileAsset)
      m_PostProcessVolume->profile = nullptr;
    AssetUtility::DestroyAsset(m_ProfileAsset);
  }
  m_ProfileAsset = std::move(profile);
}

// --- Water ---

void XGUIMultiAvatar::UpdateWater() {
  if (!m_SceneSceneObject) return;
  SceneObject& scene = *m_SceneSceneObject;
  const Handle<ReflectiveWater> water = scene.GetComponentInChildren<ReflectiveWater>();
  // The general layer goes on first, and the water and the shadow receiver get their own layers
  // afterwards. In the other order this call could overwrite them.
  EngineExtension::SetLayer(scene.transform(), "UI", true);
  if (water) {
    water->set_enabled(useWater);
    water->sceneObject().set_layer(Layers::NameToLayer("Water"));
    water->reflectLayers = MaskOf({"UI", "ShadowsCast"});
    UIWaterQuality& quality = water->sceneObject().GetOrAddComponent<UIWaterQuality>();
    // The quality component needs its water before RefreshQuality runs, as it may have been added
    // just now.
    quality.water = water;
    quality.RefreshQuality();
  }
  if (const Handle<Transform> receiver = scene.transform().Find(c_ShadowReceiverChild))
    receiver->sceneObject().set_layer(Layers::NameToLayer("ShadowsReceive"));
}

// --- Effect objects ---

void XGUIMultiAvatar::LoadSceneEffect() {
  if (effectObjNameStr.empty() || !m_SceneSceneObject) return;
  for (const std::string& name : SplitAtCommas(effectObjNameStr)) {
    // The child is looked up under the whole entry, marker included: "fx_load" finds the child
    // "fx_load", and only the template name drops the marker.
    const Handle<Transform> child = m_SceneSceneObject->transform().Find(name);
    if (!child) continue;
    SceneObject& object = child->sceneObject();
    const bool loads = name.find(c_LoadMarker) != std::string::npos;
    if (loads) {
      const std::string templateName = TemplateNameOf(name);
      TemplateLoader& loader = object.GetOrAddComponent<TemplateLoader>();
      // A loader that already has this name is not set up again; its object is just hidden until
      // SetSceneEffectState shows it.
      if (loader.assetName() != templateName) {
        loader.completeDisabled = true;
        // Set before the name, which may load at once.
        loader.isSetDepth = true;
        loader.m_CameraDepth = effectDepth;
        // The loader hides its object before it looks for an active camera, and so finds none: the
        // instance's first camera, shown or not, takes the depth once it is in place.
        const Callback<void()> depth{this, &XGUIMultiAvatar::GiveEffectCamerasDepth};
        // Removing first keeps a single subscription when a loader that was set up before gets
        // another template.
        loader.onComplete.Remove(depth);
        loader.onComplete.Add(depth);
        loader.set_assetName(templateName);
        object.SetActive(true);
      } else {
        object.SetActive(false);
      }
    }
    // An entry already in the map is kept, so a plain child is hidden only when it is first taken
    // and a later run does not switch off an effect on show.
    if (m_effectObj.contains(name)) continue;
    if (!loads) object.SetActive(false);
    m_effectObj[name] = &object;
  }
}

// The callback does not say which loader finished, so every marked entry is visited. Those without
// an instance yet are skipped and get their turn when their own load completes.
void XGUIMultiAvatar::GiveEffectCamerasDepth() {
  if (!m_SceneSceneObject) return;
  for (const std::string& name : SplitAtCommas(effectObjNameStr)) {
    if (name.find(c_LoadMarker) == std::string::npos) continue;
    const Handle<Transform> child = m_SceneSceneObject->transform().Find(name);
    const Handle<TemplateLoader> loader = child ? child->GetComponent<TemplateLoader>() : nullptr;
    if (!loader || !loader->isSetDepth || !loader->loadSceneObject()) continue;
    if (const Handle<Camera> camera = loader->loadSceneObject()->GetComponentInChildren<Camera>(true))
      camera->depth = static_cast<float>(loader->m_CameraDepth);
  }
}

void XGUIMultiAvatar::SetSceneEffectState(bool active, const std::string& effName) {
  if (effName.empty()) return;
  // The names have to match the entries of effectObjNameStr in full: "fx_load" is found, "fx" is
  // not. Unknown names are passed over.
  for (const std::string& name : SplitAtCommas(effName)) {
    const auto found = m_effectObj.find(name);
    if (found == m_effectObj.end() || !found->second) continue;
    // Showing a shown effect restarts it.
    found->second->SetActive(false);
    if (active) found->second->SetActive(true);
  }
}

// --- Camera curve motion ---

void XGUIMultiAvatar::UpdateCameraCurveMotion(int curveId, bool isBack, float time) {
  if (!m_SceneSceneObject) return;
  const Handle<Transform> camera = m_SceneSceneObject->transform().Find(c_CameraChild);
  if (!camera) return;
  // c_NoPose means that no pose is recorded yet. The first run stores the camera's position, and
  // later ones return to it, so that repeated motions start from the same place and do not add up.
  // The angles follow the same rule on their own.
  if (orginalCameraPos == c_NoPose)
    orginalCameraPos = camera->localPosition();
  else
    camera->set_localPosition(orginalCameraPos);
  if (orginalCameraAngel == c_NoPose)
    orginalCameraAngel = camera->localEulerAngles();
  else
    camera->set_localEulerAngles(orginalCameraAngel);
  CurveMotion& motion = camera->sceneObject().GetOrAddComponent<CurveMotion>();
  motion.m_CurveType = CurveMotion::CurveType::D3;
  motion.m_IsResetPosWhenDisable = true;
  motion.m_EnableRotate = true;
  motion.SetSportData(curveId);
  motion.m_IsBack = isBack;
  motion.m_TotalTime = time;
  // Play comes last, because the component may be left from an earlier motion and still hold that
  // motion's curve, direction and time until the lines above replace them.
  motion.Play();
}

}  // namespace waystone
