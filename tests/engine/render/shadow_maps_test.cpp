#include <gtest/gtest.h>

#include "engine/render/cameras/camera.h"
#include "engine/render/lighting/light.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/screen.h"
#include "tests/support/harness.h"
#include "tests/support/pixels.h"

namespace waystone {
namespace {

// A camera sees ten metres of a wall across 100 pixels; the light comes in at 30 degrees, so a
// caster four metres before the wall throws its shadow 2.3 metres to its right.
constexpr float c_CasterDepth = -4;

int PixelOf(float x) { return 50 + static_cast<int>(x * 10); }
bool IsShaded(float x) { return test::Pixel(PixelOf(x), 50).r < 0.5f; }

void BuildScene() {
  Screen::Resize(100, 100);
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({0, 0, -10});
  camera.orthographic = true;
  camera.backgroundColor = Color::black;

  MeshRenderer& wall = SceneObject::Create("wall").AddComponent<MeshRenderer>();
  wall.sharedMesh = &PrimitiveMesh(PrimitiveType::Quad);
  wall.set_sharedMaterial(&Material::Shared("Lit"));
  wall.transform().set_localScale({100, 100, 1});

  Light& light = SceneObject::Create("light").AddComponent<Light>();
  light.transform().set_eulerAngles({0, 30, 0});
  light.shadows = LightShadows::Hard;
}

/// A quad of 2 by 2 whose only bone carries it; its own object stays at the origin of x and y.
Transform& BentQuad() {
  SceneObject& object = SceneObject::Create("bent");
  object.transform().set_position({0, 0, c_CasterDepth});
  SceneObject& bone = SceneObject::Create("bone", &object.transform());
  bone.transform().set_localScale({2, 2, 1});

  Ref<Mesh> mesh = PrimitiveMesh(PrimitiveType::Quad).Clone();
  std::vector<BoneWeight> weights(mesh->vertexData().size());
  for (BoneWeight& weight : weights) weight.Set(0, 0, 1);
  mesh->SetBoneWeights(weights);
  mesh->set_bindposes({Matrix4x4()});

  SkinnedMeshRenderer& renderer = object.AddComponent<SkinnedMeshRenderer>();
  renderer.sharedMesh = mesh;
  renderer.bones = {&bone.transform()};
  renderer.rootBone = &object.transform();
  renderer.set_localBounds({Vector3::zero, {20, 20, 2}});
  renderer.set_sharedMaterial(&Material::Shared("Unlit"));
  return bone.transform();
}

TEST(ShadowMaps, ABentMeshCastsItsShadowWhereItsBonesPutIt) {
  BuildScene();
  Transform& bone = BentQuad();
  const float offset = -c_CasterDepth * std::tan(c_DegreesToRadians * 30);
  for (const float place : {-3.0f, 1.0f}) {
    bone.set_localPosition({place, 0, 0});
    test::RunFrames();
    // The middle of the shadow, and beyond its right edge.
    EXPECT_TRUE(IsShaded(place + offset)) << "the shadow of a bone at " << place;
    EXPECT_FALSE(IsShaded(place + offset + 1.5f)) << "beyond the shadow of a bone at " << place;
  }
  EXPECT_FALSE(IsShaded(-3 + offset)) << "the shadow stayed where the bone was";
}

}  // namespace
}  // namespace waystone
