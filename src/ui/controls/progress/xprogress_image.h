#pragma once

#include "ui/controls/images/ximage.h"

namespace waystone {

/// The image of a bar. A sliced sprite is cut off at the fill amount with both end caps whole, and a
/// sprite can be chosen by name from `spriteAssets` without a load.
class XProgressImage final : public XImage {
 public:
  /// The list sprite on display, else the image's own name.
  std::optional<std::string> spriteAssetName() const;
  /// "name.png" of a list sprite shows it at once; any other name loads as an image's does.
  void set_spriteAssetName(std::optional<std::string> value);

  std::vector<Ref<Sprite>> spriteAssets;
  std::optional<std::string> m_spriteAssetName;

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;

 private:
  void AddFillClippedSlices(VertexBuffer& mesh, const Sprite& shown) const;
};

}  // namespace waystone
