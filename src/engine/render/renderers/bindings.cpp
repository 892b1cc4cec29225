/*
 * Registers the rendering types with the reflection registry, under names that start with
 * "Engine." and are given apart from the C++ names. A Field points straight at a data member,
 * while a Property goes through a getter and, where there is one, a setter, so the checks and side
 * effects in those run. Stored marks members that hold state; it is left off views of other
 * members, such as sharedMaterial or positionCount.
 */
#include "engine/reflect/describe.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace waystone {

BINDINGS(Renderers) {
  registry.Enum<SpriteMaskInteraction>("Engine.SpriteMaskInteraction")
      .Value("None", SpriteMaskInteraction::None)
      .Value("VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask)
      .Value("VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask);

  registry.Class<SortingLayers>("Engine.SortingLayers")
      .Static("Define", &SortingLayers::Define)
      .Static("NameOf", &SortingLayers::NameOf);

  // The material and materials properties share their setters with sharedMaterial and
  // sharedMaterials and differ in the getters: reading them gives the renderer its own clones
  // through Own. Reading is therefore not free of effects, and code that just inspects a renderer
  // should take the shared ones. The bounds and isVisible have no setter, as they are worked out
  // on request.
  registry.Class<Renderer, Component>("Engine.Renderer")
      .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::set_sharedMaterials, Stored)
      .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::set_sharedMaterial)
      .Property("materials", &Renderer::materials, &Renderer::set_sharedMaterials)
      .Property("material", &Renderer::material, &Renderer::set_sharedMaterial)
      .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::set_sortingLayerName, Stored)
      .Field("sortingOrder", &Renderer::sortingOrder, Stored)
      .Field("maskInteraction", &Renderer::maskInteraction, Stored)
      .Field("castShadows", &Renderer::castShadows, Stored)
      .Field("receiveShadows", &Renderer::receiveShadows, Stored)
      .Property("bounds", &Renderer::bounds)
      .Property("isVisible", &Renderer::isVisible)
      .Method("SetPropertyBlock", &Renderer::SetPropertyBlock)
      .Method("GetPropertyBlock", &Renderer::GetPropertyBlock);

  // Writing sharedMesh leaves the record of the owned mesh alone, so the next read of mesh clones
  // what was written. Writing mesh sets both, and reading it back gives that same mesh without a
  // copy.
  registry.Class<MeshRenderer, Renderer>("Engine.MeshRenderer")
      .Field("sharedMesh", &MeshRenderer::sharedMesh, Stored)
      .Property("mesh", &MeshRenderer::mesh, &MeshRenderer::set_mesh);

  // Here localBounds can be set and is Stored, whereas a MeshRenderer takes its local bounds from
  // its mesh and registers none.
  registry.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, Stored)
      .Property("mesh", &SkinnedMeshRenderer::mesh, &SkinnedMeshRenderer::set_mesh)
      .Field("bones", &SkinnedMeshRenderer::bones, Stored)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone, Stored)
      .Property("localBounds", &SkinnedMeshRenderer::localBounds, &SkinnedMeshRenderer::set_localBounds,
                Stored)
      .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);

  registry.Class<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite, Stored)
      .Field("color", &SpriteRenderer::color, Stored)
      .Field("flipX", &SpriteRenderer::flipX, Stored)
      .Field("flipY", &SpriteRenderer::flipY, Stored);

  // Registered as a Component and not as a Renderer, so it inherits no sortingOrder or materials;
  // its range of layers and orders is held in four fields of its own.
  registry.Class<SpriteMask, Component>("Engine.SpriteMask")
      .Field("sprite", &SpriteMask::sprite, Stored)
      .Field("alphaCutoff", &SpriteMask::alphaCutoff, Stored)
      .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive, Stored)
      .Field("frontSortingLayer", &SpriteMask::frontSortingLayer, Stored)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder, Stored)
      .Field("backSortingLayer", &SpriteMask::backSortingLayer, Stored)
      .Field("backSortingOrder", &SpriteMask::backSortingOrder, Stored);

  registry.Enum<GradientMode>("Engine.GradientMode")
      .Value("Blend", GradientMode::Blend)
      .Value("Fixed", GradientMode::Fixed);

  // The key is an aggregate, so the constructor's arguments follow the order in which the struct
  // declares its fields: colour first, then time.
  registry.Value<GradientColorKey>("Engine.GradientColorKey")
      .Constructor<Color, float>()
      .Field("color", &GradientColorKey::color, Stored)
      .Field("time", &GradientColorKey::time, Stored);

  // Both arguments are floats, so swapping the struct's two fields would still compile and quietly
  // change their meaning: (0.5, 1) is alpha 0.5 at time 1.
  registry.Value<GradientAlphaKey>("Engine.GradientAlphaKey")
      .Constructor<float, float>()
      .Field("alpha", &GradientAlphaKey::alpha, Stored)
      .Field("time", &GradientAlphaKey::time, Stored);

  // Both key setters go through SetKeys, which checks, clamps and sorts, so keys may read back
  // changed: a time of 1.5 comes back as 1. Setting one kind passes the other kind's present keys
  // along.
  registry.Class<Gradient>("Engine.Gradient")
      .Constructor<>()
      .Property("colorKeys", &Gradient::colorKeys, &Gradient::set_colorKeys, Stored)
      .Property("alphaKeys", &Gradient::alphaKeys, &Gradient::set_alphaKeys, Stored)
      .Field("mode", &Gradient::mode, Stored)
      .Method("Evaluate", &Gradient::Evaluate)
      .Method("SetKeys", &Gradient::SetKeys);

  // The startColor and endColor properties are views of colorGradient, and writing one edits its
  // keys. They are registered before colorGradient: when the three are written in this order, the
  // whole gradient comes last and its keys stand.
  registry.Class<LineRenderer, Renderer>("Engine.LineRenderer")
      .Field("positions", &LineRenderer::positions, Stored)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, Stored)
      .Field("loop", &LineRenderer::loop, Stored)
      .Field("startWidth", &LineRenderer::startWidth, Stored)
      .Field("endWidth", &LineRenderer::endWidth, Stored)
      .Property("startColor", &LineRenderer::startColor, &LineRenderer::set_startColor, Stored)
      .Property("endColor", &LineRenderer::endColor, &LineRenderer::set_endColor, Stored)
      .Field("colorGradient", &LineRenderer::colorGradient, Stored)
      .Property("positionCount", &LineRenderer::positionCount, &LineRenderer::set_positionCount)
      .Method("GetPosition", &LineRenderer::GetPosition)
      .Method("SetPosition", &LineRenderer::SetPosition);

  // Prepare reads these fields anew for each view, so plain fields are enough: a change takes
  // effect at the next PrepareAll.
  registry.Class<Projector, Component>("Engine.Projector")
      .Field("material", &Projector::material, Stored)
      .Field("ignoreLayers", &Projector::ignoreLayers, Stored)
      .Field("orthographic", &Projector::orthographic, Stored)
      .Field("orthographicSize", &Projector::orthographicSize, Stored)
      .Field("fieldOfView", &Projector::fieldOfView, Stored)
      .Field("aspectRatio", &Projector::aspectRatio, Stored)
      .Field("nearClipPlane", &Projector::nearClipPlane, Stored)
      .Field("farClipPlane", &Projector::farClipPlane, Stored);
}

}  // namespace waystone
