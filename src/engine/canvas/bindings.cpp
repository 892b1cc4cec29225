/*
 * Registers the canvas components, their enums and a class of static helpers under their Engine
 * names, tying each name to a getter, setter, field or method. A base comes before the classes
 * here that derive from it, and an enum before the class whose property has its type. Values
 * worked out from the tree, such as rootCanvas, get a getter alone and no Stored mark. A Property
 * with a setter reacts to a change, while a Field names the bare member, with no setter to react.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_updates.h"
#include "engine/canvas/hits/graphic_raycaster.h"
#include "engine/canvas/hits/polygon_collider.h"
#include "engine/canvas/hits/rect_utility.h"
#include "engine/canvas/masks/mask.h"
#include "engine/canvas/masks/rect_mask.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(Canvases) {
  // rectTransform casts the object's transform without a check, so an element depends on the
  // RectTransform required here.
  registry.Class<CanvasElement, Component>("Engine.CanvasElement")
      .Requires<RectTransform>()
      .Property("rectTransform", &CanvasElement::rectTransform);

  // The strings are apart from the C++ names, so a renamed enumerator keeps its registered name
  // and a new one needs its own line.
  registry.Enum<RenderMode>("Engine.RenderMode")
      .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
      .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
      .Value("WorldSpace", RenderMode::WorldSpace);

  // renderMode gives the mode as set on this canvas, which can differ from effectiveMode for a
  // nested one or a camera mode without a camera. scaleFactor and referencePixelsPerUnit read from
  // the root, but their setters write this canvas's own field.
  registry.Class<Canvas, CanvasElement>("Engine.Canvas")
      .Property("renderMode", &Canvas::renderMode, &Canvas::set_renderMode, Stored)
      .Property("worldCamera", &Canvas::worldCamera, &Canvas::set_worldCamera, Stored)
      .Property("planeDistance", &Canvas::planeDistance, &Canvas::set_planeDistance, Stored)
      .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::set_scaleFactor, Stored)
      .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit,
                &Canvas::set_referencePixelsPerUnit, Stored)
      .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::set_overrideSorting, Stored)
      .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::set_sortingOrder, Stored)
      .Property("sortingLayer", &Canvas::sortingLayer, &Canvas::set_sortingLayer, Stored)
      .Property("isRootCanvas", &Canvas::isRootCanvas)
      .Property("rootCanvas", &Canvas::rootCanvas)
      .Property("eventCamera", &Canvas::eventCamera)
      .Static("ForceUpdateCanvases", &CanvasUpdates::Run);

  registry.Enum<CanvasScaler::ScaleMode>("Engine.CanvasScaler.ScaleMode")
      .Value("ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize)
      .Value("ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize);
  registry.Enum<CanvasScaler::ScreenMatchMode>("Engine.CanvasScaler.ScreenMatchMode")
      .Value("MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight)
      .Value("Expand", CanvasScaler::ScreenMatchMode::Expand)
      .Value("Shrink", CanvasScaler::ScreenMatchMode::Shrink);
  // A canvas is required because the scaler looks for one on its own object and does nothing
  // without it. matchWidthOrHeight is kept as given; ScaleFor clamps it to 0 to 1 on use.
  registry.Class<CanvasScaler, CanvasElement>("Engine.CanvasScaler")
      .Requires<Canvas>()
      .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::set_uiScaleMode, Stored)
      .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::set_scaleFactor, Stored)
      .Property("referenceResolution", &CanvasScaler::referenceResolution,
                &CanvasScaler::set_referenceResolution, Stored)
      .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::set_screenMatchMode, Stored)
      .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                &CanvasScaler::set_matchWidthOrHeight, Stored)
      .Property("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit,
                &CanvasScaler::set_dynamicPixelsPerUnit, Stored);

  // alpha is clamped to 0 to 1 on the way in, so setting 1.5 reads back as 1.
  registry.Class<CanvasGroup, CanvasElement>("Engine.CanvasGroup")
      .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::set_alpha, Stored)
      .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::set_interactable, Stored)
      .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::set_blocksRaycasts, Stored)
      .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::set_ignoreParentGroups,
                Stored);

  registry.Class<RectMask, CanvasElement>("Engine.RectMask").Property("canvasRect", &RectMask::canvasRect);
  registry.Class<Mask, CanvasElement>("Engine.Mask")
      .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::set_showMaskGraphic, Stored);

  registry.Class<GraphicRaycaster, CanvasElement>("Engine.GraphicRaycaster")
      .Requires<Canvas>()
      .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics, Stored);

  // Derives from Component, not CanvasElement, so canvas and group changes are not announced to
  // it.
  registry.Class<PolygonCollider2D, Component>("Engine.PolygonCollider2D")
      .Field("points", &PolygonCollider2D::points, Stored)
      .Field("offset", &PolygonCollider2D::offset, Stored)
      .Method("OverlapPoint", &PolygonCollider2D::OverlapPoint);

  // WorldToScreenPoint registers no default, unlike the other three, so its caller gives every
  // argument.
  registry.Class<RectUtility>("Engine.RectUtility")
      .Static("ScreenPointToWorldPoint", &RectUtility::ScreenPointToWorldPoint, Defaults(nullptr))
      .Static("ScreenPointToLocalPoint", &RectUtility::ScreenPointToLocalPoint, Defaults(nullptr))
      .Static("ContainsScreenPoint", &RectUtility::ContainsScreenPoint, Defaults(nullptr))
      .Static("WorldToScreenPoint", &RectUtility::WorldToScreenPoint);
}

}  // namespace waystone
