/*
 * Draws a two-bone bar with SkinnedMeshRenderer and checks, through sampled pixels, a baked mesh
 * and the renderer's bounds, that vertices follow their bones. Arm builds the mesh, its weights
 * and bind poses and the two joints; a test then moves a joint, runs frames and asks Seen for the
 * colour at a world point. The tests that draw call MakeCamera first, since Seen's arithmetic
 * rests on the screen size and zoom it sets. White is the bar, black the background, and red is
 * drawn by a test's own shader.
 */
#include <gtest/gtest.h>

#include "engine/render/cameras/camera.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/screen.h"
#include "tests/support/harness.h"
#include "tests/support/pixels.h"

namespace waystone {
namespace {

constexpr int c_Size = 64;

/// A camera that sees 8 by 8 units round (0, 0), so that a unit is 8 pixels.
Camera& MakeCamera() {
  Screen::Resize(c_Size, c_Size);
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({0, 0, -10});
  camera.orthographic = true;
  camera.orthographicSize = 4;
  camera.backgroundColor = Color::black;
  return camera;
}

// Turns a world point into a pixel: (0, 0) falls on (32, 32) and (3.5, 0) on (60, 32). Points must
// stay within 4 units of the middle, or the pixel lies off the screen.
Color Seen(float x, float y) {
  return test::Pixel(c_Size / 2 + RoundToInt(x * 8), c_Size / 2 + RoundToInt(y * 8));
}

/// A bar from x = 0 to x = 4, one unit high. The half beyond x = 2 follows bone `far`, the rest bone 0.
struct Arm {
  // `far` indexes both the bind poses and the bones, so it must be below `bindposes`.
  explicit Arm(int bindposes = 2, uint16_t far = 1) {
    Ref<Mesh> mesh = MakeAsset<Mesh>();
    std::vector<Vertex> vertices;
    std::vector<BoneWeight> weights;
    // x = 2 comes twice so that the halves share no vertex: each stays rigid, and no triangle
    // stretches from one bone to the other.
    for (const float x : {0.0f, 2.0f, 2.0f, 4.0f}) {
      for (const float y : {-0.5f, 0.5f}) {
        vertices.push_back({.position = {x, y, 0}});
        BoneWeight weight;
        // The size already counts the vertex just pushed, so vertices 0 to 3 take bone 0 and 4 to
        // 7 take `far`.
        weight.Set(0, vertices.size() > 4 ? far : 0, 1);
        weights.push_back(weight);
      }
    }
    mesh->SetVertexData(vertices);
    mesh->SetIndices(std::vector<uint32_t>{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6});
    mesh->SetBoneWeights(weights);
    std::vector<Matrix4x4> poses(static_cast<size_t>(bindposes));
    // Takes mesh space into the elbow's: a vertex at x = 4 becomes 2, and the elbow, standing at x
    // = 2, brings it back to 4. The unturned arm therefore looks as it was modelled.
    poses[far] = Matrix4x4::TRS({-2, 0, 0}, Quaternion::identity, Vector3::one);
    mesh->set_bindposes(poses);

    SceneObject& object = SceneObject::Create("arm");
    renderer = &object.AddComponent<SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->set_sharedMaterial(Material::Shared("Unlit"));
    // Wide enough to hold the bar in every pose the drawing tests give it, so its bounds do not
    // decide whether it is seen.
    renderer->set_localBounds({{2, 0, 0}, {20, 20, 20}});
    shoulder = &SceneObject::Create("shoulder").transform();
    elbow = &SceneObject::Create("elbow").transform();
    elbow->SetParent(shoulder, false);
    elbow->set_localPosition({2, 0, 0});
    // With more than two bind poses, the bones between 0 and `far` stay empty handles.
    renderer->bones = std::vector<Handle<Transform>>(static_cast<size_t>(bindposes));
    renderer->bones[0] = shoulder;
    renderer->bones[far] = elbow;
    renderer->rootBone = shoulder;
  }

  SkinnedMeshRenderer* renderer;
  Transform* shoulder;
  Transform* elbow;
};

TEST(Skinning, TheMeshBendsWhereItsBoneTurns) {
  MakeCamera();
  Arm arm;
  test::RunFrames();
  EXPECT_TRUE(test::LooksLike(Seen(3.5f, 0), Color::white));
  // The far half swings up round (2, 0) and then covers x from 1.5 to 2.5 and y from 0 to 2, which
  // empties (3.5, 0) and fills (2, 1.5).
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
  test::RunFrames();
  EXPECT_TRUE(test::LooksLike(Seen(3.5f, 0), Color::black));
  EXPECT_TRUE(test::LooksLike(Seen(2, 1.5f), Color::white));
  EXPECT_TRUE(test::LooksLike(Seen(1, 0), Color::white));
}

TEST(Skinning, TheDeviceBendsAsTheBakedMeshSays) {
  MakeCamera();
  Arm arm;
  arm.shoulder->set_position({-1, 0, 0});
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, -45));
  test::RunFrames();
  Ref<Mesh> baked = MakeAsset<Mesh>();
  arm.renderer->BakeMesh(*baked);
  const std::span<const Vertex> far = baked->vertexData().subspan(4);
  const Vector3 middle = (far[0].position + far[1].position + far[2].position + far[3].position) / 4;
  for (const Vertex& vertex : far) {
    // Sampling at the corners themselves would hang on how an edge rounds to pixels. Two fifths of
    // the way to the middle leaves 0.2 units, or 1.6 pixels, to the nearest long edge.
    const Vector3 inside = Lerp(vertex.position, middle, 0.4f);
    EXPECT_TRUE(test::LooksLike(Seen(inside.x, inside.y), Color::white)) << vertex.position.ToString();
  }
  // Vertex 7 is the corner (4, 0.5), which is (2, 0.5) from the elbow. The elbow stands at -1 + 2
  // = 1, and the turn by -45 degrees adds 2.5 / sqrt(2), so x is about 2.768.
  EXPECT_NEAR(baked->vertexData()[7].position.x, -1 + 2 + 2 / std::sqrt(2.0f) + 0.5f / std::sqrt(2.0f), 1e-4);
}

TEST(Skinning, MissingAndDeadBonesKeepTheBindPose) {
  MakeCamera();
  // The bone is lost in three ways: the list is shorter than the bind poses, the bone's object is
  // destroyed, or the entry is null.
  for (const int way : {0, 1, 2}) {
    Arm arm;
    // Raising the shoulder parts the halves, so a far half that still followed a bone would not be
    // found at y = 0.
    arm.shoulder->set_position({0, 2, 0});
    arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
    if (way == 0) arm.renderer->bones.resize(1);
    if (way == 1) arm.elbow->sceneObject().DestroyImmediate();
    if (way == 2) arm.renderer->bones[1] = nullptr;
    test::RunFrames();
    // The far half stays where it was bound, the near one follows the shoulder.
    EXPECT_TRUE(test::LooksLike(Seen(3.5f, 0), Color::white)) << way;
    EXPECT_TRUE(test::LooksLike(Seen(1, 2), Color::white)) << way;
    // Without this the arm of one round would still be drawn in the next and could colour its
    // samples.
    arm.renderer->sceneObject().DestroyImmediate();
    arm.shoulder->sceneObject().DestroyImmediate();
  }
}

TEST(Skinning, ABoneIndexPastTheBindPosesReachesNoFurther) {
  MakeCamera();
  Arm arm;
  std::vector<BoneWeight> weights(arm.renderer->sharedMesh->boneWeights().begin(),
                                  arm.renderer->sharedMesh->boneWeights().end());
  for (BoneWeight& weight : weights) weight.boneIndex0 = 999;
  arm.renderer->sharedMesh->SetBoneWeights(weights);
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
  test::RunFrames();
  // Every vertex takes the last bind pose, the elbow's, and the whole bar turns round it.
  EXPECT_TRUE(test::LooksLike(Seen(2, 1.5f), Color::white));
  // Seen from the elbow the bar reaches from x = -2 to 2, so the turn makes it a column from y =
  // -2 to 2 at x = 2. With the index read as bone 0, this point would be black.
  EXPECT_TRUE(test::LooksLike(Seen(2, -1.5f), Color::white));
  EXPECT_TRUE(test::LooksLike(Seen(0.5f, 0), Color::black));
}

TEST(Skinning, OneHundredAndFortyBonesReachTheDevice) {
  MakeCamera();
  // The far half hangs on the last of the 140 bones, so it bends only if that matrix arrives too.
  Arm arm(140, 139);
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
  test::RunFrames();
  EXPECT_TRUE(test::LooksLike(Seen(2, 1.5f), Color::white));
  EXPECT_TRUE(test::LooksLike(Seen(3.5f, 0), Color::black));
}

TEST(Skinning, AReplacementShaderBendsTheMeshToo) {
  Camera& camera = MakeCamera();
  Arm arm;
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
  const Ref<Shader> flat = Shader::Create(R"(@shader "Test/Flat"
@replaces Opaque
#include "surface.glsl"
@fragment
void main() { fragColor = vec4(1, 0, 0, 1); })");
  camera.SetReplacementShader(flat, "RenderType");
  test::RunFrames();
  // Red shows that the replacement drew here, as the arm's own material gives white.
  EXPECT_TRUE(test::LooksLike(Seen(2, 1.5f), Color::red));
  EXPECT_TRUE(test::LooksLike(Seen(3.5f, 0), Color::black));
}

// As the planar shadow draws: a second pass that moves what the first drew.
TEST(Skinning, ASecondPassBendsTheMeshToo) {
  MakeCamera();
  Arm arm;
  arm.elbow->set_localRotation(Quaternion::Euler(0, 0, 90));
  arm.renderer->set_sharedMaterial(MakeAsset<Material>(Shader::Create(R"(@shader "Test/Shadowed"
#include "engine.glsl"
@pass Body
@vertex
void main() { gl_Position = ClipPosition(); }
@fragment
void main() { fragColor = vec4(1); }
@pass Shadow
@vertex
void main() { gl_Position = RelativeToClip(RelativePosition() + vec3(0, -2.5, 0)); }
@fragment
void main() { fragColor = vec4(1, 0, 0, 1); })")));
  test::RunFrames();
  EXPECT_TRUE(test::LooksLike(Seen(2, 1.5f), Color::white));
  // The second pass lowers the turned half from y = 0 to 2 down to y = -2.5 to -0.5. An unbent one
  // would lie round y = -2.5 and redden (3.5, -2.5) instead.
  EXPECT_TRUE(test::LooksLike(Seen(2, -1), Color::red));
  EXPECT_TRUE(test::LooksLike(Seen(3.5f, -2.5f), Color::black));
}

TEST(Skinning, BoundsFollowTheRootBone) {
  Arm arm;
  arm.renderer->set_localBounds({{0, 0, 0}, {2, 2, 2}});
  arm.shoulder->set_position({10, 0, 0});
  EXPECT_EQ(arm.renderer->bounds().center, Vector3(10, 0, 0));
  // Without a root bone the bounds follow the renderer's own object, which was left at the origin.
  arm.renderer->rootBone = nullptr;
  EXPECT_EQ(arm.renderer->bounds().center, Vector3(0, 0, 0));
}

}  // namespace
}  // namespace waystone
