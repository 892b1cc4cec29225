/*
 * Hands out render textures from one list and takes them back. A request revives an idle entry
 * that was asked for with the same values, or adds a new one, while a release only marks its entry
 * with the current frame. A callback at the end of the frame drops entries idle for too long, and
 * is registered only while the list has entries.
 */
#include "engine/objects/frame.h"
#include "engine/objects/time.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {
namespace {

constexpr int c_IdleFramesBeforeFreeing = 15;

struct Temporary {
  /// Width, height, depth bits, format and samples, as they were asked for.
  std::tuple<int, int, int, RenderTextureFormat, int> request;
  Ref<RenderTexture> texture;
  /// Nothing while it is in use.
  std::optional<int> idleSince;
};

std::vector<Temporary> s_Temporaries;

// Released at frame 100, a texture survives frame 115 (15 is not above 15) and goes at the end of
// frame 116.
void FreeIdle() {
  std::erase_if(s_Temporaries, [](const Temporary& entry) {
    return !entry.texture ||
           (entry.idleSince && Time::frameCount() - *entry.idleSince > c_IdleFramesBeforeFreeing);
  });
  // GetTemporary registers this again when it finds the list empty, so the two tests must stay
  // paired.
  if (s_Temporaries.empty()) Frame::On(Phase::EndOfFrame).Remove(&FreeIdle);
}

}  // namespace

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format, int antiAliasing) {
  const std::tuple request(width, height, depthBits, format, antiAliasing);
  for (Temporary& entry : s_Temporaries) {
    if (!entry.texture || !entry.idleSince || entry.request != request) continue;
    entry.idleSince.reset();
    // The last user may have changed the sampling; the pixels are left as they were.
    entry.texture->filterMode = FilterMode::Bilinear;
    entry.texture->wrapMode = TextureWrapMode::Clamp;
    return entry.texture;
  }
  Ref<RenderTexture> texture = MakeAsset<RenderTexture>(width, height, depthBits, format, antiAliasing);
  texture->set_name("Temporary");
  if (s_Temporaries.empty()) Frame::On(Phase::EndOfFrame).Add(&FreeIdle);
  s_Temporaries.push_back({request, texture, std::nullopt});
  return texture;
}

void RenderTexture::ReleaseTemporary(Handle<RenderTexture> texture) {
  for (Temporary& entry : s_Temporaries) {
    if (entry.texture == texture && !entry.idleSince) entry.idleSince = Time::frameCount();
  }
}

}  // namespace waystone
