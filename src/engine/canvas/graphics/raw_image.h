#pragma once

#include "engine/canvas/graphics/graphic.h"

namespace waystone {

/// Draws any texture, such as a render texture or a video's, or a plain rectangle without one.
class RawImage : public Graphic {
 public:
  const Ref<Texture>& texture() const { return m_Texture; }
  void set_texture(Handle<Texture> texture);
  /// The part of the texture that is shown.
  Rect uvRect() const { return m_UvRect; }
  void set_uvRect(Rect rect) { ChangeMesh(m_UvRect, rect); }

  Handle<Texture> mainTexture() const override { return m_Texture; }
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  Ref<Texture> m_Texture;
  Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace waystone
