#include "ui/effects2d/effect_2d.h"

#include "engine/objects/destruction.h"
#include "engine/objects/time.h"
#include "ui/effects2d/effect_2d_manager.h"

namespace waystone {

void Effect2D::SetBaseData(Handle<Effect2DManager> effectManager, int effectId_, int itemId_,
                           std::string assetName, Handle<SceneObject> go) {
  m_effectManager = effectManager;
  effectId = effectId_;
  itemId = itemId_;
  m_AssetName = std::move(assetName);
  if (!go) return;
  m_SceneObject = go;
  m_RectTransform = go->GetComponent<RectTransform>();
  if (!m_RectTransform) m_RectTransform = go->AddComponent<RectTransform>();
}

void Effect2D::Init() {
  m_Stime = Time::time();
  if (m_SceneObject && !m_SceneObject->activeSelf()) m_SceneObject->SetActive(true);
  PlaceOnItem();
  if (!m_SceneObject) return;
  if (!m_templateLoader) m_templateLoader = m_SceneObject->GetComponent<TemplateLoader>();
  if (!m_templateLoader) m_templateLoader = m_SceneObject->AddComponent<TemplateLoader>();
  m_templateLoader->layer = TemplateLoader::Layer::UI;
  m_templateLoader->onComplete.Add([manager = m_effectManager, id = effectId] {
    if (manager) manager->CallCreateEvent(id);
  });
  m_templateLoader->set_assetName(m_AssetName.value_or(""));
}

void Effect2D::PlaceOnItem() {
  if (!m_RectTransform) return;
  if (const auto at = ItemPosition(itemId)) m_RectTransform->set_localPosition(*at);
}

std::optional<Vector3> Effect2D::ItemPosition(int id) const {
  if (!m_effectManager) return std::nullopt;
  const XListView::Item item = m_effectManager->GetItemRenderer(id);
  if (!item || !item->transform()) return std::nullopt;
  // The effect layers stand beside the list's content, not in it: the item's place is taken in the
  // effect's own layer, so that an effect stays on its item once the content has scrolled.
  const Transform& at = *item->transform();
  const Handle<Transform> layer = m_RectTransform ? m_RectTransform->parent() : nullptr;
  return layer ? layer->InverseTransformPoint(at.position()) : at.localPosition();
}

void Effect2D::Update(float /*deltaTime*/) {
  if (lifeTime > 0) {
    if (Time::time() - m_Stime >= lifeTime) return End();
    if (m_IsEnd) return;
  }
  if (isBone) {
    Follow();
  } else if (isBullet) {
    Fly();
  }
}

// A failing onEnd still ends the effect, so that it runs once and is logged once. An onEnd that handed
// the effect back to its manager, or on to a new play, leaves it as that made it: a cached effect that
// kept its end mark would end again at once when it is reused.
void Effect2D::End() {
  struct Mark {
    Effect2D& effect;
    int ending;
    ~Mark() {
      if (effect.effectId == ending) effect.m_IsEnd = true;
    }
  } mark{*this, effectId};
  if (onEnd) onEnd();
}

void Effect2D::Follow() {
  if (!m_RectTransform) return;
  if (const auto at = ItemPosition(itemId)) m_RectTransform->set_localPosition(*at + offset);
}

void Effect2D::Fly() {
  const auto target = ItemPosition(targetItemId);
  if (!target || !m_RectTransform) return Land();
  m_startTime += Time::deltaTime();
  // A flight of no length arrives at once, rather than dividing by zero.
  const float progress = m_bulletEffectTime > 0 ? m_startTime / m_bulletEffectTime : INFINITY;
  const Vector3 from(m_bulletEffectStartPos.x, m_bulletEffectStartPos.y, 0);
  m_RectTransform->set_localPosition(Lerp(from, *target, std::min(progress, 1.0f)));
  if (progress > 1) Land();
}

void Effect2D::Land() {
  m_IsEnd = true;
  if (m_bulletEffectOnComplete) m_bulletEffectOnComplete();
}

void Effect2D::PlayBulletEffect(int targetItemId_, float speed, Callback<void()> onComplete) {
  if (!(speed > 0) || !std::isfinite(speed)) throw Error("a bullet's speed must be positive, not {0}", speed);
  targetItemId = targetItemId_;
  const auto target = ItemPosition(targetItemId);
  if (!target || !m_RectTransform) return;
  m_bulletEffectOnComplete = std::move(onComplete);
  m_startTime = 0;
  const Vector3 here = m_RectTransform->localPosition();
  m_bulletEffectStartPos = Vector2(here.x, here.y);
  m_bulletEffectTime = Distance(m_bulletEffectStartPos, Vector2(target->x, target->y)) / speed;
}

void Effect2D::SetlocalScale(Vector3 scale) {
  if (m_RectTransform) m_RectTransform->set_localScale(scale);
}

void Effect2D::Location_SetPosition(float x, float y, float z) {
  if (m_RectTransform) m_RectTransform->set_localPosition(Vector3(x, y, z));
}

void Effect2D::SetOffset(Vector3 by) {
  if (m_RectTransform) m_RectTransform->set_localPosition(m_RectTransform->localPosition() + by);
}

void Effect2D::ResetState() {
  itemId = effectId = targetItemId = -1;
  m_Stime = 0;
  lifeTime = -1;
  m_IsEnd = m_IsDontDestroy = isBone = isBullet = false;
  offset = Vector3::zero;
  m_startTime = m_bulletEffectTime = 0;
  m_bulletEffectStartPos = Vector2::zero;
  m_bulletEffectOnComplete = nullptr;
  onEnd = nullptr;
  if (m_templateLoader) m_templateLoader->onComplete.Clear();
}

void Effect2D::ReleaseCache() { ResetState(); }

void Effect2D::Release() {
  ResetState();
  m_AssetName.reset();
}

void Effect2D::Dispose() {
  Release();
  if (m_SceneObject) Destroy(m_SceneObject);
  m_SceneObject = {};
  m_RectTransform = {};
}

}  // namespace waystone
