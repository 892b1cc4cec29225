/*
 * Registers the engine's object, transform and timing classes with the reflection registry, each
 * under a name that starts with "Engine.". An entry ties a name to a member pointer, a free
 * function or a small lambda, and the lambdas step in where the C++ signature does not fit the
 * call as it is offered. Objects and components share one set of component searches, which a
 * template adds to both builders. Within a block a base class is registered ahead of the classes
 * that name it as their base.
 */
#include "engine/objects/asset.h"
#include "engine/objects/layers.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

// Lets the searches be written once for both types: overload resolution picks this one when the
// template runs for an object, which is then its own starting point.
SceneObject& ObjectOf(SceneObject& object) { return object; }
// A search asked of a component starts from the object that holds it, not from the component
// itself.
SceneObject& ObjectOf(Component& component) { return component.sceneObject(); }

/// The searches that an object and each of its components offer alike.
template <class T>
void DescribeSearches(ClassBuilder<T> builder) {
  using Type = const ClassInfo&;
  // "GetComponent" is registered twice, told apart by the argument: type information or the name
  // of a type. The builder comes by value at the end of a chain of calls, so the searches join the
  // members that the caller has described already.
  builder.Method("GetComponent", [](T& self, Type type) { return ObjectOf(self).GetComponent(type); })
      .Method("GetComponent",
              [](T& self, std::string_view typeName) {
                // Find answers with a pointer, which is null for a name that is not registered, so
                // it must be tested before it is dereferenced below.
                const ClassInfo* type = Registry::Instance().Find(typeName);
                // An unknown type name gives null here instead of an error.
                return type ? ObjectOf(self).GetComponent(*type) : nullptr;
              })
      .Method("GetComponents", [](T& self, Type type) { return ObjectOf(self).GetComponents(type); })
      .Method(
          "GetComponentInChildren",
          [](T& self, Type type, bool inactive) {
            // Defaults fill parameters from the last one backwards: the single false belongs to
            // "inactive", and the type must still be given. A call with a type alone therefore
            // runs as (type, false).
            return ObjectOf(self).GetComponentInChildren(type, inactive);
          },
          Defaults(false))
      .Method(
          "GetComponentsInChildren",
          [](T& self, Type type, bool inactive) {
            return ObjectOf(self).GetComponentsInChildren(type, inactive);
          },
          Defaults(false))
      .Method(
          "GetComponentInParent",
          [](T& self, Type type, bool inactive) {
            return ObjectOf(self).GetComponentInParent(type, inactive);
          },
          Defaults(false));
}

}  // namespace

BINDINGS(Objects) {
  // Both names of an object go through virtual functions, so an Asset answers with its own.
  // "DestroyImmediate" does nothing for null; the void() is there because both branches of the
  // conditional need the same type. "instanceId" has no setter.
  registry.Class<Object>("Engine.Object")
      .Property("name", &Object::name, &Object::set_name)
      .Property("instanceId", &Object::instanceId)
      .Method("GetType", &Object::type)
      .Method("Is", [](Object& self, const ClassInfo& type) { return self.type().IsA(type); })
      .Static("Destroy", &Destroy, Defaults(0))
      .Static("DestroyImmediate", [](Object* object) { object ? object->DestroyImmediate() : void(); });

  // Adds nothing of its own, since the name and the destruction are described on the base and
  // reach Asset's overrides.
  registry.Class<Asset, Object>("Engine.Asset");

  // The factory's two defaults cover both its parameters, so creating an object without arguments
  // passes the name "Object" and a null transform. "activeSelf" has only a getter: "SetActive" is
  // the way to change it.
  DescribeSearches(
      registry.Class<SceneObject, Object>("Engine.SceneObject")
          .Factory(Taking<std::string, Handle<Transform>>(&SceneObject::Create), Defaults("Object", nullptr))
          .Static("Instantiate", &SceneObject::Instantiate, Defaults(nullptr, false))
          .Static("Find", &SceneObject::Find)
          .Static("FindWithTag", &SceneObject::FindWithTag)
          .Static("FindAllWithTag", &SceneObject::FindAllWithTag)
          .Field("tag", &SceneObject::tag)
          .Field("hidden", &SceneObject::hidden)
          .Property("layer", &SceneObject::layer, &SceneObject::set_layer)
          .Property("transform", &SceneObject::transform)
          .Property("scene", &SceneObject::scene)
          .Property("activeSelf", &SceneObject::activeSelf)
          .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
          .Method("SetActive", &SceneObject::SetActive)
          .Method("MakePersistent", &SceneObject::MakePersistent)
          .Method("AddComponent", [](SceneObject& self, const ClassInfo& type) -> Component& {
            // The return type is spelled out because a lambda that deduces it never returns a
            // reference.
            return self.AddComponent(type);
          }));

  // Here the template runs with Component, so each search passes through sceneObject() first.
  DescribeSearches(registry.Class<Component, Object>("Engine.Component")
                       .Property("enabled", &Component::enabled, &Component::set_enabled, Stored)
                       .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
                       .Property("sceneObject", &Component::sceneObject)
                       .Property("transform", &Component::transform)
                       .Method("StartRoutine", Taking<Routine>(&Component::StartRoutine))
                       .Method("StopAllRoutines", &Component::StopAllRoutines));

  // "active" can be set, while "opened" and "isOpen" can only be read.
  registry.Class<Scene, Object>("Engine.Scene")
      .StaticProperty("active", &Scene::active, &Scene::set_active)
      .StaticProperty("opened", &Scene::opened)
      .Property("isOpen", &Scene::isOpen)
      .Method("GetRootObjects", &Scene::GetRootObjects)
      .Method("Adopt", &Scene::Adopt);

  registry.Class<Layers>("Engine.Layers")
      .Static("NameToLayer", &Layers::NameToLayer)
      .Static("LayerToName", &Layers::LayerToName)
      .Static("GetMask", &Layers::GetMask);
}

BINDINGS(Transforms) {
  // Translate and Rotate below default to Self, so leaving the space out moves or turns along the
  // transform's own axes.
  registry.Enum<Space>("Engine.Space").Value("World", Space::World).Value("Self", Space::Self);

  // A member pointer does not carry C++ default arguments, so Defaults has to state them again for
  // "SetParent". For the same reason the "parent" setter is a lambda: a setter is handed one
  // value, and the call inside can leave the second argument out. Of the settable properties, only
  // the local position, Euler angles and scale are marked Stored.
  registry.Class<Transform, Component>("Engine.Transform")
      .Property("localPosition", &Transform::localPosition, &Transform::set_localPosition, Stored)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::set_localEulerAngles, Stored)
      .Property("localScale", &Transform::localScale, &Transform::set_localScale, Stored)
      .Property("localRotation", &Transform::localRotation, &Transform::set_localRotation)
      .Property("position", &Transform::position, &Transform::set_position)
      .Property("rotation", &Transform::rotation, &Transform::set_rotation)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::set_eulerAngles)
      .Property("lossyScale", &Transform::lossyScale)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("forward", &Transform::forward, &Transform::set_forward)
      .Property("localToWorldMatrix", &Transform::localToWorldMatrix)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection)
      .Method("Translate", &Transform::Translate, Defaults(Space::Self))
      .Method("Rotate", &Transform::Rotate, Defaults(Space::Self))
      .Method("RotateAround", &Transform::RotateAround)
      .Method("LookAt", &Transform::LookAt, Defaults(Vector3::up))
      .Property("parent", &Transform::parent,
                [](Transform& self, Handle<Transform> parent) { self.SetParent(parent); })
      .Method("SetParent", &Transform::SetParent, Defaults(true))
      .Property("root", &Transform::root)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Property("childCount", &Transform::childCount)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling);

  registry.Enum<RectTransform::Axis>("Engine.RectTransform.Axis")
      .Value("Horizontal", RectTransform::Axis::Horizontal)
      .Value("Vertical", RectTransform::Axis::Vertical);

  // "anchoredPosition3D" can be set but is not marked Stored, unlike the other settable properties
  // here.
  registry.Class<RectTransform, Transform>("Engine.RectTransform")
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::set_anchorMin, Stored)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::set_anchorMax, Stored)
      .Property("pivot", &RectTransform::pivot, &RectTransform::set_pivot, Stored)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::set_sizeDelta, Stored)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition,
                Stored)
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::set_offsetMin, Stored)
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::set_offsetMax, Stored)
      .Property("anchoredPosition3D", &RectTransform::anchoredPosition3D,
                &RectTransform::set_anchoredPosition3D)
      .Property("rect", &RectTransform::rect)
      .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
      .Method("GetLocalCorners", &RectTransform::GetLocalCorners)
      .Method("GetWorldCorners", &RectTransform::GetWorldCorners);
}

BINDINGS(Timing) {
  // Only "timeScale" has a setter; the clocks and the frame count are read-only.
  registry.Class<Time>("Engine.Time")
      .StaticProperty("time", &Time::time)
      .StaticProperty("deltaTime", &Time::deltaTime)
      .StaticProperty("smoothDeltaTime", &Time::smoothDeltaTime)
      .StaticProperty("unscaledTime", &Time::unscaledTime)
      .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
      .StaticProperty("realTime", &Time::realTime)
      .StaticProperty("frameCount", &Time::frameCount)
      .StaticProperty("timeScale", &Time::timeScale, &Time::set_timeScale);

  registry.Class<Routine>("Engine.Routine")
      .Property("isRunning", &Routine::isRunning)
      .Method("Stop", &Routine::Stop);

  // These four are free functions, grouped under Wait as statics so that they are reached through
  // one name.
  registry.Class<Wait>("Engine.Wait")
      .Static("NextFrame", &NextFrame)
      .Static("EndOfFrame", &EndOfFrame)
      .Static("Seconds", &Seconds)
      .Static("RealSeconds", &RealSeconds);

  registry.Class<Waitable>("Engine.Waitable").Property("isDone", &Waitable::isDone);

  // "isDone" comes from Waitable. "onCompleted" is a field, so it is reached directly and not
  // through a getter and setter.
  registry.Class<AsyncOperation, Waitable>("Engine.AsyncOperation")
      .Property("progress", &AsyncOperation::progress)
      .Field("onCompleted", &AsyncOperation::onCompleted);
}

}  // namespace waystone
