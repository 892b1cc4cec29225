#pragma once

#include <unordered_map>

#include "engine/canvas/text/rich_text.h"
#include "engine/input/events/handlers.h"
#include "ui/framework/views/widget_events.h"

namespace waystone {

class XRichText;

/// Reports clicks on the links of a text, which adds it when it is first asked for the event.
class XRichTextLinkEvent final : public Component, public PointerClickHandler {
 public:
  /// The link's id and its text.
  using HrefClickEvent = Event<const std::string&, const std::string&>;

  void OnPointerClick(PointerEventData& event) override;

  HrefClickEvent onHrefClick;
  Handle<XRichText> xtext;
  /// Whether a click beside all links is reported too, with the id "-1".
  bool notlinkIdCallEvent = false;

 private:
  void OnDestroy() override { DropEvents(onHrefClick); }
};

/// The text of the screens: a rich text with a language id, a gray look, link clicks and named effects.
class XRichText : public RichText {
 public:
  static constexpr Color grayColor{58 / 255.0f, 69 / 255.0f, 92 / 255.0f};

  /// An empty text also empties what AppendText has gathered; any other leaves that.
  void set_text(std::string text) override;
  void AppendText(std::string_view text);

  void set_color(Color color) override;
  /// 0xAARRGGBB.
  uint32_t ucolor() const;
  void set_ucolor(uint32_t packed);
  void SetGray(bool gray);
  /// From top to bottom in the vertical mode, else from left to right. Only while the gradient is on.
  void SetGradientColor(Color one, Color two);

  /// The first text to use a name gives that effect its outline and underlay, for the whole run.
  const std::string& MaterialEffectName() const { return m_MaterialEffectName; }
  void SetOutlineColorByMaterialId(std::string name);
  void RefreshMaterialEffect(bool clear);
  Ref<Material> materialForRendering() override;

  XRichTextLinkEvent& hrefEvent();
  XRichTextLinkEvent::HrefClickEvent& OnHrefClick() { return hrefEvent().onHrefClick; }
  void onLinkSelection() {}

  // With both, it takes the language's text when it wakes.
  bool isStatic = false;
  int languageId = 0;
  /// Handed to the link component when that is made.
  bool notlinkIdCallEvent = false;
  /// Whether it turns gray by its material, outline and all, and not by its colour.
  bool m_IsOutlineGray = false;

  // For what sub-meshes draw, from their next build on.
  bool m_UseSpriteGradient = false;
  Color m_SpriteTopColor = Color::red;
  Color m_SpriteBottomColor = Color::green;

  // Of a new effect.
  Color m_OutlineColor = Color::black;
  /// Outline softness, face dilate, outline width, and whether there is an underlay.
  Vector4 m_FaceXYOutlineZ;
  Color m_UnderlayColor = Color::black;
  /// Offset in x and y, dilate and softness.
  Vector4 m_UnderlayValues;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ModifySubMesh(VertexBuffer& quads) override;

 private:
  template <class>
  friend struct Bindings;

  void SetOutlineGray(bool gray);
  Ref<Material> CreateEffectMaterial() const;

  static inline Ref<Material> s_GrayMaterial;
  static inline std::unordered_map<std::string, Ref<Material>> s_allMaterialEffect;

  // What the gray look returns to.
  Ref<Material> m_CacheMaterial;
  Color m_CacheColor = Color::white;
  bool m_isGrey = false;
  std::string m_StringBuilder;
  std::string m_MaterialEffectName;
  Handle<XRichTextLinkEvent> m_HrefEvent;
};

}  // namespace waystone
