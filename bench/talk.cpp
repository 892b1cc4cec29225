#include "bench/bench.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/format.h"
#include "engine/objects/scene_object.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/director.h"
#include "story/avatar/avatar_control_track.h"
#include "story/avatar/xstory_avatar_simple_control.h"
#include "tests/support/harness.h"

// A dialogue step: the talk director switches talk group and the director builds its graph again,
// with two characters of 8 parts each, a body of 120 bones and 20 talk groups. The instances are
// all recorded by the first build, so a step loads and instantiates nothing. The reference builds
// the same timeline with the same talk groups and no avatar control track.
namespace waystone {
namespace {

constexpr int c_Bones = 120;
constexpr int c_Parts = 8;
constexpr int c_TalkGroups = 20;
constexpr int c_TracksPerGroup = 6;
constexpr int c_Steps = 40;
constexpr double c_Length = 4;

using Part = AvatarControlBehaviour::AvatarPartInfo;
using Type = AvatarControlBehaviour::AvatarPartType;

SceneObject& Template(const std::string& name) {
  SceneObject& object = SceneObject::Create(name);
  object.SetActive(false);
  return object;
}

/// A skeleton of 120 bones in a chain of branches, with the three skin children.
SceneObject& Skeleton(const std::string& name) {
  SceneObject& root = Template(name);
  std::vector<Transform*> bones{&SceneObject::Create("b0", &root.transform()).transform()};
  for (int bone = 1; bone < c_Bones; ++bone)
    bones.push_back(&SceneObject::Create(Format("b{0}", bone), bones[(bone - 1) / 2]).transform());
  for (const char* skin : {"skin_body", "skin_hair", "skin_face"})
    SceneObject::Create(skin, &root.transform());
  return root;
}

/// A raw skin: a renderer of a mesh of 120 bind poses, and the bone names in a "bones" child.
SceneObject& Skin(const std::string& name) {
  SceneObject& root = Template(name);
  auto& renderer = SceneObject::Create("mesh", &root.transform()).AddComponent<SkinnedMeshRenderer>();
  Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->set_bindposes(
      std::vector<Matrix4x4>(c_Bones, Matrix4x4::TRS(Vector3::zero, Quaternion::identity, Vector3::one)));
  renderer.sharedMesh = mesh;
  Transform& names = SceneObject::Create("bones", &root.transform()).transform();
  for (int bone = 0; bone < c_Bones; ++bone) SceneObject::Create(Format("b{0}", bone), &names);
  return root;
}

/// A prop hung on a bone of the body: a few bones of its own.
SceneObject& Prop(const std::string& name) {
  SceneObject& root = Template(name);
  for (int bone = 0; bone < 4; ++bone) SceneObject::Create(Format("{0}_{1}", name, bone), &root.transform());
  return root;
}

/// A character's root with the slots its parts hang under, and its clip's part list.
std::vector<Part> Dress(const std::string& who, SceneObject& root) {
  constexpr Type c_Props[] = {Type::Mount,    Type::RWeapon, Type::LWeapon, Type::Wing,
                              Type::jianjiaM, Type::Tail,    Type::HeadWear};
  static_assert(std::size(c_Props) + 1 == c_Parts);
  std::vector<Part> parts;
  Part body;
  body.ptype = Type::Body;
  body.sklTemplate = &Skeleton(who + "_body.tpl");
  body.bodyTemplate = &Skin(who + "_skin_body.glb");
  body.hairTemplate = &Skin(who + "_skin_hair.glb");
  body.faceTemplate = &Skin(who + "_skin_face.glb");
  parts.push_back(body);
  for (const Type type : c_Props) {
    Part prop;
    prop.ptype = type;
    prop.attType = Type::Body;
    prop.attBoneName = "b60";
    prop.sklTemplate = &Prop(Format("{0}_prop{1}.glb", who, static_cast<int>(type)));
    parts.push_back(prop);
  }
  for (const char* slot : {"Mount", "RWeapon", "LWeapon", "Wing", "jianjiaM", "Tail", "HeadWear"})
    SceneObject::Create(slot, &root.transform());
  return parts;
}

/// A talk group of activation tracks, each switching a mark of its own.
Ref<GroupTrack> TalkGroup(int index, Director& director) {
  Ref<GroupTrack> group = MakeAsset<GroupTrack>();
  group->set_name(Format("talk{0}", index));
  for (int t = 0; t < c_TracksPerGroup; ++t) {
    Ref<ActivationTrack> track = MakeAsset<ActivationTrack>();
    const std::string name = Format("talk{0}_{1}", index, t);
    track->set_name(name);
    track->AddClip(MakeAsset<ActivationClipAsset>(), 0.5 * t, c_Length - 0.5 * t);
    group->AddChild(track);
    director.SetBinding(name, &SceneObject::Create(name, &director.transform()));
  }
  return group;
}

struct Story {
  SceneObject& stage;
  Director& director;
  XStoryAvatarSimpleControl* talk = nullptr;
  int step = 1;
  /// The talk group that plays, from 1, in a story without a talk director.
  int playing = 1;

  explicit Story(bool avatars)
      : stage(SceneObject::Create(avatars ? "talk" : "plain")), director(stage.AddComponent<Director>()) {
    stage.SetActive(false);
    const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
    director.timeline = timeline;
    director.timeUpdateMode = DirectorUpdateMode::Manual;
    if (avatars) AddPlayers(*timeline);
    for (int group = 1; group <= c_TalkGroups; ++group) timeline->AddTrack(TalkGroup(group, director));
    if (avatars) talk = &stage.AddComponent<XStoryAvatarSimpleControl>();
    stage.SetActive(true);
    // Without a talk director the groups are muted by hand, as it does at wake-up.
    if (!avatars) {
      for (const Ref<TrackAsset>& group : timeline->rootTracks())
        for (const Ref<TrackAsset>& track : group->children()) track->muted = true;
    }
    Step();
  }

  void AddPlayers(TimelineAsset& timeline) {
    Ref<AvatarControlTrack> track = MakeAsset<AvatarControlTrack>();
    track->set_name("player");
    for (const char* who : {"player", "playerNew"}) {
      SceneObject& root = SceneObject::Create(who, &stage.transform());
      director.SetReferenceValue(who, &root);
      Ref<AvatarControlClip> clip = MakeAsset<AvatarControlClip>();
      clip->parent = ExposedReference{who};
      clip->parts = Dress(who, root);
      track->AddClip(clip, 0, c_Length).displayName = who;
    }
    timeline.AddTrack(track);
  }

  /// The next talk group, with the graph built again, and the constraint phase of its frame.
  void Step() {
    step = step % c_TalkGroups + 1;
    Switch();
    ParentConstraint::SolveAll();
  }

  /// By hand, as the talk director does it: the group that played is muted, the next one unmuted.
  void Switch() {
    if (talk) return talk->NextTalk(step, "");
    const std::vector<Ref<TrackAsset>>& groups = director.timeline->rootTracks();
    for (const Ref<TrackAsset>& track : groups[playing - 1]->children()) track->muted = true;
    for (const Ref<TrackAsset>& track : groups[step - 1]->children()) track->muted = false;
    playing = step;
    director.Stop();
    director.Play();
  }
};

int Descendants(const Transform& node) {
  int count = 1;
  for (const Transform* child : node.children()) count += Descendants(*child);
  return count;
}

}  // namespace

BENCHMARK(talk) {
  test::Harness harness;
  Story talk(true);
  Story plain(false);
  // Warm: every part instance is recorded by the first builds.
  for (int step = 0; step < c_TalkGroups; ++step) talk.Step();
  const int objects = Descendants(talk.stage.transform());
  const auto steps = [](Story& story) {
    return [&story] {
      for (int step = 0; step < c_Steps; ++step) story.Step();
    };
  };
  // Each measured step must still dress a new avatar whole, or the figure would flatter it.
  const auto dressed = [&talk] {
    const auto body = talk.talk->GetAvatarPart(0);
    if (!body || body->allBone.size() != c_Bones + 4 || !body->bodySkinnedMeshRenderer ||
        body->bodySkinnedMeshRenderer->bones.size() != c_Bones)
      throw Error("the body was not dressed");
    return body;
  };
  const auto before = dressed();
  bench::Compare("talk: a step (graph rebuild) with 2 characters of 8 parts", c_Steps, steps(talk),
                 steps(plain), 1.5);
  if (dressed() == before) throw Error("the steps built no new avatar");
  bench::ReportLimit("talk: objects made by warm steps", Descendants(talk.stage.transform()) - objects,
                     "objects", 0);
}

}  // namespace waystone
