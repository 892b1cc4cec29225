/*
 * Draws a skill's area as a line outline and marks the entities in it with discs. The shape comes
 * from `BigWorldAreaUtility`, whose static record holds the last query's point, angle, sizes and
 * entity ids; each shape's method copies the sizes from there into the component's fields unless
 * `simulate` is set. `Draw` takes one snapshot, which `OnUpdate` then fades frame by frame, while
 * in simulation `OnUpdate` queries and redraws instead. A simulated query fills the same static
 * record, so it also changes what a later `Draw` shows.
 */
#include "world/skills/entity_target_draw.h"

#include <algorithm>

#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/objects/time.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/shading/material.h"
#include "engine/render/shading/shader.h"
#include "world/entity/gm_entity.h"
#include "world/queries/big_world_area_utility.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

using Area = BigWorldAreaUtility;

constexpr Color c_Shown{1, 0, 0, 0.5F};
constexpr float c_FadePerSecond = 0.2F;
constexpr int c_CirclePoints = 21;
// Twenty steps of 18 degrees make 360, so the 21st point falls on the first and closes the
// outline.
constexpr float c_CircleStep = 18;
constexpr int c_MaxFanPoints = 200;

Vector3 Turned(Vector3 direction, float degrees) {
  return Quaternion::AngleAxis(degrees, Vector3::up) * direction;
}

}  // namespace

Material& EntityTargetDraw::GetMaterial() {
  static Ref<Material> lineMaterial = [] {
    Ref<Material> material = MakeAsset<Material>(Shader::FindBuiltIn("Hidden/ColoredLines"));
    material->SetInt("_SrcBlend", 5);
    material->SetInt("_DstBlend", 10);
    material->SetInt("_Cull", 0);
    material->SetInt("_ZWrite", 1);
    material->SetInt("_ZTest", 0);
    return material;
  }();
  return *lineMaterial;
}

// The triangles fan out from vertex 0, which lies on the rim, not in the middle: (0, 1, 2), (0, 2,
// 3) and so on. Vertex 20 repeats vertex 0, so the last triangle, (0, 19, 20), has no area.
Mesh& EntityTargetDraw::GetCircleMesh() {
  static Ref<Mesh> circleMesh = [] {
    std::vector<Vertex> vertices(c_CirclePoints);
    for (int i = 0; i < c_CirclePoints; ++i) {
      vertices[i].position = Turned(Vector3::forward, static_cast<float>(i) * c_CircleStep);
      vertices[i].normal = Vector3::up;
    }
    std::vector<uint32_t> indices;
    for (uint32_t j = 0; j + 2 < c_CirclePoints; ++j) indices.insert(indices.end(), {0, j + 1, j + 2});
    Ref<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetVertexData(vertices);
    mesh->SetIndices(indices);
    return mesh;
  }();
  return *circleMesh;
}

Handle<LineRenderer> EntityTargetDraw::lineRenderer() {
  if (m_LineRenderer) return m_LineRenderer;
  m_LineRenderer = &sceneObject().GetOrAddComponent<LineRenderer>();
  m_LineRenderer->set_startColor(c_Shown);
  m_LineRenderer->set_endColor(c_Shown);
  m_LineRenderer->set_sharedMaterial(&GetMaterial());
  m_LineRenderer->useWorldSpace = true;
  m_LineRenderer->startWidth = m_LineRenderer->endWidth = 0.1F;
  return m_LineRenderer;
}

void EntityTargetDraw::OnWake() {
  m_Transform = &transform();
  m_MaterialPropertyBlock = {};
  m_MaterialPropertyBlock.SetColor("_Color", c_Shown);
  m_MaterialPropertyBlock.SetInt("_Cull", 2);
}

// Sets `alpha` and the line's colour back to the same 0.5, from which `OnUpdate` lowers both by
// equal amounts, and enables the line again, which a finished fade disabled.
void EntityTargetDraw::ShowColor() {
  alpha = 0.5F;
  m_MaterialPropertyBlock.SetColor("_Color", c_Shown);
  LineRenderer& line = *lineRenderer();
  line.set_startColor(c_Shown);
  line.set_endColor(c_Shown);
  line.set_enabled(true);
}

void EntityTargetDraw::Origin(Vector3& origin, float& heading) {
  if (simulate) {
    const Transform& from = target ? *target : *m_Transform;
    origin = from.position();
    heading = from.eulerAngles().y;
    return;
  }
  origin = Area::targetPoint;
  heading = Area::targetAngle();
}

void EntityTargetDraw::DrawRect() {
  Vector3 origin;
  float heading = 0;
  Origin(origin, heading);
  float direction = heading + rectOffsetAngle;
  if (!simulate) {
    rectWidth = Area::rectWidth();
    rectHeight = Area::rectHeight();
    rectOffsetAngle = Area::rectOffsetAngle();
    // The recorded heading already holds the rectangle's turn.
    direction = heading;
  }
  const Vector3 f = Turned(Vector3::forward, direction);
  const Vector3 r = Turned(Vector3::right, direction);
  // The origin is the middle of the near edge: with width 1 and height 4 the corners lie 0.5 to
  // either side and 0 or 4 ahead. The fifth point repeats the first to close the outline.
  const Vector3 side = r * (rectWidth / 2);
  LineRenderer& line = *lineRenderer();
  line.set_positionCount(5);
  line.SetPosition(0, origin - side);
  line.SetPosition(1, origin - side + f * rectHeight);
  line.SetPosition(2, origin + side + f * rectHeight);
  line.SetPosition(3, origin + side);
  line.SetPosition(4, origin - side);
}

void EntityTargetDraw::DrawCircle() {
  Vector3 origin;
  float heading = 0;
  Origin(origin, heading);
  Vector3 center = origin;
  Vector3 start;
  // Simulated, the centre is moved out by the offset here; the recorded point is used as the
  // centre as it stands. `start` merely picks where on the rim the outline begins.
  if (simulate) {
    center = origin + Turned(Vector3::forward, heading + circleOffsetAngle) * circleOffsetDis;
    start = Turned(Vector3::forward, heading);
  } else {
    circleRadius = Area::circleRadius();
    circleOffsetAngle = Area::circleOffsetAngle();
    start = Turned(Vector3::forward, circleOffsetAngle + heading);
  }
  LineRenderer& line = *lineRenderer();
  line.set_positionCount(c_CirclePoints);
  for (int i = 0; i < c_CirclePoints; ++i) {
    line.SetPosition(i, center + Turned(start, static_cast<float>(i) * c_CircleStep) * circleRadius);
  }
}

void EntityTargetDraw::DrawFan() {
  Vector3 origin;
  float heading = 0;
  Origin(origin, heading);
  if (!simulate) {
    fanAngle = Area::fanAngle();
    fanRadius = Area::fanRadius();
    fanOffsetAngle = Area::fanOffsetAngle();
  }
  // Below one degree `n` could be 0 and the index `n - 1` negative.
  if (fanAngle < 1) return;
  const int n = std::min(static_cast<int>(fanAngle), c_MaxFanPoints);
  const Vector3 d = Turned(Vector3::forward, heading + fanOffsetAngle);
  LineRenderer& line = *lineRenderer();
  line.set_positionCount(n);
  line.SetPosition(0, origin);
  line.SetPosition(n - 1, origin);
  // The first and last points stay at the origin, so the arc fills indices 1 to n - 2: with n = 5
  // these are 1, 2 and 3. With one or two points the loop does not run.
  for (int i = 0; i + 3 <= n; ++i) {
    const float turn = fanAngle / static_cast<float>(n) * static_cast<float>(i) - fanAngle / 2;
    line.SetPosition(i + 1, origin + Turned(d, turn) * fanRadius);
  }
}

void EntityTargetDraw::DrawOutline(AreaType type) {
  switch (type) {
    case AreaType::Rect:
      DrawRect();
      break;
    case AreaType::Circle:
      DrawCircle();
      break;
    case AreaType::Fan:
      DrawFan();
      break;
  }
}

void EntityTargetDraw::Draw() {
  ShowColor();
  m_DrawEntityPos.clear();
  // Positions are stored, not ids, so the discs stay where the entities stood at the time of the
  // call. Ids whose entity is no longer active are skipped.
  for (const int id : Area::entityIds) {
    const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(id);
    if (!entity || !entity->transform()) continue;
    m_DrawEntityPos.push_back(entity->transform()->position());
  }
  DrawOutline(static_cast<AreaType>(Area::areaType));
}

void EntityTargetDraw::QueryOwnArea() {
  const Vector3 at = m_Transform->position();
  const float yaw = m_Transform->eulerAngles().y;
  switch (areaType) {
    case AreaType::Rect:
      Area::GetAreaRectEntitys(at.x, at.y, at.z, yaw, rectWidth, rectHeight, rectOffsetAngle);
      break;
    case AreaType::Circle:
      Area::GetAreaCircleEntitys(at.x, at.y, at.z, yaw, circleRadius, circleOffsetDis, circleOffsetAngle);
      break;
    case AreaType::Fan:
      Area::GetAreaFanEntitys(at.x, at.y, at.z, yaw, fanRadius, fanAngle, fanOffsetAngle);
      break;
  }
}

void EntityTargetDraw::TestDraw() {
  const bool simulating = simulate;
  // Forced on so that the outline takes this component's own sizes rather than the recorded ones.
  // The old value is put back before `Draw`, which then stores the entities that the query has
  // just found.
  simulate = true;
  QueryOwnArea();
  DrawOutline(areaType);
  simulate = simulating;
  Draw();
}

void EntityTargetDraw::DrawDisc(Vector3 position, const Quaternion& rotation) {
  Graphics::DrawMesh(GetCircleMesh(), Matrix4x4::TRS(position, rotation, Vector3::one), GetMaterial(), 0, 0,
                     &m_MaterialPropertyBlock);
}

void EntityTargetDraw::OnUpdate() {
  if (simulate) {
    LineRenderer& line = *lineRenderer();
    if (!line.enabled()) ShowColor();
    QueryOwnArea();
    DrawOutline(areaType);
    for (const int id : Area::entityIds) {
      const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(id);
      if (!entity || !entity->transform()) continue;
      DrawDisc(entity->transform()->position(), entity->transform()->rotation());
    }
    return;
  }
  const float fade = c_FadePerSecond * Time::deltaTime();
  alpha -= fade;
  if (m_LineRenderer) {
    Color color = m_LineRenderer->startColor();
    color.a -= fade;
    m_LineRenderer->set_startColor(color);
    m_LineRenderer->set_endColor(color);
  }
  Color disc = c_Shown;
  disc.a = alpha;
  m_MaterialPropertyBlock.SetColor("_Color", disc);
  for (const Vector3 position : m_DrawEntityPos) DrawDisc(position, Quaternion::identity);
  // Clearing the positions ends the discs; `alpha` goes on falling below 0 until `ShowColor` sets
  // it back.
  if (alpha <= 0) {
    if (m_LineRenderer) m_LineRenderer->set_enabled(false);
    m_DrawEntityPos.clear();
  }
}

}  // namespace waystone

namespace waystone {

// Null while the entity has no scene object and no drawing yet. The cast also gives null when the
// member holds some other component.
Handle<EntityTargetDraw> GMEntity::entityTargetDraw() {
  if (!m_EntityTargetDraw && m_sceneObject)
    m_EntityTargetDraw = &m_sceneObject->GetOrAddComponent<EntityTargetDraw>();
  return Handle<EntityTargetDraw>(dynamic_cast<EntityTargetDraw*>(m_EntityTargetDraw.Get()));
}

}  // namespace waystone
