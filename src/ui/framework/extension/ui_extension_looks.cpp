/*
 * Changes how graphics look by swapping their material or setting their colour. Gray, blur and
 * dissolve each have one shared static material, and since all of them use the graphic's single
 * material slot, the look set last replaces the one before. Switching a look off generally clears
 * that slot, whichever look had filled it. The forms that take a control or a subtree collect its
 * graphics, inactive ones included, and handle them one by one.
 */
#include "core/utility/xutility.h"
#include "engine/base/log.h"
#include "scene/shaders/xshader.h"
#include "ui/controls/buttons/xbutton.h"
#include "ui/controls/images/dissolve_look.h"
#include "ui/controls/images/ximage_sequence.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/extension/ui_extension.h"

namespace waystone {
namespace {

constexpr const char* c_GrayShader = "X_Shader/G_GUI/Gray";
constexpr const char* c_MaskGrayShader = "X_Shader/G_GUI/MaskGray";
constexpr const char* c_BlurShader = "X_Shader/G_GUI/GaussianBlur";

bool HasShader(const Graphic& graphic, std::string_view name) {
  const Ref<Material> material = graphic.material();
  return material && material->shader() && material->shader()->name() == name;
}

/// Makes the shared material at first need. False while the shader is missing.
bool Provide(Ref<Material>& shared, const char* shaderName) {
  // The registry is asked only while there is no material yet, so a failed call simply tries again
  // next time.
  if (const Handle<Shader> shader = shared ? nullptr : XShader::GetShader(shaderName))
    shared = MakeAsset<Material>(shader);
  return static_cast<bool>(shared);
}

/// On and below a node, inactive ones too, without the images that have to stay transparent.
std::vector<Handle<Graphic>> FilledGraphics(const Component& node) {
  std::vector<Handle<Graphic>> graphics = node.GetComponentsInChildren<Graphic>(true);
  std::erase_if(graphics, [](Handle<Graphic> graphic) {
    const Handle<XImage> image = graphic.As<XImage>();
    return image && !image->sprite();
  });
  return graphics;
}

}  // namespace

bool UiExtension::HasGrayShader(const Graphic& graphic) {
  return HasShader(graphic, c_GrayShader) || HasShader(graphic, c_MaskGrayShader);
}

bool UiExtension::IsMaskGray(Graphic& graphic, bool isGary) {
  if (!HasShader(graphic, c_MaskGrayShader)) return false;
  // Saturation 0 is gray and 1 is full colour. The material stays in place, so the masking it does
  // is kept.
  graphic.material()->SetFloat("_Saturation", isGary ? 0 : 1);
  return true;
}

void UiExtension::SetGray(Graphic& graphic, bool isGary, float saturation) {
  // Their text grays them.
  if (As<RichTextSubMesh>(&graphic) || Contains(graphic.name(), RichTextSubMesh::c_ObjectName)) return;
  if (XRichText* text = As<XRichText>(&graphic)) return text->SetGray(isGary);
  // Must come before the reset below, which would take the masking material away from such a
  // graphic. The caller's saturation is not used on this path: gray means 0 here.
  if (IsMaskGray(graphic, isGary)) return;
  // Clears whatever material was set, so this also ends a blur or dissolve on the graphic.
  if (!isGary) return graphic.set_material(nullptr);
  if (!Provide(s_GrayMaterial, c_GrayShader)) return;
  graphic.set_material(s_GrayMaterial);
  s_GrayMaterial->SetFloat("_Saturation", saturation);
}

void UiExtension::SetGray(Selectable& button, bool isGary, bool isInCludeText, float saturation) {
  for (const Handle<Graphic>& graphic : button.GetComponentsInChildren<Graphic>(true)) {
    if (!graphic.As<XImageSequence>() && (isInCludeText || !graphic.As<XRichText>()))
      SetGray(*graphic, isGary, saturation);
  }
  // The button's own label is treated again after the loop, even when texts were left out of it.
  const Handle<XButton> xbutton = button.GetComponent<XButton>();
  if (!xbutton || !xbutton->labelText) return;
  xbutton->SetGrayTextColor();
  // Overrides what the loop did to the label. With `isSetGrayChangeColor` true the label gets
  // `SetGray(false)`, so it does not keep the gray look; otherwise it is grayed.
  if (isGary) xbutton->labelText->SetGray(!xbutton->isSetGrayChangeColor);
}

void UiExtension::SetChildrenGray(RectTransform& transform, bool isGary, float saturation, bool cantainSelf) {
  for (const Handle<Graphic>& graphic : transform.GetComponentsInChildren<Graphic>(true)) {
    // Compares the nodes and not the graphics, so without `cantainSelf` every graphic on the root
    // node is left out.
    if (cantainSelf || &graphic->transform() != &transform) SetGray(*graphic, isGary, saturation);
  }
}

void UiExtension::SetDim(Graphic& graphic, bool isGary) {
  if (!isGary) return graphic.set_material(nullptr);
  if (Provide(s_DimMaterial, c_BlurShader)) graphic.set_material(s_DimMaterial);
}

void UiExtension::SetDissolve(Graphic& graphic, bool isGary) {
  // The check runs only when switching on; if it fails, no graphic is touched. Switching off goes
  // straight to clearing the materials.
  if (isGary && !BeginDissolve(s_DissovleMaterial, graphic.sceneObject())) return;
  for (const Handle<Graphic>& each : FilledGraphics(graphic))
    each->set_material(isGary ? s_DissovleMaterial : nullptr);
}

void UiExtension::SetColor(RectTransform& trans, std::string_view htmlColor, bool includeChild) {
  // Parsed once before anything is changed, so a bad text leaves all the colours as they were.
  const std::optional<Color> color = Color::FromHtml(htmlColor);
  if (!color) return Log::Warning(Format("html值无法转化为颜色值 ：{0}", htmlColor));
  if (includeChild) {
    // Images without a sprite are passed over here, while the branch for the node's own graphic
    // colours it in any case. A node without a graphic is left alone.
    for (const Handle<Graphic>& graphic : FilledGraphics(trans)) graphic->set_color(*color);
  } else if (const Handle<Graphic> own = trans.GetComponent<Graphic>()) {
    own->set_color(*color);
  }
}

void UiExtension::SetColor(Graphic& graphic, std::string_view htmlColor) {
  if (const std::optional<Color> color = Color::FromHtml(htmlColor)) graphic.set_color(*color);
}

void UiExtension::SetColor(Graphic& graphic, uint32_t coloruint) {
  graphic.set_color(XUtility::UintToColor(coloruint));
}

}  // namespace waystone
