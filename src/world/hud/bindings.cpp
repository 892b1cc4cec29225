/*
 * Registers the head display, floating text and related component types with the reflection
 * registry, so that their members can be reached by name. Each block aliases one C++ type and
 * chains its constructors, fields, properties and methods under string names, which need not match
 * the C++ spelling. Access flags on the fields mark which values are read only from outside, and
 * those are left to the type's own methods to change.
 */
#include "core/collections/dictionary_ext_bindings.h"
#include "engine/objects/rect_transform.h"
#include "engine/reflect/describe.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "world/entity/gm_entity_behaviour.h"
#include "world/entity/gm_entity_define.h"
#include "world/hud/entity_hud_object.h"
#include "world/hud/head_hud_registry.h"
#include "world/hud/hud_float.h"

namespace waystone {

namespace {

// Returns a reference into the shared GMEntityDefine values, so the getter and setter of the
// nextFrameForce property work on one and the same flag.
bool& NextFrameForce() { return GMEntityDefine::values().hudBudgetForced; }

}  // namespace

BINDINGS(EntityHUD) {
  using O = EntityHUDObject;
  // Several read-only fields have a method that changes them together with their side effects:
  // hpValue goes through SethpBarValue, which also moves the bars, and isVisible through
  // SetVisible, which also moves a hidden display away. Some writable fields have no such effect
  // by themselves. Writing radius does not rescale a loaded bar as SetRadius does, and writing
  // targetBoneName does not bind the bone at once as SetTargetBoneName does. The use2DLayer field
  // is static, so it switches the placement of all displays together.
  registry.Class<O>("BigWorld.EntityHUDObject")
      .Constructor<std::string, int, int>()
      .Static("GetGUID", &O::GetGUID)
      .StaticField("use2DLayer", &O::use2DLayer)
      .StaticField("FADE_DISTANCE", &O::FADE_DISTANCE)
      .StaticField("FADE_THRESHOLD", &O::FADE_THRESHOLD)
      .StaticField("SIZE_THRESHOLD", &O::SIZE_THRESHOLD)
      .StaticField("SIZE_MAX", &O::sizeMax)
      .Field("isUseCameraSize", &O::isUseCameraSize)
      .Field("cameraSizeBase", &O::cameraSizeBase)
      .Field("container", &O::container)
      .Field("target", &O::target)
      .Field("canvasGroup", &O::canvasGroup, ReadOnly)
      .Field("sceneObject", &O::sceneObject, ReadOnly)
      .Field("transform", &O::transform, ReadOnly)
      .Field("viewSceneObject", &O::viewSceneObject, ReadOnly)
      .Field("viewTransform", &O::viewTransform, ReadOnly)
      .Field("m_lastTime", &O::m_lastTime, ReadOnly)
      .Field("enabledNullOffset", &O::enabledNullOffset, ReadOnly)
      .Field("type", &O::type, ReadOnly)
      .Field("entityId", &O::entityId)
      .Field("guid", &O::guid, ReadOnly)
      .Field("hpValue", &O::hpValue, ReadOnly)
      .Field("assetName", &O::assetName, ReadOnly)
      .Field("isVisible", &O::isVisible, ReadOnly)
      .Field("isCullingVisible", &O::isCullingVisible, ReadOnly)
      .Field("isNeedLoad", &O::isNeedLoad, ReadOnly)
      .Field("progressImg", &O::progressImg, ReadOnly)
      .Field("progressTweenImg", &O::progressTweenImg, ReadOnly)
      .Field("progressHitImg", &O::progressHitImg, ReadOnly)
      .Field("distanceTxt", &O::distanceTxt, ReadOnly)
      .Field("progressHitTs", &O::progressHitTs, ReadOnly)
      .Field("progressWidth", &O::progressWidth, ReadOnly)
      .Field("progressTweenSpeed", &O::progressTweenSpeed, ReadOnly)
      .Field("delayShowTime", &O::delayShowTime, ReadOnly)
      .Field("fadeSpeed", &O::fadeSpeed)
      .Field("alpha", &O::alpha)
      .Field("cameraIdx", &O::cameraIdx)
      .Field("isCircle", &O::isCircle)
      .Field("barTrans", &O::barTrans)
      .Field("targetBoneName", &O::targetBoneName)
      .Field("m_partType", &O::m_partType)
      .Field("radius", &O::radius)
      .Field("m_morenRadius", &O::m_morenRadius)
      .Field("HUDBehaviour", &O::HUDBehaviour)
      .Method("Dispose", &O::Dispose)
      .Method("IsVisible", &O::IsVisible)
      .Method("LoadAsset", &O::LoadAsset)
      .Method("RefreshVisible", &O::RefreshVisible)
      .Method("ReleasePool", &O::ReleasePool)
      .Method("SetCameraIdx", &O::SetCameraIdx)
      .Method("SetCullingVisible", &O::SetCullingVisible)
      .Method("SetDelayShowTime", &O::SetDelayShowTime)
      .Method("SetDistancetxt", &O::SetDistancetxt)
      .Method("SetFadeAnim", &O::SetFadeAnim)
      .Method("SetFadeAnim2", &O::SetFadeAnim2)
      .Method("SetNodeAlpha", &O::SetNodeAlpha)
      .Method("SetNodeFade", &O::SetNodeFade)
      .Method("SetOffset", &O::SetOffset)
      .Method("SetRadius", &O::SetRadius)
      .Method("SetTargetBoneName", &O::SetTargetBoneName)
      .Method("SetTargetNullOffset", &O::SetTargetNullOffset)
      .Method("SetVisible", &O::SetVisible)
      .Method("SethpBarAsset", &O::SethpBarAsset)
      .Method("SethpBarValue", &O::SethpBarValue)
      .Method("Update", &O::Update)
      .Method("CalculateDistance2", &O::CalculateDistance2)
      .Method("UpdatePosition", &O::UpdatePosition);

  using R = HeadHUDRegistry;
  // The map and the enum below are registered under GMEntityManager although HeadHUDRegistry owns
  // them in C++. Code that looks them up by name depends on the registered strings, so moving or
  // renaming the C++ types must leave the strings alone.
  DescribeDictionaryExt<R::EntityHUDMap>(registry, "BigWorld.GMEntityManager.HUDMap");
  registry.Enum<R::EntityHUDType>("BigWorld.GMEntityManager.EntityHUDType")
      .Value("hp", R::EntityHUDType::hp)
      .Value("qipao", R::EntityHUDType::qipao);

  using V = GMEntityVisibleHUDComponet;
  // The forcing flag is a static property built from two lambdas because it is not a member of
  // this component: it lives in the shared values behind NextFrameForce. Setting it therefore
  // affects all instances, whereas tickTime is set for each instance.
  registry.Class<V, Component>("BigWorld.GMEntityVisibleHUDComponet")
      .Field("tickTime", &V::tickTime)
      .Field("m_LastTime", &V::m_LastTime, ReadOnly)
      .StaticProperty(
          "nextFrameForce", [] { return NextFrameForce(); }, [](bool force) { NextFrameForce() = force; })
      .Method("XLateUpdate", &V::XLateUpdate)
      .Method("UpdateEntityHUDVisible", &V::UpdateEntityHUDVisible);

  using T = HUDTextObject;
  // The enum is a member of HUDTextObject in C++, but its registered name places it inside
  // HUDTextGroup. Each value is bound by name to its enumerator, so reordering the enumerators
  // does not mix up the names.
  registry.Enum<T::Direction>("BigWorld.HUDTextGroup.Direction")
      .Value("Up", T::Direction::Up)
      .Value("Down", T::Direction::Down)
      .Value("Left", T::Direction::Left)
      .Value("Right", T::Direction::Right)
      .Value("LeftUp", T::Direction::LeftUp)
      .Value("RightUp", T::Direction::RightUp)
      .Value("LeftDown", T::Direction::LeftDown)
      .Value("RightDown", T::Direction::RightDown);
  // Registered without the Component base, unlike the root and the group below, and with a
  // constructor that takes a scene object handle and an int. Its alpha is a property rather than a
  // field, so reads and writes go through the accessor pair and not straight to memory.
  registry.Class<T>("BigWorld.HUDTextObject")
      .Constructor<Handle<SceneObject>, int>()
      .Field("rectTransform", &T::rectTransform, ReadOnly)
      .Field("text", &T::text, ReadOnly)
      .Field("bgImg", &T::bgImg, ReadOnly)
      .Field("buffImg", &T::buffImg, ReadOnly)
      .Field("buffImgBg", &T::buffImgBg, ReadOnly)
      .Field("cameraIdx", &T::cameraIdx)
      .Field("startTime", &T::startTime, ReadOnly)
      .Field("direction", &T::direction, ReadOnly)
      .Field("offset", &T::offset, ReadOnly)
      .Property("alpha", &T::alpha, &T::set_alpha)
      .Method("IsNull", &T::IsNull)
      .Method("Reset", &T::Reset);

  using Root = HUDFloatRoot;
  // The groups and the text object pool can be inspected but not replaced through the registry.
  // GetTextObject and RecycleTextObject are also registered for HUDTextGroup with that class's own
  // functions, so a method name identifies one of them only together with its class.
  registry.Class<Root, Component>("BigWorld.HUDFloatRoot")
      .Field("actives", &Root::actives, Stored)
      .Field("defaultSource", &Root::defaultSource, Stored)
      .Field("isUpdate", &Root::isUpdate, Stored)
      .Field("groups", &Root::groups, ReadOnly)
      .Field("m_AllTextObjectPool", &Root::m_AllTextObjectPool, ReadOnly)
      .Method("GetTextObject", &Root::GetTextObject)
      .Method("RecycleTextObject", &Root::RecycleTextObject)
      .Method("HUDFloat_Create", &Root::HUDFloat_Create)
      .Method("GetTextGroup", &Root::GetTextGroup);

  using G = HUDTextGroup;
  // The registered names keep their odd spellings, such as fllowTarget, offSetmovX and
  // activedList, and the three asset fields begin with a capital although the C++ members do not.
  // Changing a string here changes the name that lookups must use. Of the plain fields, moveSpeed
  // alone carries no Stored flag, and activedList has a getter but no setter, so the list cannot
  // be assigned from outside.
  registry.Class<G, Component>("BigWorld.HUDTextGroup")
      .Field("destroyTime", &G::destroyTime, Stored)
      .Field("speedCurve", &G::speedCurve, Stored)
      .Field("scaleCurve", &G::scaleCurve, Stored)
      .Field("xOffsetCurve", &G::xOffsetCurve, Stored)
      .Field("alphaCurve", &G::alphaCurve, Stored)
      .Field("className", &G::className, Stored)
      .Field("fllowTarget", &G::fllowTarget, Stored)
      .Field("offsetS", &G::offsetS, Stored)
      .Field("offsetE", &G::offsetE, Stored)
      .Field("constantOffset", &G::constantOffset, Stored)
      .Field("floatSpeed", &G::floatSpeed, Stored)
      .Field("moveSpeed", &G::moveSpeed)
      .Field("autoDirection", &G::autoDirection, Stored)
      .Field("direction", &G::direction, Stored)
      .Field("fontSize", &G::fontSize, Stored)
      .Field("fontColor", &G::fontColor, Stored)
      .Field("fontColor2", &G::fontColor2, Stored)
      .Field("isGradient", &G::isGradient, Stored)
      .Field("materialId", &G::materialId, Stored)
      .Field("colorGradient", &G::colorGradient, Stored)
      .Field("yAcceleration", &G::yAcceleration, Stored)
      .Field("yAccelerationScaleFactor", &G::yAccelerationScaleFactor, Stored)
      .Field("offSetmovX", &G::offSetmovX, Stored)
      .Field("offSetmovY", &G::offSetmovY, Stored)
      .Field("hudFloatRoot", &G::hudFloatRoot, Stored)
      .Field("SpriteAsset", &G::spriteAsset, Stored)
      .Field("TextAsset", &G::textAsset, Stored)
      .Field("EmptyTextAsset", &G::emptyTextAsset, Stored)
      .Property("activedList", &G::activedList)
      .Method("Create", &G::Create)
      .Method("XUpdate", &G::XUpdate)
      .Method("GetTextObject", &G::GetTextObject)
      .Method("RecycleTextObject", &G::RecycleTextObject);

  using Test = HUDFloatRootTest;
  // Registers data only: all six fields carry the Stored flag, and no method is offered by name.
  registry.Class<Test, Component>("BigWorld.HUDFloatRootTest")
      .Field("text", &Test::text, Stored)
      .Field("direction", &Test::direction, Stored)
      .Field("stackingDir", &Test::stackingDir, Stored)
      .Field("autoPlayName", &Test::autoPlayName, Stored)
      .Field("interval", &Test::interval, Stored)
      .Field("count", &Test::count, Stored);
}

}  // namespace waystone
