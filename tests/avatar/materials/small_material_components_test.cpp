/*
 * Checks three components that alter materials on renderers: one moves a render queue with a
 * turntable's angle, one hands out counted stencil copies, one appends a highlight. Each test
 * keeps references to the materials it made, so it can tell a change to a shared material from a
 * replacement by another.
 */
#include <gtest/gtest.h>

#include "avatar/materials/model_stencil_material.h"
#include "avatar/materials/touch_change_material.h"
#include "avatar/materials/xavatar_change_render.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

Ref<Material> Named(const char* name) {
  Ref<Material> material = MakeAsset<Material>(Shader::Find("Unlit"));
  material->set_name(name);
  return material;
}

TEST(XAvatarChangeRender, DrawsOneMaterialBeforeOrAfterTheOtherByTheTurnTwoLevelsUp) {
  SceneObject& turntable = SceneObject::Create("turntable");
  // The extra level matters: the angle is read from the model's grandparent, so turning this
  // object would not be the case under test.
  SceneObject& middle = SceneObject::Create("middle", &turntable.transform());
  SceneObject& model = SceneObject::Create("model", &middle.transform());
  const Ref<Material> hl02 = Named("hl_02"), hl0201 = Named("hl_0201");
  model.AddComponent<MeshRenderer>().set_sharedMaterials({hl02, hl0201});
  XAvatarChangeRender& change = model.AddComponent<XAvatarChangeRender>();
  // The range from 112 to 270 degrees includes both ends and puts hl_0201 just after hl_02, at
  // 3501 against 3500. A tenth of a degree outside, it drops to 3499 and is drawn before.
  for (const auto& [angle, queue] :
       {std::pair{112.0f, 3501}, {270.0f, 3501}, {111.9f, 3499}, {270.1f, 3499}}) {
    turntable.transform().set_localEulerAngles({0, angle, 0});
    test::RunFrames();
    EXPECT_EQ(hl0201->renderQueue(), queue) << angle;
    EXPECT_EQ(hl02->renderQueue(), 3500);
  }
  change.Dispose();
  EXPECT_EQ(hl0201->renderQueue(), 2500);
}

TEST(ModelStencilMaterial, SharesOneCountedCopyForEachBaseIdAndComparison) {
  const Ref<Material> base = Named("skin");
  // Id 0 needs no stencil, so the base itself comes back and no entry is recorded.
  EXPECT_EQ(ModelStencilMaterial::Add(base, 0, CompareFunction::Equal), base);
  EXPECT_TRUE(ModelStencilMaterial::m_List().empty());

  const Ref<Material> copy = ModelStencilMaterial::Add(base, 3, CompareFunction::Equal);
  // A second Add with the same three values returns the same copy and raises its count to two.
  // Another comparison gets a copy of its own.
  EXPECT_EQ(ModelStencilMaterial::Add(base, 3, CompareFunction::Equal), copy);
  EXPECT_NE(ModelStencilMaterial::Add(base, 3, CompareFunction::Always), copy);
  EXPECT_EQ(copy->name(), "Model Stencil Id:3 Comp:Equal (skin)");
  EXPECT_EQ(copy->GetInt("_Stencil"), 3);
  EXPECT_EQ(copy->GetInt("_StencilComp"), static_cast<int>(CompareFunction::Equal));

  EXPECT_EQ(ModelStencilMaterial::Remove(copy), base);
  // Destruction takes effect with the frame, so a frame runs before each look at the copy. The
  // first Remove leaves one use, and the copy must still be alive.
  test::RunFrames();
  EXPECT_TRUE(copy);
  EXPECT_EQ(ModelStencilMaterial::Remove(copy), base);
  test::RunFrames();
  EXPECT_FALSE(copy) << "the last use destroys the copy";
  // The base is not a copy made by Add, so there is nothing to give back.
  EXPECT_EQ(ModelStencilMaterial::Remove(base), nullptr);
  // The copy for Always was not removed above and is still listed; this clears it along with its
  // entry.
  ModelStencilMaterial::ClearAll();
  EXPECT_TRUE(ModelStencilMaterial::m_List().empty());
}

TEST(TouchChangeMaterial, AddsTheHighlightOnceAndTakesItOff) {
  SceneObject& house = SceneObject::Create("house");
  const Ref<Material> wall = Named("wall");
  // The renderer sits on a child, so the component on the house has to search below itself.
  MeshRenderer& renderer = SceneObject::Create("walls", &house.transform()).AddComponent<MeshRenderer>();
  renderer.set_sharedMaterials({wall});
  TouchChangeMaterial& touch = house.AddComponent<TouchChangeMaterial>();
  touch.m_MaterialNew = Named("highlight");
  touch.EnterChange();
  // Entering twice must not stack a second highlight: the list stays at wall plus highlight, and
  // one cancel restores the wall alone.
  touch.EnterChange();
  ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
  EXPECT_EQ(renderer.sharedMaterials()[1], touch.m_MaterialNew);
  touch.CancelChange();
  EXPECT_EQ(renderer.sharedMaterials(), std::vector<Ref<Material>>{wall});
  test::RunFrames();  // without a camera it places no title
}

}  // namespace
}  // namespace waystone
