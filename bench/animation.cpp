/*
 * Builds two looping clips, a mesh skinned to a tree of bones and a crowd of characters in mid
 * fade, then times the engine's update of them against FlatLoop. A Crowd runs two frames and only
 * then starts its FlatLoop from the animators' own times, so both sides set out from one moment.
 * From there a round calls Crowd::Phase and FlatLoop::Run once each, and Crowd::Differing compares
 * the matrices they end with, which is meaningful only after equally many steps of equal length.
 * The last part checks that a settled frame allocates nothing.
 */
#include <numeric>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/harness.h"

// 100 characters, and 1,000, of four skinned parts on one skeleton of 60 bones, each cross-fading
// between two clips. The reference samples the same keys, blends them with the same weights and
// composes the same matrices into flat arrays; after the timing, the bones' matrices of both must agree.
namespace waystone {
namespace {

constexpr int c_Characters = 100;
/// A fade that the characters begin half way through: both clips are in every pose of the run.
constexpr float c_FadeSeconds = 120;
constexpr int c_Bones = 60;
constexpr int c_Parts = 4;
constexpr int c_Keys = 31;
constexpr float c_ClipLength = 1;
// Must equal the time by which one Animator::UpdateAll advances the characters, or the two sides
// drift apart and Differing counts bones.
constexpr float c_Step = 1.0f / 30;

// The bones form a binary tree stored like a heap: bones 1 and 2 hang from 0, bones 3 and 4 from
// 1. A parent's index is always below its child's, which lets MakeClip, MakeCharacter and Compose
// go through the bones in one ascending pass.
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
    // A track names its bone by path, so these names must match the objects that MakeCharacter
    // creates: bone 4 becomes b0/b1/b4.
    paths[bone] = ParentOf(bone) < 0 ? Format("b{0}", bone) : Format("{0}/b{1}", paths[ParentOf(bone)], bone);
    AnimationTrack track{
        .path = paths[bone], .target = TrackTarget::LocalRotation, .property = "localRotation", .width = 4};
    const Vector3 axis =
        Vector3(1, static_cast<float>(bone % 5) * 0.2f, static_cast<float>(bone % 3) * 0.3f).normalized();
    for (int key = 0; key < c_Keys; ++key) {
      const float time = c_ClipLength * key / (c_Keys - 1);
      // The sine completes one full turn over the clip, so the last key practically repeats the
      // first and the loop has no jump.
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
      // Bone 0 has no parent; the clamp gives it both shares itself, so its weights still add up
      // to 1.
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
  // Takes away the height at which the bone's triangle was placed: the one of bone 20 sits at 1.0,
  // and this matrix moves it down by 1.0.
  for (int bone = 0; bone < c_Bones; ++bone)
    bindposes[bone] = Matrix4x4::TRS(-0.05f * static_cast<float>(bone) * Vector3::up, {}, Vector3::one);
  mesh->set_bindposes(std::move(bindposes));
  return mesh;
}

// Seconds into the run clip at which the fade starts it, from 0 to 0.6; character 10 gets 0.3. The
// FlatLoop constructor subtracts the same value to recover the age of the fade, so both must use
// this function.
float RunOffsetOf(int index) { return static_cast<float>(index % 7) / 10; }

struct Character {
  SceneObject* root;
  Animator* animator;
  std::vector<Transform*> bones;
  std::vector<SkinnedMeshRenderer*> parts;
};

// Bones are created in index order because each looks up its parent in character.bones. The parts
// hang from the root with no offset of their own, which lets FlatLoop keep one object matrix per
// character.
Character MakeCharacter(int index, int count, const Ref<AnimatorController>& controller,
                        const Ref<Mesh>& mesh) {
  SceneObject& root = SceneObject::Create(Format("character{0}", index));
  root.transform().set_position({static_cast<float>(index % 10), 0, static_cast<float>(index / 10)});
  Character character{.root = &root};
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
  // Spreads the starts over the walk clip: character 25 of 100 begins at 0.25. After the fade
  // begins, a single Update of 60 seconds brings it half way and leaves about 1,800 steps of
  // c_Step before it ends.
  character.animator->Play("walk", 0, static_cast<float>(index) / static_cast<float>(count));
  character.animator->CrossFadeInFixedTime(AnimatorHash("run"), c_FadeSeconds, 0, RunOffsetOf(index));
  character.animator->Update(c_FadeSeconds / 2);
  return character;
}

/// The same work by hand: keys found by binary search, blended by the fade's weight as it grows,
/// composed and multiplied into arrays.
class FlatLoop {
 public:
  // Reads the animators' times and the matrices of root and part just once, so the characters must
  // already stand at the moment where the comparison starts, and their roots must not move
  // afterwards. The clips are held by reference and have to outlive this object.
  FlatLoop(const AnimationClip& walk, const AnimationClip& run, const std::vector<Character>& characters,
           const Mesh& mesh)
      : m_Walk(walk), m_Run(run), m_Bindposes(mesh.bindposes()) {
    for (size_t index = 0; index < characters.size(); ++index) {
      const Character& character = characters[index];
      const AnimatorStateInfo now = character.animator->GetCurrentAnimatorStateInfo(0),
                              next = character.animator->GetNextAnimatorStateInfo(0);
      m_Times.push_back({now.normalizedTime * c_ClipLength, next.normalizedTime * c_ClipLength});
      // Both clips advance as the fade does, from the same start.
      m_Faded.push_back(next.normalizedTime * c_ClipLength - RunOffsetOf(static_cast<int>(index)));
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
      m_Faded[character] += c_Step;
      // A fade that is 60 seconds old gives 60 / 120 = 0.5; past its end the share stays at 1,
      // which is the run clip alone.
      const float share = std::clamp(m_Faded[character] / c_FadeSeconds, 0.0f, 1.0f);
      Pose(character, Wrap(walkTime), Wrap(runTime), share);
      Compose(character);
    }
  }

  /// Bone `bone` of part `part` of character `character` as the device gets it.
  const Matrix4x4& Skin(size_t character, size_t part, size_t bone) const {
    return m_Skin[(character * c_Parts + part) * c_Bones + bone];
  }

 private:
  static float Wrap(float time) { return time - std::floor(time / c_ClipLength) * c_ClipLength; }

  // Interpolates linearly between the two keys around the time. With keys 1/30 apart, 0.05 finds
  // key 2 as the first later one, so keys 1 and 2 are mixed with u = 0.5. A rotation comes out
  // unnormalized; Pose normalizes it after blending the clips.
  static void Sample(const AnimationTrack& track, float time, float* out) {
    const auto next = std::upper_bound(track.times.begin(), track.times.end(), time);
    // Kept between 1 and the last index, so that the key before it exists at either end of the
    // track. This needs at least two keys.
    const size_t to =
        std::min<size_t>(std::max<ptrdiff_t>(next - track.times.begin(), 1), track.times.size() - 1);
    const size_t from = to - 1, width = static_cast<size_t>(track.width);
    const float u =
        std::clamp((time - track.times[from]) / (track.times[to] - track.times[from]), 0.0f, 1.0f);
    const float *a = &track.values[from * width], *b = &track.values[to * width];
    float sign = 1;
    // A quaternion and its negative are the same rotation; flipping the second key when the dot
    // product is negative takes the shorter way round.
    if (width == 4 && a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0) sign = -1;
    for (size_t k = 0; k < width; ++k) out[k] = a[k] + (sign * b[k] - a[k]) * u;
  }

  // Pairs the clips' tracks by index, so both clips must list the same bones in the same order, as
  // those from MakeClip do.
  void Pose(size_t character, float walkTime, float runTime, float share) {
    Bone* bones = &m_Local[character * c_Bones];
    // Starts from the rest pose because only bone 0 has a position track; the others keep their
    // rest offset.
    for (int bone = 0; bone < c_Bones; ++bone) bones[bone] = {RestOf(bone), {}};
    for (size_t track = 0; track < m_Walk.tracks().size(); ++track) {
      float a[4], b[4];
      Sample(m_Walk.tracks()[track], walkTime, a);
      Sample(m_Run.tracks()[track], runTime, b);
      // Tracks 0 to 59 turn the bone of the same number. The position track was added after them
      // as track 60, and the remainder brings it back to bone 0.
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

  // World matrices come first, each built on its parent's finished one. A skin matrix then
  // applies, from right to left, the bind pose, the bone's world matrix and the way back into the
  // part's space.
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
  /// Seconds into the fade.
  std::vector<float> m_Faded;
  std::vector<Matrix4x4> m_ToObject;
  std::vector<Matrix4x4> m_RootWorld;
  std::vector<Bone> m_Local;
  std::vector<Matrix4x4> m_World;
  std::vector<Matrix4x4> m_Skin;
};

/// The characters of one count, the reference over them, and the bones that the two placed apart.
struct Crowd {
  std::vector<Character> characters;
  std::unique_ptr<FlatLoop> flat;

  Crowd(int count, const Ref<AnimatorController>& controller, const Ref<Mesh>& mesh,
        const AnimationClip& walk, const AnimationClip& run) {
    for (int index = 0; index < count; ++index)
      characters.push_back(MakeCharacter(index, count, controller, mesh));
    // Frames must run before draw calls can be counted. The count below has to show this crowd
    // alone, so an earlier crowd must be gone by now.
    test::RunFrames(2);
    if (Graphics::drawCalls() != count * c_Parts) throw Error("{0} parts were drawn", Graphics::drawCalls());
    for (const Character& character : characters) {
      if (!character.animator->IsInTransition(0)) throw Error("a character does not blend");
    }
    // Built last, because it takes the animators' times as the frames above left them.
    flat = std::make_unique<FlatLoop>(walk, run, characters, *mesh);
  }
  Crowd(const Crowd&) = delete;
  ~Crowd() {
    for (const Character& character : characters) character.root->DestroyImmediate();
  }

  /// The animation phase, and the bones' matrices that the device gets.
  void Phase() const {
    Animator::UpdateAll();
    for (const Character& character : characters) {
      for (SkinnedMeshRenderer* part : character.parts) part->UpdateBoneMatrices();
    }
  }

  /// Bones of parts whose matrices the reference made otherwise than ours, after as many steps.
  int Differing() const {
    int differing = 0;
    for (size_t character = 0; character < characters.size(); ++character) {
      for (size_t part = 0; part < c_Parts; ++part) {
        const std::vector<Matrix4x4> ours = characters[character].parts[part]->boneMatrices();
        for (size_t bone = 0; bone < c_Bones; ++bone) {
          const Matrix4x4& theirs = flat->Skin(character, part, bone);
          float most = 0;
          for (size_t column = 0; column < 4; ++column) {
            const Vector4 apart = ours[bone].columns[column] - theirs.columns[column];
            most =
                std::max({most, std::abs(apart.x), std::abs(apart.y), std::abs(apart.z), std::abs(apart.w)});
          }
          // A bone counts once if any of its 16 entries is off by more than c_Tolerance; 100
          // characters can give at most 100 * 4 * 60 = 24,000.
          differing += most > c_Tolerance ? 1 : 0;
        }
      }
    }
    return differing;
  }

  static constexpr float c_Tolerance = 1e-3f;
};

}  // namespace

BENCHMARK(animation) {
  const Ref<AnimationClip> walk = MakeClip("walk", 30), run = MakeClip("run", 60);
  const Ref<AnimatorController> controller = MakeAsset<AnimatorController>();
  controller->states = {{.name = "walk", .nameHash = AnimatorHash("walk"), .motion = walk},
                        {.name = "run", .nameHash = AnimatorHash("run"), .motion = run}};
  const Ref<Mesh> mesh = MakePart();
  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({4.5f, 2, -12});
  camera.targetTexture = MakeAsset<RenderTexture>(64, 64, 24);

  // The poses are compared at each count once its timing is done.
  std::vector<std::pair<int, int>> differing;
  std::shared_ptr<Crowd> last;
  bench::CompareAtCounts(
      "animation: characters of 4 parts on 60 bones, blending",
      bench::IsBrief() ? c_Characters / 10 : c_Characters,
      [&](int count) {
        // The next count is asked for only after the previous row was timed, so the old crowd is
        // compared here. It must be released before the new one is built, or its parts would be
        // drawn too and fail the new crowd's check.
        if (last) differing.emplace_back(static_cast<int>(last->characters.size()), last->Differing());
        last.reset();
        auto crowd = std::make_shared<Crowd>(count, controller, mesh, *walk, *run);
        last = crowd;
        return bench::AtCount{.ours = [crowd] { crowd->Phase(); },
                              .reference = [crowd] { crowd->flat->Run(); },
                              .items = count};
      },
      1.3);
  differing.emplace_back(static_cast<int>(last->characters.size()), last->Differing());
  for (const auto& [count, bones] : differing)
    bench::ReportLimit(Format("animation: bones the reference placed elsewhere, {0} characters", count),
                       bones, "bones", 0);
  last.reset();

  const Crowd crowd(c_Characters, controller, mesh, *walk, *run);
  bench::ExpectNoAllocation("animation: steady frame, skinned on the device", [] { test::RunFrames(); });
}

}  // namespace waystone
