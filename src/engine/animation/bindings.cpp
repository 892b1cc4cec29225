#include "engine/animation/animator.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

using ClipPairs = std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>>;

}  // namespace

BINDINGS(Animation) {
  registry.Enum<AnimationWrapMode>("Engine.AnimationWrapMode")
      .Value("Default", AnimationWrapMode::Default)
      .Value("Once", AnimationWrapMode::Once)
      .Value("Loop", AnimationWrapMode::Loop)
      .Value("PingPong", AnimationWrapMode::PingPong)
      .Value("ClampForever", AnimationWrapMode::ClampForever);

  registry.Class<AnimationEvent>("Engine.AnimationEvent")
      .Constructor<>()
      .Field("time", &AnimationEvent::time, Stored)
      .Field("functionName", &AnimationEvent::functionName, Stored)
      .Field("stringParameter", &AnimationEvent::stringParameter, Stored)
      .Field("floatParameter", &AnimationEvent::floatParameter, Stored)
      .Field("intParameter", &AnimationEvent::intParameter, Stored);

  registry.Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Factory([] { return MakeAsset<AnimationClip>(); })
      .Property("length", &AnimationClip::length, &AnimationClip::set_length)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Property("isLooping", &AnimationClip::isLooping)
      .Property("events", &AnimationClip::events, &AnimationClip::set_events)
      .Method("AddEvent", &AnimationClip::AddEvent)
      .Method("SetCurve", &AnimationClip::SetCurve)
      .Method("ClearCurves", &AnimationClip::ClearCurves)
      .Method("SampleAnimation", &AnimationClip::SampleAnimation);

  registry.Enum<AnimatorControllerParameterType>("Engine.AnimatorControllerParameterType")
      .Value("Float", AnimatorControllerParameterType::Float)
      .Value("Int", AnimatorControllerParameterType::Int)
      .Value("Bool", AnimatorControllerParameterType::Bool)
      .Value("Trigger", AnimatorControllerParameterType::Trigger);

  registry.Class<AnimatorControllerParameter>("Engine.AnimatorControllerParameter")
      .Field("name", &AnimatorControllerParameter::name, ReadOnly)
      .Field("nameHash", &AnimatorControllerParameter::nameHash, ReadOnly)
      .Field("type", &AnimatorControllerParameter::type, ReadOnly)
      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat, ReadOnly)
      .Field("defaultInt", &AnimatorControllerParameter::defaultInt, ReadOnly)
      .Field("defaultBool", &AnimatorControllerParameter::defaultBool, ReadOnly);

  registry.Class<RuntimeAnimatorController, Asset>("Engine.RuntimeAnimatorController")
      .Property("animationClips", &RuntimeAnimatorController::animationClips);

  registry.Class<AnimatorController, RuntimeAnimatorController>("Engine.AnimatorController");

  registry.Class<AnimatorOverrideController, RuntimeAnimatorController>("Engine.AnimatorOverrideController")
      .Factory([] { return MakeAsset<AnimatorOverrideController>(); })
      .Factory([](Handle<RuntimeAnimatorController> controller) {
        return MakeAsset<AnimatorOverrideController>(controller);
      })
      .Property("runtimeAnimatorController", &AnimatorOverrideController::runtimeAnimatorController,
                &AnimatorOverrideController::set_runtimeAnimatorController)
      .Property("overridesCount", &AnimatorOverrideController::overridesCount)
      .Method("get_Item", &AnimatorOverrideController::get_Item)
      .Method("set_Item", &AnimatorOverrideController::set_Item)
      .Method("GetOverrides",
              [](AnimatorOverrideController& self, ClipPairs& overrides) { overrides = self.GetOverrides(); })
      .Method("ApplyOverrides", &AnimatorOverrideController::ApplyOverrides);

  registry.Enum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode")
      .Value("Normal", AnimatorUpdateMode::Normal)
      .Value("AnimatePhysics", AnimatorUpdateMode::AnimatePhysics)
      .Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);

  registry.Enum<AnimatorCullingMode>("Engine.AnimatorCullingMode")
      .Value("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate)
      .Value("CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms)
      .Value("CullCompletely", AnimatorCullingMode::CullCompletely);

  registry.Value<AnimatorStateInfo>("Engine.AnimatorStateInfo")
      .Field("shortNameHash", &AnimatorStateInfo::shortNameHash, ReadOnly)
      .Field("fullPathHash", &AnimatorStateInfo::fullPathHash, ReadOnly)
      .Field("tagHash", &AnimatorStateInfo::tagHash, ReadOnly)
      .Field("normalizedTime", &AnimatorStateInfo::normalizedTime, ReadOnly)
      .Field("length", &AnimatorStateInfo::length, ReadOnly)
      .Field("speed", &AnimatorStateInfo::speed, ReadOnly)
      .Field("loop", &AnimatorStateInfo::loop, ReadOnly)
      .Method("IsName", &AnimatorStateInfo::IsName)
      .Method("IsTag", &AnimatorStateInfo::IsTag);

  using Name = std::string_view;
  registry.Class<Animator, Component>("Engine.Animator")
      .Static("StringToHash", &Animator::StringToHash)
      .Property("runtimeAnimatorController", &Animator::runtimeAnimatorController,
                &Animator::set_runtimeAnimatorController, Stored)
      .Field("speed", &Animator::speed, Stored)
      .Field("updateMode", &Animator::updateMode, Stored)
      .Field("cullingMode", &Animator::cullingMode, Stored)
      .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable, Stored)
      .Field("onAnimationEvent", &Animator::onAnimationEvent)
      .Property("isInitialized", &Animator::isInitialized)
      .Property("parameters", &Animator::parameters)
      .Property("parameterCount", &Animator::parameterCount)
      .Property("layerCount", &Animator::layerCount)
      .Method("GetParameter", &Animator::GetParameter)
      .Method("Rebind", &Animator::Rebind)
      .Method("Update", &Animator::Update)
      .Method("Play", Taking<Name, int, float>(&Animator::Play), Defaults(-1, -INFINITY))
      .Method("Play", Taking<int, int, float>(&Animator::Play), Defaults(-1, -INFINITY))
      .Method("PlayInFixedTime", &Animator::PlayInFixedTime, Defaults(-1, -INFINITY))
      .Method("CrossFade", Taking<Name, float, int, float>(&Animator::CrossFade), Defaults(-1, -INFINITY))
      .Method("CrossFade", Taking<int, float, int, float>(&Animator::CrossFade), Defaults(-1, -INFINITY))
      .Method("CrossFadeInFixedTime", &Animator::CrossFadeInFixedTime, Defaults(-1, -INFINITY))
      .Method("HasState", &Animator::HasState)
      .Method("GetFloat",
              [](Animator& self, Name name) { return self.GetFloat(Animator::StringToHash(name)); })
      .Method("GetFloat", &Animator::GetFloat)
      .Method("SetFloat", [](Animator& self, Name name,
                             float value) { self.SetFloat(Animator::StringToHash(name), value); })
      .Method("SetFloat", &Animator::SetFloat)
      .Method("GetInteger",
              [](Animator& self, Name name) { return self.GetInteger(Animator::StringToHash(name)); })
      .Method("GetInteger", &Animator::GetInteger)
      .Method("SetInteger", [](Animator& self, Name name,
                               int value) { self.SetInteger(Animator::StringToHash(name), value); })
      .Method("SetInteger", &Animator::SetInteger)
      .Method("GetBool", [](Animator& self, Name name) { return self.GetBool(Animator::StringToHash(name)); })
      .Method("GetBool", &Animator::GetBool)
      .Method("SetBool", [](Animator& self, Name name,
                            bool value) { self.SetBool(Animator::StringToHash(name), value); })
      .Method("SetBool", &Animator::SetBool)
      .Method("SetTrigger", [](Animator& self, Name name) { self.SetTrigger(Animator::StringToHash(name)); })
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger",
              [](Animator& self, Name name) { self.ResetTrigger(Animator::StringToHash(name)); })
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo)
      .Method("GetNextAnimatorStateInfo", &Animator::GetNextAnimatorStateInfo)
      .Method("IsInTransition", &Animator::IsInTransition);
}

}  // namespace waystone
