#include <numeric>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/harness.h"

// 100 characters of four skinned parts on one skeleton of 60 bones, each cross-fading between two
// clips. The reference samples the same keys and composes the same matrices into flat arrays.
namespace waystone {
namespace {

constexpr int c_Characters = 100;
constexpr int c_Bones = 60;
constexpr int c_Parts = 4;
constexpr int c_Keys = 31;
constexpr float c_ClipLength = 1;
constexpr float c_Step = 1.0f / 30;

int ParentOf(int bone) { return bone == 0 ? -1 : (bone - 1) / 2; }
Vector3 RestOf(int bone) {
  return bone == 0 ? Vector3(0, 1, 0) : Vector3(0.1f * static_cast<float>(bone % 3), 0.2f, 0);
}

/// Every bone turns to and fro about its own axis, out of step with the others.
Ref<AnimationClip> MakeClip(const std::string& name, float amplitude) {
  Ref<AnimationClip> clip = MakeAsset<AnimationClip>();
  clip->set_name(name);
  clip->wrapMode = AnimationWrapMode::Loop;
  std::vector<std::string> paths(c_Bones);
  for (int bone = 0; bone < c_Bones; ++bone) {
    paths[bone] = ParentOf(bone) < 0 ? Format("b{0}", bone) : Format("{0}/b{1}", paths[ParentOf(bone)], bone);
    AnimationTrack track{
        .path = paths[bone], .target = TrackTarget::LocalRotation, .property = "localRotation", .width = 4};
    const Vector3 axis =
        Vector3(1, static_cast<float>(bone % 5) * 0.2f, static_cast<float>(bone % 3) * 0.3f).normalized();
    for (int key = 0; key < c_Keys; ++key) {
      const float time = c_ClipLength * key / (c_Keys - 1);
      const Quaternion turn = Quaternion::AngleAxis(amplitude * std::sin(6.2832f * time + bone), axis);
      track.times.push_back(time);
      track.values.insert(track.values.end(), {turn.x, turn.y, turn.z, turn.w});
    }
    clip->AddTrack(std::move(track));
  }
  AnimationTrack hips{
      .path = paths[0], .target = TrackTarget::LocalPosition, .property = "localPosition", .width = 3};
  for (int key = 0; key < c_Keys; ++key) {
    const float time = c_ClipLength * key / (c_Keys - 1);
    hips.times.push_back(time);
    hips.values.insert(hips.values.end(), {0, 1 + 0.05f * std::sin(12.566f * time), 0});
  }
  clip->AddTrack(std::move(hips));
  return clip;
}

Ref<Mesh> MakePart() {
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  std::vector<Vertex> vertices;
  std::vector<BoneWeight> weights;
  for (int bone = 0; bone < c_Bones; ++bone) {
    for (const Vector3 corner : {Vector3(-0.02f, 0, 0), Vector3(0.02f, 0, 0), Vector3(0, 0.1f, 0)}) {
      vertices.push_back({.position = corner + Vector3(0, 0.05f * static_cast<float>(bone), 0)});
      BoneWeight weight;
      weight.Set(0, static_cast<uint16_t>(bone), 0.7f);
      weight.Set(1, static_cast<uint16_t>(std::max(ParentOf(bone), 0)), 0.3f);
      weights.push_back(weight);
    }
  }
  std::vector<uint32_t> indices(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
  mesh->SetVertexData(vertices);
  mesh->SetIndices(indices);
  mesh->SetBoneWeights(weights);
  std::vector<Matrix4x4> bindposes(c_Bones);
  for (int bone = 0; bone < c_Bones; ++bone)
    bindposes[bone] = Matrix4x4::TRS(-0.05f * static_cast<float>(bone) * Vector3::up, {}, Vector3::one);
  mesh->set_bindposes(std::move(bindposes));
  return mesh;
}

struct Character {
  Animator* animator;
  std::vector<Transform*> bones;
  std::vector<SkinnedMeshRenderer*> parts;
};

Character MakeCharacter(int index, const Ref<AnimatorController>& controller, const Ref<Mesh>& mesh) {
  SceneObject& root = SceneObject::Create(Format("character{0}", index));
  root.transform().set_position({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)});
  Character character;
  for (int bone = 0; bone < c_Bones; ++bone) {
    Transform& node = SceneObject::Create(Format("b{0}", bone)).transform();
    node.SetParent(ParentOf(bone) < 0 ? &root.transform() : character.bones[ParentOf(bone)], false);
    node.set_localPosition(RestOf(bone));
    character.bones.push_back(&node);
  }
  for (int part = 0; part < c_Parts; ++part) {
    SceneObject& object = SceneObject::Create(Format("part{0}", part));
    object.transform().SetParent(root.transform(), false);
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    renderer.set_sharedMaterial(Material::Shared("Unlit"));
    renderer.set_localBounds({{0, 1.5f, 0}, {4, 4, 4}});
    renderer.rootBone = character.bones[0];
    renderer.bones.assign(character.bones.begin(), character.bones.end());
    character.parts.push_back(&renderer);
  }
  character.animator = &root.AddComponent<Animator>();
  character.animator->set_runtimeAnimatorController(controller);
  // A fade that lasts the whole run keeps both clips in every pose.
  character.animator->Play("walk", 0, static_cast<float>(index) / c_Characters);
  character.animator->CrossFadeInFixedTime(AnimatorHash("run"), 1e6f, 0, static_cast<float>(index % 7) / 10);
  return character;
}

/// The same work by hand: keys found by binary search, blended, composed and multiplied into arrays.
class FlatLoop {
 public:
  FlatLoop(const AnimationClip& walk, const AnimationClip& run, const std::vector<Character>& characters,
           const Mesh& mesh)
      : m_Walk(walk), m_Run(run), m_Bindposes(mesh.bindposes()) {
    for (const Character& character : characters) {
      const AnimatorStateInfo now = character.animator->GetCurrentAnimatorStateInfo(0),
                              next = character.animator->GetNextAnimatorStateInfo(0);
      m_Times.push_back({now.normalizedTime * c_ClipLength, next.normalizedTime * c_ClipLength});
      m_ToObject.push_back(character.parts[0]->transform().worldToLocalMatrix());
      m_RootWorld.push_back(character.bones[0]->parent()->localToWorldMatrix());
    }
    m_Local.resize(characters.size() * c_Bones);
    m_World.resize(characters.size() * c_Bones);
    m_Skin.resize(characters.size() * c_Bones * c_Parts);
  }

  void Run() {
    for (size_t character = 0; character < m_Times.size(); ++character) {
      auto& [walkTime, runTime] = m_Times[character];
      walkTime += c_Step;
      runTime += c_Step;
      Pose(character, Wrap(walkTime), Wrap(runTime), 0.5f);
      Compose(character);
    }
  }

 private:
  static float Wrap(float time) { return time - std::floor(time / c_ClipLength) * c_ClipLength; }

  static void Sample(const AnimationTrack& track, float time, float* out) {
    const auto next = std::upper_bound(track.times.begin(), track.times.end(), time);
    const size_t to =
        std::min<size_t>(std::max<ptrdiff_t>(next - track.times.begin(), 1), track.times.size() - 1);
    const size_t from = to - 1, width = static_cast<size_t>(track.width);
    const float u =
        std::clamp((time - track.times[from]) / (track.times[to] - track.times[from]), 0.0f, 1.0f);
    const float *a = &track.values[from * width], *b = &track.values[to * width];
    float sign = 1;
    if (width == 4 && a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0) sign = -1;
    for (size_t k = 0; k < width; ++k) out[k] = a[k] + (sign * b[k] - a[k]) * u;
  }

  void Pose(size_t character, float walkTime, float runTime, float share) {
    Bone* bones = &m_Local[character * c_Bones];
    for (int bone = 0; bone < c_Bones; ++bone) bones[bone] = {RestOf(bone), {}};
    for (size_t track = 0; track < m_Walk.tracks().size(); ++track) {
      float a[4], b[4];
      Sample(m_Walk.tracks()[track], walkTime, a);
      Sample(m_Run.tracks()[track], runTime, b);
      Bone& bone = bones[track % c_Bones];
      if (m_Walk.tracks()[track].width == 3) {
        bone.position = Vector3(a[0], a[1], a[2]) * (1 - share) + Vector3(b[0], b[1], b[2]) * share;
        continue;
      }
      const float sign = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0 ? -share : share;
      bone.rotation = Quaternion(a[0] * (1 - share) + b[0] * sign, a[1] * (1 - share) + b[1] * sign,
                                 a[2] * (1 - share) + b[2] * sign, a[3] * (1 - share) + b[3] * sign)
                          .normalized();
    }
  }

  void Compose(size_t character) {
    const Bone* bones = &m_Local[character * c_Bones];
    Matrix4x4* world = &m_World[character * c_Bones];
    for (int bone = 0; bone < c_Bones; ++bone) {
      const Matrix4x4 local = Matrix4x4::TRS(bones[bone].position, bones[bone].rotation, Vector3::one);
      world[bone] = (ParentOf(bone) < 0 ? m_RootWorld[character] : world[ParentOf(bone)]) * local;
    }
    for (int part = 0; part < c_Parts; ++part) {
      Matrix4x4* skin = &m_Skin[(character * c_Parts + static_cast<size_t>(part)) * c_Bones];
      for (int bone = 0; bone < c_Bones; ++bone)
        skin[bone] = m_ToObject[character] * world[bone] * m_Bindposes[bone];
      bench::Keep(skin[c_Bones - 1]);
    }
  }

  struct Bone {
    Vector3 position;
    Quaternion rotation;
  };

  const AnimationClip& m_Walk;
  const AnimationClip& m_Run;
  std::vector<Matrix4x4> m_Bindposes;
  std::vector<std::pair<float, float>> m_Times;
  std::vector<Matrix4x4> m_ToObject;
  std::vector<Matrix4x4> m_RootWorld;
  std::vector<Bone> m_Local;
  std::vector<Matrix4x4> m_World;
  std::vector<Matrix4x4> m_Skin;
};

}  // namespace

BENCHMARK(animation) {
  const Ref<AnimationClip> walk = MakeClip("walk", 30), run = MakeClip("run", 60);
  const Ref<AnimatorController> controller = MakeAsset<AnimatorController>();
  controller->states = {{.name = "walk", .nameHash = AnimatorHash("walk"), .motion = walk},
                        {.name = "run", .nameHash = AnimatorHash("run"), .motion = run}};
  const Ref<Mesh> mesh = MakePart();
  std::vector<Character> characters;
  for (int index = 0; index < c_Characters; ++index)
    characters.push_back(MakeCharacter(index, controller, mesh));

  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({4.5f, 2, -12});
  camera.targetTexture = MakeAsset<RenderTexture>(64, 64, 24);
  test::RunFrames(2);
  if (Graphics::drawCalls() != c_Characters * c_Parts)
    throw Error("{0} parts were drawn", Graphics::drawCalls());
  for (const Character& character : characters) {
    if (!character.animator->IsInTransition(0)) throw Error("a character does not blend");
  }

  // The animation phase, and the bones' matrices that the device gets.
  const auto phase = [&] {
    Animator::UpdateAll();
    for (const Character& character : characters) {
      for (SkinnedMeshRenderer* part : character.parts) part->UpdateBoneMatrices();
    }
  };
  FlatLoop flat(*walk, *run, characters, *mesh);
  bench::Compare(
      "animation: 100 characters, 4 parts on 60 bones, blending", c_Characters, phase, [&] { flat.Run(); },
      1.3);
  bench::ExpectNoAllocation("animation: steady frame, skinned on the device", [] { test::RunFrames(); });
}

}  // namespace waystone
