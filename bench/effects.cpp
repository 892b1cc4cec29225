#include <cmath>
#include <memory>
#include <vector>

#include "avatar/parts/xavatar.h"
#include "bench/bench.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/objects/destruction.h"
#include "engine/objects/time.h"
#include "engine/render/renderers/line_renderer.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"
#include "world/effects/p_effect_manager.h"
#include "world/entity/gm_entity.h"
#include "world/manager/gm_entity_manager.h"

// Dressed entities walking in circles, 100 and then 1,000, each with five effects: one on its head bone and
// one on its root that follow with constraints, a template whose pieces ride the head and the root, a ring
// effect circling it, and a line to its neighbour's head. 50 of the effects a second are retired and
// replayed from the cache. Ours is the effect manager's late update; the reference is a plain loop
// that places the same transforms from the same targets, and moves the same replayed roots in and
// out of the cache.
namespace waystone {
namespace {

/// The entities of a row at its count; the row runs again at ten times as many.
constexpr int c_Entities = 100;
constexpr int c_PerEntity = 5;
constexpr int c_Frames = 60;
constexpr int c_ReplaysPerSecond = 50;
constexpr int c_FramesPerSecond = 30;
constexpr int c_WarmUpSeconds = 30;
constexpr float c_RingRadius = 1.5f;
constexpr float c_RingSpeed = 90;

const test::Files c_Content{
    {"fx/body.tpl", R"({ "children": [
        { "name": "torso", "position": [0, 0.9, 0] },
        { "name": "Bip001 Head", "position": [0, 2.2, 0] }, { "name": "Hand", "position": [0.8, 1.2, 0] }]})"},
    {"fx/orb.tpl", R"({ "children": [{ "name": "glow", "layer": "Particle_Mid" }, { "name": "core" }]})"},
    {"fx/pieces.tpl", R"({ "children": [{ "name": "Bip001 Head_boneeff" }, { "name": "_boneeff" }]})"},
    {"fx/beam.tpl", R"({ "children": [{ "name": "start_eff" }, { "name": "target_eff" },
        { "name": "line_eff", "children": [{ "name": "ray", "LineRenderer": {
            "colorGradient": { "colorKeys": [{ "color": "#ffffff", "time": 0 }], "alphaKeys": [{ "alpha": 1, "time": 0 }] } } }] }]})"},
};

enum Kind { OnHead, OnRoot, Pieces, Ring, Line };

const char* AssetOf(int kind) {
  switch (kind) {
    case Pieces:
      return "pieces.tpl";
    case Line:
      return "beam.tpl";
    default:
      return "orb.tpl";
  }
}

struct Played {
  int kind;
  int entity;
  PEffectPtr effect;
};

/// A ring effect leaves its ring first, as a script does: a retired one stays on it otherwise.
void Retire(const Played& each) {
  if (each.kind == Ring) each.effect->SetIsRotationalEffect(false, true);
  PEffectManager::DeleteEffect(each.effect->effectId);
}

/// What one placed transform needs, resolved once.
struct PlainItem {
  int kind;
  Transform* target;
  Transform* other;
  Transform* root;
  Transform* pieceA;
  Transform* pieceB;
  LineRenderer* line;
  Vector3 dir;
};

/// One row: `count` entities with their effects, and the reference beside them. Both are dropped
/// with the row, so that the next count starts from an empty world.
class Row {
 public:
  explicit Row(int count) : m_Count(count) {
    Dress();
    PlayAll();
    WarmUp();
    BuildReference();
  }
  ~Row() {
    PEffectManager::onEffectCreate = nullptr;
    for (const Played& each : m_Played) Retire(each);
    PEffectManager::ClearCache();
    for (const auto& entity : m_Entities) GMEntityManager::DeleteEntity(entity->entityId());
    Destroy(m_Actives->sceneObject());
    Destroy(m_Cache->sceneObject());
    test::RunFrames(1);
  }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  /// Ours: the late update alone, with the replays that fall in those frames.
  void Ours() {
    for (int i = 0; i < c_Frames; ++i) {
      Replay();
      PEffectManager::LateUpdate();
    }
  }

  void Reference() {
    for (int i = 0; i < c_Frames; ++i) {
      const int count = (m_PlainFrame++ % 3 == 2) ? 1 : 2;
      for (int r = 0; r < count; ++r) {
        PlainItem& item = m_Plain[m_PlainNext];
        m_PlainNext = (m_PlainNext + 1) % m_Plain.size();
        item.root->SetParent(m_Cache.Get(), true);
        item.root->sceneObject().SetActive(false);
        item.root->SetParent(m_Actives.Get(), false);
        item.root->sceneObject().SetActive(true);
        Place(item);
      }
      for (PlainItem& item : m_Plain) Place(item);
    }
  }

  // The entities stood still through both sides' last frames, so each side's last placement of a
  // transform is the same, once each side has placed every transform since its last replay: a line
  // replayed in the last timed frame only finds its pieces in that frame and stretches in the next, so
  // both sides take one more frame without replays. A ring only turns at the same speed: its copy
  // started at another angle, so a ring is checked for its radius and height. A line's ends and fade
  // are compared too.
  void Check() {
    PEffectManager::LateUpdate();
    for (PlainItem& item : m_Plain) Place(item);
    constexpr float c_Near = 1e-4f;
    const auto apart = [](const Transform& a, const Transform& b, bool turned) {
      return Distance(a.position(), b.position()) > c_Near ||
             (turned && Angle(a.rotation(), b.rotation()) > 0.01f);
    };
    int differing = 0;
    for (size_t i = 0; i < m_Plain.size(); ++i) {
      const PlainItem& item = m_Plain[i];
      const PEffect& effect = *m_Played[i].effect;
      Transform& instance = effect.transform->GetChild(0);
      if (item.kind == OnHead || item.kind == OnRoot)
        differing += apart(*item.root, *effect.transform, item.kind == OnRoot);
      if (item.kind == Pieces || item.kind == Line) {
        differing += apart(*item.pieceA, instance.GetChild(0), item.kind == Pieces);
        differing += apart(*item.pieceB, instance.GetChild(1), item.kind == Pieces);
      }
      if (item.kind == Ring) {
        // On the ring about the entity, at the height the copy circles at.
        const Vector3 ours = effect.transform->position(), centre = item.target->position();
        const float off =
            std::abs(Distance(Vector3(ours.x, 0, ours.z), Vector3(centre.x, 0, centre.z)) - c_RingRadius);
        differing += off > c_Near * 10 || std::abs(ours.y - item.root->position().y) > c_Near;
      }
      if (item.kind == Line) differing += LinesDiffer(*item.line, *LineOf(instance), c_Near);
    }
    bench::ReportLimit(Format("effects: transforms the reference placed elsewhere, {0} entities", m_Count),
                       differing, "transforms", 0);
  }

 private:
  static const LineRenderer* LineOf(Transform& instance) {
    return instance.Find("line_eff/ray")->sceneObject().GetComponent<LineRenderer>().Get();
  }

  static bool LinesDiffer(const LineRenderer& a, const LineRenderer& b, float near) {
    const auto colour = [near](Color x, Color y) {
      return std::abs(x.r - y.r) > near || std::abs(x.g - y.g) > near || std::abs(x.b - y.b) > near ||
             std::abs(x.a - y.a) > near;
    };
    return Distance(a.GetPosition(0), b.GetPosition(0)) > near ||
           Distance(a.GetPosition(1), b.GetPosition(1)) > near || colour(a.startColor(), b.startColor()) ||
           colour(a.endColor(), b.endColor());
  }

  void Dress() {
    for (int i = 0; i < m_Count; ++i) {
      const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(3);
      const Vector3 place(static_cast<float>(i % 10) * 4 - 20, 0, static_cast<float>(i / 10) * 4);
      entity->SetPosition(place.x, place.y, place.z);
      entity->SetVisible(GMEntity::EntityVisibleTag::Culling, true);
      entity->SetVisible(GMEntity::EntityVisibleTag::MaxCount, true);
      entity->WaitCreate();
      entity->Skin_SetAvatarPart(static_cast<uint8_t>(XAvatar::bodyType), "body.tpl", {}, {}, {}, 255, {},
                                 true);
      m_Entities.push_back(entity);
    }
    const auto dressed = [this] {
      for (const auto& entity : m_Entities) {
        if (!entity->Utility_GetBoneByPart(XAvatar::bodyType, "Bip001 Head", true)) return false;
      }
      return true;
    };
    if (!test::RunUntil(dressed, 120)) throw Error("effects: the entities were not dressed");
    for (const auto& entity : m_Entities) {
      const Vector3 at = entity->transform()->position();
      entity->Motion_RotateAround(at + Vector3(1, 0, 0), Vector3::up, 40);
    }
  }

  void PlayAll() {
    for (int i = 0; i < m_Count; ++i) {
      for (int kind = 0; kind < c_PerEntity; ++kind) m_Played.push_back({kind, i, Play(kind, i)});
    }
    const auto loaded = [this] {
      for (const Played& each : m_Played) {
        if (!each.effect->Loader_IsComplete()) return false;
      }
      return true;
    };
    if (!test::RunUntil(loaded, 120)) throw Error("effects: the templates did not load");
    test::RunFrames(5);
  }

  PEffectPtr Play(int kind, int index) const {
    const int id = m_Entities[index]->entityId();
    if (kind == Line) {
      const int next = m_Entities[(index + 1) % m_Count]->entityId();
      return PEffectManager::PlayLineEffect(AssetOf(kind), id, next, "Hand", "Bip001 Head", 3, true, id);
    }
    PEffectPtr effect = PEffectManager::PlayEffect(AssetOf(kind), id);
    switch (kind) {
      case OnHead:
        effect->SetBoneName("Bip001 Head");
        effect->Location_SetRTS(0, 0.5f, 0, 0, 0, 0, 1, 1, 1);
        effect->Location_SetConstraint(true, false, false);
        break;
      case OnRoot:
        effect->Location_SetRTS(0, 1, 0.5f, 0, 30, 0, 1, 1, 1);
        effect->Location_SetConstraint(true, true, false);
        break;
      case Pieces:
        effect->SetIsBoneEffectSign(true);
        break;
      case Ring:
        effect->SetRotationalInfo(c_RingRadius, c_RingSpeed, id);
        break;
    }
    return effect;
  }

  // 50 a second at 30 frames: two in two frames of three, one in the third. Each takes the effect
  // played longest ago, which a retired one of the same asset replaces without a load.
  void Replay() {
    const int count = (m_FrameCount++ % 3 == 2) ? 1 : 2;
    for (int i = 0; i < count; ++i) {
      Played& each = m_Played[m_Next];
      m_Next = (m_Next + 1) % m_Played.size();
      Retire(each);
      each.effect = Play(each.kind, each.entity);
    }
  }

  void WarmUp() {
    static_assert(c_ReplaysPerSecond * 3 == c_FramesPerSecond * 5);
    // A replay that needed a new instance would tell the scripts it was created.
    int created = 0;
    PEffectManager::onEffectCreate = [&created](int) { ++created; };
    for (int i = 0; i < c_FramesPerSecond; ++i) {
      Replay();
      test::RunFrames(1);
    }
    PEffectManager::onEffectCreate = nullptr;
    bench::ReportLimit(Format("effects: instances made during a second of replays, {0} entities", m_Count),
                       created, "instances", 0);
    // A replayed line leaves the engine's list of drawables and joins it again at its end. The list
    // closes its gaps once they are half of it, so it never holds more than twice the drawables shown:
    // it reaches that size within as many line replays as there are lines (ten seconds for 100 lines;
    // four were enough when measured). Thirty seconds a hundred lines leave room to spare.
    const int warmUpFrames = c_WarmUpSeconds * c_FramesPerSecond * m_Count / c_Entities;
    for (int i = 0; i < warmUpFrames; ++i) {
      Replay();
      test::RunFrames(1);
    }
    bench::ExpectNoAllocation(
        Format("effects: a second of late updates, with their 50 replays, {0} entities", m_Count), [this] {
          for (int i = 0; i < c_FramesPerSecond; ++i) {
            Replay();
            PEffectManager::LateUpdate();
          }
        });
  }

  // The reference: copies of the effects' own roots, with their template instances, placed on the
  // same bones and entities.
  void BuildReference() {
    m_Actives = SceneObject::Create("plain actives").transform();
    m_Cache = SceneObject::Create("plain cache").transform();
    for (int i = 0; i < m_Count; ++i) {
      GMEntity& entity = *m_Entities[i];
      Transform* headBone = entity.Utility_GetBoneByPart(XAvatar::bodyType, "Bip001 Head", true).Get();
      Transform* hand = entity.Utility_GetBoneByPart(XAvatar::bodyType, "Hand", true).Get();
      Transform* nextHead =
          m_Entities[(i + 1) % m_Count]->Utility_GetBoneByPart(XAvatar::bodyType, "Bip001 Head", true).Get();
      for (int kind = 0; kind < c_PerEntity; ++kind) {
        const PEffect& effect = *m_Played[static_cast<size_t>(i * c_PerEntity + kind)].effect;
        Transform& root = SceneObject::Instantiate(*effect.sceneObject, m_Actives.Get()).transform();
        Transform& instance = root.GetChild(0);
        PlainItem item{kind, kind == OnHead ? headBone : entity.transform().Get(), headBone, &root};
        if (kind == Pieces || kind == Line) {
          item.pieceA = &instance.GetChild(0);
          item.pieceB = &instance.GetChild(1);
        }
        if (kind == Line) {
          item.target = hand;
          item.other = nextHead;
          item.line = instance.Find("line_eff/ray")->sceneObject().GetComponent<LineRenderer>().Get();
        }
        item.dir = Vector3(c_RingRadius, 0, 0);
        m_Plain.push_back(item);
      }
    }
  }

  static void Place(PlainItem& item) {
    constexpr float c_FrameSeconds = 1.0f / c_FramesPerSecond;
    Transform& root = *item.root;
    const Transform& target = *item.target;
    switch (item.kind) {
      case OnHead: {
        const Matrix4x4 frame = Matrix4x4::TRS(target.position(), target.rotation(), target.lossyScale());
        root.set_position(frame.MultiplyPoint({0, 0.5f, 0}));
        break;
      }
      case OnRoot: {
        const Matrix4x4 frame = Matrix4x4::TRS(target.position(), target.rotation(), target.lossyScale());
        root.set_position(frame.MultiplyPoint({0, 1, 0.5f}));
        root.set_rotation(
            Quaternion::LookRotation(frame.MultiplyVector(Quaternion::Euler(0, 30, 0) * Vector3::forward)));
        break;
      }
      case Pieces:
        item.pieceA->set_position(item.other->position());
        item.pieceA->set_rotation(item.other->rotation());
        item.pieceB->set_position(target.position());
        item.pieceB->set_rotation(target.rotation());
        break;
      case Ring: {
        const Vector3 centre = target.position();
        root.set_position(centre + item.dir.normalized() * c_RingRadius);
        root.RotateAround(centre, Vector3::up, c_RingSpeed * c_FrameSeconds);
        item.dir = root.position() - centre;
        break;
      }
      case Line: {
        const Vector3 from = target.position(), to = item.other->position();
        item.pieceA->set_position(from);
        item.pieceB->set_position(to);
        const float alpha = Clamp01(3 / Distance(from, to));
        item.line->set_startColor(Color(1, 1, 1, alpha));
        item.line->set_endColor(Color(1, 1, 1, alpha));
        item.line->SetPosition(0, from);
        item.line->SetPosition(1, to);
        break;
      }
    }
  }

  int m_Count;
  std::vector<GMEntityManager::Entity> m_Entities;
  std::vector<Played> m_Played;
  int m_FrameCount = 0;
  size_t m_Next = 0;
  Handle<Transform> m_Actives, m_Cache;
  std::vector<PlainItem> m_Plain;
  int m_PlainFrame = 0;
  size_t m_PlainNext = 0;
};

}  // namespace

BENCHMARK(effects) {
  test::InstallContent(c_Content);
  GMEntityManager::Initialize();
  GMEntityManager::set_pauseCreate(false);
  PEffectManager::Initialize();
  // A brief run shows that the row works: at a tenth of the count, and at the count.
  bench::CompareAtCounts(
      "effects: the late update of 5 effects an entity, 50 replays a second",
      bench::IsBrief() ? c_Entities / 10 : c_Entities,
      [](int count) {
        const auto row = std::make_shared<Row>(count);
        return bench::AtCount{[row] { row->Ours(); },
                              [row] { row->Reference(); },
                              static_cast<int64_t>(c_Frames) * count * c_PerEntity,
                              {},
                              [row] { row->Check(); }};
      },
      1.5);
}

}  // namespace waystone
