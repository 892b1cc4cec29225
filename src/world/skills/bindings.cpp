/*
 * Makes the drawing of skill areas known to the reflection registry under its BigWorld names:
 * first the shape enum, then the component's settings and methods, then the property through which
 * an entity hands out its drawing.
 */
#include "engine/reflect/describe.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/shading/material.h"
#include "world/entity/gm_entity.h"
#include "world/skills/entity_target_draw.h"

namespace waystone {

BINDINGS(EntitySkills) {
  using D = EntityTargetDraw;
  // `Draw` casts the area query's shape number to this enum, so its values must stay equal to the
  // queries' numbers.
  registry.Enum<D::AreaType>("BigWorld.EntityTargetDraw.AreaType")
      .Value("Rect", D::AreaType::Rect)
      .Value("Circle", D::AreaType::Circle)
      .Value("Fan", D::AreaType::Fan);
  // Reading `lineRenderer` is a call that may add the renderer. The two static getters return
  // references, so lambdas wrap the shared objects' addresses in handles.
  registry.Class<D, Component>("BigWorld.EntityTargetDraw")
      .Field("simulate", &D::simulate, Stored)
      .Field("areaType", &D::areaType, Stored)
      .Field("target", &D::target, Stored)
      .Field("circleRadius", &D::circleRadius, Stored)
      .Field("circleOffsetDis", &D::circleOffsetDis, Stored)
      .Field("circleOffsetAngle", &D::circleOffsetAngle, Stored)
      .Field("rectWidth", &D::rectWidth, Stored)
      .Field("rectHeight", &D::rectHeight, Stored)
      .Field("rectOffsetAngle", &D::rectOffsetAngle, Stored)
      .Field("fanRadius", &D::fanRadius, Stored)
      .Field("fanAngle", &D::fanAngle, Stored)
      .Field("fanOffsetAngle", &D::fanOffsetAngle, Stored)
      .Field("alpha", &D::alpha)
      .Field("m_DrawEntityPos", &D::m_DrawEntityPos, ReadOnly)
      .Property("lineRenderer", &D::lineRenderer)
      .Method("Draw", &D::Draw)
      .Method("TestDraw", &D::TestDraw)
      .Static("GetMaterial", [] { return Handle<Material>(&D::GetMaterial()); })
      .Static("GetCircleMesh", [] { return Handle<Mesh>(&D::GetCircleMesh()); });

  // An entity's drawing of its skill areas, made on first use.
  registry.Extend<GMEntity>().Property("entityTargetDraw", &GMEntity::entityTargetDraw);
}

}  // namespace waystone
