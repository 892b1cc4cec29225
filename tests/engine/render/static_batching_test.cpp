/*
 * Draws three quads of one material under a common parent, combines them, and draws them again:
 * the picture must stay the same to the pixel while the number of draw calls falls.
 */
#include "engine/render/renderers/static_batching.h"

#include <gtest/gtest.h>

#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/screen.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

TEST(StaticBatching, DrawsTheSamePictureInOneCall) {
  Screen::Resize(64, 32);
  SceneObject::Create("camera").AddComponent<Camera>().transform().set_position({0, 0, -4});
  SceneObject& group = SceneObject::Create("group");
  group.transform().set_position({0, 0.5f, 0});
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    SceneObject& quad = CreatePrimitive(PrimitiveType::Quad);
    quad.GetComponent<MeshRenderer>()->set_sharedMaterial(Material::Shared("Unlit"));
    quad.transform().SetParent(group.transform(), false);
    quad.transform().set_localPosition({x, 0, 0});
    // The left quad is mirrored, which reverses the winding of its triangles; combining must not
    // make it vanish or change.
    quad.transform().set_localScale({x < 0 ? -1.0f : 1.0f, 1, 1});
  }
  test::RunFrames();
  const Image before = Screen::Capture();
  const int drawsBefore = Graphics::drawCalls();

  CombineStaticMeshes(group);
  test::RunFrames();
  // Three calls have become one.
  EXPECT_EQ(Graphics::drawCalls(), drawsBefore - 2);
  EXPECT_TRUE(Screen::Capture().pixels == before.pixels);
}

}  // namespace
}  // namespace waystone
