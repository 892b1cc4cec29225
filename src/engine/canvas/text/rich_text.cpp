/*
 * Builds the mesh of a laid-out text and keeps its hidden sub-meshes in step. Glyphs of the main
 * font and all underlines go into the text's own mesh, while fallback glyphs and sprites are
 * gathered in two buffers that are copied to a child each. A change of material also has the mesh
 * built again, because outline and underlay decide whether the glyph quads are doubled into two
 * layers. The gathering buffers are static and shared by all texts, so meshes must be built one at
 * a time.
 */
#include "engine/canvas/text/rich_text.h"

#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/text/glyph_atlas.h"

namespace waystone {
namespace {

// As shares of the font size.
constexpr float c_UnderlineDepth = 0.17f;
constexpr float c_UnderlineThickness = 0.07f;
/// How much bold type grows on each side, in the shader's unit.
constexpr float c_BoldWeight =
    TextLayout::c_BoldWidth / 2 * GlyphAtlas::c_FieldFontSize / GlyphAtlas::c_FieldUnit;

// What the shader draws of a quad, by the y of its second texture coordinates.
constexpr float c_BehindLayer = 1;
constexpr float c_FaceLayer = 2;

// Either effect needs the quads twice, see SplitLayers.
bool DrawsBehindFace(const Material& material) {
  static const PropertyId c_Outline("OUTLINE_ON"), c_Underlay("UNDERLAY_ON");
  return material.IsKeywordEnabled(c_Outline) || material.IsKeywordEnabled(c_Underlay);
}

/// Has all outlines drawn before all faces, so that none covers the character before it.
void SplitLayers(VertexBuffer& quads) {
  // Static to keep its memory between calls.
  static VertexBuffer faces;
  // Ten quads become twenty: ten for what lies behind, then ten faces. The copy must be taken
  // before anything is appended.
  faces = quads;
  for (Vertex& vertex : quads.vertices()) vertex.uv2.y = c_BehindLayer;
  for (Vertex& vertex : faces.vertices()) vertex.uv2.y = c_FaceLayer;
  quads.Append(faces);
}

}  // namespace

Ref<Material> RichTextSubMesh::material() const {
  return m_Material || !m_SharedMaterial ? Graphic::material() : m_SharedMaterial;
}

void RichTextSubMesh::SetGray(bool gray) {
  // Setting the same value again leaves the material alone.
  if (std::exchange(m_IsGray, gray) != gray) SetMaterialDirty();
}

Ref<Material> RichTextSubMesh::materialForRendering() {
  if (!m_IsGray) return material();
  if (m_DrawsSprites && s_GraySubMeshMaterial) return s_GraySubMeshMaterial;
  // The flag goes on a copy, or everything else that draws with this material would turn gray too.
  // Characters get a new copy at each call.
  Ref<Material> gray = material()->Clone();
  gray->SetFloat("_IsGray", 1);
  // Sprites can share one: their texture is no part of it.
  if (m_DrawsSprites) s_GraySubMeshMaterial = gray;
  return gray;
}

// Copies the quads, because the caller fills the same buffers again for the next text. The
// material is marked dirty only when it or the texture is another one.
void RichTextSubMesh::Show(const VertexBuffer& quads, Handle<Texture> texture, Handle<Material> material) {
  m_Quads = quads;
  SetVerticesDirty();
  if (m_Texture == texture && m_SharedMaterial == material) return;
  m_Texture = texture;
  m_SharedMaterial = material;
  SetMaterialDirty();
}

void RichText::set_font(Handle<FontAsset> asset) {
  if (font() == asset) return;
  // A text that used the old font's material goes over to the new font's; any other material
  // stays. This must come before m_Font changes, as font() gives the new one afterwards.
  if (m_Material == font()->material()) m_Material = nullptr;
  m_Font = asset;
  SetTextDirty();
  SetMaterialDirty();
}

// Copies only when the current material is not already the text's own, so repeated calls give the
// same one.
Ref<Material> RichText::fontMaterial() {
  if (!m_Material || m_Material != m_OwnMaterial) set_fontMaterial(material()->Clone());
  return m_Material;
}

// The given material counts as the text's own: later changes go straight into it, without a copy.
void RichText::set_fontMaterial(Handle<Material> material) {
  m_OwnMaterial = material;
  set_material(material);
}

float RichText::outlineWidth() const { return material()->GetFloat("_OutlineWidth"); }
Color RichText::outlineColor() const { return material()->GetColor("_OutlineColor"); }

void RichText::set_outlineWidth(float width) {
  // Leaving early also spares the copy that fontMaterial would make, so the text goes on sharing
  // its material.
  if (width == outlineWidth()) return;
  fontMaterial()->SetFloat("_OutlineWidth", width);
  // DrawsBehindFace looks at this keyword, so the mesh has to be built again to get its outline
  // layer.
  fontMaterial()->EnableKeyword("OUTLINE_ON");
  SetMaterialDirty();
}

void RichText::set_outlineColor(Color color) {
  // Changes no quad, so the mesh can stay.
  if (color != outlineColor()) fontMaterial()->SetColor("_OutlineColor", color);
}

// The layers of its mesh, and its sub-meshes, follow the material.
void RichText::SetMaterialDirty() {
  TextGraphic::SetMaterialDirty();
  SetVerticesDirty();
}

// OnPopulateMesh tells main glyphs from fallback ones by the address of the main font.
TextLayout::Fonts RichText::fonts() const {
  const FontAsset& asset = *font();
  return {asset.font ? *asset.font : Font::defaultFont(), asset.fallbacks};
}

GlyphAtlas& RichText::atlas() const { return GlyphAtlas::distanceFields(); }

int RichText::FindIntersectingLink(Vector2 screenPoint, Camera* eventCamera) {
  const std::optional<Vector2> point =
      RectUtility::ScreenPointToLocalPoint(transform(), screenPoint, eventCamera);
  // With -1 no link matches below, since none begins before 0. A link from 3 with a count of 2
  // covers 3 and 4, and an empty one covers nothing.
  const int character = point ? layout().CharacterAt(*point) : -1;
  for (int index = 0; const TextLink& link : layout().links()) {
    if (character >= link.firstCharacter && character < link.firstCharacter + link.characterCount)
      return index;
    ++index;
  }
  return -1;
}

// In the order bottom left, top left, top right, bottom right; AddGlyph pairs them with the
// vertices of a quad by index.
std::array<Color, 4> RichText::cornerColors() const {
  const auto& [topLeft, topRight, bottomLeft, bottomRight] = m_Gradient;
  if (m_ColorMode == ColorMode::Single) return {topLeft, topLeft, topLeft, topLeft};
  if (m_ColorMode == ColorMode::HorizontalGradient) return {topLeft, topLeft, topRight, topRight};
  if (m_ColorMode == ColorMode::VerticalGradient) return {bottomLeft, topLeft, topLeft, bottomLeft};
  return {bottomLeft, topLeft, topRight, bottomRight};
}

void RichText::AddGlyph(VertexBuffer& quads, const StyledCharacter& character, const TextLayout::Glyph& glyph,
                        Vector2 pen) const {
  const auto [rect, uv] = atlas().DistanceField(*glyph.font, glyph.index);
  if (rect.width == 0) return;
  // Fields are held at one size and scaled here: at a size of 24 a texel is 0.5 wide, so a picture
  // of 40 texels becomes 20.
  const float texel = character.size / GlyphAtlas::c_FieldFontSize;
  const Color color = ColorOf(character);
  std::array<Vertex, 4> quad =
      GlyphQuad(pen, {rect.min() * texel, rect.size() * texel}, uv, color, character.italic);
  // Bold is left to the shader, so both weights use the same picture in the atlas.
  for (Vertex& vertex : quad) vertex.uv2.x = character.bold ? c_BoldWeight : 0;
  if (m_EnableVertexGradient) {
    const std::array<Color, 4> corners = cornerColors();
    for (size_t i = 0; i < quad.size(); ++i) quad[i].color = color * corners[i];
  }
  quads.AddQuad(quad);
}

// Fills the box of the glyph, from its descent to its ascent and as wide as its advance. Untinted
// sprites still take the text's alpha, so that they fade with it.
void RichText::AddSprite(VertexBuffer& quads, const StyledCharacter& character,
                         const TextLayout::Glyph& glyph, Vector2 pen) const {
  const Color color = ColorOf(character);
  const Vector4 uv = character.sprite->outerUV();
  quads.AddQuad(pen - Vector2(0, glyph.descent), pen + Vector2(glyph.advance, glyph.ascent),
                m_TintAllSprites ? color : Color::white.WithAlpha(color.a), {uv.x, uv.y}, {uv.z, uv.w});
}

void RichText::AddUnderline(VertexBuffer& quads, const StyledCharacter& character,
                            const TextLayout::Glyph& glyph, Vector2 pen) const {
  const Vector2 min = pen - Vector2(0, c_UnderlineDepth * character.size);
  const Vector2 size(glyph.advance + glyph.kerning, std::max(c_UnderlineThickness * character.size, 1.0f));
  // Both corners get the same opaque point, so the line comes out solid from the glyphs' own
  // texture and needs no draw call of its own.
  const Vector2 solid = atlas().SolidPoint();
  quads.AddQuad(min, min + size, ColorOf(character), solid, solid);
}

void RichText::OnPopulateMesh(VertexBuffer& mesh) {
  static VertexBuffer fallbackQuads, spriteQuads;
  fallbackQuads.Clear();
  spriteQuads.Clear();
  Handle<Texture> spriteTexture;
  const Font& mainFont = fonts().main;
  layout().ForEachShown([&](const StyledCharacter& character, const TextLayout::Glyph& glyph, Vector2 pen) {
    // Goes in before the glyph, and so lies under it.
    if (character.underlined) AddUnderline(mesh, character, glyph, pen);
    if (glyph.font) AddGlyph(glyph.font == &mainFont ? mesh : fallbackQuads, character, glyph, pen);
    if (!character.sprite) return;
    AddSprite(spriteQuads, character, glyph, pen);
    // The last sprite's texture is used for all of them, so the sprites of one text must lie on
    // one texture.
    spriteTexture = character.sprite->texture();
  });
  // Only once all quads are in: one added later would belong to neither layer. Sprites have no
  // layers.
  if (drawnMaterial() && DrawsBehindFace(*drawnMaterial())) {
    SplitLayers(mesh);
    SplitLayers(fallbackQuads);
  }
  // Called for empty buffers too, so that a sub-mesh from an earlier text is emptied.
  ShowInSubMesh(false, fallbackQuads, mainTexture(), drawnMaterial());
  ShowInSubMesh(true, spriteQuads, spriteTexture, m_SpriteAsset ? m_SpriteAsset->material() : nullptr);
}

// Looks through the direct children each time instead of keeping a list, and passes over those
// that are no sub-mesh.
void RichText::ForEachSubMesh(const auto& visit) const {
  for (int i = 0; i < transform().childCount(); ++i) {
    if (const auto subMesh = transform().GetChild(i).GetComponent<RichTextSubMesh>()) visit(*subMesh);
  }
}

std::vector<Handle<RichTextSubMesh>> RichText::subMeshes() const {
  std::vector<Handle<RichTextSubMesh>> found;
  ForEachSubMesh([&](RichTextSubMesh& subMesh) { found.emplace_back(subMesh); });
  return found;
}

void RichText::ShowInSubMesh(bool ofSprites, VertexBuffer& quads, Handle<Texture> texture,
                             Handle<Material> material) {
  RichTextSubMesh* subMesh = nullptr;
  ForEachSubMesh([&](RichTextSubMesh& existing) {
    // One that awaits destruction would take the new quads with it, so another is made in its
    // place.
    if (existing.m_DrawsSprites == ofSprites && !existing.sceneObject().isAwaitingDestruction())
      subMesh = &existing;
  });
  // Texts without sprites or fallback glyphs get no child at all.
  if (!subMesh && quads.vertexCount() == 0) return;
  if (!subMesh) subMesh = &MakeSubMesh(ofSprites);
  // A point at the text's pivot, so that both have one space.
  subMesh->rectTransform().set_anchorMin(rectTransform().pivot());
  subMesh->rectTransform().set_anchorMax(rectTransform().pivot());
  subMesh->set_maskable(maskable());
  // A sub-mesh made just now has missed earlier calls of OnTintChanged.
  subMesh->canvasRenderer().SetColor(canvasRenderer().GetColor());
  // Must come before Show, which takes the copy that is drawn.
  ModifySubMesh(quads);
  subMesh->Show(quads, texture, material);
}

RichTextSubMesh& RichText::MakeSubMesh(bool ofSprites) {
  SceneObject& object = SceneObject::Create(std::string(RichTextSubMesh::c_ObjectName), transform());
  object.hidden = true;
  object.set_layer(sceneObject().layer());
  // Moves the text's other children up by one index.
  object.transform().SetAsFirstSibling();
  auto& subMesh = object.AddComponent<RichTextSubMesh>();
  // ShowInSubMesh finds the sub-mesh again by this flag.
  subMesh.m_DrawsSprites = ofSprites;
  subMesh.rectTransform().set_sizeDelta(Vector2::zero);
  return subMesh;
}

// The tint is set on the renderers, so no mesh has to be built again for it.
void RichText::OnTintChanged() {
  ForEachSubMesh(
      [&](RichTextSubMesh& subMesh) { subMesh.canvasRenderer().SetColor(canvasRenderer().GetColor()); });
}

void RichText::OnDisable() {
  TextGraphic::OnDisable();
  // Empties the sub-meshes and lets go of their textures and materials. The objects stay, to be
  // filled again by the next OnPopulateMesh.
  ForEachSubMesh([](RichTextSubMesh& subMesh) { subMesh.Show({}, nullptr, nullptr); });
}

void RichText::OnDestroy() {
  // Destroys the whole child objects, which would otherwise stay behind if only this component
  // were removed.
  ForEachSubMesh([](RichTextSubMesh& subMesh) { Destroy(subMesh.sceneObject()); });
}

}  // namespace waystone
