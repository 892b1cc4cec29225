/*
 * Registers the importers for font, font asset and sprite asset files, and supplies default
 * assets, materials and sprite look-ups. A font file yields the Font itself and, as a part named
 * "asset", a FontAsset set in it, so rich text can use it directly. Default materials are made at
 * first use and then kept.
 */
#include "engine/canvas/text/font_asset.h"

#include "engine/content/importer.h"

namespace waystone {
namespace {

FinishImport DecodeFont(ContentFile file) {
  // Hands its bytes on to the font instead of copying them, so it can be run once only.
  return [bytes = std::move(file.bytes)](Import& import) mutable -> Ref<Object> {
    const Ref<Font> font = MakeAsset<Font>(std::move(bytes));
    const Ref<FontAsset> asset = MakeAsset<FontAsset>();
    asset->font = font;
    import.AddPart("asset", asset);
    return font;
  };
}

const Importer c_Fonts({".ttf", ".otf", ".ttc"}, &DecodeFont);
const Importer c_FontAssets({".font"}, &DecodeRecord<FontAsset>);
const Importer c_SpriteAssets({".sprites"}, &DecodeRecord<SpriteAsset>);

}  // namespace

FontAsset& FontAsset::defaultAsset() {
  static Ref<FontAsset> asset;
  if (!asset) asset = MakeAsset<FontAsset>();
  return *asset;
}

const Ref<Material>& FontAsset::material() {
  if (!m_Material) m_Material = MakeAsset<Material>(Shader::Find("Canvas/DistanceField"));
  return m_Material;
}

Handle<Sprite> SpriteAsset::Find(int index) const {
  if (index < 0 || index >= Count(sprites)) return nullptr;
  return sprites[index];
}

Handle<Sprite> SpriteAsset::Find(std::string_view name) const {
  // Empty entries are skipped; of several sprites with the same name, the first wins.
  for (const Ref<Sprite>& sprite : sprites) {
    if (sprite && sprite->name() == name) return sprite;
  }
  return nullptr;
}

const Ref<Material>& SpriteAsset::material() {
  if (!m_Material) m_Material = MakeAsset<Material>(Shader::Find("Canvas/Default"));
  return m_Material;
}

}  // namespace waystone
