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

/// The shown items of one list and their drifters, as they stood when last resolved: every drifter
/// of the list meets every other, so the list is resolved once a frame and not once a pair. It holds
/// ids, not pointers: a drifter destroyed since, by a callback say, is skipped, and an item shown or
/// hidden since makes it resolve the list again.
struct Neighbours {
  int list = 0;
  int frame = -1;
  struct Shown {
    int item;          // the item's scene object
    ObjectId drifter;  // none when the item carries no drifter
  };
  std::vector<Shown> shown;

  /// Whether the list still shows the same items, in the same order.
  bool Matches(const XListView& view) const {
    if (view.listItems().size() != shown.size()) return false;
    auto entry = shown.begin();
    for (const auto& [index, item] : view.listItems())
      if (!item || (entry++)->item != item->instanceID()) return false;
    return true;
  }

  void Resolve(const XListView& view) {
    shown.clear();
    for (const auto& [index, item] : view.listItems()) {
      const SceneObject* object = item ? item->sceneObject().Get() : nullptr;
      const BattlegroundItemRenderer* drifter =
          object ? BattlegroundItemRenderer::DrifterOn(*object) : nullptr;
      shown.push_back({item ? item->instanceID() : 0, drifter ? drifter->id() : ObjectId()});
    }
  }
};

const Neighbours& NeighboursOf(const XListView& view) {
  static Neighbours s_Neighbours;
  Neighbours& cache = s_Neighbours;
  const int frame = Time::frameCount();
  if (cache.list == view.instanceId() && cache.frame == frame && cache.Matches(view)) return cache;
  cache.list = view.instanceId();
  cache.frame = frame;
  cache.Resolve(view);
  return cache;
}

}  // namespace

void BattlegroundItemRenderer::Collide() {
  const XListView* list = m_listView.Get();
  if (!list) return;
  const int self = sceneObject().instanceId();
  Vector2 own = transform().localPosition().xy();
  bool moved = false;
  for (const auto& [item, id] : NeighboursOf(*list).shown) {
    if (item == self) continue;
    // The instance is never given to another object, so a live one is the drifter resolved.
    const auto* other = static_cast<const BattlegroundItemRenderer*>(Object::Find(id));
    if (other && other->isCollision)
      moved |= PushOff(other->transform().localPosition().xy(), other->radius, own);
  }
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
