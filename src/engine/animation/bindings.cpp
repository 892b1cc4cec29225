/*
 * Registers the animation types, their members and their enums under "Engine." names, by which
 * scripts reach them. Each chain ties a quoted name to a C++ member, so most calls go straight to
 * the class. Small lambdas stand between where the exposed form differs: parameter access by name
 * is turned into access by hash, and methods that return a list in C++ fill one passed by the
 * caller. The registrations run from clips and events through controllers and the animator to the
 * legacy animation, constraints and springs.
 */
#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/animation/parent_constraint.h"
#include "engine/animation/spring_bone.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

using ClipPairs = std::vector<AnimationClipPair>;

}  // namespace

// The quoted strings are the exposed names, independent of the C++ identifiers. Renaming a member
// means changing its pointer here and leaving the string; changing a string changes what callers
// have to write.
BINDINGS(Animation) {
  registry.Enum<AnimationWrapMode>("Engine.AnimationWrapMode")
      .Value("Default", AnimationWrapMode::Default)
      .Value("Once", AnimationWrapMode::Once)
      .Value("Loop", AnimationWrapMode::Loop)
      .Value("PingPong", AnimationWrapMode::PingPong)
      .Value("ClampForever", AnimationWrapMode::ClampForever);

  // Built empty and then filled field by field, as the constructor takes no arguments. An Animator
  // hands events of this type to its onAnimationEvent handler.
  registry.Class<AnimationEvent>("Engine.AnimationEvent")
      .Constructor<>()
      .Field("time", &AnimationEvent::time, Stored)
      .Field("functionName", &AnimationEvent::functionName, Stored)
      .Field("stringParameter", &AnimationEvent::stringParameter, Stored)
      .Field("floatParameter", &AnimationEvent::floatParameter, Stored)
      .Field("intParameter", &AnimationEvent::intParameter, Stored);

  // A clip is an Asset, so a new one comes from MakeAsset through a factory and not from a plain
  // constructor. The length and the events go through setters, while isLooping has a getter alone.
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

  // The numbers behind these names have gaps (1, 3, 4 and 9), so a value must not be used as an
  // index into a table of four.
  registry.Enum<AnimatorControllerParameterType>("Engine.AnimatorControllerParameterType")
      .Value("Float", AnimatorControllerParameterType::Float)
      .Value("Int", AnimatorControllerParameterType::Int)
      .Value("Bool", AnimatorControllerParameterType::Bool)
      .Value("Trigger", AnimatorControllerParameterType::Trigger);

  // Read only, because GetParameter hands out a copy that would not write back to the controller.
  // The nameHash was also computed from the name at load, and a change to one alone would part
  // them. An animator's current values are set through SetFloat and its siblings.
  registry.Class<AnimatorControllerParameter>("Engine.AnimatorControllerParameter")
      .Field("name", &AnimatorControllerParameter::name, ReadOnly)
      .Field("nameHash", &AnimatorControllerParameter::nameHash, ReadOnly)
      .Field("type", &AnimatorControllerParameter::type, ReadOnly)
      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat, ReadOnly)
      .Field("defaultInt", &AnimatorControllerParameter::defaultInt, ReadOnly)
      .Field("defaultBool", &AnimatorControllerParameter::defaultBool, ReadOnly);

  // Can be constructed so that a caller can build the list for ApplyOverrides. The Key is the clip
  // itself, but its name is what the override is stored under; a null Value there takes the
  // override off.
  registry.Class<AnimationClipPair>("Engine.AnimationClipPair")
      .Constructor<>()
      .Field("Key", &AnimationClipPair::Key, Stored)
      .Field("Value", &AnimationClipPair::Value, Stored);

  // Has pure virtual methods, so it can have no factory and serves as the common type of the two
  // controllers below. Its definition and ClipOf are not registered, which leaves the clips as its
  // one exposed member.
  registry.Class<RuntimeAnimatorController, Asset>("Engine.RuntimeAnimatorController")
      .Property("animationClips", &RuntimeAnimatorController::animationClips);

  // Adds a type name and nothing else: states, transitions and parameters are not registered, and
  // there is no factory. Controllers of this type come from loading a ".controller" file.
  registry.Class<AnimatorController, RuntimeAnimatorController>("Engine.AnimatorController");

  // One made by the empty factory has no definition, and so no states, until its
  // runtimeAnimatorController is set. GetOverrides assigns to the list it is given, so whatever
  // that list held before is lost. Its pairs can be edited and passed back to ApplyOverrides.
  registry.Class<AnimatorOverrideController, RuntimeAnimatorController>("Engine.AnimatorOverrideController")
      .Factory([] { return MakeAsset<AnimatorOverrideController>(); })
      .Factory([](Handle<RuntimeAnimatorController> controller) {
        // The constructor goes through the same setter as the property, so the checks on what may
        // lie underneath hold either way.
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

  // AnimatePhysics keeps a value of its own although it advances as Normal does, so a caller reads
  // back the mode it set.
  registry.Enum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode")
      .Value("Normal", AnimatorUpdateMode::Normal)
      .Value("AnimatePhysics", AnimatorUpdateMode::AnimatePhysics)
      .Value("UnscaledTime", AnimatorUpdateMode::UnscaledTime);

  // The mode governs the animation phase of each frame. A direct call of the registered Update
  // poses whichever mode is set.
  registry.Enum<AnimatorCullingMode>("Engine.AnimatorCullingMode")
      .Value("AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate)
      .Value("CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms)
      .Value("CullCompletely", AnimatorCullingMode::CullCompletely);

  // Registered as a value: a query returns a snapshot that does not follow the animator
  // afterwards, so it has to be asked for again each frame. IsName hashes its argument and
  // compares it with both hashes, so "run" and "Base Layer.run" both match the state "run".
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
  // Play and the fades exist for a name and for a hash, so a bare member pointer would be
  // ambiguous; Taking picks the overload by its parameter types. A member pointer carries no
  // default arguments, so Defaults repeats those of the header and must change with them. They
  // fill the last parameters: CrossFade's two are the layer and the offset, and its duration stays
  // required. Get, Set and Reset of parameters exist in C++ by hash alone; the lambdas add the
  // form by name and hash it on each call, so a hash kept from StringToHash saves that work and
  // reaches the same parameter.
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
      .Method("PlayInFixedTime", Taking<Name, int, float>(&Animator::PlayInFixedTime),
              Defaults(-1, -INFINITY))
      .Method("PlayInFixedTime", Taking<int, int, float>(&Animator::PlayInFixedTime), Defaults(-1, -INFINITY))
      .Method("CrossFade", Taking<Name, float, int, float>(&Animator::CrossFade), Defaults(-1, -INFINITY))
      .Method("CrossFade", Taking<int, float, int, float>(&Animator::CrossFade), Defaults(-1, -INFINITY))
      .Method("CrossFadeInFixedTime", Taking<Name, float, int, float>(&Animator::CrossFadeInFixedTime),
              Defaults(-1, -INFINITY))
      .Method("CrossFadeInFixedTime", Taking<int, float, int, float>(&Animator::CrossFadeInFixedTime),
              Defaults(-1, -INFINITY))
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

  // Has neither a constructor nor a factory here, so scripts can adjust a state they were given
  // but not make one. The length has no setter, while normalizedTime can be written.
  registry.Class<AnimationState>("Engine.AnimationState")
      .Field("name", &AnimationState::name)
      .Field("clip", &AnimationState::clip)
      .Field("time", &AnimationState::time)
      .Field("speed", &AnimationState::speed)
      .Field("weight", &AnimationState::weight)
      .Field("enabled", &AnimationState::enabled)
      .Field("wrapMode", &AnimationState::wrapMode)
      .Property("length", &AnimationState::length)
      .Property("normalizedTime", &AnimationState::normalizedTime, &AnimationState::set_normalizedTime);

  // The property isPlaying and the method IsPlaying differ in the case of one letter and are
  // separate members, so names must keep their case. Taking with an empty list selects the Play
  // and Stop without arguments, beside those that take a name. The 0.3 stands in for CrossFade's
  // last argument when it is left out.
  registry.Class<Animation, Component>("Engine.Animation")
      .Field("clip", &Animation::clip, Stored)
      .Field("clips", &Animation::clips, Stored)
      .Field("playAutomatically", &Animation::playAutomatically, Stored)
      .Field("wrapMode", &Animation::wrapMode, Stored)
      .Property("isPlaying", &Animation::isPlaying)
      .Method("IsPlaying", &Animation::IsPlaying)
      .Method("Play", Taking<>(&Animation::Play))
      .Method("Play", Taking<std::string_view>(&Animation::Play))
      .Method("CrossFade", &Animation::CrossFade, Defaults(0.3f))
      .Method("Stop", Taking<>(&Animation::Stop))
      .Method("Stop", Taking<std::string_view>(&Animation::Stop))
      .Method("Rewind", &Animation::Rewind)
      .Method("Sample", &Animation::Sample)
      .Method("get_Item", &Animation::get_Item)
      .Method("AddClip", &Animation::AddClip)
      .Method("RemoveClip", &Animation::RemoveClip)
      .Method("GetClipCount", &Animation::GetClipCount);

  // Built empty and then filled, like AnimationEvent above.
  registry.Class<ConstraintSource>("Engine.ConstraintSource")
      .Constructor<>()
      .Field("sourceTransform", &ConstraintSource::sourceTransform, Stored)
      .Field("weight", &ConstraintSource::weight, Stored);

  // The count has no setter; the list changes through AddSource, RemoveSource and SetSources.
  // GetSources overwrites the caller's list, as GetOverrides does. The offsets can be reached as
  // whole lists, through accessors and not as bare fields, or one at a time through the methods.
  registry.Class<ParentConstraint, Component>("Engine.ParentConstraint")
      .Field("constraintActive", &ParentConstraint::constraintActive, Stored)
      .Field("weight", &ParentConstraint::weight, Stored)
      .Field("translationAtRest", &ParentConstraint::translationAtRest, Stored)
      .Field("rotationAtRest", &ParentConstraint::rotationAtRest, Stored)
      .Property("sourceCount", &ParentConstraint::sourceCount)
      .Property("translationOffsets", &ParentConstraint::translationOffsets,
                &ParentConstraint::set_translationOffsets, Stored)
      .Property("rotationOffsets", &ParentConstraint::rotationOffsets, &ParentConstraint::set_rotationOffsets,
                Stored)
      .Method("AddSource", &ParentConstraint::AddSource)
      .Method("RemoveSource", &ParentConstraint::RemoveSource)
      .Method("GetSource", &ParentConstraint::GetSource)
      .Method("SetSource", &ParentConstraint::SetSource)
      .Method("GetSources", [](ParentConstraint& self,
                               std::vector<ConstraintSource>& sources) { sources = self.GetSources(); })
      .Method("SetSources", &ParentConstraint::SetSources)
      .Method("GetTranslationOffset", &ParentConstraint::GetTranslationOffset)
      .Method("SetTranslationOffset", &ParentConstraint::SetTranslationOffset)
      .Method("GetRotationOffset", &ParentConstraint::GetRotationOffset)
      .Method("SetRotationOffset", &ParentConstraint::SetRotationOffset);

  registry.Class<SpringCollider, Component>("Engine.SpringCollider")
      .Field("radius", &SpringCollider::radius, Stored);

  // The radius is the bone's own and is separate from the SpringCollider's of the same name, so
  // changing one leaves the other alone.
  registry.Class<SpringBone, Component>("Engine.SpringBone")
      .Field("stiffnessForce", &SpringBone::stiffnessForce, Stored)
      .Field("dragForce", &SpringBone::dragForce, Stored)
      .Field("springForce", &SpringBone::springForce, Stored)
      .Field("radius", &SpringBone::radius, Stored)
      .Field("colliders", &SpringBone::colliders, Stored)
      .Method("Reset", &SpringBone::Reset);

  // Exposes a single setting and Refresh; the forces are set on each SpringBone.
  registry.Class<SpringManager, Component>("Engine.SpringManager")
      .Field("dynamicRatio", &SpringManager::dynamicRatio, Stored)
      .Method("Refresh", &SpringManager::Refresh);
}

}  // namespace waystone
