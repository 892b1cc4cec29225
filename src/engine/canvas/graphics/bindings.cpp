/*
 * Registers the canvas graphics with the reflection registry, tying each "Engine." name to a C++
 * type and its accessors. Base types come before the types that name them as a base: Graphic
 * before the images, MeshEffect before Shadow, and Shadow before Outline. Names need not match the
 * C++ ones: ImageGraphic is "Engine.Image" and its imageType is "type". The strings are
 * independent of the C++ identifiers, so renaming a member in C++ does not rename it here.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/image_graphic.h"
#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(CanvasGraphics) {
  registry.Value<Vertex>("Engine.Vertex")
      .Constructor<>()
      .Field("position", &Vertex::position)
      .Field("color", &Vertex::color)
      .Field("uv", &Vertex::uv)
      .Field("uv2", &Vertex::uv2);

  // Taking lists parameter types, which settles the form of AddVertex and AddQuad that is bound.
  // This is also the type of buffer that ModifyMesh receives below.
  registry.Class<VertexBuffer>("Engine.VertexBuffer")
      .Constructor<>()
      .Property("vertexCount", &VertexBuffer::vertexCount)
      .Property("indexCount", &VertexBuffer::indexCount)
      .Method("Clear", &VertexBuffer::Clear)
      .Method("GetVertex", &VertexBuffer::GetVertex)
      .Method("SetVertex", &VertexBuffer::SetVertex)
      .Method("AddTriangle", &VertexBuffer::AddTriangle)
      .Method("AddVertex", Taking<Vertex>(&VertexBuffer::AddVertex))
      .Method("AddQuad", Taking<Vector2, Vector2, Color32, Vector2, Vector2>(&VertexBuffer::AddQuad));

  // No constructor is registered: a renderer is part of its graphic and needs a reference to it,
  // so it is reached through Graphic's canvasRenderer. SetAlpha goes through SetColor and keeps
  // the other three channels of the tint.
  registry.Class<CanvasRenderer>("Engine.CanvasRenderer")
      .Property("cull", &CanvasRenderer::cull, &CanvasRenderer::set_cull)
      .Method("GetColor", &CanvasRenderer::GetColor)
      .Method("SetColor", &CanvasRenderer::SetColor)
      .Method("GetAlpha", &CanvasRenderer::GetAlpha)
      .Method("SetAlpha", &CanvasRenderer::SetAlpha);

  // Many of these methods are virtual, and a call through a pointer to a virtual member reaches
  // the override of the actual object. A member pointer carries no default arguments, so Defaults
  // repeats those of the two cross-fades and must be kept equal to the header. For Raycast and
  // IsRaycastLocationValid it supplies a null camera, although the C++ declarations have no
  // default there.
  registry.Class<Graphic, CanvasElement>("Engine.Graphic")
      .Property("color", &Graphic::color, &Graphic::set_color, Stored)
      .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::set_raycastTarget, Stored)
      .Property("maskable", &Graphic::maskable, &Graphic::set_maskable, Stored)
      .Property("material", &Graphic::material, &Graphic::set_material, Stored)
      .Property("mainTexture", &Graphic::mainTexture)
      .Property("canvas", &Graphic::canvas)
      .Property("canvasRenderer", &Graphic::canvasRenderer)
      .Property("mesh", &Graphic::mesh)
      .Field("onCullStateChanged", &Graphic::onCullStateChanged)
      .Method("GetPixelAdjustedRect", &Graphic::GetPixelAdjustedRect)
      .Method("SetNativeSize", &Graphic::SetNativeSize)
      .Method("SetAllDirty", &Graphic::SetAllDirty)
      .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
      .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
      .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
      .Method("RecalculateClipping", &Graphic::RecalculateClipping)
      .Method("CrossFadeColor", &Graphic::CrossFadeColor, Defaults(true, true))
      .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha, Defaults(true))
      .Method("Raycast", &Graphic::Raycast, Defaults(nullptr))
      .Method("IsRaycastLocationValid", &Graphic::IsRaycastLocationValid, Defaults(nullptr));

  // Enumerators are listed one by one, so a new one has to be added here as well.
  registry.Enum<ImageType>("Engine.ImageType")
      .Value("Simple", ImageType::Simple)
      .Value("Sliced", ImageType::Sliced)
      .Value("Tiled", ImageType::Tiled)
      .Value("Filled", ImageType::Filled);
  registry.Enum<FillMethod>("Engine.FillMethod")
      .Value("Horizontal", FillMethod::Horizontal)
      .Value("Vertical", FillMethod::Vertical)
      .Value("Radial90", FillMethod::Radial90)
      .Value("Radial180", FillMethod::Radial180)
      .Value("Radial360", FillMethod::Radial360);
  // The properties with a setter go through it, while alphaHitTestMinimumThreshold is bound as a
  // plain member, so writing it runs no setter. The sprite is marked Stored, but overrideSprite is
  // not.
  registry.Class<ImageGraphic, Graphic>("Engine.Image")
      .Property("sprite", &ImageGraphic::sprite, &ImageGraphic::set_sprite, Stored)
      .Property("overrideSprite", &ImageGraphic::overrideSprite, &ImageGraphic::set_overrideSprite)
      .Property("type", &ImageGraphic::imageType, &ImageGraphic::set_imageType, Stored)
      .Property("preserveAspect", &ImageGraphic::preserveAspect, &ImageGraphic::set_preserveAspect, Stored)
      .Property("fillCenter", &ImageGraphic::fillCenter, &ImageGraphic::set_fillCenter, Stored)
      .Property("fillMethod", &ImageGraphic::fillMethod, &ImageGraphic::set_fillMethod, Stored)
      .Property("fillAmount", &ImageGraphic::fillAmount, &ImageGraphic::set_fillAmount, Stored)
      .Property("fillOrigin", &ImageGraphic::fillOrigin, &ImageGraphic::set_fillOrigin, Stored)
      .Property("fillClockwise", &ImageGraphic::fillClockwise, &ImageGraphic::set_fillClockwise, Stored)
      .Property("pixelsPerUnit", &ImageGraphic::pixelsPerUnit)
      .Field("alphaHitTestMinimumThreshold", &ImageGraphic::alphaHitTestMinimumThreshold, Stored);

  registry.Class<RawImage, Graphic>("Engine.RawImage")
      .Property("texture", &RawImage::texture, &RawImage::set_texture, Stored)
      .Property("uvRect", &RawImage::uvRect, &RawImage::set_uvRect, Stored);

  // Graphic::RebuildMesh calls ModifyMesh on each enabled effect of the object, after the graphic
  // has filled the buffer.
  registry.Class<MeshEffect, CanvasElement>("Engine.MeshEffect")
      .Property("graphic", &MeshEffect::graphic)
      .Method("ModifyMesh", &MeshEffect::ModifyMesh);
  registry.Class<Shadow, MeshEffect>("Engine.Shadow")
      .Property("effectColor", &Shadow::effectColor, &Shadow::set_effectColor, Stored)
      .Property("effectDistance", &Shadow::effectDistance, &Shadow::set_effectDistance, Stored)
      .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::set_useGraphicAlpha, Stored);
  // Registers nothing of its own beyond its base, Shadow.
  registry.Class<Outline, Shadow>("Engine.Outline");
}

}  // namespace waystone
