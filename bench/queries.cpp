#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/bench.h"
#include "engine/base/geometry.h"
#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "tests/support/harness.h"
#include "world/entity/gm_entity.h"
#include "world/manager/gm_entity_manager.h"
#include "world/queries/big_world_area_utility.h"

// 1,000 skill-area queries, rectangles, circles and fans in turn, from casters walking over a field of
// 500 entities, and of 5,000 on the same ground. Ours is the area utility over the manager's active
// entities; the reference is a plain loop over a vector of the same positions and radii that makes the
// same shape, height and distance tests into a reserved vector. An item is one entity of one query.
namespace waystone {
namespace {

constexpr int c_Entities = 500;
constexpr int c_Queries = 1000;
constexpr float c_RadToDeg = 57.29578F;

struct Plain {
  Vector3 position;
  float radius = 0;
  int id = 0;
};

/// Rows of 25 two metres apart for 500; more of them, closer, on the same ground for more.
Vector3 PlaceOf(int index, int count) {
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count) * 1.25f)));
  const float spacing = 48.0f / static_cast<float>(columns - 1);
  return {static_cast<float>(index % columns) * spacing - 24, static_cast<float>(index % 7) - 3,
          static_cast<float>(index / columns) * spacing};
}

Vector3 CasterOf(int query) {
  return {static_cast<float>(query % 40) - 20, 0, static_cast<float>(query % 37)};
}

bool Band(Vector3 origin, Vector3 position, float radius) {
  const float distance = Distance(origin, position) - std::max(radius, 0.0F);
  return distance < 0 || distance >= BigWorldAreaUtility::minDistance;
}

/// The entities of one count, in the manager and in the reference's vector.
struct Field {
  explicit Field(int count) {
    for (int i = 0; i < count; ++i) {
      const GMEntityManager::Entity entity = GMEntityManager::CreateEntity(2);
      const Vector3 place = PlaceOf(i, count);
      entity->SetPosition(place.x, place.y, place.z);
      entity->set_volumeRadius(static_cast<float>(i % 3) * 0.5F);
      plain.push_back({place, entity->volumeRadius(), entity->entityId()});
    }
    ids.reserve(static_cast<size_t>(count));
    test::RunFrames(2);
  }
  Field(const Field&) = delete;
  ~Field() {
    for (const Plain& entity : plain) GMEntityManager::DeleteEntity(entity.id);
  }

  int OursQuery(int q) const {
    const Vector3 at = CasterOf(q);
    const auto angle = static_cast<float>(q * 7 % 360);
    switch (q % 3) {
      case 0:
        return BigWorldAreaUtility::GetAreaRectEntitys(at.x, at.y, at.z, angle, 4, 10, 0);
      case 1:
        return BigWorldAreaUtility::GetAreaCircleEntitys(at.x, at.y, at.z, angle, 3, 5, 0);
      default:
        return BigWorldAreaUtility::GetAreaFanEntitys(at.x, at.y, at.z, angle, 10, 90, 0);
    }
  }

  void Ours() {
    for (int q = 0; q < c_Queries; ++q) found += OursQuery(q);
    bench::Keep(found);
  }

  /// Fills `ids` with the entities of query `q`, in the order the entities were made.
  void ReferenceQuery(int q) {
    const Vector3 at = CasterOf(q);
    const auto angle = static_cast<float>(q * 7 % 360);
    const Quaternion turn = Quaternion::AngleAxis(angle, Vector3::up);
    const Matrix4x4 toArea = Matrix4x4::TRS(at, turn, Vector3::one).inverse();
    const Vector3 forward = turn * Vector3::forward;
    ids.clear();
    const int shape = q % 3;
    const Vector3 center = at + forward * 5;
    const Vector3 tip = at + forward * 10;
    for (const Plain& entity : plain) {
      const Vector3 p = entity.position;
      const float r = entity.radius;
      bool inside = false;
      if (shape == 0) {
        const Vector3 local = toArea.MultiplyPoint(p);
        const Rect rect = r > 0 ? Rect(-2 - r, -r, 4 + 2 * r, 10 + 2 * r) : Rect(-2, 0, 4, 10);
        inside = rect.Contains({local.x, local.z});
      } else if (shape == 1) {
        inside = Distance(center, p) - std::max(r, 0.0F) <= 3;
      } else {
        const Vector3 local = toArea.MultiplyPoint(p + (tip - p).normalized() * r);
        const float bearing = std::atan2(local.x, local.z) * c_RadToDeg;
        const float reach = Distance(at, p) - r;
        inside = (bearing >= -45 && bearing <= 45 && reach <= 10) || reach <= 0;
      }
      if (inside && std::abs(at.y - p.y) < BigWorldAreaUtility::correctionErrorY && Band(at, p, r)) {
        ids.push_back(entity.id);
      }
    }
  }

  void Reference() {
    for (int q = 0; q < c_Queries; ++q) {
      ReferenceQuery(q);
      foundByReference += static_cast<int>(ids.size());
    }
    bench::Keep(foundByReference);
  }

  /// Both sides run the same queries once more, one at a time: each query's ids, in their order, must
  /// agree. Counts the places where the two lists differ.
  int Differing() {
    int differing = 0;
    for (int q = 0; q < c_Queries; ++q) {
      OursQuery(q);
      ReferenceQuery(q);
      const std::vector<int>& ours = BigWorldAreaUtility::entityIds;
      const size_t shared = std::min(ours.size(), ids.size());
      differing += static_cast<int>(std::max(ours.size(), ids.size()) - shared);
      for (size_t i = 0; i < shared; ++i) differing += ours[i] != ids[i] ? 1 : 0;
    }
    return differing;
  }

  std::vector<Plain> plain;
  std::vector<int> ids;
  int found = 0, foundByReference = 0;
};

}  // namespace

BENCHMARK(queries) {
  GMEntityManager::Initialize();
  GMEntityManager::set_pauseCreate(false);
  std::vector<std::pair<int, int>> differing;
  std::shared_ptr<Field> last;
  const auto compare = [&] {
    if (last) differing.emplace_back(static_cast<int>(last->plain.size()), last->Differing());
    last.reset();
  };
  bench::CompareAtCounts(
      "queries: 1,000 area queries over entities", bench::IsBrief() ? c_Entities / 10 : c_Entities,
      [&](int count) {
        compare();
        auto field = std::make_shared<Field>(count);
        last = field;
        return bench::AtCount{.ours = [field] { field->Ours(); },
                              .reference = [field] { field->Reference(); },
                              .items = int64_t{c_Queries} * count};
      },
      1.5);
  compare();
  for (const auto& [count, ids] : differing)
    bench::ReportLimit(Format("queries: finds that differ from the plain loop, {0} entities", count), ids,
                       "ids", 0);
  Field field(c_Entities);
  bench::ExpectNoAllocation("queries: 1,000 area queries over 500 entities", [&] { field.Ours(); });
}

}  // namespace waystone
