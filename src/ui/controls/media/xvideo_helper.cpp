/*
 * Loads a clip by name into a video player, shows the player through a pooled texture and passes
 * its events on as script callbacks. `LoadAsset` numbers each load and starts a routine, which
 * waits for the loader frame by frame and then hands the clip to `TakeClip`. The number is
 * compared after the wait, so an overtaken load never touches the player. The file also holds the
 * node spreader and the checked rectangle list.
 */
#include "ui/controls/media/xvideo_helper.h"

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "core/logging/xlogger.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/graphics/raw_image.h"

namespace waystone {

void XVideoHelper::OnStart() {
  // The texture is borrowed from a shared pool, so `OnDestroy` must give it back. The player draws
  // into it and the raw image shows it.
  renderTexture = RenderTexture::GetTemporary(c_TextureWidth, c_TextureHeight, c_DepthBits);
  if (renderTexture) {
    if (videoPlayer) videoPlayer->targetTexture = renderTexture;
    if (rawImage) rawImage->set_texture(renderTexture);
  }
  if (!videoPlayer) return;
  videoPlayer->prepareCompleted.Add({this, &XVideoHelper::OnPrepared});
  videoPlayer->loopPointReached.Add({this, &XVideoHelper::OnEnd});
  videoPlayer->errorReceived.Add({this, &XVideoHelper::OnError});
  // The handlers are attached first, so no event of this load can be missed. A player that already
  // has a clip keeps it.
  if (assetName && !assetName->empty() && !videoPlayer->clip()) LoadAsset(assetName);
}

void XVideoHelper::OnDestroy() {
  Release();
  videoCompleted = videoPrepared = onComplete = onVideoError = nullptr;
  RenderTexture::ReleaseTemporary(renderTexture);
  renderTexture = nullptr;
}

void XVideoHelper::LoadAsset(const std::optional<std::string>& name) {
  assetName = name;
  // Counted for an empty name too, so that call also overtakes a running load: load 1 wakes, finds
  // the count at 2 and returns its clip without calling `onComplete`.
  ++m_Loads;
  if (name && !name->empty()) {
    StartRoutine(LoadRoutine(*name, m_Loads));
    return;
  }
  Log::Info(Format("asset is null {0}", name.value_or("")));
  EndLoad();
}

Routine XVideoHelper::LoadRoutine(std::string name, int load) {
  const LoadHandle loader = AssetUtility::LoadAsset<VideoClip>(name);
  m_AssetLoader = loader;
  if (!loader) {
    Log::Info(Format("asset is null {0}", name));
    EndLoad();
    co_return;
  }
  while (!loader->IsDone()) co_await NextFrame();
  if (load != m_Loads) {
    // A later load has taken over: this one's clip goes back at once.
    if (const Handle<Object> late = loader->GetRawObject<VideoClip>()) AssetUtility::DestroyAsset(late);
    co_return;
  }
  if (!loader->Error().empty()) {
    Log::Info(loader->Error());
    EndLoad();
    co_return;
  }
  TakeClip(loader->GetRawObject<VideoClip>());
  EndLoad();
  Log::Info("VideoPlayer   加载完成！！！！！");
}

// The clip it replaces goes back to the cache, as Release would give it back; the same clip again
// holds only the one reference.
void XVideoHelper::TakeClip(const Handle<VideoClip>& clip) {
  if (!videoPlayer) return;
  const Handle<VideoClip> previous = videoPlayer->clip();
  // The new clip is in place before the old one's reference is given back, so the player never
  // holds a clip already returned.
  videoPlayer->set_clip(clip);
  if (previous && AssetCache::ContainsRawObject(previous)) AssetUtility::DestroyAsset(previous);
}

// Success, a failed load and an empty name all end here, so `onComplete` alone does not tell the
// script that a clip is ready.
void XVideoHelper::EndLoad() const {
  if (onComplete) onComplete();
}

void XVideoHelper::Play() const {
  if (videoPlayer) videoPlayer->Play();
}

void XVideoHelper::Stop() const {
  if (videoPlayer) videoPlayer->Stop();
}

void XVideoHelper::Release() {
  if (!videoPlayer) return;
  const Handle<VideoClip> clip = videoPlayer->clip();
  // Only a clip the cache knows is given back; one set on the player by other means is merely
  // detached below.
  if (clip && AssetCache::ContainsRawObject(clip)) AssetUtility::DestroyAsset(clip);
  assetName.reset();
  videoPlayer->set_clip(nullptr);
}

void XVideoHelper::OnPrepared(VideoPlayer& player) {
  Log::Info(Format("OnPrepared:  {0}", player.clip() ? player.clip()->length() : 0.0));
  if (videoPrepared) videoPrepared();
}

void XVideoHelper::OnEnd(VideoPlayer& /*player*/) {
  if (videoCompleted) videoCompleted();
}

void XVideoHelper::OnError(VideoPlayer& player, const std::string& message) {
  XLogger::ERROR("VideoPlayerView::ErrorEventHandler:" + message);
  if (&player == videoPlayer.Get() && onVideoError) onVideoError();
  XLogger::ERROR("VideoPlayerView::ErrorEventHandler - message:" + message);
}

void PrintSonNodePosistion::OnStart() {
  if (!obj) obj = &sceneObject();
}

void PrintSonNodePosistion::OnUpdate() {
  if (!isAverage || !obj) return;
  const std::vector<Handle<Transform>> nodes = obj->GetComponentsInChildren<Transform>(true);
  const auto count = static_cast<int>(nodes.size());
  // Whole halves, as authored groups have always been spread.
  const int middle = count / 2;
  // Index 0 is the object's own transform and stays put. With four nodes below it, `count` is 5
  // and `middle` 2, so the shares are -0.25, 0, 0.25 and 0.5 of the offset. With no nodes below,
  // the loop never runs and nothing is divided by zero.
  for (int i = 1; i < count; ++i) {
    const auto share = static_cast<float>(i - middle) / static_cast<float>(count - 1);
    nodes[i]->set_localPosition(averageOffset * share);
  }
}

RectTransformArrays::RectTransformArrays(int length) {
  // Checked before the cast, which would turn a negative length into a huge unsigned size.
  if (length < 0 || length > c_MaxLength) throw Error("a list of rectangles cannot have {0} places", length);
  Array.resize(static_cast<size_t>(length));
}

Handle<RectTransform> RectTransformArrays::operator[](int index) const {
  if (index < 0 || index >= Length()) throw Error("no rectangle at {0} of {1}", index, Length());
  return Array[static_cast<size_t>(index)];
}

}  // namespace waystone
