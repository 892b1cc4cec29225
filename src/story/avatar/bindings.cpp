/*
 * Makes the story avatar types reachable by name: each entry hands the reflection registry a
 * string and a member pointer, with flags or default arguments where needed. The five blocks cover
 * the component avatar and its parts, their playable counterparts, the New family with its body
 * part, the timeline track with its clips and behaviours, and the simple control component. Most
 * entries lead straight to the C++ member; a lambda or helper stands between where a member
 * returns a pointer or reference, fills an out parameter or is overloaded. The compiler checks the
 * member pointers but not the strings beside them, so renaming a member leaves its registered name
 * as it was.
 */
#include "avatar/head_look/xavatar_head_look.h"
#include "engine/animation/parent_constraint.h"
#include "engine/animation/spring_bone.h"
#include "engine/reflect/describe.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/timeline/director.h"
#include "story/avatar/avatar_control_track.h"
#include "story/avatar/xavatar_skinned.h"
#include "story/avatar/xstory_avatar.h"
#include "story/avatar/xstory_avatar_new.h"
#include "story/avatar/xstory_avatar_playable.h"
#include "story/avatar/xstory_avatar_simple_control.h"

namespace waystone {
namespace {

// Turns the part's nullable map pointer into a value that may be absent. A null pointer becomes
// nullopt, which is not the same as a map without entries; UpdateStoryPartBones draws the same
// line when it tests the pointer and returns early.
std::optional<StoryBoneMap> AllBones(XStoryAvatarPart& part) {
  // Asked for once, so that the null test and the copy below work on the same map.
  const StoryBoneMap* bones = part.allBones();
  // The optional holds a StoryBoneMap by value, so each read of the property copies the whole map,
  // names included. Adding or erasing entries in the result leaves the part's own map unchanged,
  // while the handles in it still refer to the same transforms.
  return bones ? std::optional(*bones) : std::nullopt;
}

}  // namespace

// Default arguments are not part of a member pointer's type, so Defaults has to state them again.
// SetParent shows it: UpdateStoryPartBones passes one argument for an attach bone and two for a
// skeleton root, and a call by name that leaves out the second gets an empty transform handle. A
// default changed in the C++ declaration must be changed here as well.
BINDINGS(StoryAvatar) {
  // Holds the bone names that UpdateStoryPartBones hands to BindStoryMesh together with a bone
  // map. Each value is registered twice: as a Stored field, and as a property with a getter but no
  // setter. Instances come from MakeAsset through a factory, where the plain classes further down
  // use Constructor<>().
  registry.Class<XAvatarBoneData, Asset>("XAvatarBoneData")
      .Factory([] { return MakeAsset<XAvatarBoneData>(); })
      .Field("m_RootBoneName", &XAvatarBoneData::m_RootBoneName, Stored)
      .Field("m_BoneNames", &XAvatarBoneData::m_BoneNames, Stored)
      .Property("rootBoneName", &XAvatarBoneData::rootBoneName)
      .Property("boneNames", &XAvatarBoneData::boneNames);
  // Links a skinned mesh to its bone data. While m_XAvatarBoneData is empty, UpdateStoryPartBones
  // returns before it asks for the renderer, so the mesh is not bound.
  registry.Class<XAvatarSkinned, Component>("XAvatarSkinned")
      .Field("m_XAvatarBoneData", &XAvatarSkinned::m_XAvatarBoneData, Stored)
      .Property("xAvatarBoneData", &XAvatarSkinned::xAvatarBoneData);

  using Part = XStoryAvatarPart;
  // Of the fields here only optimeizeSceneObjects is Stored. When it is true, UpdateStoryPartBones
  // skips BindStoryMesh, and for an empty attach bone name it hangs the part on a skeleton
  // transform: the part's own if there is one, else the target's. LoadSkeleton, LoadMesh, their
  // two Clear counterparts and the settable assets have no entry on the playable part. Static
  // entries take plain function pointers, so a static function turned into a member has to move
  // from Static to Method.
  registry.Class<Part, Component>("XStoryAvatarPart")
      .Field("optimeizeSceneObjects", &Part::optimeizeSceneObjects, Stored)
      .Field("m_BoneEffChilds", &Part::m_BoneEffChilds, ReadOnly | Private)
      .Field("m_BoneEffRoot", &Part::m_BoneEffRoot, ReadOnly | Private)
      .Field("m_BoneEffAssetName", &Part::m_BoneEffAssetName, ReadOnly | Private)
      .Field("m_SkeletonSceneObjectDic", &Part::m_SkeletonSceneObjectDic, ReadOnly | Private)
      .Field("m_MeshSceneObjectDic", &Part::m_MeshSceneObjectDic, ReadOnly | Private)
      .Field("m_CurMeshAsset", &Part::m_CurMeshAsset, ReadOnly | Private)
      .Field("m_CurSkeletonAsset", &Part::m_CurSkeletonAsset, ReadOnly | Private)
      .Property("partType", &Part::partType)
      .Property("attachPartType", &Part::attachPartType)
      .Property("attachBoneName", &Part::attachBoneName)
      .Property("skeletonSceneObject", &Part::skeletonSceneObject)
      .Property("meshSceneObject", &Part::meshSceneObject)
      .Property("xAvatarSkinned", &Part::xAvatarSkinned)
      .Property("xStoryAvatar", &Part::xStoryAvatar, &Part::set_xStoryAvatar)
      .Property("skinnedMeshRenderer", &Part::skinnedMeshRenderer)
      .Property("transformSkeleton", &Part::transformSkeleton)
      .Property("transformMesh", &Part::transformMesh)
      .Property("attachTargetPart", &Part::attachTargetPart)
      .Property("skeletonAsset", &Part::skeletonAsset, &Part::set_skeletonAsset)
      .Property("meshAsset", &Part::meshAsset, &Part::set_meshAsset)
      .Property("allBones", &AllBones)
      .Method("SetPartData", &Part::SetPartData)
      .Method("LoadSkeleton", &Part::LoadSkeleton)
      .Method("LoadMesh", &Part::LoadMesh)
      .Method("InitSkeleton", &Part::InitSkeleton)
      .Method("InitSkeletonComplete", &Part::InitSkeletonComplete)
      .Method("InitMesh", &Part::InitMesh)
      .Method("InitMeshComplete", &Part::InitMeshComplete)
      .Method("UpdateBones", &Part::UpdateBones)
      .Method("GetBone", &Part::GetBone)
      .Method("SetParent", &Part::SetParent, Defaults(Handle<Transform>()))
      .Static("SetParentEx", &Part::SetParentEx)
      .Static("SetLayer", &Part::SetLayer)
      .Static("InitDynamicBone", &Part::InitDynamicBone)
      .Static("SetPartQuality", &Part::SetPartQuality)
      .Method("UpdateShadow", &Part::UpdateShadow)
      .Method("LoadBoneEffect", &Part::LoadBoneEffect)
      .Method("OnBoneEffectComplete", &Part::OnBoneEffectComplete)
      .Method("ClearBoneEffect", &Part::ClearBoneEffect)
      .Method("ClearSkeleton", &Part::ClearSkeleton)
      .Method("ClearMesh", &Part::ClearMesh)
      .Method("Clear", &Part::Clear)
      .Method("OnAttachPreSkeletionChange", &Part::OnAttachPreSkeletionChange)
      .Method("OnAttachSkeletionChange", &Part::OnAttachSkeletionChange);

  using Avatar = XStoryAvatar;
  // AddPart is overloaded, so &Avatar::AddPart alone would not say which function is meant; Taking
  // picks one by its parameter list. Both share one registered name and differ in the second and
  // third arguments: (1, "a", "b", 2, "c") fits the string form, while two SceneObject handles in
  // the middle fit the other. CacheTransform() returns a reference, so its lambda wraps the
  // address in a handle.
  registry.Class<Avatar, Component>("XStoryAvatar")
      .Field("onSkeletonChange", &Avatar::onSkeletonChange)
      .Field("onMeshChange", &Avatar::onMeshChange)
      .Field("onPreSkeletionChange", &Avatar::onPreSkeletionChange)
      .Property("isUI", &Avatar::isUI, &Avatar::set_isUI)
      .Property("isCastShadow", &Avatar::isCastShadow, &Avatar::set_isCastShadow)
      .Property("CacheTransform",
                [](const Avatar& avatar) { return Handle<Transform>(&avatar.CacheTransform()); })
      .Method("AddPart",
              Taking<int, const std::string&, const std::string&, int, const std::string&>(&Avatar::AddPart))
      .Method("AddPart", Taking<int, Handle<SceneObject>, Handle<SceneObject>, int, const std::string&>(
                             &Avatar::AddPart))
      .Method("GetPart", &Avatar::GetPart)
      .Method("OnPreSkeletionChange", &Avatar::OnPreSkeletionChange)
      .Method("OnSkeletionChange", &Avatar::OnSkeletionChange)
      .Method("OnMeshChange", &Avatar::OnMeshChange)
      .Method("Clear", &Avatar::Clear);
}

// Registered without Component as a base and without a Stored field. Both part types go through
// the same UpdateStoryPartBones template, so a member it uses, such as attachTargetPart or
// transformMesh, has to keep the same name and a compatible result in both.
BINDINGS(StoryAvatarPlayable) {
  using Part = XStoryAvatarPartPlayable;
  // Differs from the component part in small ways that callers by name will notice. xStoryAvatar
  // can be read but has no setter, ShowPart is added, and LoadBoneEffect may be called without its
  // last argument, which then is an empty transform handle.
  registry.Class<Part>("XStoryAvatarPartPlayable")
      .Field("optimeizeSceneObjects", &Part::optimeizeSceneObjects)
      .Field("m_BoneEffChilds", &Part::m_BoneEffChilds, ReadOnly | Private)
      .Field("m_BoneEffRoot", &Part::m_BoneEffRoot, ReadOnly | Private)
      .Field("m_BoneEffAssetName", &Part::m_BoneEffAssetName, ReadOnly | Private)
      .Property("partType", &Part::partType)
      .Property("attachPartType", &Part::attachPartType)
      .Property("attachBoneName", &Part::attachBoneName)
      .Property("skeletonSceneObject", &Part::skeletonSceneObject)
      .Property("meshSceneObject", &Part::meshSceneObject)
      .Property("xAvatarSkinned", &Part::xAvatarSkinned)
      .Property("xStoryAvatar", &Part::xStoryAvatar)
      .Property("skinnedMeshRenderer", &Part::skinnedMeshRenderer)
      .Property("transformSkeleton", &Part::transformSkeleton)
      .Property("transformMesh", &Part::transformMesh)
      .Property("attachTargetPart", &Part::attachTargetPart)
      .Property("allBones",
                [](Part& part) {
                  // The same conversion as AllBones, repeated because that helper takes an
                  // XStoryAvatarPart. A change to how missing bones are reported has to be made in
                  // both places.
                  const StoryBoneMap* bones = part.allBones();
                  return bones ? std::optional(*bones) : std::nullopt;
                })
      .Method("SetPartData", &Part::SetPartData)
      .Method("InitSkeleton", &Part::InitSkeleton)
      .Method("InitSkeletonComplete", &Part::InitSkeletonComplete)
      .Method("InitMesh", &Part::InitMesh)
      .Method("InitMeshComplete", &Part::InitMeshComplete)
      .Method("UpdateBones", &Part::UpdateBones)
      .Method("GetBone", &Part::GetBone)
      .Method("SetParent", &Part::SetParent, Defaults(Handle<Transform>()))
      .Static("SetParentEx", &Part::SetParentEx)
      .Static("SetLayer", &Part::SetLayer)
      .Static("InitDynamicBone", &Part::InitDynamicBone)
      .Static("SetPartQuality", &Part::SetPartQuality)
      .Method("UpdateShadow", &Part::UpdateShadow)
      .Method("ShowPart", &Part::ShowPart)
      .Method("LoadBoneEffect", &Part::LoadBoneEffect, Defaults(Handle<Transform>()))
      .Method("OnBoneEffectComplete", &Part::OnBoneEffectComplete)
      .Method("ClearBoneEffect", &Part::ClearBoneEffect)
      .Method("OnAttachPreSkeletionChange", &Part::OnAttachPreSkeletionChange)
      .Method("OnAttachSkeletionChange", &Part::OnAttachSkeletionChange);

  using Avatar = XStoryAvatarPlayable;
  // Constructor<>() lets it be created by name without arguments. CacheTransform has a setter here
  // but only a getter on XStoryAvatar, and director and parent are open fields. AddPart has a
  // single form, so it needs no Taking.
  registry.Class<Avatar>("XStoryAvatarPlayable")
      .Constructor<>()
      .Field("onSkeletonChange", &Avatar::onSkeletonChange)
      .Field("onMeshChange", &Avatar::onMeshChange)
      .Field("onPreSkeletionChange", &Avatar::onPreSkeletionChange)
      .Field("director", &Avatar::director)
      .Field("parent", &Avatar::parent)
      .Property("isUI", &Avatar::isUI, &Avatar::set_isUI)
      .Property("isCastShadow", &Avatar::isCastShadow, &Avatar::set_isCastShadow)
      .Property("CacheTransform", &Avatar::CacheTransform, &Avatar::set_CacheTransform)
      .Method("AddPart", &Avatar::AddPart)
      .Method("GetPart", &Avatar::GetPart)
      .Method("OnPreSkeletionChange", &Avatar::OnPreSkeletionChange)
      .Method("OnSkeletionChange", &Avatar::OnSkeletionChange)
      .Method("OnMeshChange", &Avatar::OnMeshChange);
}

// Of the four classes in this block only XStoryAvatarBoneEffect is a Component, and none of their
// fields is Stored.
BINDINGS(TimelineStoryAvatar) {
  // SetLayer and SetParentEx are registered under these names on other classes too. Each entry
  // points at the function of the class it is listed under, so changing one registration does not
  // affect the rest.
  registry.Class<XStoryAvatarBoneEffect, Component>("XStoryAvatarBoneEffect")
      .Field("m_BoneEffects", &XStoryAvatarBoneEffect::m_BoneEffects)
      .Field("m_CacheTransform", &XStoryAvatarBoneEffect::m_CacheTransform)
      .Method("InitBones", &XStoryAvatarBoneEffect::InitBones)
      .Method("AttachBone", &XStoryAvatarBoneEffect::AttachBone)
      .Static("SetLayer", &XStoryAvatarBoneEffect::SetLayer)
      .Static("SetParentEx", &XStoryAvatarBoneEffect::SetParentEx);

  using P = XStoryAvatarPartNew;
  // assetName and boneEffAssetName are written through setters, while curAssetName and
  // curBoneEffAssetName are plain fields: writing those by name runs no setter code. The three
  // property block entries use lambdas with a deduced return type, which return by value even if
  // the getter gives a reference.
  registry.Class<P>("XStoryAvatarPartNew")
      .Field("visible", &P::visible)
      .Field("bodySkinnedMeshRenderer", &P::bodySkinnedMeshRenderer)
      .Field("hairSkinnedMeshRenderer", &P::hairSkinnedMeshRenderer)
      .Field("faceSkinnedMeshRenderer", &P::faceSkinnedMeshRenderer)
      .Field("boneEffectComponent", &P::boneEffectComponent)
      .Field("curAssetName", &P::curAssetName)
      .Field("curBoneEffAssetName", &P::curBoneEffAssetName)
      .Field("boneEffecTransform", &P::boneEffecTransform)
      .Field("parentConstraint", &P::parentConstraint)
      .Field("transform", &P::transform)
      .Field("allBone", &P::allBone)
      .Field("springManager", &P::springManager)
      .Field("headLook", &P::headLook)
      .Field("isStaticUI", &P::isStaticUI)
      .Field("assetTemplate", &P::assetTemplate)
      .Field("boneEffectAssetTemplate", &P::boneEffectAssetTemplate)
      .Property("xavatar", &P::xavatar)
      .Property("partType", &P::partType)
      .Property("skinnedMeshRenderer", &P::skinnedMeshRenderer)
      .Property("assetName", &P::assetName, &P::set_assetName)
      .Property("boneEffAssetName", &P::boneEffAssetName, &P::set_boneEffAssetName)
      .Property("scaleFactor", &P::scaleFactor, &P::set_scaleFactor)
      .Property("parentPartType", &P::parentPartType, &P::set_parentPartType)
      .Property("parentBoneName", &P::parentBoneName, &P::set_parentBoneName)
      .Property("bodyMaterialPropertyBlock", [](P& part) { return part.bodyMaterialPropertyBlock(); })
      .Property("hairMaterialPropertyBlock", [](P& part) { return part.hairMaterialPropertyBlock(); })
      .Property("faceMaterialPropertyBlock", [](P& part) { return part.faceMaterialPropertyBlock(); })
      .Method("LoadAsset", &P::LoadAsset)
      .Method("OnSkeletonComplete", &P::OnSkeletonComplete)
      .Method("InvokePartComplete", &P::InvokePartComplete)
      .Method("IsLoadComplete", &P::IsLoadComplete)
      .Method("ClearModel", &P::ClearModel)
      .Method("OnVisible", &P::OnVisible)
      .Method("Clear", &P::Clear)
      .Method("GetBodyMaterials",
              [](P& part) {
                // The member only fills a list it is given, so the wrapper supplies one and
                // returns it. The list is new at each call, so results do not pile up: two calls
                // give two separate lists, not one with the materials twice.
                P::Materials list;
                part.GetBodyMaterials(list);
                return list;
              })
      .Method("GetHairMaterials",
              [](P& part) {
                // Kept apart from the body list. A caller that wants body, hair and face materials
                // together makes three calls and joins the results.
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
      .Method("LoadModel", &P::LoadModel)
      .Method("UpdateParentConstraint", &P::UpdateParentConstraint)
      .Method("UpdateScale", &P::UpdateScale)
      .Method("LoadModelEffect", &P::LoadModelEffect)
      .Method("UpdateEffectConstraint", &P::UpdateEffectConstraint)
      .Method("SetDirty", &P::SetDirty)
      .Method("SetVisible", &P::SetVisible)
      .Method("ShowPart", &P::ShowPart)
      .Method("GetBone", &P::GetBone)
      .Static("GetRendererMaterials",
              [](Handle<Renderer> renderer) {
                // Works from the renderer it is handed rather than from a part, so it is
                // registered with Static and needs no instance. The out parameter is turned into a
                // returned list as in the three wrappers above.
                P::Materials list;
                P::GetRendererMaterials(renderer, list);
                return list;
              })
      .Static("SetLayer", &P::SetLayer)
      .Method("Material_RefreshMaterialPropertyBlock", &P::Material_RefreshMaterialPropertyBlock)
      .Method("Material_OnLoadComplete", &P::Material_OnLoadComplete)
      .Method("Material_OnClear", &P::Material_OnClear);

  using B = XStoryAvatarBodyPart;
  // Names XStoryAvatarPartNew as its base and lists only what it adds. Asset names and templates
  // come in threes, for body, hair and face, matching the three skinned renderer fields of the
  // base; a fourth group would need entries in both classes.
  registry.Class<B, P>("XStoryAvatarBodyPart")
      .Field("m_BodyAssetName", &B::m_BodyAssetName)
      .Field("m_HairAssetName", &B::m_HairAssetName)
      .Field("m_FaceAssetName", &B::m_FaceAssetName)
      .Field("bodyAssetTemplate", &B::bodyAssetTemplate)
      .Field("hairAssetTemplate", &B::hairAssetTemplate)
      .Field("faceAssetTemplate", &B::faceAssetTemplate)
      .Method("LoadSkinModel", &B::LoadSkinModel)
      .Method("InitSkinRendererInfo", &B::InitSkinRendererInfo);

  using A = XStoryAvatarNew;
  // The field onPartComplete and the method OnPartComplete differ only in the case of the first
  // letter, so the exact spelling decides which one is reached; XStoryAvatar has similar pairs.
  // The avatarParts setter takes the whole collection, whereas AddPart works on one part.
  registry.Class<A>("XStoryAvatarNew")
      .Constructor<>()
      .Field("onPartComplete", &A::onPartComplete)
      .Field("mTransform", &A::mTransform)
      .Field("layer", &A::layer)
      .Field("director", &A::director)
      .Property("avatarParts", &A::avatarParts, &A::set_avatarParts)
      .Method("AddPart", &A::AddPart)
      .Method("GetPart", &A::GetPart)
      .Method("SetPartDirty", &A::SetPartDirty)
      .Method("Clear", &A::Clear)
      .Method("OnPartComplete", &A::OnPartComplete)
      .Method("Dispose", &A::Dispose)
      .Method("Material_SetMulityColors", &A::Material_SetMulityColors)
      .Method("Material_DisableMulityColors", &A::Material_DisableMulityColors)
      .Method("Material_SetHairColor", &A::Material_SetHairColor);
}

// Nested C++ types get dotted names, such as AvatarControlBehaviour.AvatarPartInfo. The clip and
// the behaviour both have parent and postPlayback, but only the clip's are Stored.
BINDINGS(AvatarControlTrack) {
  using Behaviour = AvatarControlBehaviour;
  using Type = Behaviour::AvatarPartType;
  // Each string is paired with the enumerator, not with a number, so the order of these entries
  // decides no value: Mount is listed fourth but keeps whatever value the enum gives it. A new
  // enumerator has no registered name until it is added here.
  registry.Enum<Type>("AvatarControlBehaviour.AvatarPartType")
      .Value("Body", Type::Body)
      .Value("Face", Type::Face)
      .Value("Hair", Type::Hair)
      .Value("Mount", Type::Mount)
      .Value("RWeapon", Type::RWeapon)
      .Value("LWeapon", Type::LWeapon)
      .Value("Wing", Type::Wing)
      .Value("HeadBar", Type::HeadBar)
      .Value("Chest", Type::Chest)
      .Value("jianjiaM", Type::jianjiaM)
      .Value("jianjiaR", Type::jianjiaR)
      .Value("Tail", Type::Tail)
      .Value("HeadWear", Type::HeadWear)
      .Value("Orvane", Type::Orvane);
  using Info = Behaviour::AvatarPartInfo;
  // All eight fields are Stored, so a new one without the flag would be treated differently from
  // its neighbours. Body, hair and face each have a template field of their own beside the
  // skeleton and bone effect ones.
  registry.Class<Info>("AvatarControlBehaviour.AvatarPartInfo")
      .Constructor<>()
      .Field("ptype", &Info::ptype, Stored)
      .Field("attType", &Info::attType, Stored)
      .Field("attBoneName", &Info::attBoneName, Stored)
      .Field("sklTemplate", &Info::sklTemplate, Stored)
      .Field("bodyTemplate", &Info::bodyTemplate, Stored)
      .Field("hairTemplate", &Info::hairTemplate, Stored)
      .Field("faceTemplate", &Info::faceTemplate, Stored)
      .Field("boneEffectTemplate", &Info::boneEffectTemplate, Stored);
  // Only isUI, isShadows and info are Stored; the other fields are registered without the flag.
  // m_isActive is open as a field beside SetActive, so writing it by name changes the flag without
  // running that method.
  registry.Class<Behaviour, PlayableBehaviour>("AvatarControlBehaviour")
      .Field("isUI", &Behaviour::isUI, Stored)
      .Field("isShadows", &Behaviour::isShadows, Stored)
      .Field("info", &Behaviour::info, Stored)
      .Field("avatarParts", &Behaviour::avatarParts)
      .Field("parent", &Behaviour::parent)
      .Field("director", &Behaviour::director)
      .Field("postPlayback", &Behaviour::postPlayback)
      .Field("m_isActive", &Behaviour::m_isActive)
      .Property("partParent", &Behaviour::partParent)
      .Property("Avatar", &Behaviour::Avatar)
      .Method("UpdateAvatar", &Behaviour::UpdateAvatar)
      .Method("OnAddPart", &Behaviour::OnAddPart)
      .Method("SetActive", &Behaviour::SetActive)
      .Method("GetTemplate", &Behaviour::GetTemplate)
      .Method("AddTemplate", &Behaviour::AddTemplate);
  // Registered for its name and base type alone, with no members of its own to reach by name.
  registry.Class<AvatarControlMixerBehaviour, PlayableBehaviour>("AvatarControlMixerBehaviour");

  using Clip = AvatarControlClip;
  // Pairs an object with its isInstance flag. Neither field is Stored.
  registry.Class<Clip::Record>("AvatarControlClip.Record")
      .Field("object", &Clip::Record::object)
      .Field("isInstance", &Clip::Record::isInstance);
  // The member is template_ because template is a C++ keyword, but it is registered without the
  // underscore. The first five fields are Stored and the rest are not. Nine of the rest carry
  // names of AvatarPartType values, RWeapon to Orvane; Body, Face, Hair, HeadBar and Chest have no
  // such field, so a new part type does not get one by itself.
  registry.Class<Clip, ClipAsset>("AvatarControlClip")
      .Field("template", &Clip::template_, Stored)
      .Field("parent", &Clip::parent, Stored)
      .Field("parentName", &Clip::parentName, Stored)
      .Field("postPlayback", &Clip::postPlayback, Stored)
      .Field("parts", &Clip::parts, Stored)
      .Field("RWeapon", &Clip::RWeapon)
      .Field("LWeapon", &Clip::LWeapon)
      .Field("Mount", &Clip::Mount)
      .Field("Wing", &Clip::Wing)
      .Field("jianjiaM", &Clip::jianjiaM)
      .Field("jianjiaR", &Clip::jianjiaR)
      .Field("Tail", &Clip::Tail)
      .Field("HeadWear", &Clip::HeadWear)
      .Field("Orvane", &Clip::Orvane)
      .Field("partParent", &Clip::partParent)
      .Field("attBoneName", &Clip::attBoneName)
      .Field("m_control", &Clip::m_control)
      .Field("templateList", &Clip::templateList)
      .Method("ChangePart", &Clip::ChangePart)
      .Method("RepalceParts", &Clip::RepalceParts)
      .Method("ContainPartType", &Clip::ContainPartType)
      .Method("GetTemplate", &Clip::GetTemplate)
      .Method("GetPTypeTemplate", &Clip::GetPTypeTemplate)
      .Method("ClearTemplatePartType", &Clip::ClearTemplatePartType)
      .Method("ClearPart", &Clip::ClearPart)
      .Method("AddHeadLock", &Clip::AddHeadLock);
  // Like the mixer, it adds no members by name; the settings are registered on the clip.
  registry.Class<AvatarControlTrack, TrackAsset>("AvatarControlTrack");
}

BINDINGS(TalkDirector) {
  using C = XStoryAvatarSimpleControl;
  // Several members come in pairs, such as parts and partsNew or ChangePart and ChangePartNew,
  // each with its own entry, so a change to one side does not carry over. Callers may leave out a
  // Done argument, which is then default constructed; SetAnimationClip has two defaults, a Done
  // and an empty string. playableDirector is ReadOnly | Private.
  registry.Class<C, Component>("XStoryAvatarSimpleControl")
      .Field("parts", &C::parts)
      .Field("partsNew", &C::partsNew)
      .Field("onPlayableFinish", &C::onPlayableFinish)
      .Field("m_camera", &C::m_camera)
      .Property("controlClip", &C::controlClip)
      .Property("controlClipNew", &C::controlClipNew)
      .Field("playableDirector", &C::playableDirector, ReadOnly | Private)
      .Property("oldIndex", &C::oldIndex)
      .Method("GetPart", &C::GetPart)
      .Method("GetPartNew", &C::GetPartNew)
      .Method("StartChangePart", &C::StartChangePart, Defaults(C::Done()))
      .Method("ChangePart", &C::ChangePart, Defaults(C::Done()))
      .Method("ChangePartNew", &C::ChangePartNew, Defaults(C::Done()))
      .Method("NextTalk", &C::NextTalk, Defaults(std::string()))
      .Method("BreakTalk", &C::BreakTalk, Defaults(std::string()))
      .Method("SetGroup", &C::SetGroup)
      .Method("SetOtherPart", &C::SetOtherPart)
      .Method("SetPlayableTime", &C::SetPlayableTime)
      .Method("StartPlayableDirector", &C::StartPlayableDirector)
      .Method("StopPlayableDirector", &C::StopPlayableDirector)
      .Method("isPlayFinish", &C::isPlayFinish)
      .Method("GetAvatarPart", &C::GetAvatarPart)
      .Method("SetAvatarPartAni", &C::SetAvatarPartAni)
      .Method("Skin_SetBodyColors", &C::Skin_SetBodyColors)
      .Method("Skin_DisableBodyColors", &C::Skin_DisableBodyColors)
      .Method("Skin_SetHairColor", &C::Skin_SetHairColor)
      .Method("SetAnimationClip", &C::SetAnimationClip, Defaults(C::Done(), std::string()))
      .Method("SetActiveClip", &C::SetActiveClip)
      .Method("GetPartTypeTemplate", &C::GetPartTypeTemplate)
      .Method("ClearTemplatePartType", &C::ClearTemplatePartType)
      .Method("SetCamera", &C::SetCamera);
}

}  // namespace waystone
