/*
 * Registers the avatar classes and their enums under fixed string names, so that code which knows
 * only a name can reach them. An entry ties its string to a member pointer, or to a small function
 * where the C++ signature does not suit: output parameters become return values and empty names
 * become null. The strings are the contract with those callers. A C++ member can be renamed while
 * its string stays, but a changed string breaks lookups by name without any compile error.
 */
#include "avatar/materials/xavatar_part_material_animation.h"
#include "avatar/parts/entity_render_replace.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_animation_ex_split.h"
#include "avatar/parts/xavatar_body_part.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/text.h"
#include "engine/reflect/describe.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "scene/shadows/xproj_shadow.h"

namespace waystone {
namespace {

// The part may have no bone map, which goes out as an empty optional. Otherwise the map is copied,
// so changes to the result do not reach the part.
std::optional<XAvatarPart::BoneMap> AllBone(XAvatarPart& part) {
  const XAvatarPart::BoneMap* bones = part.allBone();
  return bones ? std::optional(*bones) : std::nullopt;
}

/// A name that is empty is null: unset, or cleared.
template <auto Getter, class T>
std::optional<std::string> NameOf(const T& part) {
  // std::invoke lets one template serve every name getter, since the member is a template
  // argument. The uses spell out T as well, because taking the function's address passes no
  // argument to deduce it from.
  return NullWhenEmpty(std::invoke(Getter, part));
}

}  // namespace

BINDINGS(AvatarParts) {
  using A = XAvatar;
  using P = XAvatarPart;
  using B = XAvatarBodyPart;
  using Map = XAvatar::PartMap;

  // Registered for reading only: no entry adds, replaces or removes a part, so such changes have
  // to go through the avatar's own methods.
  registry.Class<Map>("BigWorld.XAvatar.PartMap")
      .Property("Count", &Map::Count)
      .Method("ContainsKey", &Map::ContainsKey)
      .Method("GetKey", [](const Map& map, int index) { return map.GetKey(index); })
      .Method("GetValue", [](const Map& map, int index) { return map.GetValue(index); })
      .Method("get_Item", [](const Map& map, int key) { return map[key]; });

  // Names here differ by case alone: "onPartComplete" is the callback field, "OnPartComplete" the
  // method, and the same holds for uninstall and particle, so lookups must keep the case.
  // "loadRoutine" gives only whether the routine is running, not the routine itself.
  // "Material_SetPerifaction" is entered twice, once with two floats and once with a bool; Taking
  // names the parameter types because the bare member pointer would be ambiguous between the
  // overloads. The quality settings go through their setters, while `avatarType`, `layer` and
  // `useLightCameraDir` are plain fields written directly.
  registry.Class<A, Component>("BigWorld.XAvatar")
      .StaticField("bodyType", &A::bodyType)
      .StaticField("mountType", &A::mountType)
      .StaticField("wingsType", &A::wingsType)
      .StaticField("jianjiaType", &A::jianjiaType)
      .StaticField("tailType", &A::tailType)
      .StaticField("headwearType", &A::headwearType)
      .StaticField("body2Type", &A::body2Type)
      .StaticField("scoopType", &A::scoopType)
      .Property("avatarParts", &A::avatarParts)
      .Property("waitLoadParts", &A::waitLoadParts)
      .Property("cacheTransform", &A::cacheTransform)
      .Property("loadRoutine", [](const A& avatar) { return avatar.loadRoutine().isRunning(); })
      .Property("instanceId", [](const A& avatar) { return avatar.instanceId(); })
      .Field("avatarType", &A::avatarType)
      .Field("layer", &A::layer)
      .Field("useLightCameraDir", &A::useLightCameraDir)
      .Field("onPartComplete", &A::onPartComplete)
      .Field("onPartUninstall", &A::onPartUninstall)
      .Field("onPartParticle", &A::onPartParticle)
      .Property("skinQuality", &A::skinQuality, &A::set_skinQuality)
      .Property("materialQuality", &A::materialQuality, &A::set_materialQuality)
      .Property("effectQuality", &A::effectQuality, &A::set_effectQuality)
      .Property("shadowQuality", &A::shadowQuality, &A::set_shadowQuality)
      .Property("shadowScale", &A::shadowScale, &A::set_shadowScale)
      .Method("AddPart", &A::AddPart)
      .Method("GetPart", &A::GetPart)
      .Method("SetPartDirty", &A::SetPartDirty)
      .Method("Clear", &A::Clear)
      .Method("FakeClear", &A::FakeClear)
      .Method("SetPartVisible", &A::SetPartVisible)
      .Method("SetPartEffectVisible", &A::SetPartEffectVisible)
      .Method("SetPartShadowVisible", &A::SetPartShadowVisible)
      .Method("OnPartComplete", &A::OnPartComplete)
      .Method("OnPartUninstall", &A::OnPartUninstall)
      .Method("OnPartParticle", &A::OnPartParticle)
      .Method("GetProjShadow", &A::GetProjShadow)
      .Method("Quality_GetAssetName",
              [](const A& avatar, const std::string& name) {
                // The method returns a flag and writes the name through a reference. Both are
                // gathered into one return value, the flag first, and the string starts empty in
                // case nothing is written to it.
                std::string result;
                const bool changed = avatar.Quality_GetAssetName(name, result);
                // The pair holds its own copy of the string, so nothing refers to the local after
                // the return.
                return std::pair(changed, result);
              })
      .Method("Quality_OnPartShadowQuality", &A::Quality_OnPartShadowQuality, Defaults(false))
      .Method("Material_SetMulityColors", &A::Material_SetMulityColors)
      .Method("Material_SetHitRim", &A::Material_SetHitRim)
      .Method("Material_SetAlpha", &A::Material_SetAlpha)
      .Method("Material_SetFade", &A::Material_SetFade)
      .Method("Material_SetRenderModel", &A::Material_SetRenderModel)
      .Method("Material_SetPerifaction", Taking<float, float>(&A::Material_SetPerifaction))
      .Method("Material_SetPerifaction", Taking<bool>(&A::Material_SetPerifaction))
      .Method("Material_SetDissolve", &A::Material_SetDissolve)
      .Method("Material_SetSoulOut", &A::Material_SetSoulOut)
      .Method("Material_SetFrozen", &A::Material_SetFrozen)
      .Method("Material_SetFrozen2", &A::Material_SetFrozen2)
      .Method("Material_SetParalysis", &A::Material_SetParalysis)
      .Method("Material_SetInvisible", &A::Material_SetInvisible)
      .Method("Material_SetHairColor", &A::Material_SetHairColor)
      .Method("Material_SetGrayColor", &A::Material_SetGrayColor)
      .Method("Skin_SetGrayColor", &A::Skin_SetGrayColor)
      .Method("Material_SetLightDir", &A::Material_SetLightDir)
      .Method("Material_SetPlanShadowDir", &A::Material_SetPlanShadowDir);

  // The numbers come from the enum itself, so renumbering it needs no change here, but a new
  // enumerator must be added by hand to be known by name.
  registry.Enum<A::AvatarType>("BigWorld.XAvatar.AvatarType")
      .Value("UI", A::AvatarType::UI)
      .Value("Scene", A::AvatarType::Scene);
  registry.Enum<A::ShaderBlendMode>("BigWorld.XAvatar.ShaderBlendMode")
      .Value("Opaque", A::ShaderBlendMode::Opaque)
      .Value("Cutout", A::ShaderBlendMode::Cutout)
      .Value("Fade", A::ShaderBlendMode::Fade)
      .Value("Transparent", A::ShaderBlendMode::Transparent);
  // Listed with Normal before Low; the order of the entries says nothing about their numeric
  // values.
  registry.Enum<A::SkinQuality>("BigWorld.XAvatar.SkinQuality")
      .Value("Normal", A::SkinQuality::Normal)
      .Value("Low", A::SkinQuality::Low)
      .Value("High", A::SkinQuality::High);
  // Only Low and Normal are entered, so a level name taken from another quality enum may not exist
  // here.
  registry.Enum<A::MaterialQuality>("BigWorld.XAvatar.MaterialQuality")
      .Value("Low", A::MaterialQuality::Low)
      .Value("Normal", A::MaterialQuality::Normal);
  // Has the same four names as ShadowQuality below, but the two are separate types.
  registry.Enum<A::EffectQuality>("BigWorld.XAvatar.EffectQuality")
      .Value("None", A::EffectQuality::None)
      .Value("Low", A::EffectQuality::Low)
      .Value("Mid", A::EffectQuality::Mid)
      .Value("High", A::EffectQuality::High);
  registry.Enum<A::ShadowQuality>("BigWorld.XAvatar.ShadowQuality")
      .Value("None", A::ShadowQuality::None)
      .Value("Low", A::ShadowQuality::Low)
      .Value("Mid", A::ShadowQuality::Mid)
      .Value("High", A::ShadowQuality::High);

  // Many values have two entries that act differently: "scaleFactor" goes through its setter,
  // while "m_ScaleFactor" writes the field alone and skips whatever the setter does. "visible" is
  // read from the field but written through SetVisible. The "cur" names have no setter, so they
  // can only be read. The lambdas for the property blocks state a reference as their return type,
  // because a lambda would otherwise return a copy and changes made to it would not reach the
  // part's own block.
  registry.Class<P>("BigWorld.XAvatarPart")
      .Property("allBone", &AllBone)
      .Property("animationAssetName", &NameOf<&P::animationAssetName, P>, &P::set_animationAssetName)
      .Property("animationExName", &NameOf<&P::animationExName, P>, &P::set_animationExName)
      .Property("animator", &P::animator)
      .Property("aoc", &P::aoc)
      .Property("assetName", &NameOf<&P::assetName, P>, &P::set_assetName)
      .Property("bodySkinnedMeshRenderer", &P::bodySkinnedMeshRenderer)
      .Property("boneEffAssetName", &NameOf<&P::boneEffAssetName, P>, &P::set_boneEffAssetName)
      .Property("boneEffecTransform", &P::boneEffecTransform)
      .Property("boneEffectActive", &P::boneEffectActive, &P::set_boneEffectActive)
      .Property("boneEffectComponent", &P::boneEffectComponent)
      .Property("curAnimationAssetName", &NameOf<&P::curAnimationAssetName, P>)
      .Property("curAssetName", &NameOf<&P::curAssetName, P>)
      .Property("curBoneEffAssetName", &NameOf<&P::curBoneEffAssetName, P>)
      .Property("faceSkinnedMeshRenderer", &P::faceSkinnedMeshRenderer)
      .Property("hairSkinnedMeshRenderer", &P::hairSkinnedMeshRenderer)
      .Property("isNeedShadow", &P::isNeedShadow, &P::set_isNeedShadow)
      .Field("isStaticUI", &P::isStaticUI)
      .Property("parentBoneName", &NameOf<&P::parentBoneName, P>, &P::set_parentBoneName)
      .Property("parentConstraint", &P::parentConstraint)
      .Property("parentPartType", &P::parentPartType, &P::set_parentPartType)
      .Property("partType", &P::partType)
      .Property("scaleFactor", &P::scaleFactor, &P::set_scaleFactor)
      .Property("skinnedMeshRenderer", &P::skinnedMeshRenderer)
      .Property("transform", &P::transform)
      .Property(
          "visible", [](const P& part) { return part.visible; }, &P::SetVisible)
      .Property("xavatar", &P::xavatar)
      .Property(
          "m_ParentBoneName", [](const P& part) { return NullWhenEmpty(part.m_ParentBoneName); },
          [](P& part, const std::string& name) { part.m_ParentBoneName = name; })
      .Field("m_ParentPartType", &P::m_ParentPartType)
      .Field("m_ScaleFactor", &P::m_ScaleFactor)
      .Field("m_isNeedShadow", &P::m_isNeedShadow)
      .Property("bodyMaterialPropertyBlock",
                [](P& part) -> MaterialPropertyBlock& { return part.bodyMaterialPropertyBlock(); })
      .Property("hairMaterialPropertyBlock",
                [](P& part) -> MaterialPropertyBlock& { return part.hairMaterialPropertyBlock(); })
      .Property("faceMaterialPropertyBlock",
                [](P& part) -> MaterialPropertyBlock& { return part.faceMaterialPropertyBlock(); })
      .Property("materialAnimation", &P::materialAnimation)
      .Method("Anim_SetFloat", &P::Anim_SetFloat)
      .Method("Anim_SetInteger", &P::Anim_SetInteger)
      .Method("Anim_SetTrigger", &P::Anim_SetTrigger)
      .Method("Clear", &P::Clear)
      .Method("ClearAnimation", &P::ClearAnimation)
      .Method("ClearModel", &P::ClearModel)
      .Method("ClearModelEffect", &P::ClearModelEffect)
      .Method("GetBodyMaterials",
              [](P& part) {
                // The C++ method fills a list passed by reference; this wrapper gives it a fresh
                // one and returns it, so the caller needs no list of its own.
                P::Materials list;
                part.GetBodyMaterials(list);
                // Returned by value: adding or removing entries in the result leaves the part's
                // renderer as it is.
                return list;
              })
      .Method("GetHairMaterials",
              [](P& part) {
                P::Materials list;
                part.GetHairMaterials(list);
                return list;
              })
      .Method("GetFaceMaterials",
              [](P& part) {
                P::Materials list;
                part.GetFaceMaterials(list);
                return list;
              })
      .Method("GetBone", &P::GetBone)
      .Method("GetBoneOther", &P::GetBoneOther)
      .Method("InitReplaceRenderName", &P::InitReplaceRenderName)
      .Method("IsLoadComplete", &P::IsLoadComplete)
      .Method("LoadAsset", &P::LoadAsset)
      .Method("ReleaseStarMaterial", &P::ReleaseStarMaterial)
      .Method("SetDirty", &P::SetDirty)
      .Method("SetMaterial", &P::SetMaterial)
      .Method("SetReplaceRenderActive", &P::SetReplaceRenderActive)
      .Method("SetUIModelMaterial", &P::SetUIModelMaterial)
      .Method("SetVisible", &P::SetVisible)
      .Method("UpdateEffectConstraint", &P::UpdateEffectConstraint)
      .Method("UpdateParentConstraint", &P::UpdateParentConstraint)
      .Method("UpdateScale", &P::UpdateScale)
      .Method("Material_RefreshMaterialPropertyBlock", &P::Material_RefreshMaterialPropertyBlock)
      .Method("Material_FadeAnimation", &P::Material_FadeAnimation)
      .Method("Material_SetBaseColorAlpha", &P::Material_SetBaseColorAlpha)
      .Method("Material_DissolveAnimation", &P::Material_DissolveAnimation)
      .Method("Material_SoulOutAnimation", &P::Material_SoulOutAnimation)
      .Method("Material_FrozenAnimation", &P::Material_FrozenAnimation)
      .Method("Material_ParalysisAnimation", &P::Material_ParalysisAnimation)
      .Method("Material_InvisibleAnimation", &P::Material_InvisibleAnimation);

  // Names XAvatarPart as its base and enters only what the body part adds. "bodyMaterials",
  // "hairMaterials" and "faceMaterials" give an empty optional for every object, which is not the
  // same as an empty list; the materials themselves are read through GetBodyMaterials,
  // GetHairMaterials and GetFaceMaterials of the base.
  registry.Class<B, P>("BigWorld.XAvatarBodyPart")
      .Property("bodyAssetName", &NameOf<&B::bodyAssetName, B>, &B::set_bodyAssetName)
      .Property("hairAssetName", &NameOf<&B::hairAssetName, B>, &B::set_hairAssetName)
      .Property("faceAssetName", &NameOf<&B::faceAssetName, B>, &B::set_faceAssetName)
      .Property("curBodyAssetName", &NameOf<&B::curBodyAssetName, B>)
      .Property("curHairAssetName", &NameOf<&B::curHairAssetName, B>)
      .Property("curFaceAssetName", &NameOf<&B::curFaceAssetName, B>)
      .Property("bodyRawObject", &B::bodyRawObject)
      .Property("hairRawObject", &B::hairRawObject)
      .Property("faceRawObject", &B::faceRawObject)
      .Property("bodyMaterials", [](const B&) { return std::optional<P::Materials>(); })
      .Property("hairMaterials", [](const B&) { return std::optional<P::Materials>(); })
      .Property("faceMaterials", [](const B&) { return std::optional<P::Materials>(); });

  registry.Enum<B::BodyPartSkinType>("BigWorld.XAvatarBodyPart.BodyPartSkinType")
      .Value("Body", B::BodyPartSkinType::Body)
      .Value("Hair", B::BodyPartSkinType::Hair)
      .Value("Face", B::BodyPartSkinType::Face);

  // Entered with a name and a base alone, as is the next class, so none of their own members can
  // be reached by name.
  registry.Class<XAvatarAnimationExSplit, Component>("BigWorld.XAvatarAnimationExSplit");
  registry.Class<XAvatarAnimationControllerPreview, Component>("BigWorld.XAvatarAnimationControllerPreview");

  // This name has no "BigWorld." prefix, unlike the others, and lookups must use it as written.
  // Get and Revert are entered as static and need no instance, while InitRenderName and
  // SetRenderActive are called on one.
  registry.Class<EntityRenderReplace, Component>("EntityRenderReplace")
      .Field("srcTrans", &EntityRenderReplace::srcTrans)
      .Field("replaceTrans", &EntityRenderReplace::replaceTrans)
      .Static("Get", &EntityRenderReplace::Get)
      .Static("Revert", &EntityRenderReplace::Revert)
      .Method("InitRenderName", &EntityRenderReplace::InitRenderName)
      .Method("SetRenderActive", &EntityRenderReplace::SetRenderActive);
}

}  // namespace waystone
