#include "features/battleground/battleground_item_renderer.h"

#include "engine/base/random.h"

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

void BattlegroundItemRenderer::Collide() {
  if (!m_listView) return;
  const int self = sceneObject().instanceId();
  for (const auto& [index, item] : m_listView->listItems()) {
    const Handle<SceneObject> object = item ? item->sceneObject() : nullptr;
    if (!object || object->instanceId() == self) continue;
    const auto other = object->GetComponent<BattlegroundItemRenderer>();
    if (other && other->isCollision) PushOff(*other);
  }
}

void BattlegroundItemRenderer::PushOff(const BattlegroundItemRenderer& other) {
  const Vector2 own = transform().localPosition().xy();
  const Vector2 theirs = other.transform().localPosition().xy();
  const float distance = Distance(own, theirs);
  const float reach = radius / 2 + other.radius / 2;
  if (distance > reach) return;
  if (m_dir == Vector2()) m_dir = RandomDirection();
  Vector2 moved = own;
  if (isPlay) {
    moved = own - m_dir * ((reach - distance) / m_dir.magnitude());
    transform().set_localPosition({moved.x, moved.y, 0});
  }
  m_dir = (moved - theirs).normalized();
}

}  // namespace waystone
