#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/script/lua_value.h"

namespace waystone {

class Button;
class Camera;
class Dropdown;
class Selectable;
class XButton;

/// Small operations on interface nodes. Scripts also call most as a method of their first argument.
class UiExtension {
 public:
  // The looks use one material each, so the last value given holds for all that wear it. While the
  // registry lacks the shader or material, a graphic stays as it is.
  static void SetGray(Graphic& graphic, bool isGary, float saturation = 0);
  /// All graphics on and below the control, but for flip-books.
  static void SetGray(Selectable& button, bool isGary, bool isInCludeText, float saturation = 0);
  static void SetChildrenGray(RectTransform& transform, bool isGary, float saturation = 0,
                              bool cantainSelf = true);
  /// Grays a graphic whose own material can do that, and says whether it can.
  static bool IsMaskGray(Graphic& graphic, bool isGary);
  /// Whether it is drawn by one of the two gray shaders.
  static bool HasGrayShader(const Graphic& graphic);
  /// Blurs it.
  static void SetDim(Graphic& graphic, bool isGary);
  /// With all below it.
  static void SetDissolve(Graphic& graphic, bool isGary);

  static void SetColor(RectTransform& trans, std::string_view htmlColor, bool includeChild = false);
  /// Passes over a text that is no colour in silence.
  static void SetColor(Graphic& graphic, std::string_view htmlColor);
  /// 0xAARRGGBB.
  static void SetColor(Graphic& graphic, uint32_t coloruint);

  // Through the interface camera. Without one, the point is returned as it came.
  /// Corners run clockwise from the bottom left; the index is clamped.
  static Vector3 GetScreenPointCorner(RectTransform& transform, int idx);
  static Vector3 GetLocalToScreenPoint(RectTransform& transform, Vector3 local);
  static Vector3 GetScreenToLocalPoint(RectTransform& transform, Vector3 screenPoint);
  /// Where a point of the world, seen by `camera` or else the main one, lies in the rectangle.
  static Vector2 GetWorldPointToLocalPoint(RectTransform& transform, Vector3 point,
                                           Handle<Camera> camera = nullptr);

  static void SetAnchorCenterSize(RectTransform& transform, float x, float y, float width, float height);
  static void SetAnchorPosition(RectTransform& transform, float x, float y) {
    transform.set_anchoredPosition({x, y});
  }
  static void SetLocalPosition(Transform& transform, float x, float y);
  static void SetRotation(Transform& transform, float x, float y, float z) {
    transform.set_eulerAngles({x, y, z});
  }
  static void SetSize(RectTransform& rect, float width, float height);
  static void ForceRebuildLayoutImmediate(RectTransform& transform);
  /// The nearest node, of this and the 19 above, with "GUI_" in its name.
  static Handle<Transform> GetUITransformRoot(Handle<Transform> trans);

  // Three ways to hide a node and leave it active. Shown, it has scale one or lies at its parent's origin.
  static void SetVisibleByScale(SceneObject& sceneObject, bool visible);
  static void SetVisibleByPosition(SceneObject& sceneObject, bool visible);
  static void SetVisibleByLayout(SceneObject& sceneObject, bool visible);
  static void SetVisibleByLayout(Component& component, bool visible) {
    SetVisibleByLayout(component.sceneObject(), visible);
  }

  static void AddClickEvent(Button& button, Callback<void()> action);
  static void RemoveClickEvent(Button& button, const Callback<void()>& action);
  static void ClearClickEvent(Button& button);
  static void OnSelectEvent(XButton& xbutton, Callback<void()> action);
  /// The table's values take the place of the options.
  static void AddOptionsLua(Dropdown& dropdown, const LuaValue& tab);

  static bool IsChinese(uint32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
  /// At most `wordsCnt` UTF-16 units and never all of the text, then `replaceStr`. With
  /// `subEndSymbol` the cut moves back to the last Chinese character.
  static std::string SetTextWithEllipsis(std::string_view _str, int wordsCnt, bool subEndSymbol,
                                         std::string_view replaceStr);

  static inline Ref<Material> s_GrayMaterial;

 private:
  static inline Ref<Material> s_DimMaterial;
  static inline Ref<Material> s_DissovleMaterial;
};

}  // namespace waystone
