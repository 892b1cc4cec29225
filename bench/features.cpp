/*
 * Times two game features against plain-array versions of the same arithmetic: a rod mesh bent
 * along its joints, and a hundred drifters that bounce off walls and off each other. Each
 * reference is filled from the live components, so both sides start from the same state. The rod
 * is worked out afresh from its rest shape on each bend, while drifters carry their state from
 * frame to frame and so need equal frame counts on both sides. After the timing the results are
 * compared place by place, to show that the ratio is between equal work. Allocation checks follow
 * the comparisons, with a gauge's circle path as the last.
 */
#include <cmath>

#include "bench/bench.h"
#include "engine/canvas/canvas.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "features/battleground/battleground_item_renderer.h"
#include "features/fishing/fish_rod.h"
#include "features/gauge/circle_draw.h"
#include "tests/support/harness.h"
#include "ui/framework/lists/xlist_view.h"

namespace waystone {
namespace {

constexpr int c_Joints = 8;
constexpr int c_RingVertices = 8;
constexpr int c_Rings = 250;  // 2,000 vertices
// Eight joints one unit apart span seven units, so this must stay at c_Joints - 1 for the top
// joint to sit at the top ring.
constexpr float c_RodLength = 7;
constexpr int c_Bends = 100;
constexpr int c_Drifters = 100;
constexpr int c_DriftFrames = 50;  // rounds at least
constexpr float c_ItemSize = 24;
/// Further apart than float rounding of the same sums in another order puts them.
constexpr float c_SamePlace = 1e-3f;

// The rod: rings of vertices up a rod of seven units, and a joint each unit.
FishRod& MakeRod() {
  SceneObject& root = SceneObject::Create("rod");
  std::vector<Vertex> vertices;
  for (int ring = 0; ring < c_Rings; ++ring) {
    for (int k = 0; k < c_RingVertices; ++k) {
      const float angle = static_cast<float>(k) / c_RingVertices * 2 * c_Pi;
      Vertex vertex;
      // Dividing by c_Rings - 1 puts the first ring at height 0 and the last at exactly 7.
      vertex.position = {0.05f * std::cos(angle), c_RodLength * ring / (c_Rings - 1),
                         0.05f * std::sin(angle)};
      vertices.push_back(vertex);
    }
  }
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->SetVertexData(vertices);
  root.AddComponent<MeshRenderer>().sharedMesh = mesh;
  Transform* parent = &root.transform();
  for (int k = 0; k < c_Joints; ++k) {
    // Each joint is the child of the one before, so a turn low on the rod carries all the joints
    // above it.
    SceneObject& joint = SceneObject::Create(k == 0 ? "ctrlP0" : "joint", parent);
    if (k > 0) joint.transform().set_localPosition({0, 1, 0});
    // The stiffness grows up the rod, from 10 at the foot to 45 at the tip.
    joint.AddComponent<ControlPoint>().bendForce = 10 + 5 * k;
    parent = &joint.transform();
  }
  FishRod& rod = root.AddComponent<FishRod>();
  rod.rato = 1;
  rod.target_point = {4, 3, 1};
  return rod;
}

/// The same bend on plain arrays: the joints as a chain of matrices, the curve per vertex.
class PlainRod {
 public:
  // Copies everything it needs, so a later change to the rod's target or force does not reach the
  // reference.
  PlainRod(const FishRod& rod) : m_Rest(rod.oriVertices), m_Out(m_Rest.size()) {
    for (const auto& joint : rod.ctrlPoints) m_Local.push_back(joint->localPosition());
    for (const auto& point : rod.controlPointList) m_Stiffness.push_back(point ? point->bendForce : 10);
    m_Goal = rod.target_point;
    m_Force = rod.forceVal;
    m_Height = rod.topPos.y;
    const int n = c_Joints - 1;
    m_Binomials.assign(c_Joints, 1);
    // Multiplying before dividing keeps the integer division exact. For n = 7 this gives 1, 7, 21,
    // 35, 35, 21, 7, and the last entry keeps the 1 it was assigned.
    for (int k = 1; k < n; ++k) m_Binomials[k] = m_Binomials[k - 1] * (n - k + 1) / k;
  }

  void Bend() {
    BendJoints();
    bool vertical = true;
    // The bend direction is the horizontal offset of the lowest joint that has left the axis. When
    // none has, the rod is straight and Bend copies the rest positions, since BendPoint would have
    // no direction to project on.
    for (int k = 1; k < c_Joints && vertical; ++k) {
      if (std::abs(m_Points[k].x) > 1e-5f || std::abs(m_Points[k].z) > 1e-5f) {
        m_Direction = {m_Points[k].x, 0, m_Points[k].z};
        vertical = false;
      }
    }
    for (size_t i = 0; i < m_Rest.size(); ++i)
      m_Out[i].position = vertical ? m_Rest[i] : BendPoint(m_Rest[i]);
    bench::Keep(m_Out);
  }

  const std::vector<Vertex>& bent() const { return m_Out; }

 private:
  // Walks the chain from the foot up and leaves each joint's position in m_Points, the control
  // points of the curve. The first and last joints never turn themselves; they only follow their
  // parents.
  void BendJoints() {
    Matrix4x4 world;
    Quaternion rotation;
    for (int k = 0; k < c_Joints; ++k) {
      Quaternion turn = Quaternion::identity;
      if (k > 0 && k < c_Joints - 1) {
        // Here world is still the parent's matrix, so its inverse brings the goal into the
        // parent's space, where the joint's own local position can be subtracted.
        const Vector3 toGoal = world.inverse().MultiplyPoint(m_Goal) - m_Local[k];
        // The share of the turn is force over stiffness: a force of 5 against 15 goes a third of
        // the way to the goal, and any force above the stiffness goes all the way, not past it.
        turn = Lerp(Quaternion::identity, Quaternion::FromToRotation(Vector3::up, toGoal),
                    Clamp(m_Force / m_Stiffness[k], 0, 1));
      }
      world = world * Matrix4x4::TRS(m_Local[k], turn, Vector3::one);
      rotation = rotation * turn;
      m_Points[k] = world.columns[3].xyz();
    }
  }

  // Exponent 0 gives 1 even for base 0, which the curve needs at its two ends, where t or 1 - t is
  // zero.
  static float Power(float base, int exponent) {
    float result = 1;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
  }

  // Maps a rest vertex onto the Bezier curve through its height, then sets its distance from the
  // axis back on, square to the curve. At half height t is 0.5, and the eight joints weigh 1, 7,
  // 21, 35, 35, 21, 7 and 1 parts in 128.
  Vector3 BendPoint(Vector3 v) const {
    const float t = v.y / m_Height;
    const int n = c_Joints - 1;
    Vector3 curve, tangent;
    for (int k = 0; k <= n; ++k) {
      const auto c = static_cast<float>(m_Binomials[k]);
      curve += m_Points[k] * (c * Power(1 - t, n - k) * Power(t, k));
      float weight = 0;
      // The two halves of the product rule for (1 - t)^(n - k) * t^k. Each is skipped where its
      // factor, k - n or k, is zero.
      if (k < n) weight += static_cast<float>(k - n) * Power(1 - t, n - k - 1) * Power(t, k);
      if (k > 0) weight += static_cast<float>(k) * Power(1 - t, n - k) * Power(t, k - 1);
      tangent += m_Points[k] * (c * weight);
    }
    // Only the part of the offset along the bend is tilted; the part across it is added back
    // unchanged at the end.
    const Vector3 offAxis{v.x, 0, v.z};
    const Vector3 along = Project(offAxis, m_Direction);
    const bool side = Dot(m_Direction, v) > 0;
    Vector3 normal = along;
    if (std::abs(tangent.x) > 1e-5f || std::abs(tangent.z) > 1e-5f) {
      // Chosen so that its dot product with the tangent is zero: a tangent of (3, 4, 0) gives (3,
      // -2.25, 0), and 9 - 9 = 0.
      normal = {tangent.x, -(tangent.x * tangent.x + tangent.z * tangent.z) / tangent.y, tangent.z};
      // A vertex on the side the rod leans to must tip downward and one on the far side upward;
      // without the flip the two sides of a ring would swap.
      if ((normal.y < 0) != side) normal = -normal;
      normal = normal.normalized() * along.magnitude();
    }
    return curve + normal + (offAxis - along);
  }

  std::vector<Vector3> m_Rest;
  std::vector<Vertex> m_Out;
  std::vector<Vector3> m_Local;
  std::vector<float> m_Stiffness;
  std::vector<int64_t> m_Binomials;
  std::array<Vector3, c_Joints> m_Points;
  Vector3 m_Goal;
  Vector3 m_Direction;
  float m_Force = 0;
  float m_Height = 1;
};

// The drifters: a list that shows all of its items, packed so that neighbours overlap.
std::vector<BattlegroundItemRenderer*> MakeDrifters() {
  SceneObject& screen = SceneObject::Create("Canvas");
  SceneObject& view = SceneObject::Create("List", screen.AddComponent<Canvas>().transform());
  // As tall as a hundred items of 24, so that the list has room to show them all.
  view.AddComponent<RectTransform>().set_sizeDelta({400, c_ItemSize * c_Drifters});
  SceneObject::Create("Content", view.transform()).AddComponent<RectTransform>();
  SceneObject& item = SceneObject::Create("Item", view.transform());
  item.AddComponent<RectTransform>().set_sizeDelta({c_ItemSize, c_ItemSize});
  auto& drifter = item.AddComponent<BattlegroundItemRenderer>();
  drifter.isPlay = drifter.isCollision = true;
  drifter.minPosX = drifter.minPosY = -1000;
  drifter.maxPosX = drifter.maxPosY = 1000;
  item.SetActive(false);
  XListView& list = view.AddComponent<XListView>();
  list.set_itemTemplate(item);
  list.set_dataCount(c_Drifters);
  // Lets the list create its items before listItems is read.
  test::RunFrames(2);
  std::vector<BattlegroundItemRenderer*> drifters;
  for (const auto& [index, shown] : list.listItems()) {
    auto& each = *shown->sceneObject()->GetComponent<BattlegroundItemRenderer>();
    each.SetListView(&list);
    each.speed = 1;
    each.radius = c_ItemSize;
    each.set_Dir(Vector2(std::cos(index * 0.7f), std::sin(index * 0.7f)));
    // Ten to a row and 20 apart: item 23 starts at (60, 40). Two radii of 24 give a reach of 24,
    // so side neighbours overlap by 4 while diagonal ones, about 28 apart, do not touch.
    shown->sceneObject()->transform().set_localPosition({index % 10 * 20.0f, index / 10 * 20.0f, 0});
    drifters.push_back(&each);
  }
  screen.SetActive(false);  // the frames are the benchmark's own
  return drifters;
}

struct PlainDrifter {
  Vector2 position, direction;
  float radius;
};

// Moves every item first and collides them afterwards, the order in which the timed frame calls
// Drift and Collide. Results are written in place, so later pairs see what earlier pairs changed,
// and the order of items matters.
void PlainFrame(std::vector<PlainDrifter>& items) {
  for (PlainDrifter& item : items) {
    item.position += item.direction * 1.0f;
    // One wall a frame: an item past both x and y limits is turned and held on x only, and y waits
    // for a later frame.
    if (item.position.x >= 1000) {
      item.direction.x = -item.direction.x;
      item.position.x = 1000;
    } else if (item.position.x <= -1000) {
      item.direction.x = -item.direction.x;
      item.position.x = -1000;
    } else if (item.position.y >= 1000) {
      item.direction.y = -item.direction.y;
      item.position.y = 1000;
    } else if (item.position.y <= -1000) {
      item.direction.y = -item.direction.y;
      item.position.y = -1000;
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = 0; j < items.size(); ++j) {
      if (i == j) continue;
      PlainDrifter& self = items[i];
      const PlainDrifter& other = items[j];
      const float distance = Distance(self.position, other.position);
      const float reach = self.radius / 2 + other.radius / 2;
      if (distance > reach) continue;
      // Only self gives way, backward along its own heading: at distance 20 and reach 24 it steps
      // back 4. The other item is handled when the outer loop comes to it.
      self.position -= self.direction * ((reach - distance) / self.direction.magnitude());
      self.direction = (self.position - other.position).normalized();
    }
  }
  bench::Keep(items);
}

}  // namespace

BENCHMARK(features) {
  FishRod& rod = MakeRod();
  rod.Bend();
  PlainRod plain(rod);
  bench::Compare(
      "features: rod bend, 2,000 vertices and 8 joints", c_Bends,
      [&] {
        for (int i = 0; i < c_Bends; ++i) rod.Bend();
      },
      [&] {
        for (int i = 0; i < c_Bends; ++i) plain.Bend();
      },
      1.5);
  const std::vector<Vector3> bent = rod.m_Mesh->vertices();
  if (bent.size() != plain.bent().size())
    throw Error("the rod has {0} vertices, the reference {1}", bent.size(), plain.bent().size());
  int misplaced = 0;
  // Written as a negated <= so that a NaN position counts as misplaced too.
  for (size_t i = 0; i < bent.size(); ++i)
    misplaced += !(Distance(bent[i], plain.bent()[i].position) <= c_SamePlace);
  bench::ReportLimit("features: rod vertices the reference bent elsewhere than ours", misplaced, "vertices",
                     0);
  bench::ExpectNoAllocation("features: a rod bend", [&] { rod.Bend(); });

  const std::vector<BattlegroundItemRenderer*> drifters = MakeDrifters();
  // Taken before any timed frame and in the same order as drifters, so that index i means the same
  // item on both sides to the end.
  std::vector<PlainDrifter> plainItems;
  for (const BattlegroundItemRenderer* each : drifters)
    plainItems.push_back({each->transform().localPosition().xy(), each->Dir(), each->radius});
  const auto frame = [&] {
    for (BattlegroundItemRenderer* each : drifters) each->Drift();
    for (BattlegroundItemRenderer* each : drifters) each->Collide();
  };
  // A call is one frame, and the engine's frame moves on between calls (untimed), so that each timed
  // frame also resolves the list's drifters once, as a real frame does.
  bench::Rounds frames;
  frames.prepare = [] { test::RunFrames(1); };
  frames.minimum = c_DriftFrames;
  bench::Compare(
      "features: 100 colliding drifters, a frame", 1, frame, [&] { PlainFrame(plainItems); }, 1.5, frames);
  // Both sides have run as many frames.
  int strayed = 0;
  for (size_t i = 0; i < drifters.size(); ++i) {
    const Vector2 position = drifters[i]->transform().localPosition().xy();
    strayed += !(Distance(position, plainItems[i].position) <= c_SamePlace * c_ItemSize);
  }
  bench::ReportLimit("features: drifters the reference moved elsewhere than ours", strayed, "drifters", 0);
  bench::ExpectNoAllocation("features: a drifting frame", frame);

  SceneObject::Create("Gauge").AddComponent<DrawCirclePath>();
  test::RunFrames(2);
  bench::ExpectNoAllocation("features: a frame that draws a gauge's circle path", [] { test::RunFrames(1); });
}

}  // namespace waystone
