/*
 * Registers the effect manager, the effects it runs and the editor's pose component with the
 * reflection registry. Each member is tied to a string name, so renaming a C++ member leaves the
 * registered name alone as long as its string stays. A property given a getter alone, such as
 * isEnd or cacheEffectList, has no setter here and changes through the class's own code.
 */
#include "core/collections/dictionary_ext_bindings.h"
#include "engine/reflect/describe.h"
#include "ui/effects2d/editor_particle_effect_ctl.h"
#include "ui/effects2d/effect_2d_manager.h"

namespace waystone {

BINDINGS(InterfaceEffects) {
  using M = Effect2DManager;
  // The map type is taken from the field itself, so this description follows when the field's key
  // or value type changes.
  DescribeDictionaryExt<decltype(M::m_EffectMap)>(registry, "Effect2DManager.EffectMap");
  registry.Class<M, Component>("Effect2DManager")
      .Field("s_GUID", &M::s_GUID)
      .Field("onEffectFinish", &M::onEffectFinish)
      .Field("onEffectCreate", &M::onEffectCreate)
      .Field("listView", &M::listView, Stored)
      .Field("listViewContent", &M::listViewContent, Stored)
      .Field("m_effectManagerRoot", &M::m_effectManagerRoot, Stored)
      .Field("m_effectsActive", &M::m_effectsActive, Stored)
      .Field("m_effectsCache", &M::m_effectsCache, Stored)
      .Field("m_EffectMap", &M::m_EffectMap)
      .Field("m_ListTemp", &M::m_ListTemp)
      .Property("cacheEffectList", &M::cacheEffectList)
      .Method("Initialize", &M::Initialize)
      .Method("PlayEffect", &M::PlayEffect)
      .Method("DeleteEffect", &M::DeleteEffect)
      .Method("ClearCache", &M::ClearCache)
      .Method("CallCreateEvent", &M::CallCreateEvent)
      .Method("GetItemRenderer", &M::GetItemRenderer);

  // Not a Component, unlike the two other classes: the manager holds effects by shared pointer.
  // One built through the constructor has no manager or object until SetBaseData, and Init on it
  // merely records the start time. effectId can be written here, but the manager compares it with
  // its map key: an ended effect whose id no longer matches is not put on the finish list.
  registry.Class<Effect2D>("Effect2D")
      .Constructor<>()
      .Property("assetName", &Effect2D::assetName, &Effect2D::set_assetName)
      .Field("itemId", &Effect2D::itemId)
      .Field("effectId", &Effect2D::effectId)
      .Property("sceneObject", &Effect2D::sceneObject)
      .Property("rectTransform", &Effect2D::rectTransform)
      .Property("stime", &Effect2D::stime)
      .Field("lifeTime", &Effect2D::lifeTime)
      .Property("isEnd", &Effect2D::isEnd)
      .Property("isDontDestroy", &Effect2D::isDontDestroy)
      .Field("isBone", &Effect2D::isBone)
      .Field("isBullet", &Effect2D::isBullet)
      .Field("targetItemId", &Effect2D::targetItemId)
      .Field("offset", &Effect2D::offset)
      .Field("m_startTime", &Effect2D::m_startTime)
      .Field("m_bulletEffectTime", &Effect2D::m_bulletEffectTime)
      .Field("m_bulletEffectStartPos", &Effect2D::m_bulletEffectStartPos)
      .Field("m_bulletEffectOnComplete", &Effect2D::m_bulletEffectOnComplete)
      .Field("onEnd", &Effect2D::onEnd)
      .Field("m_templateLoader", &Effect2D::m_templateLoader)
      .Field("m_effectManager", &Effect2D::m_effectManager)
      .Method("SetBaseData", &Effect2D::SetBaseData)
      .Method("Init", &Effect2D::Init)
      .Method("Update", &Effect2D::Update)
      .Method("PlayBulletEffect", &Effect2D::PlayBulletEffect)
      .Method("SetlocalScale", &Effect2D::SetlocalScale)
      .Method("Location_SetPosition", &Effect2D::Location_SetPosition)
      .Method("SetOffset", &Effect2D::SetOffset)
      .Method("ReleaseCache", &Effect2D::ReleaseCache)
      .Method("Release", &Effect2D::Release)
      .Method("Dispose", &Effect2D::Dispose);

  // Simulate drives the private collecting and posing steps. isInit guards the collection, so
  // setting it to true before the first Simulate leaves nothing collected to pose.
  registry.Class<EditorParticleEffectCtl, Component>("EditorParticleEffectCtl")
      .Field("curTime", &EditorParticleEffectCtl::curTime)
      .Field("isSimulate", &EditorParticleEffectCtl::isSimulate)
      .Field("isInit", &EditorParticleEffectCtl::isInit)
      .Method("Simulate", &EditorParticleEffectCtl::Simulate);
}

}  // namespace waystone
