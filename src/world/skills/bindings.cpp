#include "engine/reflect/describe.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/shading/material.h"
#include "world/skills/entity_target_draw.h"

namespace waystone {

BINDINGS(EntitySkills) {
  using D = EntityTargetDraw;
  registry.Enum<D::AreaType>("BigWorld.EntityTargetDraw.AreaType")
      .Value("Rect", D::AreaType::Rect)
      .Value("Circle", D::AreaType::Circle)
      .Value("Fan", D::AreaType::Fan);
  registry.Class<D, Component>("BigWorld.EntityTargetDraw")
      .Field("simulate", &D::simulate)
      .Field("areaType", &D::areaType)
      .Field("target", &D::target)
      .Field("circleRadius", &D::circleRadius)
      .Field("circleOffsetDis", &D::circleOffsetDis)
      .Field("circleOffsetAngle", &D::circleOffsetAngle)
      .Field("rectWidth", &D::rectWidth)
      .Field("rectHeight", &D::rectHeight)
      .Field("rectOffsetAngle", &D::rectOffsetAngle)
      .Field("fanRadius", &D::fanRadius)
      .Field("fanAngle", &D::fanAngle)
      .Field("fanOffsetAngle", &D::fanOffsetAngle)
      .Field("alpha", &D::alpha)
      .Field("m_DrawEntityPos", &D::m_DrawEntityPos, ReadOnly)
      .Property("lineRenderer", &D::lineRenderer)
      .Method("Draw", &D::Draw)
      .Method("TestDraw", &D::TestDraw)
      .Static("GetMaterial", [] { return Handle<Material>(&D::GetMaterial()); })
      .Static("GetCircleMesh", [] { return Handle<Mesh>(&D::GetCircleMesh()); });
}

}  // namespace waystone
