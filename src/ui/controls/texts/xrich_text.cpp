/*
 * Runs a rich text's looks and its link clicks. Two routes lead to gray: a change of colour, with
 * the former one kept in m_CacheColor, or a change of material, with a clone made at waking kept
 * in m_CacheMaterial. A named effect is a material looked up in a map that all these texts share,
 * put on at enabling and taken off at disabling. Clicks arrive at a link component on the same
 * node, which hrefEvent gets or adds at its first call and ties back to the text.
 */
#include "ui/controls/texts/xrich_text.h"

#include "core/lua/host_lua_interface.h"
#include "core/utility/xutility.h"
#include "engine/base/log.h"

namespace waystone {

void XRichTextLinkEvent::OnPointerClick(PointerEventData& event) {
  if (!xtext) return;
  constexpr const char* c_NoLink = "-1";
  const int index = xtext->FindIntersectingLink(event.position, event.pressEventCamera());
  const std::string id = index < 0 ? c_NoLink : xtext->links()[index].id;
  const std::string text = index < 0 ? "" : xtext->links()[index].text;
  // A link whose own id is "-1" counts as no link here, so it too is reported only with the flag
  // on.
  if (notlinkIdCallEvent || id != c_NoLink) Guarded([&] { onHrefClick.Invoke(id, text); });
}

void XRichText::OnWake() {
  RichText::OnWake();
  if (m_IsOutlineGray) m_CacheMaterial = material()->Clone();
  if (isStatic && languageId != 0) m_Text = HostLuaInterface::GetLanguage(languageId);
  // After an early SetGray(true) color() is already gray and m_CacheColor holds the true colour,
  // which this must not overwrite.
  if (!m_isGrey) m_CacheColor = color();
}

void XRichText::OnEnable() {
  RichText::OnEnable();
  RefreshMaterialEffect(false);
}

void XRichText::OnDisable() {
  RichText::OnDisable();
  RefreshMaterialEffect(true);
}

void XRichText::OnDestroy() {
  RichText::OnDestroy();
  m_StringBuilder.clear();
}

void XRichText::set_text(std::string text) {
  if (text.empty()) m_StringBuilder.clear();
  RichText::set_text(std::move(text));
}

// Shows all that was gathered: "a" and then "b" gives "ab". A set_text("x") in between changes
// only what is shown, so a following "c" gives "abc" without the x.
void XRichText::AppendText(std::string_view text) { RichText::set_text(m_StringBuilder += text); }

void XRichText::set_color(Color color) {
  if (ChangeMesh(m_Color, color)) m_CacheColor = color;
}

uint32_t XRichText::ucolor() const { return XUtility::ColorToUint(color()); }

void XRichText::set_ucolor(uint32_t packed) { set_color(XUtility::UintToColor(packed)); }

void XRichText::SetGray(bool gray) {
  if (m_IsOutlineGray) {
    SetOutlineGray(gray);
  } else {
    // A second gray call would otherwise remember grayColor as the colour to return to.
    if (gray && m_isGrey) return;
    if (gray) m_CacheColor = color();
    // Not through set_color, which would put the gray into m_CacheColor.
    ChangeMesh(m_Color, gray ? grayColor : m_CacheColor);
  }
  // Tracks the colour route only; with m_IsOutlineGray it stays false.
  m_isGrey = gray && !m_IsOutlineGray;
  if (!spriteAsset()) return;
  for (const Handle<RichTextSubMesh>& subMesh : subMeshes()) subMesh->SetGray(gray);
}

void XRichText::SetOutlineGray(bool gray) {
  if (!gray) {
    if (m_CacheMaterial) set_fontMaterial(m_CacheMaterial);
    return fontMaterial()->SetFloat("_IsGray", 0);
  }
  if (!s_GrayMaterial) {
    s_GrayMaterial = material()->Clone();
    s_GrayMaterial->EnableKeyword("OUTLINE_ON");
    s_GrayMaterial->SetFloat("_IsGray", 1);
  }
  set_material(s_GrayMaterial);
}

void XRichText::SetGradientColor(Color one, Color two) {
  if (!enableVertexGradient()) return;
  const bool isVertical = colorMode() == ColorMode::VerticalGradient;
  set_colorGradient({.topLeft = one,
                     .topRight = isVertical ? one : two,
                     .bottomLeft = isVertical ? two : one,
                     .bottomRight = two});
}

void XRichText::ModifySubMesh(VertexBuffer& quads) {
  if (!m_UseSpriteGradient) return;
  for (int i = 0; Vertex & vertex : quads.vertices()) {
    // Vertices come in fours, with 1 and 2 as the top corners: vertex 6 is corner 2 and gets the
    // top colour, vertex 7 is corner 3 and gets the bottom one.
    const int corner = i++ % 4;
    vertex.color = corner == 1 || corner == 2 ? m_SpriteTopColor : m_SpriteBottomColor;
  }
}

void XRichText::SetOutlineColorByMaterialId(std::string name) {
  m_MaterialEffectName = std::move(name);
  RefreshMaterialEffect(false);
}

void XRichText::RefreshMaterialEffect(bool clear) {
  // A text without an effect name keeps the material it has, on disabling too.
  if (m_MaterialEffectName.empty()) return;
  if (clear) return set_material(font()->material());
  Ref<Material>& effect = s_allMaterialEffect[m_MaterialEffectName];
  if (!effect) effect = CreateEffectMaterial();
  set_material(effect);
}

Ref<Material> XRichText::CreateEffectMaterial() const {
  Ref<Material> effect = font()->material()->Clone();
  effect->set_name(m_MaterialEffectName);
  // A part that is 0 leaves the font material's own setting. For example (0, 0.1, 0.2, 0) writes
  // softness 0 and dilate 0.1, turns on an outline 0.2 wide and adds no underlay.
  const auto [softness, dilate, outlineWidth, hasUnderlay] = m_FaceXYOutlineZ;
  if (softness != 0 || dilate != 0) {
    effect->SetFloat("_OutlineSoftness", softness);
    effect->SetFloat("_FaceDilate", dilate);
  }
  if (outlineWidth != 0) {
    effect->SetColor("_OutlineColor", m_OutlineColor);
    effect->SetFloat("_OutlineWidth", outlineWidth);
    effect->EnableKeyword("OUTLINE_ON");
  }
  if (hasUnderlay != 0) {
    effect->SetColor("_UnderlayColor", m_UnderlayColor);
    effect->SetFloat("_UnderlayOffsetX", m_UnderlayValues.x);
    effect->SetFloat("_UnderlayOffsetY", m_UnderlayValues.y);
    effect->SetFloat("_UnderlayDilate", m_UnderlayValues.z);
    effect->SetFloat("_UnderlaySoftness", m_UnderlayValues.w);
    effect->EnableKeyword("UNDERLAY_ON");
  }
  return effect;
}

Ref<Material> XRichText::materialForRendering() {
  RefreshMaterialEffect(false);
  return RichText::materialForRendering();
}

XRichTextLinkEvent& XRichText::hrefEvent() {
  if (!m_HrefEvent) {
    m_HrefEvent = sceneObject().GetOrAddComponent<XRichTextLinkEvent>();
    // Copied once, so a later change of the text's flag does not reach a component that is already
    // tied to it.
    m_HrefEvent->notlinkIdCallEvent = notlinkIdCallEvent;
    m_HrefEvent->xtext = this;
  }
  return *m_HrefEvent;
}

}  // namespace waystone
