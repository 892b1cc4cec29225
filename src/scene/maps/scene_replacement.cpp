/*
 * Paints the requested textures and tints onto the two layers, one load at a time. ReplaceMap only
 * records the request and bumps a counter; OnUpdate then walks the layers and starts LoadTexture
 * for each named one, which waits for the asset unless it is pooled, paints the quads and reports
 * the layer. The pool keeps repeated passes cheap, and the counter tells a job whether the names
 * it came from are still current.
 */
#include "scene/maps/scene_replacement.h"

#include <algorithm>

#include "assets/asset_utility.h"
#include "assets/cache/asset_cache.h"
#include "assets/templates/template_loader.h"
#include "core/logging/xlogger.h"

namespace waystone {

void SceneReplacement::OnWake() {
  constexpr std::string_view c_Paths[c_LayerCount] = {"Grounds/qianjing", "Grounds/beijing"};
  for (int index = 0; index < c_LayerCount; ++index) {
    if (const auto layer = transform().Find(c_Paths[index]))
      m_quads[index] = layer->GetComponentsInChildren<MeshRenderer>();
  }
  if (const auto effects = transform().Find("Effects"))
    templateLoader_effect = effects->sceneObject().GetOrAddComponent<TemplateLoader>();
}

void SceneReplacement::ReplaceMap(int copyType, std::vector<std::string> texture,
                                  std::optional<std::vector<std::string>> color) {
  // Checked before anything is stored, so a rejected call leaves a running replacement untouched.
  // It also keeps each layer index within `m_quads`.
  if (Count(texture) > c_LayerCount) throw Error("there are only {0} layers", c_LayerCount);
  m_curCopyType = copyType;
  m_textureName = std::move(texture);
  m_currentColorStr = color.value_or(std::vector<std::string>());
  m_isReplaceing = true;
  ++m_Replacement;
}

void SceneReplacement::setEffect(const std::string& assetName) const {
  templateLoader_effect->set_assetName(assetName);
}

// Starts over at the first layer in each frame until the last has its texture.
void SceneReplacement::OnUpdate() {
  const int replacement = m_Replacement;
  for (int index = 0; index < Count(m_textureName); ++index) {
    // Tested again for each layer: a pooled texture needs no wait, so the next layer can follow in
    // the same frame, and a handler of OnReplaceFinish may have called ReplaceMap meanwhile.
    if (!m_isReplaceing || m_Load.isRunning() || replacement != m_Replacement) return;
    if (m_textureName[index].empty()) continue;
    m_Load =
        StartRoutine(LoadTexture({m_textureName[index], index, m_curCopyType, TintOf(index), replacement}));
  }
  if (!HasLayerFrom(0)) m_isReplaceing = false;
}

Color SceneReplacement::TintOf(int index) const {
  // "FF0000" is parsed as "#FF0000"; a missing or unreadable entry gives the default tint.
  return index < Count(m_currentColorStr)
             ? Color::FromHtml("#" + m_currentColorStr[index]).value_or(m_defaultColor)
             : m_defaultColor;
}

bool SceneReplacement::HasLayerFrom(int index) const {
  return !std::ranges::all_of(m_textureName | std::views::drop(index), &std::string::empty);
}

// Takes the job by value, since the coroutine must own it across the wait.
Routine SceneReplacement::LoadTexture(Job job) {
  if (!m_texturePool.contains(job.name)) {
    const auto loader =
        AssetUtility::Contains(job.name) ? AssetUtility::LoadAsset<Texture>(job.name) : nullptr;
    if (!loader) co_return Skip(job, "there is no such asset");
    co_await loader;
    if (!loader->Error().empty()) co_return Skip(job, loader->Error());
    m_texturePool[job.name] = loader->GetRawObject<Texture>();
  }
  SetMeshRendererBG(job, m_texturePool[job.name]);
  // With the names {"a", ""}, nothing is wanted from index 1 on, so layer 0 already ends the
  // replacement.
  if (job.replacement == m_Replacement && !HasLayerFrom(job.index + 1)) m_isReplaceing = false;
  OnReplaceFinish(job.index);
}

void SceneReplacement::Skip(const Job& job, std::string_view reason) {
  XLogger::ERROR_Format("SceneReplacement: {0} is skipped: {1}", job.name, reason);
  // The names now belong to a newer request, and clearing one would drop a layer of that.
  if (job.replacement != m_Replacement) return;
  m_textureName[job.index].clear();
  if (!HasLayerFrom(job.index)) m_isReplaceing = false;
}

void SceneReplacement::SetMeshRendererBG(const Job& job, Handle<Texture> texture) {
  for (const Handle<MeshRenderer>& quad : m_quads[job.index]) {
    if (!quad || !texture) continue;
    const auto block = GetMaterialPropertyBlock(*quad, job.copyType, job.index == 0);
    block->SetTexture("_MainTex", texture);
    block->SetColor("_Color", job.tint);
    quad->SetPropertyBlock(block.get());
  }
}

std::shared_ptr<MaterialPropertyBlock> SceneReplacement::GetMaterialPropertyBlock(Renderer& renderer,
                                                                                  int copyType,
                                                                                  bool isMainTexture) {
  // Renderer 42 with copy type 1 has the keys "42:1main" and "42:1back".
  auto& block =
      mpb2BlockPool[Format("{0}:{1}{2}", renderer.instanceId(), copyType, isMainTexture ? "main" : "back")];
  if (!block) block = std::make_shared<MaterialPropertyBlock>();
  // Read first, so that the renderer's other properties survive when the caller sets the block
  // back.
  renderer.GetPropertyBlock(*block);
  return block;
}

void SceneReplacement::ClearSprite() {
  // The pool is emptied before the first texture is destroyed, so it never holds a destroyed one.
  for (const auto& [name, texture] : std::exchange(m_texturePool, {})) {
    if (AssetCache::ContainsInstanceObject(texture)) AssetUtility::DestroyAsset(texture);
  }
}

}  // namespace waystone
