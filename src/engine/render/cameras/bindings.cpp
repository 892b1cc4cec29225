/*
 * Describes cameras and culling groups to the reflection registry, so that both can be used by
 * name. Enums and small value types are registered beside the classes that use them: the clear
 * flags and depth mode are camera settings, and the sphere and event types are what a culling
 * group takes in and reports. Apart from two small adapters for rays, the entries point straight
 * at the C++ members, which hold the state and the rules.
 */
#include "engine/reflect/describe.h"
#include "engine/render/cameras/culling_group.h"

namespace waystone {

BINDINGS(Cameras) {
  // The numbers come from the enum itself, where Skybox is 1 and Nothing is 4, so zero matches no
  // name here.
  registry.Enum<CameraClearFlags>("Engine.CameraClearFlags")
      .Value("Skybox", CameraClearFlags::Skybox)
      .Value("SolidColor", CameraClearFlags::SolidColor)
      .Value("Depth", CameraClearFlags::Depth)
      .Value("Nothing", CameraClearFlags::Nothing);

  registry.Enum<DepthTextureMode>("Engine.DepthTextureMode")
      .Value("None", DepthTextureMode::None)
      .Value("Depth", DepthTextureMode::Depth);

  // The fields marked Stored are exactly the members of CameraSettings, which CopyFrom copies as
  // one block; a setting added there needs its own line here to be reachable. Aspect and the two
  // matrices are properties instead, because reading one computes it from the camera until a value
  // is set, and its Reset method brings that back. The two lambdas add ray overloads for a Vector3
  // and drop its z, so a point such as (200, 100, 7) gives the same ray as (200, 100).
  registry.Class<Camera, Component>("Engine.Camera")
      .StaticProperty("main", &Camera::main)
      .StaticProperty("allCameras", &Camera::allCameras)
      .StaticProperty("onAnyPreRender", &Camera::onAnyPreRender)
      .Field("depth", &Camera::depth, Stored)
      .Field("cullingMask", &Camera::cullingMask, Stored)
      .Field("clearFlags", &Camera::clearFlags, Stored)
      .Field("backgroundColor", &Camera::backgroundColor, Stored)
      .Field("orthographic", &Camera::orthographic, Stored)
      .Field("orthographicSize", &Camera::orthographicSize, Stored)
      .Field("fieldOfView", &Camera::fieldOfView, Stored)
      .Field("nearClipPlane", &Camera::nearClipPlane, Stored)
      .Field("farClipPlane", &Camera::farClipPlane, Stored)
      .Field("targetTexture", &Camera::targetTexture, Stored)
      .Field("depthTextureMode", &Camera::depthTextureMode, Stored)
      .Field("allowMSAA", &Camera::allowMSAA, Stored)
      .Field("allowDynamicResolution", &Camera::allowDynamicResolution, Stored)
      .Field("allowHDR", &Camera::allowHDR, Stored)
      .Field("onPreRender", &Camera::onPreRender)
      .Field("onPostRender", &Camera::onPostRender)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight)
      .Property("aspect", &Camera::aspect, &Camera::set_aspect)
      .Property("projectionMatrix", &Camera::projectionMatrix, &Camera::set_projectionMatrix)
      .Property("worldToCameraMatrix", &Camera::worldToCameraMatrix, &Camera::set_worldToCameraMatrix)
      .Method("ResetAspect", &Camera::ResetAspect)
      .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
      .Method("ResetWorldToCameraMatrix", &Camera::ResetWorldToCameraMatrix)
      .Method("CopyFrom", &Camera::CopyFrom)
      .Method("Render", &Camera::Render)
      .Method("SetReplacementShader", &Camera::SetReplacementShader)
      .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("ViewportPointToRay",
              [](Camera& self, Vector3 point) { return self.ViewportPointToRay(point.xy()); })
      .Method("ScreenPointToRay",
              [](Camera& self, Vector3 point) { return self.ScreenPointToRay(point.xy()); });

  // Culling measures to the near side of the sphere: a centre 12 away with a radius of 3 counts as
  // 9 away.
  registry.Value<BoundingSphere>("Engine.BoundingSphere")
      .Constructor<Vector3, float>()
      .Field("position", &BoundingSphere::position, Stored)
      .Field("radius", &BoundingSphere::radius, Stored);

  // Both distances are band numbers, not lengths. With boundingDistances of 10 and 20, a sphere
  // whose near side is 15 away is in band 1; at 25 it is in band 2, past the last limit, and is
  // reported as not visible without asking the frustum.
  registry.Value<CullingGroupEvent>("Engine.CullingGroupEvent")
      .Field("index", &CullingGroupEvent::index, ReadOnly)
      .Field("isVisible", &CullingGroupEvent::isVisible, ReadOnly)
      .Field("wasVisible", &CullingGroupEvent::wasVisible, ReadOnly)
      .Field("currentDistance", &CullingGroupEvent::currentDistance, ReadOnly)
      .Field("previousDistance", &CullingGroupEvent::previousDistance, ReadOnly)
      .Property("hasBecomeVisible", &CullingGroupEvent::hasBecomeVisible)
      .Property("hasBecomeInvisible", &CullingGroupEvent::hasBecomeInvisible);

  // Create is the factory because it also lists the group for CullAll; a group made any other way
  // would never be culled. That list holds weak pointers, so it does not keep a group alive.
  registry.Class<CullingGroup>("Engine.CullingGroup")
      .Factory(&CullingGroup::Create)
      .Field("enabled", &CullingGroup::enabled)
      .Field("targetCamera", &CullingGroup::targetCamera)
      .Field("distanceReference", &CullingGroup::distanceReference)
      .Field("boundingDistances", &CullingGroup::boundingDistances)
      .Field("spheres", &CullingGroup::spheres)
      .Field("onStateChanged", &CullingGroup::onStateChanged)
      .Method("IsVisible", &CullingGroup::IsVisible)
      .Method("GetDistance", &CullingGroup::GetDistance);
}

}  // namespace waystone
