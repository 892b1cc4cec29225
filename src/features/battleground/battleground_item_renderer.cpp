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

/// The drifters of one list, as they stand in this frame: every drifter of the list meets every other,
/// so the list is resolved once a frame and not once a pair. Storage is freed only between frames, so
/// the pointers hold for the frame they were taken in.
struct Neighbours {
  const XListView* list = nullptr;
  int frame = -1;
  size_t shown = 0;
  struct Drifter {
    int id;
    const BattlegroundItemRenderer* drifter;
    const Transform* transform;
  };
  std::vector<Drifter> drifters;
};

Neighbours& NeighboursOf(const XListView& list) {
  static Neighbours s_Neighbours;
  const int frame = Time::frameCount();
  Neighbours& cache = s_Neighbours;
  if (cache.list == &list && cache.frame == frame && cache.shown == list.listItems().size()) return cache;
  cache.list = &list;
  cache.frame = frame;
  cache.shown = list.listItems().size();
  cache.drifters.clear();
  for (const auto& [index, item] : list.listItems()) {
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
