/*
 * Registers the quick-time event, speech bubble and scrub bar components for reflection, pairing
 * each quoted name with a member. Scripts and templates use the quoted names, so a C++ member can
 * be renamed freely while its string has to stay.
 */
#include "engine/reflect/describe.h"
#include "story/qte/story_qte.h"

namespace waystone {

BINDINGS(StoryQte) {
  registry.Class<XSQte, Component>("XSQte").Field("scale", &XSQte::scale, Stored);

  // The fields without Stored are runtime state, apart from the callback: OnEnable resets the time
  // and both flags, and fills in the particle and animation handles when it creates the visual.
  registry.Class<XSQteStory, Component>("XSQteStory")
      .Field("timeScale", &XSQteStory::timeScale, Stored)
      .Field("totalTime", &XSQteStory::totalTime, Stored)
      .Field("onQteCallBack", &XSQteStory::onQteCallBack)
      .Field("m_QteUIEffect", &XSQteStory::m_QteUIEffect, Stored)
      .Field("m_LastTime", &XSQteStory::m_LastTime)
      .Field("isSuceess", &XSQteStory::isSuceess)
      .Field("isCallback", &XSQteStory::isCallback)
      .Field("m_QteUIEffectParticle", &XSQteStory::m_QteUIEffectParticle)
      .Field("m_KuangAnim", &XSQteStory::m_KuangAnim)
      .Method("KuangAnimation", &XSQteStory::KuangAnimation)
      .Method("SetOnDisable", &XSQteStory::SetOnDisable);

  // SIZE_MAX is a standard macro, so the member is called m_SizeMax and only the string keeps the
  // name.
  registry.Class<XSStoryTalkBuble, Component>("XSStoryTalkBuble")
      .Field("camera", &XSStoryTalkBuble::camera, Stored)
      .Field("target", &XSStoryTalkBuble::target, Stored)
      .Field("alpha", &XSStoryTalkBuble::alpha, Stored)
      .Field("fadeSpeed", &XSStoryTalkBuble::fadeSpeed, Stored)
      .Field("canvasGroup", &XSStoryTalkBuble::canvasGroup, Stored)
      .Field("FADE_DISTANCE", &XSStoryTalkBuble::FADE_DISTANCE, Stored)
      .Field("FADE_THRESHOLD", &XSStoryTalkBuble::FADE_THRESHOLD, Stored)
      .Field("SIZE_MAX", &XSStoryTalkBuble::m_SizeMax, Stored)
      .Field("SIZE_THRESHOLD", &XSStoryTalkBuble::SIZE_THRESHOLD, Stored)
      .Field("textGo", &XSStoryTalkBuble::textGo, Stored)
      .Field("m_TargetNullOffeset", &XSStoryTalkBuble::m_TargetNullOffeset, Stored)
      .Field("content", &XSStoryTalkBuble::content, Stored);

  // CalclPos is also what the press and drag handlers call.
  registry.Class<TimeLineHelper, Component>("TimeLineHelper")
      .Field("target", &TimeLineHelper::target, Stored)
      .Field("text", &TimeLineHelper::text, Stored)
      .Field("slider", &TimeLineHelper::slider, Stored)
      .Method("CalclPos", &TimeLineHelper::CalclPos);
}

}  // namespace waystone
