#pragma once

#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/graphics/mesh_effect.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

/// Fades a graphic and those below it in a shader. The material is the registry's own, so the last
/// fade holds for every graphic that uses it. The plays are false without a graphic or that material.
class XImageFadeAnime final : public MeshEffect {
 public:
  using OnCompleteEvent = Event<>;

  /// With its own `duration` and `delay`.
  bool Play(bool fadeIn, bool WithCompleleCall);
  bool Play(float seconds, float wait, bool fadeIn);
  /// Fires `onComplete` at the end, unless it is disabled before.
  bool PlayWithCompleleCallBack(float seconds, float wait, bool fadeIn);
  void ClearTimer();

  bool Vaildate();
  bool VaildateGraphic();
  bool VaildateMaterial();
  bool VaildateSprite();

  /// Tells the shader where each corner of the first quad lies.
  void ModifyMesh(VertexBuffer& mesh) override;

  float duration = 0.5f;
  float delay = 0;
  /// Whether the graphic fades evenly while it is wiped.
  bool blendAlpha = false;
  std::string matName = "FadeAnimeViaTexture";
  OnCompleteEvent onComplete;

 private:
  template <class>
  friend struct Bindings;

  static constexpr int c_NoTimer = -1;

  void OnDisable() override;
  void OnDestroy() override { DropEvents(onComplete); }

  Handle<Graphic> m_Graphic;
  std::vector<Handle<Graphic>> graphics;
  Ref<Sprite> sprite;
  int timer_id = c_NoTimer;
};

}  // namespace waystone
