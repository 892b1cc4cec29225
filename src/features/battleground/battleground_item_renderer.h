#pragma once

#include "engine/objects/rect_transform.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {

/// Makes an item of a list drift inside a rectangle of local positions, bounce off its edges and push
/// off the other shown items of its list. Each item moves only itself: the other of a pair handles it
/// in its own pass. A step is per frame, not per second.
class BattlegroundItemRenderer final : public Component {
 public:
  void SetListView(Handle<XListView> listView) { m_listView = listView; }

  Vector2 Dir() const { return m_dir; }
  void set_Dir(Vector2 dir) { m_dir = dir; }

  /// One frame's drift and bounce.
  void Drift();
  /// One frame's pushes off the other shown items.
  void Collide();
  /// The drifter that the object carries, if any.
  static const BattlegroundItemRenderer* DrifterOn(const SceneObject& object);

  bool isPlay = false;
  bool isCollision = false;
  bool isStatic = false;
  float minPosX = 0;
  float maxPosX = 0;
  float minPosY = 0;
  float maxPosY = 0;
  Handle<XListView> m_listView;
  Handle<RectTransform> m_rectTrans;
  Vector2 m_dir;
  float speed = 0;
  /// Its size for collisions, a diameter: the width of its rectangle when it starts.
  float radius = 0;

 private:
  void OnStart() override;
  void OnUpdate() override {
    if (!isStatic) Drift();
  }
  void OnLateUpdate() override {
    if (isCollision && !isStatic) Collide();
  }

  /// Moves `own`, this item's position, off another item at `theirs`; whether it moved.
  bool PushOff(Vector2 theirs, float theirRadius, Vector2& own);
  static Vector2 RandomDirection();
};

}  // namespace waystone
