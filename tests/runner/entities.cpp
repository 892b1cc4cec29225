/*
 * Lets a script hand over a table from id to scene object and installs it as the game's world of
 * entities. An entity is wrapped afresh at each look-up and keeps no state beyond its handle, so
 * what lasts is the map and the scene objects behind it.
 */
#include "scene/entities.h"

#include <map>

#include "engine/objects/layers.h"
#include "engine/physics/physics.h"
#include "engine/reflect/describe.h"
#include "tests/runner/test_global.h"

namespace waystone {
namespace {

/// A scene object as an entity. Hiding its parts deactivates it.
class PlainEntity final : public SceneEntity {
 public:
  explicit PlainEntity(SceneObject& object) : m_Object(object) {}

  Handle<Transform> transform() const override { return m_Object->transform(); }
  bool skinInitialized() const override { return true; }
  // The part's index is ignored: hiding any one part deactivates the whole object, and showing any
  // one activates it again.
  void Skin_SetAvatarPartVisible(int, bool visible, bool) override { m_Object->SetActive(visible); }

 private:
  Handle<SceneObject> m_Object;
};

/// Entity 1 is the local player and the hero. The colliders of the layer "WaterSurface" are its water.
class PlainWorld final : public Entities {
 public:
  explicit PlainWorld(std::map<int, Handle<SceneObject>> objects) : m_Objects(std::move(objects)) {}

  std::shared_ptr<SceneEntity> GetEntity(int id) const override {
    const auto found = m_Objects.find(id);
    // An unknown id and an empty handle both give null, so the handle is tested before it is
    // dereferenced.
    return found != m_Objects.end() && found->second ? std::make_shared<PlainEntity>(*found->second)
                                                     : nullptr;
  }
  std::shared_ptr<SceneEntity> localEntity() const override { return GetEntity(1); }
  std::shared_ptr<SceneEntity> localCircleEntity() const override { return GetEntity(1); }
  std::shared_ptr<SceneEntity> heroEntity() const override { return GetEntity(1); }

  std::optional<float> CalculateWaterSurface(Vector3 point) const override {
    // Starts 200 above the point, so that water over it is hit too, and with a length of 1000
    // reaches 800 below it.
    const Ray down(point + Vector3::up * 200, Vector3::down);
    const auto hit = Physics::Raycast(down, 1000, Bit(Layers::NameToLayer("WaterSurface")));
    // Height over the surface, negative under water: a point at y 3 below water at y 5 gives -2.
    return hit ? std::optional(point.y - hit->point.y) : std::nullopt;
  }

 private:
  std::map<int, Handle<SceneObject>> m_Objects;
};

}  // namespace

BINDINGS(TestEntities) {
  registry.Extend<test::TestGlobal>().Static("entities", [](std::map<int, Handle<SceneObject>> byId) {
    Entities::Install(std::make_shared<PlainWorld>(std::move(byId)));
  });
}

}  // namespace waystone
