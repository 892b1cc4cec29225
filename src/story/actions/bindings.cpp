/*
 * Registers the story action components, their enums and one plain data class with the reflection
 * registry, in three blocks for camera, weather and scene. Within a block, a class or enum is
 * opened under a string name and the calls chained to it add its members. Lookups go by these
 * strings, odd spellings included, whereas the member pointers are checked by the compiler. A new
 * member therefore cannot be found by name until a line for it is added here.
 */
#include "engine/reflect/describe.h"
#include "story/actions/camera_actions.h"
#include "story/actions/scene_actions.h"
#include "story/actions/weather_actions.h"

namespace waystone {

// Methods are passed by their bare address, which works as long as each has one overload. A second
// overload would make the address ambiguous, and the entry would then need Taking with the
// parameter types, as the shadow bindings do.
BINDINGS(StoryCameraActions) {
  // The first seven fields carry Stored, those from m_RotateAngles on do not, and the last three
  // are marked ReadOnly and Private. These marks speak to the registry: C++ itself must still give
  // this block access to each member whose address it takes.
  registry.Class<XSCameraFollow, Component>("XSCameraFollow")
      .Field("canvas", &XSCameraFollow::canvas, Stored)
      .Field("cameraTarget", &XSCameraFollow::cameraTarget, Stored)
      .Field("m_Target", &XSCameraFollow::m_Target, Stored)
      .Field("start", &XSCameraFollow::start, Stored)
      .Field("m_TailFollowRotateSpeed", &XSCameraFollow::m_TailFollowRotateSpeed, Stored)
      .Field("m_TurnSmoothing", &XSCameraFollow::m_TurnSmoothing, Stored)
      .Field("m_ZoomTime", &XSCameraFollow::m_ZoomTime, Stored)
      .Field("m_RotateAngles", &XSCameraFollow::m_RotateAngles)
      .Field("isFollow", &XSCameraFollow::isFollow)
      .Field("m_CurrentDist", &XSCameraFollow::m_CurrentDist)
      .Field("m_TargetDist", &XSCameraFollow::m_TargetDist)
      .Field("m_OriginalDist", &XSCameraFollow::m_OriginalDist)
      .Field("currentVelocity", &XSCameraFollow::currentVelocity)
      .Field("curTime", &XSCameraFollow::curTime)
      .Field("m_ZoomRotateXMin", &XSCameraFollow::m_ZoomRotateXMin)
      .Field("m_ZoomRotateXMax", &XSCameraFollow::m_ZoomRotateXMax)
      .Field("m_ZoomRotateYMin", &XSCameraFollow::m_ZoomRotateYMin)
      .Field("m_ZoomRotateYMax", &XSCameraFollow::m_ZoomRotateYMax)
      .Field("m_ZoomRangeMin", &XSCameraFollow::m_ZoomRangeMin)
      .Field("m_ZoomRangeMax", &XSCameraFollow::m_ZoomRangeMax)
      .Field("rate", &XSCameraFollow::rate)
      .Field("m_Transform", &XSCameraFollow::m_Transform, ReadOnly | Private)
      .Field("m_Pivot", &XSCameraFollow::m_Pivot, ReadOnly | Private)
      .Field("m_CamTransform", &XSCameraFollow::m_CamTransform, ReadOnly | Private)
      .Method("OnDrag", &XSCameraFollow::OnDrag)
      .Method("OnPinch", &XSCameraFollow::OnPinch)
      .Method("SimpleControll", &XSCameraFollow::SimpleControll)
      .Method("UpdateZmooth", &XSCameraFollow::UpdateZmooth)
      .Method("FollowToTarget", &XSCameraFollow::FollowToTarget)
      .Method("UpdateControll", &XSCameraFollow::UpdateControll)
      .Method("FollowCount", &XSCameraFollow::FollowCount);

  // Similar names stand for separate fields: setShakeTime and shakeFps are Stored, shakeTime and
  // fps are not. Mixing them up still finds a valid entry, just the wrong one.
  registry.Class<XStoryShakeCamera, Component>("XStoryShakeCamera")
      .Field("shakeLevel", &XStoryShakeCamera::shakeLevel, Stored)
      .Field("setShakeTime", &XStoryShakeCamera::setShakeTime, Stored)
      .Field("shakeFps", &XStoryShakeCamera::shakeFps, Stored)
      .Field("selfCamera", &XStoryShakeCamera::selfCamera, Stored)
      .Field("isshakeCamera", &XStoryShakeCamera::isshakeCamera)
      .Field("fps", &XStoryShakeCamera::fps)
      .Field("shakeTime", &XStoryShakeCamera::shakeTime)
      .Field("frameTime", &XStoryShakeCamera::frameTime)
      .Field("shakeDelta", &XStoryShakeCamera::shakeDelta)
      .Field("orignalPos", &XStoryShakeCamera::orignalPos);

  // The name m_isFristFrame has to be looked up exactly as spelt here; a corrected spelling finds
  // nothing.
  registry.Class<XSFollowTransform, Component>("XSFollowTransform")
      .Field("m_TargetObject", &XSFollowTransform::m_TargetObject, Stored)
      .Field("m_NodeName", &XSFollowTransform::m_NodeName, Stored)
      .Field("m_TargetNodeNameObject", &XSFollowTransform::m_TargetNodeNameObject, Stored)
      .Field("m_CacheTransform", &XSFollowTransform::m_CacheTransform)
      .Field("m_isFristFrame", &XSFollowTransform::m_isFristFrame)
      .Method("FindTargetNode", &XSFollowTransform::FindTargetNode);
}

BINDINGS(StoryWeatherActions) {
  // The dotted name ties the enum to its class, so another class can have a FlashMode without a
  // clash. Each value passes its enumerator, so the numbers come from the C++ declaration and
  // reordering these lines does not change them.
  registry.Enum<XSFlashLight::FlashMode>("XSFlashLight.FlashMode")
      .Value("once", XSFlashLight::FlashMode::once)
      .Value("loop", XSFlashLight::FlashMode::loop);
  // The eight fields up to colors carry Stored; oldIntensity and oldColor do not.
  registry.Class<XSFlashLight, Component>("XSFlashLight")
      .Field("mFlashMode", &XSFlashLight::mFlashMode, Stored)
      .Field("repeatTime", &XSFlashLight::repeatTime, Stored)
      .Field("startTime", &XSFlashLight::startTime, Stored)
      .Field("thunderLight", &XSFlashLight::thunderLight, Stored)
      .Field("waitTime", &XSFlashLight::waitTime, Stored)
      .Field("colorLight", &XSFlashLight::colorLight, Stored)
      .Field("intensityArray", &XSFlashLight::intensityArray, Stored)
      .Field("colors", &XSFlashLight::colors, Stored)
      .Field("oldIntensity", &XSFlashLight::oldIntensity)
      .Field("oldColor", &XSFlashLight::oldColor)
      .Method("StartFlash", &XSFlashLight::StartFlash);

  registry.Class<XSRenderFog, Component>("XSRenderFog")
      .Field("color", &XSRenderFog::color, Stored)
      .Field("start", &XSRenderFog::start, Stored)
      .Field("end", &XSRenderFog::end, Stored);

  // Only curve and totalTime are Stored. XSWeather registers its own sysFog and heightFog with
  // Stored, while the ones here have no mark, so a mark must not be carried over from one class to
  // the other by name.
  registry.Class<XSSceneFog, Component>("XSSceneFog")
      .Field("curve", &XSSceneFog::curve, Stored)
      .Field("totalTime", &XSSceneFog::totalTime, Stored)
      .Field("sysFog", &XSSceneFog::sysFog)
      .Field("oldSysFog", &XSSceneFog::oldSysFog)
      .Field("curSysFog", &XSSceneFog::curSysFog)
      .Field("heightFog", &XSSceneFog::heightFog)
      .Field("oldHeightFog", &XSSceneFog::oldHeightFog)
      .Field("curheightFog", &XSSceneFog::curheightFog)
      .Field("isEnter", &XSSceneFog::isEnter)
      .Method("StartUpdate", &XSSceneFog::StartUpdate);

  // The prefix "old" does not tell which fields are Stored: oldSykColor and oldhightFogValue are,
  // the seven at the end are not. Spelling and case vary as well, as in skyColor, oldSykColor and
  // oldskyTint, so copy a name from here rather than derive it from its neighbour.
  registry.Class<XSWeather, Component>("XSWeather")
      .Field("totalTime", &XSWeather::totalTime, Stored)
      .Field("curve", &XSWeather::curve, Stored)
      .Field("sumIntensity", &XSWeather::sumIntensity, Stored)
      .Field("skyExposure", &XSWeather::skyExposure, Stored)
      .Field("skyColor", &XSWeather::skyColor, Stored)
      .Field("oldSykColor", &XSWeather::oldSykColor, Stored)
      .Field("sysFogChange", &XSWeather::sysFogChange, Stored)
      .Field("sysFog", &XSWeather::sysFog, Stored)
      .Field("sysFogColor", &XSWeather::sysFogColor, Stored)
      .Field("heightFogChange", &XSWeather::heightFogChange, Stored)
      .Field("heightFog", &XSWeather::heightFog, Stored)
      .Field("oldhightFogValue", &XSWeather::oldhightFogValue, Stored)
      .Field("restore", &XSWeather::restore, Stored)
      .Field("oldSumIntensity", &XSWeather::oldSumIntensity)
      .Field("oldskyExposure", &XSWeather::oldskyExposure)
      .Field("oldskyTint", &XSWeather::oldskyTint)
      .Field("oldSyk2TintColor", &XSWeather::oldSyk2TintColor)
      .Field("oldSyk2Material", &XSWeather::oldSyk2Material)
      .Field("oldsysFogValue", &XSWeather::oldsysFogValue)
      .Field("oldfogColor", &XSWeather::oldfogColor);

  // None and Default are two distinct values, so code that branches on the weather has to treat
  // them separately.
  registry.Enum<XSWeatherSys::Weather>("XSWeatherSys.Weather")
      .Value("None", XSWeatherSys::Weather::None)
      .Value("Default", XSWeatherSys::Weather::Default)
      .Value("Wetness", XSWeatherSys::Weather::Wetness)
      .Value("Snow", XSWeatherSys::Weather::Snow);
  // This enum has a None as well; the dotted prefix keeps it apart from the one in Weather.
  registry.Enum<XSWeatherSys::Skylight>("XSWeatherSys.Skylight")
      .Value("None", XSWeatherSys::Skylight::None)
      .Value("Day", XSWeatherSys::Skylight::Day)
      .Value("Night", XSWeatherSys::Skylight::Night);
  // A different class from XSWeather in spite of the near name; the two have no registered field
  // in common.
  registry.Class<XSWeatherSys, Component>("XSWeatherSys")
      .Field("weather", &XSWeatherSys::weather, Stored)
      .Field("skylight", &XSWeatherSys::skylight, Stored);

  registry.Class<XSStoryChangeWeather, Component>("XSStoryChangeWeather")
      .Field("weatherType", &XSStoryChangeWeather::weatherType, Stored)
      .Field("setting", &XSStoryChangeWeather::setting);
}

BINDINGS(StorySceneActions) {
  // The last two fields carry no mark although their names begin with m_, unlike m_Avatar further
  // down, which is ReadOnly and Private. The prefix alone says nothing about access by name.
  registry.Class<XSCreateTemplate, Component>("XSCreateTemplate")
      .Field("m_RawSceneObject", &XSCreateTemplate::m_RawSceneObject, Stored)
      .Field("m_EffectIgnoreTimeScale", &XSCreateTemplate::m_EffectIgnoreTimeScale, Stored)
      .Field("m_CameraLayerMask", &XSCreateTemplate::m_CameraLayerMask, Stored)
      .Field("m_Inatance", &XSCreateTemplate::m_Inatance)
      .Field("m_ParticleSystem", &XSCreateTemplate::m_ParticleSystem);

  using Avatar = XSCreateStoryAvatar;
  using Part = XSCreateStoryAvatar::AvatarPartType;
  // A part added to the C++ enum needs its own line here: the build does not fail when an
  // enumerator is left out, and the new part would simply have no name in the registry.
  registry.Enum<Part>("XSCreateStoryAvatar.AvatarPartType")
      .Value("None", Part::None)
      .Value("Mount", Part::Mount)
      .Value("Body", Part::Body)
      .Value("Head", Part::Head)
      .Value("RWeapon", Part::RWeapon)
      .Value("LWeapon", Part::LWeapon)
      .Value("Wings", Part::Wings)
      .Value("HeadBar", Part::HeadBar)
      .Value("Chest", Part::Chest)
      .Value("BackAdorn", Part::BackAdorn)
      .Value("Cloak", Part::Cloak)
      .Value("Horcrux", Part::Horcrux)
      .Value("Footprint", Part::Footprint)
      .Value("Soul", Part::Soul)
      .Value("Face", Part::Face);
  // The one class in these blocks that is registered without Component as its base, and the only
  // one with a constructor entry. That entry takes no arguments, so the type has to stay
  // constructible without any.
  registry.Class<Avatar::AvatarPartInfo>("XSCreateStoryAvatar.AvatarPartInfo")
      .Constructor<>()
      .Field("ptype", &Avatar::AvatarPartInfo::ptype, Stored)
      .Field("attType", &Avatar::AvatarPartInfo::attType, Stored)
      .Field("attBoneName", &Avatar::AvatarPartInfo::attBoneName, Stored)
      .Field("sklTemplate", &Avatar::AvatarPartInfo::sklTemplate, Stored)
      .Field("meshTemplate", &Avatar::AvatarPartInfo::meshTemplate, Stored)
      .Field("boneEffect", &Avatar::AvatarPartInfo::boneEffect, Stored)
      .Field("controller", &Avatar::AvatarPartInfo::controller, Stored)
      .Field("isCopyMain", &Avatar::AvatarPartInfo::isCopyMain, Stored);
  // Avatar is the local alias for XSCreateStoryAvatar, so &Avatar::Avatar means the member called
  // Avatar inside that class. The property is given a getter and no setter, which fits the
  // ReadOnly mark on m_Avatar: the avatar can be read by name but not replaced.
  registry.Class<Avatar, Component>("XSCreateStoryAvatar")
      .Field("isUI", &Avatar::isUI, Stored)
      .Field("isShadows", &Avatar::isShadows, Stored)
      .Field("avatarParts", &Avatar::avatarParts, Stored)
      .Field("m_Avatar", &Avatar::m_Avatar, ReadOnly | Private)
      .Property("Avatar", &Avatar::Avatar)
      .Method("OnAddPart", &Avatar::OnAddPart);

  using Active = XSSceneObjectActive;
  // Active is at once the alias of the class and the name of an enumerator, so
  // Active::ActiveType::Active reads as class, enum, value. The strings use the full class name,
  // which leaves the alias free to change.
  registry.Enum<Active::ActiveType>("XSSceneObjectActive.ActiveType")
      .Value("Active", Active::ActiveType::Active)
      .Value("Inactive", Active::ActiveType::Inactive)
      .Value("Revert", Active::ActiveType::Revert);
  // The field m_Revert and the value Revert of ActiveType are separate entries; setting one by
  // name does not set the other.
  registry.Class<Active, Component>("XSSceneObjectActive")
      .Field("objectRelative", &Active::objectRelative, Stored)
      .Field("type", &Active::type, Stored)
      .Field("m_Revert", &Active::m_Revert, Stored)
      .Field("onFirst", &Active::onFirst)
      .Field("target", &Active::target);

  // Here the field is called revert, without the prefix that XSSceneObjectActive uses for
  // m_Revert, so code that handles both classes by name needs both spellings.
  registry.Class<XSScenePlayAnimation, Component>("XSScenePlayAnimation")
      .Field("animClipName", &XSScenePlayAnimation::animClipName, Stored)
      .Field("objectRelative", &XSScenePlayAnimation::objectRelative, Stored)
      .Field("revert", &XSScenePlayAnimation::revert, Stored)
      .Field("anim", &XSScenePlayAnimation::anim)
      .Field("animator", &XSScenePlayAnimation::animator);

  // EntiyFun is spelt the same way in the C++ type and in the string. Correcting the type alone
  // leaves the registered name as it was, and correcting the string breaks lookups that use the
  // present one.
  registry.Enum<XSCallEntityFunc::EntiyFun>("XSCallEntityFunc.EntiyFun")
      .Value("SetPositionToServer", XSCallEntityFunc::EntiyFun::SetPositionToServer)
      .Value("SetRotationV", XSCallEntityFunc::EntiyFun::SetRotationV);
  registry.Class<XSCallEntityFunc, Component>("XSCallEntityFunc")
      .Field("func", &XSCallEntityFunc::func, Stored)
      .Field("args", &XSCallEntityFunc::args, Stored)
      .Method("Call", &XSCallEntityFunc::Call);

  // The word template is reserved in C++, so the member is called m_Template while the registered
  // name stays template. It is the one field in these blocks whose two names differ, so a search
  // for the string does not lead to the member.
  registry.Class<XSNextNewStory, Component>("XSNextNewStory")
      .Field("nextTime", &XSNextNewStory::nextTime, Stored)
      .Field("template", &XSNextNewStory::m_Template, Stored)
      .Field("nextDestoryTime", &XSNextNewStory::nextDestoryTime, Stored);

  // CreateRT and Play are separate entries, and the registry enforces no order between them. The
  // two m_ fields carry no Stored, unlike the three settings above them.
  registry.Class<XSVideoPlayer, Component>("XSVideoPlayer")
      .Field("rawImage", &XSVideoPlayer::rawImage, Stored)
      .Field("rtSize", &XSVideoPlayer::rtSize, Stored)
      .Field("assetName", &XSVideoPlayer::assetName, Stored)
      .Field("m_RenderTexture", &XSVideoPlayer::m_RenderTexture)
      .Field("m_VideoPlayer", &XSVideoPlayer::m_VideoPlayer)
      .Method("CreateRT", &XSVideoPlayer::CreateRT)
      .Method("Play", &XSVideoPlayer::Play);

  // Even without members the entry lets the type be found by name and known as a Component.
  // Removing it as empty would end that.
  registry.Class<XStoryLineEffect, Component>("XStoryLineEffect");
}

}  // namespace waystone
