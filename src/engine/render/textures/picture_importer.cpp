/*
 * Imports PNG and JPEG pictures as a Texture2D with its sprites. The pixels are decoded as soon as
 * DecodePicture is called; the settings are read and the assets made later, when the function it
 * returns is run with an Import.
 */
#include <nlohmann/json.hpp>

#include "engine/content/importer.h"
#include "engine/reflect/describe.h"
#include "engine/render/textures/sprite.h"

namespace waystone {
namespace {

struct SpriteSettings {
  std::string name;
  // Without one, the sprite covers the whole texture.
  std::optional<Rect> rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
};

/// What "<picture>.settings" may say.
struct PictureSettings : SpriteSettings {
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  bool mipmaps = false;
  float pixelsPerUnit = Sprite::c_DefaultPixelsPerUnit;
  // If there are any, the picture's own name, rect, pivot and border are not used, but
  // pixelsPerUnit still applies to each of them.
  std::vector<SpriteSettings> sprites;
};

Ref<Sprite> MakeSprite(Texture& texture, const SpriteSettings& sprite, float pixelsPerUnit) {
  Ref<Sprite> made = MakeAsset<Sprite>(texture, sprite.rect.value_or(Rect(Vector2::zero, texture.size())),
                                       sprite.pivot, pixelsPerUnit, sprite.border);
  made->set_name(sprite.name.empty() ? texture.name() : sprite.name);
  return made;
}

void AddSprites(Import& import, Texture& texture, const PictureSettings& settings) {
  // A picture without a sprite list gives one part called "sprite". With a list, each sprite is a
  // part under its own name, and the atlas is one more.
  if (settings.sprites.empty())
    return import.AddPart("sprite", MakeSprite(texture, settings, settings.pixelsPerUnit));
  const Ref<SpriteAtlas> atlas = MakeAsset<SpriteAtlas>();
  atlas->set_name(texture.name());
  for (const SpriteSettings& entry : settings.sprites) {
    // The atlas holds the sprites added so far, so finding the name there means it is a duplicate.
    if (entry.name.empty() || atlas->GetSprite(entry.name))
      throw Error("each sprite needs a name of its own");
    const Ref<Sprite> sprite = MakeSprite(texture, entry, settings.pixelsPerUnit);
    atlas->Add(*sprite);
    import.AddPart(entry.name, sprite);
  }
  import.AddPart("atlas", atlas);
}

FinishImport DecodePicture(ContentFile file) {
  return [image = Image::Decode(file.bytes), text = std::move(file.settings)](Import& import) -> Ref<Object> {
    PictureSettings settings;
    // Without settings, the defaults of PictureSettings stand: bilinear, clamped and without
    // mipmaps.
    if (!text.empty()) ReadRecord(ParseJson(text), settings, import.recordOptions());
    const Ref<Texture2D> texture = MakeAsset<Texture2D>(image, settings.mipmaps);
    // Must come before AddSprites, which names the atlas and any unnamed sprite after the texture.
    texture->set_name(std::string(import.stem()));
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    AddSprites(import, *texture, settings);
    return texture;
  };
}

const Importer c_Pictures({".png", ".jpg", ".jpeg"}, &DecodePicture);

}  // namespace

BINDINGS(PictureFiles) {
  registry.Class<SpriteSettings>("Engine.SpriteSettings")
      .Field("name", &SpriteSettings::name, Stored)
      .Field("rect", &SpriteSettings::rect, Stored)
      .Field("pivot", &SpriteSettings::pivot, Stored)
      .Field("border", &SpriteSettings::border, Stored);
  registry.Class<PictureSettings, SpriteSettings>("Engine.PictureSettings")
      .Field("filterMode", &PictureSettings::filterMode, Stored)
      .Field("wrapMode", &PictureSettings::wrapMode, Stored)
      .Field("mipmaps", &PictureSettings::mipmaps, Stored)
      .Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit, Stored)
      .Field("sprites", &PictureSettings::sprites, Stored);
}

}  // namespace waystone
