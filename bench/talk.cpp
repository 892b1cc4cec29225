#include <array>
#include <optional>
#include <unordered_map>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/animation/parent_constraint.h"
#include "engine/animation/spring_bone.h"
#include "engine/base/format.h"
#include "engine/objects/layers.h"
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
// all recorded by the first build, so a step loads and instantiates nothing.
//
// The reference builds the same timeline with the same talk groups and no avatar control track, and
// dresses the same two characters by hand, on instances it made once, as every build of the avatar
// track must: each part hung under its part parent with its pose reset, the layer set over every
// part's tree, each prop pinned to its bone, found by its name, the animator above each part asked
// for, the skins checked against their templates and the body asked for its spring manager.
namespace waystone {
namespace {

constexpr int c_Bones = 120;
constexpr int c_Parts = 8;
constexpr int c_TalkGroups = 20;
constexpr int c_TracksPerGroup = 6;
constexpr int c_Steps = 40;
constexpr double c_Length = 4;
constexpr const char* c_Slots[] = {"Mount", "RWeapon", "LWeapon", "Wing", "jianjiaM", "Tail", "HeadWear"};

using Part = AvatarControlBehaviour::AvatarPartInfo;
using Type = AvatarControlBehaviour::AvatarPartType;

constexpr Type c_Props[] = {Type::Mount,    Type::RWeapon, Type::LWeapon, Type::Wing,
                            Type::jianjiaM, Type::Tail,    Type::HeadWear};
static_assert(std::size(c_Props) + 1 == c_Parts && std::size(c_Slots) == std::size(c_Props));

/// The bone a prop hangs on: the track's own for most types, the author's "b60" for the others.
std::string AttachBone(Type type) {
  switch (type) {
    case Type::RWeapon:
      return "wuqidian1";
    case Type::Wing:
      return "cb";
    case Type::jianjiaM:
      return "jianjia_m";
    case Type::Tail:
      return "weiba1";
    case Type::HeadWear:
      return "ts1";
    default:
      return "b60";
  }
}

/// The skeleton's bone names: "b" and the index, with the props' own bones among them.
std::string BoneName(int bone) {
  constexpr int c_PropBones = 100;
  constexpr Type c_Named[] = {Type::RWeapon, Type::Wing, Type::jianjiaM, Type::Tail, Type::HeadWear};
  const int named = bone - c_PropBones;
  if (named >= 0 && named < static_cast<int>(std::size(c_Named))) return AttachBone(c_Named[named]);
  return Format("b{0}", bone);
}

SceneObject& Template(const std::string& name) {
  SceneObject& object = SceneObject::Create(name);
  object.SetActive(false);
  return object;
}

/// A skeleton of 120 bones in a chain of branches, with the three skin children.
SceneObject& Skeleton(const std::string& name) {
  SceneObject& root = Template(name);
  std::vector<Transform*> bones{&SceneObject::Create(BoneName(0), &root.transform()).transform()};
  for (int bone = 1; bone < c_Bones; ++bone)
    bones.push_back(&SceneObject::Create(BoneName(bone), bones[(bone - 1) / 2]).transform());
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
  for (int bone = 0; bone < c_Bones; ++bone) SceneObject::Create(BoneName(bone), &names);
  return root;
}

/// A prop hung on a bone of the body: a few bones of its own.
SceneObject& Prop(const std::string& name) {
  SceneObject& root = Template(name);
  for (int bone = 0; bone < 4; ++bone) SceneObject::Create(Format("{0}_{1}", name, bone), &root.transform());
  return root;
}

/// A character's templates, made once and worn by both sides: the clip's part list.
std::vector<Part> Wardrobe(const std::string& who) {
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
  return parts;
}

/// A character's root below the stage, with the slots its props hang under.
SceneObject& Root(const std::string& who, SceneObject& stage) {
  SceneObject& root = SceneObject::Create(who, &stage.transform());
  for (const char* slot : c_Slots) SceneObject::Create(slot, &root.transform());
  return root;
}

struct Cast {
  std::vector<Part> player = Wardrobe("player");
  std::vector<Part> playerNew = Wardrobe("playerNew");
};

/// A character dressed by hand on instances made once, as every graph build dresses ours.
class HandDressed {
 public:
  HandDressed(SceneObject& root, const std::vector<Part>& wardrobe) : m_Root(&root) {
    for (const Part& part : wardrobe) {
      const Handle<Transform> under = part.ptype == Type::Body ? &root.transform() : Slot(part.ptype);
      SceneObject& instance = SceneObject::Instantiate(*part.sklTemplate, under);
      instance.set_name(part.sklTemplate->name() + " [Timeline]");
      m_Pieces.push_back({&instance, under, nullptr, part.ptype == Type::Body ? "" : AttachBone(part.ptype)});
    }
    Body& body = m_Body.emplace();
    SceneObject& skeleton = *m_Pieces.front().instance;
    for (Transform* node : Below(skeleton.transform())) body.bones.try_emplace(node->name(), node);
    for (Piece& part : m_Pieces) {
      part.pin = &part.instance->AddComponent<ParentConstraint>();
      part.pin->AddSource({body.Bone(part.boneName), 1});
    }
    const Handle<SceneObject> skins[] = {wardrobe.front().bodyTemplate, wardrobe.front().hairTemplate,
                                         wardrobe.front().faceTemplate};
    const char* worn[] = {"skin_body", "skin_hair", "skin_face"};
    for (int skin = 0; skin < 3; ++skin) {
      Worn& wear = body.skins[skin];
      wear.raw = skins[skin]->GetComponentInChildren<SkinnedMeshRenderer>(true);
      wear.names = skins[skin]->transform().Find("bones");
      wear.renderer =
          &skeleton.transform().Find(worn[skin])->sceneObject().AddComponent<SkinnedMeshRenderer>();
      body.Wear(wear);
    }
  }

  /// What a graph build does to the character.
  void Dress() {
    m_Root->set_layer(Layers::c_UI);
    for (const Piece& piece : m_Pieces) {
      Transform& transform = piece.instance->transform();
      transform.SetParent(piece.under, false);
      transform.set_localPosition(Vector3::zero);
      transform.set_localRotation(Quaternion::identity);
      transform.set_localScale(Vector3::one);
      piece.instance->SetActive(true);
      // The props hang on bones of the body, found by name as every build finds them; the body
      // hangs on the mount, the author's default, without a bone: pinned to nothing, so that it
      // stays where it is put.
      const Handle<Transform> bone = m_Body->Bone(piece.boneName);
      piece.pin->constraintActive = static_cast<bool>(bone);
      piece.pin->SetSource(0, {bone, piece.pin->GetSource(0).weight});
      SetLayer(transform, Layers::c_UI);
      HandOverAnimator(piece);
    }
    for (Worn& skin : m_Body->skins) {
      if (!m_Body->Wears(skin)) m_Body->Wear(skin);
    }
    // The body's spring bones are the story's to drive: a manager on the body is switched off.
    if (const Handle<SpringManager> springs = m_Pieces.front().instance->GetComponent<SpringManager>())
      springs->set_enabled(false);
  }

  Handle<SceneObject> Instance(size_t index) const { return m_Pieces[index].instance; }
  Handle<SkinnedMeshRenderer> SkinRenderer(int skin) const { return m_Body->skins[skin].renderer; }

 private:
  struct Worn {
    Handle<SkinnedMeshRenderer> renderer, raw;
    Handle<Transform> names;
    std::vector<Handle<Transform>> bones;
  };
  struct Body {
    std::unordered_map<std::string, Handle<Transform>> bones;
    std::array<Worn, 3> skins;

    Handle<Transform> Bone(const std::string& name) const {
      if (name.empty()) return nullptr;
      const auto found = bones.find(name);
      return found == bones.end() ? nullptr : found->second;
    }
    bool Wears(const Worn& skin) const {
      const SkinnedMeshRenderer& renderer = *skin.renderer;
      return renderer.sharedMesh == skin.raw->sharedMesh &&
             renderer.sharedMaterials() == skin.raw->sharedMaterials() &&
             renderer.localBounds() == skin.raw->localBounds() && renderer.bones == skin.bones;
    }
    void Wear(Worn& skin) const {
      SkinnedMeshRenderer& renderer = *skin.renderer;
      renderer.sharedMesh = skin.raw->sharedMesh;
      renderer.set_sharedMaterials(skin.raw->sharedMaterials());
      renderer.set_localBounds(skin.raw->localBounds());
      skin.bones.clear();
      for (const Transform* name : skin.names->children()) skin.bones.push_back(Bone(name->name()));
      renderer.bones = skin.bones;
      SetLayer(renderer.transform(), Layers::c_UI);
    }
  };
  struct Piece {
    Handle<SceneObject> instance;
    Handle<Transform> under;
    Handle<ParentConstraint> pin;
    /// Empty for the body, which hangs on no bone.
    std::string boneName;
  };

  /// An animator on what a part hangs under, the root for the body and its slot for a prop, drives
  /// the part's own rig, whose animator is switched off.
  static void HandOverAnimator(const Piece& piece) {
    const Handle<Animator> driving = piece.under->sceneObject().GetComponent<Animator>();
    if (!driving) return;
    const Handle<Animator> own = piece.instance->GetComponent<Animator>();
    if (!own || own == driving) return;
    own->set_enabled(false);
    driving->Rebind();
  }
  static void SetLayer(Transform& node, int layer) {
    SceneObject& object = node.sceneObject();
    if (object.layer() != layer) object.set_layer(layer);
    for (Transform* child : node.children()) SetLayer(*child, layer);
  }
  static std::vector<Transform*> Below(Transform& node) {
    std::vector<Transform*> all{&node};
    for (size_t at = 0; at < all.size(); ++at) {
      for (Transform* child : all[at]->children()) all.push_back(child);
    }
    return all;
  }
  Handle<Transform> Slot(Type type) const {
    const auto at = std::ranges::find(c_Props, type) - std::begin(c_Props);
    return m_Root->transform().Find(c_Slots[at]);
  }

  Handle<SceneObject> m_Root;
  std::vector<Piece> m_Pieces;
  std::optional<Body> m_Body;
};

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

constexpr const char* c_Players[] = {"player", "playerNew"};

struct Story {
  SceneObject& stage;
  Director& director;
  XStoryAvatarSimpleControl* talk = nullptr;
  /// Ours: the clips that dress the two characters.
  std::vector<Ref<AvatarControlClip>> clips;
  /// The reference: the two characters, dressed by hand.
  std::vector<HandDressed> dressed;
  int step = 1;
  /// The talk group that plays, from 1, in a story without a talk director.
  int playing = 1;

  Story(bool avatars, const Cast& cast)
      : stage(SceneObject::Create(avatars ? "talk" : "plain")), director(stage.AddComponent<Director>()) {
    stage.SetActive(false);
    const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
    director.timeline = timeline;
    director.timeUpdateMode = DirectorUpdateMode::Manual;
    const std::vector<Part>* wardrobes[] = {&cast.player, &cast.playerNew};
    if (avatars) AddPlayers(*timeline, wardrobes);
    for (int group = 1; group <= c_TalkGroups; ++group) timeline->AddTrack(TalkGroup(group, director));
    if (avatars) talk = &stage.AddComponent<XStoryAvatarSimpleControl>();
    stage.SetActive(true);
    // Without a talk director the groups are muted by hand, as it does at wake-up.
    if (!avatars) {
      for (const Ref<TrackAsset>& group : timeline->rootTracks())
        for (const Ref<TrackAsset>& track : group->children()) track->muted = true;
      for (int who = 0; who < 2; ++who) dressed.emplace_back(Root(c_Players[who], stage), *wardrobes[who]);
    }
    Step();
  }

  void AddPlayers(TimelineAsset& timeline, const std::vector<Part>* const (&wardrobes)[2]) {
    Ref<AvatarControlTrack> track = MakeAsset<AvatarControlTrack>();
    track->set_name("player");
    for (int who = 0; who < 2; ++who) {
      director.SetReferenceValue(c_Players[who], &Root(c_Players[who], stage));
      Ref<AvatarControlClip> clip = MakeAsset<AvatarControlClip>();
      clip->parent = ExposedReference{c_Players[who]};
      clip->parts = *wardrobes[who];
      track->AddClip(clip, 0, c_Length).displayName = c_Players[who];
      clips.push_back(clip);
    }
    timeline.AddTrack(track);
  }

  /// The next talk group, with the graph built again, and the constraint phase of its frame.
  void Step() {
    step = step % c_TalkGroups + 1;
    Switch();
    for (HandDressed& character : dressed) character.Dress();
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

  /// Only this story's props follow their bones in the constraint phase, so that a timed step
  /// solves its own constraints and not the other story's.
  void Pin(bool on) const {
    for (const Handle<ParentConstraint>& pin : stage.GetComponentsInChildren<ParentConstraint>(true))
      pin->set_enabled(on);
  }
};

/// How many of the nodes at or below each tree differ in name, place, layer or activity.
int TreeDifferences(const Transform& ours, const Transform& reference) {
  const auto close = [](Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; };
  int differences = ours.name() != reference.name() || ours.childCount() != reference.childCount() ||
                    ours.sceneObject().layer() != reference.sceneObject().layer() ||
                    ours.sceneObject().activeInHierarchy() != reference.sceneObject().activeInHierarchy() ||
                    !close(ours.position(), reference.position());
  for (int child = 0; child < std::min(ours.childCount(), reference.childCount()); ++child)
    differences += TreeDifferences(ours.GetChild(child), reference.GetChild(child));
  return differences;
}

/// What differs between a character that ours dressed and the same one dressed by hand: the parts'
/// trees and parents, the props' pins and the skins' meshes and bones.
int Differences(const XStoryAvatarNew& ours, const HandDressed& reference) {
  int differences = 0;
  const auto name = [](const Handle<Transform>& node) { return node ? node->name() : std::string("none"); };
  for (int index = 0; index < c_Parts; ++index) {
    const int type = index == 0 ? 0 : static_cast<int>(c_Props[index - 1]);
    const auto part = ours.GetPart(type);
    const Handle<SceneObject> hand = reference.Instance(index);
    if (!part || !part->transform) {
      ++differences;
      continue;
    }
    const Transform& mine = *part->transform;
    differences += TreeDifferences(mine, hand->transform());
    differences += name(mine.parent()) != name(hand->transform().parent());
    const Handle<ParentConstraint> pin = mine.sceneObject().GetComponent<ParentConstraint>();
    const Handle<ParentConstraint> handPin = hand->GetComponent<ParentConstraint>();
    if (static_cast<bool>(pin) != static_cast<bool>(handPin)) {
      ++differences;
    } else if (pin) {
      differences += pin->constraintActive != handPin->constraintActive ||
                     name(pin->GetSource(0).sourceTransform) != name(handPin->GetSource(0).sourceTransform);
    }
  }
  const auto body = std::dynamic_pointer_cast<XStoryAvatarBodyPart>(ours.GetPart(0));
  const Handle<SkinnedMeshRenderer> skins[] = {body ? body->bodySkinnedMeshRenderer : nullptr,
                                               body ? body->hairSkinnedMeshRenderer : nullptr,
                                               body ? body->faceSkinnedMeshRenderer : nullptr};
  for (int skin = 0; skin < 3; ++skin) {
    const Handle<SkinnedMeshRenderer> hand = reference.SkinRenderer(skin);
    if (!skins[skin] || skins[skin]->sharedMesh != hand->sharedMesh ||
        skins[skin]->bones.size() != hand->bones.size()) {
      ++differences;
      continue;
    }
    for (size_t bone = 0; bone < hand->bones.size(); ++bone)
      differences += name(skins[skin]->bones[bone]) != name(hand->bones[bone]);
  }
  return differences;
}

}  // namespace

BENCHMARK(talk) {
  test::Harness harness;
  const Cast cast;
  Story talk(true, cast);
  Story plain(false, cast);
  // Warm: every part instance is recorded by the first builds.
  for (int step = 0; step < c_TalkGroups; ++step) talk.Step(), plain.Step();
  const auto objects = std::ssize(Object::All());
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
                 steps(plain), 1.5,
                 {.prepareOurs = [&] { talk.Pin(true), plain.Pin(false); },
                  .prepareReference = [&] { talk.Pin(false), plain.Pin(true); }});
  if (dressed() == before) throw Error("the steps built no new avatar");
  bench::ReportLimit("talk: objects made by warm steps, of all live objects",
                     static_cast<double>(std::ssize(Object::All()) - objects), "objects", 0);
  talk.Pin(true), plain.Pin(true);
  ParentConstraint::SolveAll();
  int differences = 0;
  for (int who = 0; who < 2; ++who)
    differences += Differences(*talk.clips[who]->m_control->Avatar(), plain.dressed[who]);
  bench::ReportLimit("talk: parts the reference dressed otherwise than ours", differences, "nodes", 0);
}

}  // namespace waystone
