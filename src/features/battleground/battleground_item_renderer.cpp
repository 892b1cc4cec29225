#include "features/battleground/battleground_item_renderer.h"

#include "engine/base/random.h"
#include "engine/objects/time.h"

namespace waystone {

Vector2 BattlegroundItemRenderer::RandomDirection() {
  Vector2 direction{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
  if (direction == Vector2()) direction.y = 1;
  return direction.normalized();
}

void BattlegroundItemRenderer::OnStart() {
  m_rectTrans = transform().asRect();
  if (m_rectTrans) radius = m_rectTrans->rect().width;
  m_dir = RandomDirection();
}

void BattlegroundItemRenderer::Drift() {
  Vector3 position = transform().localPosition();
  if (isPlay) position = {position.x + m_dir.x * speed, position.y + m_dir.y * speed, 0};
  // One edge a frame: a corner is left by its other edge in a later frame.
  if (position.x >= maxPosX) {
    m_dir.x = -m_dir.x;
    position.x = maxPosX;
  } else if (position.x <= minPosX) {
    m_dir.x = -m_dir.x;
    position.x = minPosX;
  } else if (position.y >= maxPosY) {
    m_dir.y = -m_dir.y;
    position.y = maxPosY;
  } else if (position.y <= minPosY) {
    m_dir.y = -m_dir.y;
    position.y = minPosY;
  }
  transform().set_localPosition({position.x, position.y, 0});
}

namespace {

/// The drifters of one list, as they stood when last resolved: every drifter of the list meets every
/// other, so the list is resolved once a frame and not once a pair. The pointers are good only while
/// no object has been destroyed since: a drifter destroyed by a callback of the same frame, or freed
/// since, makes it resolve the list again, and so does a change in the number of items shown.
struct Neighbours {
  int list = 0;
  int frame = -1;
  uint64_t destroyed = 0;
  size_t shown = 0;
  struct Drifter {
    int id;
    const BattlegroundItemRenderer* drifter;
    const Transform* transform;
  };
  std::vector<Drifter> drifters;

  bool Holds(const XListView& view) const {
    return list == view.instanceId() && frame == Time::frameCount() &&
           destroyed == Object::destroyedCount() && shown == view.listItems().size();
  }
};

const Neighbours& NeighboursOf(const XListView& view) {
  static Neighbours s_Neighbours;
  Neighbours& cache = s_Neighbours;
  if (cache.Holds(view)) return cache;
  cache.list = view.instanceId();
  cache.frame = Time::frameCount();
  cache.destroyed = Object::destroyedCount();
  cache.shown = view.listItems().size();
  cache.drifters.clear();
  for (const auto& [index, item] : view.listItems()) {
    const SceneObject* object = item ? item->sceneObject().Get() : nullptr;
    const BattlegroundItemRenderer* drifter = object ? BattlegroundItemRenderer::DrifterOn(*object) : nullptr;
    if (drifter) cache.drifters.push_back({item->instanceID(), drifter, &drifter->transform()});
  }
  return cache;
}

}  // namespace

void BattlegroundItemRenderer::Collide() {
  const XListView* list = m_listView.Get();
  if (!list) return;
  const int self = sceneObject().instanceId();
  Vector2 own = transform().localPosition().xy();
  bool moved = false;
  for (const auto& [id, other, place] : NeighboursOf(*list).drifters)
    if (id != self && other->isCollision) moved |= PushOff(place->localPosition().xy(), other->radius, own);
  if (moved) transform().set_localPosition({own.x, own.y, 0});
}

const BattlegroundItemRenderer* BattlegroundItemRenderer::DrifterOn(const SceneObject& object) {
  for (Component* component : object.components())
    if (const auto* drifter = As<BattlegroundItemRenderer>(component)) return drifter;
  return nullptr;
}

bool BattlegroundItemRenderer::PushOff(Vector2 theirs, float theirRadius, Vector2& own) {
  const float distance = Distance(own, theirs);
  const float reach = radius / 2 + theirRadius / 2;
  if (distance > reach) return false;
  if (m_dir == Vector2()) m_dir = RandomDirection();
  if (isPlay) own -= m_dir * ((reach - distance) / m_dir.magnitude());
  m_dir = (own - theirs).normalized();
  return isPlay;
}

}  // namespace waystone
