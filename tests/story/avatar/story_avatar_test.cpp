/*
 * Checks how story avatars are put together from skeleton, skin and weapon templates, and how they
 * give those templates back. A fake game bridge stands in for the loader: it queues asset loads
 * until a test completes them, fills part templates a frame later, and counts references by object
 * address. One fixture drives avatar parts directly through that bridge. The other plays a
 * timeline holding one avatar control clip, where stopping and playing the director forces a new
 * build, and compares what the build left in the scene and in the clip's records. Both fixtures
 * install the bridge in a static pointer for the length of a test and clear it afterwards.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/parent_constraint.h"
#include "engine/base/format.h"
#include "engine/objects/destruction.h"
#include "engine/objects/layers.h"
#include "engine/objects/scene_object.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "engine/render/shading/shader.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/director.h"
#include "story/avatar/avatar_control_track.h"
#include "story/avatar/xavatar_skinned.h"
#include "story/avatar/xstory_avatar.h"
#include "story/avatar/xstory_avatar_playable.h"
#include "story/avatar/xstory_avatar_simple_control.h"
#include "story/bridge/xs_interface.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

/// A bridge that serves templates by name when the test says, and counts references taken and given.
class ShelfGame final : public XSInterface::GameInterface {
 public:
  bool CacheContainsRawObject(const std::string&) override { return false; }
  Handle<Object> CacheInstantiateRawObject(const ClassInfo*, const std::string&, Handle<Transform>) override {
    return nullptr;
  }
  void CallEntityFunction(const std::string&, std::optional<std::vector<LuaValue>>, bool) override {}
  Handle<Object> FindXSceneObject(const ClassInfo*, const std::string&) override { return nullptr; }
  void SetAvatarPartMatQuality(Handle<SceneObject>, bool) override {}
  void SetBloomQuality(Handle<SceneObject>, bool) override {}
  void AddCastShadow(Handle<Renderer>, bool) override {}
  void RemoveCastShadow(Handle<Renderer>, bool) override {}
  void ChangeWeather(int, int) override {}
  void DoLuaAction(double, const std::string&) override {}
  void ChangeTextToRichText(const std::string&, Handle<SceneObject>) override {}
  void AddTouchDrag(Handle<SceneObject>, Callback<void(PointerEventData&)>) override {}
  void AddTouchPinch(Handle<SceneObject>, Callback<void(float)>) override {}
  void AddNoDrawingView(Handle<SceneObject>) override {}
  Color GetUintToColor(uint32_t) override { return {}; }

  // Templates by name. Lookups use operator[], so a name that was not put here yields an empty
  // handle and leaves an empty entry behind instead of failing.
  std::map<std::string, Handle<SceneObject>> shelf;
  // Loads asked for and not yet delivered, in the order of asking. A callback runs when a test
  // completes its load, which lets the tests deliver a mesh before its skeleton or after its part
  // is gone.
  std::vector<std::pair<std::string, AssetCallback>> pending;
  // Net references per template: a delivery adds one, DestroyAsset takes one away. Zero means
  // everything taken was given back, and a negative count would mean giving back twice. The key is
  // a plain address, so looking up a count does not touch the object.
  std::map<Object*, int> references;

  void LoadAsset(const std::string& name, AssetCallback callback) override {
    pending.emplace_back(name, callback);
  }
  /// Completes the load of `name` that was asked for first.
  void Complete(const std::string& name) {
    const auto load = std::ranges::find(pending, name, &std::pair<std::string, AssetCallback>::first);
    ASSERT_NE(load, pending.end()) << name;
    // The callback is copied out and its entry erased before it runs. Erasing invalidates `load`,
    // and a callback that asks for another load would append to `pending` and could move its
    // elements.
    const AssetCallback call = load->second;
    pending.erase(load);
    // Counted before the call, because the receiver may give the template back while the callback
    // is still running.
    ++references[shelf[name].Get()];
    call(Handle<Object>(shelf[name]));
  }
  Routine LoadStoryPartRoutine(std::shared_ptr<PartInfo> part, PartCallback callback) override {
    return Fill(part, callback, this);
  }
  // Static, with each argument taken by value, so the coroutine frame holds its own copies of the
  // part and the callback across the wait. `game` is a bare pointer, so the bridge has to outlive
  // the routine.
  static Routine Fill(std::shared_ptr<PartInfo> part, PartCallback callback, ShelfGame* game) {
    // The wait leaves a gap between asking and delivery. Tests must run frames before they look at
    // the result, and they can make further requests while a change is under way.
    co_await NextFrame();
    // Pairs of member pointers, each a name field with the template field it fills, so both
    // templates of a part go through the same steps.
    for (auto [name, field] : {std::pair{&PartInfo::assetName, &PartInfo::assetTemplate},
                               std::pair{&PartInfo::bodyAssetName, &PartInfo::bodyAssetTemplate}}) {
      // A field that already has its template, or has no name, is passed over and takes no
      // reference. Asking again for a filled part therefore leaves the counts as they were.
      if ((*part).*field || ((*part).*name).empty()) continue;
      (*part).*field = game->shelf[(*part).*name];
      ++game->references[((*part).*field).Get()];
    }
    // Reached even when both fields were passed over, so a request with nothing to load still
    // completes.
    callback(part);
  }
  // Only the count changes. The template itself stays alive on the shelf, so a test can still look
  // it up and compare against it after it was given back.
  void DestroyAsset(Handle<Object> object, float) override { --references[object.Get()]; }
  // Answers yes for any object, while the overload that takes a name answers no for any name.
  bool CacheContainsRawObject(Handle<Object>) override { return true; }
};

// One avatar on one scene object, with loads under the test's control. The members are initialised
// before the constructor body runs, so the avatar component is added before the bridge is
// installed, and a test's first AddPart comes after both.
struct StoryAvatar : testing::Test {
  std::shared_ptr<ShelfGame> game = std::make_shared<ShelfGame>();
  SceneObject& holder = SceneObject::Create("avatar");
  XStoryAvatar& avatar = holder.AddComponent<XStoryAvatar>();

  StoryAvatar() { XSInterface::gameInterface = game; }
  // The pointer is static and would otherwise keep this test's bridge, with its shelf and pending
  // callbacks, for whatever test runs next.
  ~StoryAvatar() override { XSInterface::gameInterface = nullptr; }

  /// A template on the shelf: a chain of bones, named in order.
  SceneObject& Skeleton(const std::string& name, std::vector<std::string> bones) {
    SceneObject& root = SceneObject::Create(name);
    Transform* parent = &root.transform();
    // Each new bone becomes the parent of the next: Hips, Spine, Hand gives root/Hips/Spine/Hand.
    // The Template helper of the other fixture makes siblings instead.
    for (const std::string& bone : bones) parent = &SceneObject::Create(bone, parent).transform();
    root.SetActive(false);
    game->shelf[name] = &root;
    return root;
  }
  /// A mesh template whose bone data names `bones`.
  SceneObject& Mesh(const std::string& name, std::vector<std::string> bones) {
    SceneObject& root = SceneObject::Create(name);
    Ref<XAvatarBoneData> data = MakeAsset<XAvatarBoneData>();
    data->m_BoneNames = std::move(bones);
    root.AddComponent<XAvatarSkinned>().m_XAvatarBoneData = data;
    // The renderer sits on a child while the bone names sit on the root, so the part has to search
    // below the root to find what it binds.
    SceneObject::Create("skin", &root.transform()).AddComponent<SkinnedMeshRenderer>();
    root.SetActive(false);
    game->shelf[name] = &root;
    return root;
  }
};

TEST_F(StoryAvatar, AMeshBeforeItsSkeletonStaysHiddenAndIsBoundWithEveryIndexInPlace) {
  Skeleton("hero.tpl", {"Hips", "Spine", "Hand"});
  // Tail is in no skeleton here. Skin weights refer to bones by index, so its slot must stay
  // empty: dropping it would move Hand from index 2 to index 1 and deform the mesh with the wrong
  // bone.
  Mesh("hero_body.tpl", {"Hips", "Tail", "Hand"});
  const Handle<XStoryAvatarPart> part = avatar.AddPart(1, "hero.tpl", "hero_body.tpl", -1, "");
  // The mesh arrives while the skeleton's load is still pending, so there is nothing to bind it to
  // yet.
  game->Complete("hero_body.tpl");
  ASSERT_TRUE(part->meshSceneObject());
  EXPECT_FALSE(part->meshSceneObject()->activeSelf()) << "no bones yet";
  game->Complete("hero.tpl");
  EXPECT_TRUE(part->meshSceneObject()->activeSelf());
  const auto& bones = part->skinnedMeshRenderer()->bones;
  ASSERT_EQ(bones.size(), 3U) << "a missing bone keeps its index";
  EXPECT_EQ(bones[0]->name(), "Hips");
  EXPECT_FALSE(bones[1]);
  EXPECT_EQ(bones[2]->name(), "Hand");
  EXPECT_EQ(test::CountLogs("XAvatarPart::UpdateBones allBones not exist Tail"), 1);
  // Complete added one reference, and the part gave it back through DestroyAsset after making its
  // instance, so the sum is 0.
  EXPECT_EQ(game->references[game->shelf["hero.tpl"].Get()], 0) << "the template went back once instantiated";
}

TEST_F(StoryAvatar, ALateLoadIsFiledUnderItsOwnNameAndOnlyTheLatestBecomesCurrent) {
  Mesh("first.tpl", {});
  Mesh("second.tpl", {});
  const Handle<XStoryAvatarPart> part = avatar.AddPart(1, "", "first.tpl", -1, "");
  // The same type, 1, asked for under another name. The checks below go on using the handle from
  // the first call, so the existing part must take the new name and not be replaced by a second
  // part.
  avatar.AddPart(1, "", "second.tpl", -1, "");
  game->Complete("second.tpl");
  // The older request is answered last. Its instance has to be kept for later use, but it must not
  // push out the second mesh, which is the latest one asked for.
  game->Complete("first.tpl");
  ASSERT_TRUE(part->meshSceneObject());
  EXPECT_EQ(part->meshSceneObject()->name(), "second.tpl(Clone)");
  // Back to the first name: its instance is taken from the cache, with no load.
  avatar.AddPart(1, "", "first.tpl", -1, "");
  // Both earlier loads were erased from the queue as they completed, so any entry here would be a
  // new load for a name that is already cached.
  EXPECT_TRUE(game->pending.empty());
  EXPECT_EQ(part->meshSceneObject()->name(), "first.tpl(Clone)");
}

TEST_F(StoryAvatar, ClearingTwiceAndALoadAfterClearingAreSafe) {
  Mesh("body.tpl", {});
  const Handle<XStoryAvatarPart> part = avatar.AddPart(1, "", "body.tpl", -1, "");
  // Cleared while the load is still queued. The delivery further down then reaches a part that no
  // longer wants a mesh and must not attach one.
  part->ClearMesh();
  part->ClearMesh();
  game->Complete("body.tpl");
  avatar.Clear();
  avatar.Clear();
  // Lets destruction that was put off to the end of a frame take place before the part is checked.
  test::RunFrames();
  EXPECT_FALSE(part->meshSceneObject());
}

TEST_F(StoryAvatar, ALoadForADestroyedPartGivesItsTemplateBack) {
  Mesh("body.tpl", {});
  avatar.AddPart(1, "", "body.tpl", -1, "");
  // The part goes while its load is pending, but the callback stays in the queue and still runs.
  // It takes one reference on delivery and must return it with no part left to do so, which brings
  // the count to 0. After this line neither `holder` nor `avatar` may be used.
  holder.DestroyImmediate();
  game->Complete("body.tpl");
  EXPECT_EQ(game->references[game->shelf["body.tpl"].Get()], 0);
}

TEST_F(StoryAvatar, AWeaponHangsOnTheBodysBoneAndLeavesItBeforeTheSkeletonGoes) {
  Skeleton("body.tpl", {"Hips", "Hand"});
  Skeleton("sword.tpl", {"Blade"});
  const Handle<XStoryAvatarPart> body = avatar.AddPart(1, "body.tpl", "", -1, "");
  // Part type 3 hangs on part type 1 at its bone Hand. The sword is delivered first, when that
  // bone does not exist yet, so it can only be attached once the body arrives.
  const Handle<XStoryAvatarPart> sword = avatar.AddPart(3, "sword.tpl", "", 1, "Hand");
  game->Complete("sword.tpl");
  game->Complete("body.tpl");
  EXPECT_EQ(sword->transformSkeleton()->parent().Get(), body->GetBone("Hand").Get());
  // The sword's skeleton is a child of the body's bone and would be destroyed along with it. It
  // has to move back to the avatar's own transform before the body's skeleton goes.
  body->ClearSkeleton();
  EXPECT_EQ(sword->transformSkeleton()->parent().Get(), &holder.transform());
}

// This variant is handed instances rather than names, so no load passes through the bridge. A part
// follows a bone through a ParentConstraint and is not moved in the hierarchy, which is why the
// checks look at constraint sources and at unchanged parents.
TEST_F(StoryAvatar, TheVariantFollowsBonesByConstraintAndLeavesInstancesWhereTheyAre) {
  auto variant = std::make_shared<XStoryAvatarPlayable>();
  variant->parent = &holder;
  SceneObject& body = SceneObject::Instantiate(Skeleton("body.tpl", {"Hips", "HandL", "HandR"}));
  SceneObject& shelf = SceneObject::Create("shelf");
  SceneObject& sword = SceneObject::Create("sword", &shelf.transform());
  variant->AddPart(1, &body, nullptr, -1, "");
  const auto part = variant->AddPart(3, &sword, nullptr, 1, "HandL");
  EXPECT_EQ(sword.transform().parent().Get(), &shelf.transform()) << "it keeps its place";
  const Handle<ParentConstraint> constraint = sword.GetComponent<ParentConstraint>();
  ASSERT_TRUE(constraint);
  EXPECT_TRUE(constraint->constraintActive);
  EXPECT_EQ(constraint->GetSource(0).sourceTransform->name(), "HandL");
  part->SetParent(part->attachTargetPart()->GetBone("HandR"));
  // Changing the parent must replace the source. Appending a second one would leave the sword
  // pulled between HandL and HandR.
  EXPECT_EQ(constraint->sourceCount(), 1);
  EXPECT_EQ(constraint->GetSource(0).sourceTransform->name(), "HandR");

  // A replaced mesh is hidden; the new one shows once bound.
  SceneObject& first = SceneObject::Instantiate(Mesh("a.tpl", {"Hips"}));
  SceneObject& second = SceneObject::Instantiate(Mesh("b.tpl", {"HandR"}));
  // A null skeleton leaves the one that type 1 already has, so the meshes added here bind to the
  // bones of `body`.
  const auto skin = variant->AddPart(1, nullptr, &first, -1, "");
  variant->AddPart(1, nullptr, &second, -1, "");
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  // Read through the part returned for the first mesh: it is the same part, now showing the second
  // mesh, whose single bone name is HandR.
  EXPECT_EQ(skin->skinnedMeshRenderer()->bones.at(0)->name(), "HandR");

  // A bone-effect child already following something keeps its source.
  SceneObject& glow = SceneObject::Create("glow");
  SceneObject& spark = SceneObject::Create("HandL_boneeff", &glow.transform());
  // The child is named after HandL but already follows `shelf`. Loading the effect must neither
  // change that source to the bone nor move the child from under `glow`.
  spark.AddComponent<ParentConstraint>().AddSource({&shelf.transform(), 1});
  skin->LoadBoneEffect(&glow, nullptr);
  EXPECT_EQ(spark.GetComponent<ParentConstraint>()->GetSource(0).sourceTransform.Get(), &shelf.transform());
  EXPECT_EQ(spark.transform().parent().Get(), &glow.transform());
}

// Dressing code works with a plain reference to a part that its avatar owns. The guard has to own
// the part for as long as it exists, whether the avatar is destroyed or merely given another list
// of parts.
TEST(StoryAvatarDressing, APartItsAvatarLetsGoOfWhileItIsDressedLastsUntilTheDressingEnds) {
  for (const bool avatarGoes : {false, true}) {
    SCOPED_TRACE(avatarGoes ? "the avatar goes" : "the avatar takes other parts");
    auto avatar = std::make_shared<XStoryAvatarNew>();
    XStoryAvatarPartNew& part = *avatar->Add(4);
    const std::weak_ptr<XStoryAvatarPartNew> watched = part.weak_from_this();
    {
      const XStoryAvatarNew::Dressing dressing(part);
      // A second guard on another part of the same avatar, so holding one part must not let go of
      // the other.
      const XStoryAvatarNew::Dressing other(*avatar->Add(5));
      avatarGoes ? avatar.reset() : avatar->set_avatarParts({});
      EXPECT_FALSE(watched.expired());
      // Reads through the plain reference after the avatar has dropped the part, so it is valid
      // only because the guard still owns it.
      EXPECT_EQ(part.partType(), 4);
    }
    // With both guards gone nothing owns the part, so the weak pointer must have expired. A guard
    // that kept the part longer would show up here as a leak.
    EXPECT_TRUE(watched.expired());
  }
}

/// A story of one avatar control clip on a character root with a weapon slot.
struct ControlClip : testing::Test {
  // The scene is stage/Hero/RWeapon with the director on the stage. Each test fills `clip->parts`
  // and then plays, and the parts present at that moment are what gets built.
  std::shared_ptr<ShelfGame> game = std::make_shared<ShelfGame>();
  Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
  Ref<AvatarControlClip> clip = MakeAsset<AvatarControlClip>();
  SceneObject& stage = SceneObject::Create("stage");
  SceneObject& hero = SceneObject::Create("Hero", &stage.transform());
  Director& director = stage.AddComponent<Director>();

  ControlClip() {
    XSInterface::gameInterface = game;
    SceneObject::Create("RWeapon", &hero.transform());
    Ref<AvatarControlTrack> track = MakeAsset<AvatarControlTrack>();
    track->set_name("player");
    // The clip covers time 0 to 2, and a later test moves the time to 2 to reach its end.
    track->AddClip(clip, 0, 2).displayName = "player";
    timeline->AddTrack(track);
    director.timeline = timeline;
    // Time moves only when a test moves it, so frames run to finish loads or destruction do not
    // play the clip as well.
    director.timeUpdateMode = DirectorUpdateMode::Manual;
    director.SetReferenceValue("Hero", &hero);
    // The clip refers to its root by a key, not a pointer. The director's table turns "Hero" into
    // the scene object, so this key must match the one set on the line above.
    clip->parent = ExposedReference{"Hero"};
  }
  ~ControlClip() override { XSInterface::gameInterface = nullptr; }

  static SceneObject& Template(const std::string& name, std::vector<std::string> children) {
    SceneObject& root = SceneObject::Create(name);
    // The children are siblings directly under the root, so one can be found by its bare name;
    // deeper bones are added by the tests that need them.
    for (const std::string& child : children) SceneObject::Create(child, &root.transform());
    root.SetActive(false);
    return root;
  }
  // Counts the objects with this exact name in the stage's tree, the stage included. Templates are
  // made outside that tree, so their own children do not add to the count.
  int Named(const std::string& name) const {
    int count = 0;
    // A lambda cannot refer to itself by name, so it receives itself as its first argument in
    // order to recurse.
    const auto walk = [&](const auto& self, const Transform& node) -> void {
      count += node.name() == name;
      for (const Transform* child : node.children()) self(self, *child);
    };
    walk(walk, stage.transform());
    return count;
  }
};

TEST_F(ControlClip, BoneEffectChildrenGoWithTheirRootSoRebuildsAddNoCopies) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body.tpl", {"Hand", "skin_body"});
  // Named otherwise than the model: each build clears and makes it again.
  body.boneEffectTemplate = &Template("glow.tpl", {"Hand_boneeff"});
  clip->parts = {body};
  for (int build = 0; build < 3; ++build) {
    // Playing after a stop builds the avatar anew, and the tests below use this pair whenever they
    // need a rebuild.
    director.Stop();
    director.Play();
    test::RunFrames();
    // A copy left behind by each build would give 2 on the second pass and 3 on the third. The
    // frames run just before let deferred destruction finish, so an object on its way out is not
    // counted.
    EXPECT_EQ(Named("Hand_boneeff"), 1) << "build " << build;
  }
}

TEST_F(ControlClip, BuildsAndClearsForgetSkinTemplatesWithoutTouchingThem) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body.tpl", {"skin_body"});
  SceneObject& skin = Template("body_skin.glb", {});
  // Template hands it back switched off. It is switched on here so that a build or a clear that
  // wrongly hides the template itself would be noticed.
  skin.SetActive(true);
  body.bodyTemplate = &skin;
  clip->parts = {body};
  director.Play();
  director.Stop();
  director.Play();
  EXPECT_TRUE(skin.activeSelf()) << "a build hides instances, not the author's templates";
  clip->ClearPart();
  test::RunFrames();
  // The handle is made after the frames have run, so it would be empty if clearing had destroyed
  // the template along with the records.
  ASSERT_TRUE(Handle<SceneObject>(&skin));
  EXPECT_TRUE(skin.activeSelf());
  EXPECT_TRUE(clip->templateList.empty());
}

TEST_F(ControlClip, TheDefaultBoneOverridesTheAuthorsAndTheWeaponHangsUnderItsSlot) {
  AvatarControlClip::AvatarPartInfo body, weapon;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.attType = AvatarControlClip::AvatarPartType::Mount;
  body.sklTemplate = &Template("body.tpl", {"wuqidian1"});
  weapon.ptype = AvatarControlClip::AvatarPartType::RWeapon;
  weapon.attType = AvatarControlClip::AvatarPartType::Body;
  // The author's choice, which must lose to the clip's default table: type 4 is listed there with
  // wuqidian1, the bone the body template has.
  weapon.attBoneName = "Hand";
  weapon.sklTemplate = &Template("sword.tpl", {});
  // The weapon is listed before the body whose bone it follows, so that bone is not there yet when
  // the weapon is added, and the link has to be completed after the body is.
  clip->parts = {weapon, body};
  director.Play();
  const auto sword = clip->m_control->Avatar()->GetPart(4);
  EXPECT_EQ(sword->parentBoneName(), "wuqidian1");
  // Two separate relations: in the hierarchy the weapon is a child of its slot under Hero, while
  // the constraint makes it follow the body's bone.
  EXPECT_EQ(sword->transform->parent()->name(), "RWeapon");
  ASSERT_TRUE(sword->parentConstraint);
  EXPECT_TRUE(sword->parentConstraint->constraintActive) << "the body came after it, and it follows now";
  EXPECT_EQ(hero.layer(), Layers::c_UI);
}

// A part's own Animator must be switched off when the object it hangs under has one, since two
// would drive the same bones. The hero and the Mount slot get an Animator here, and the RWeapon
// slot does not.
TEST_F(ControlClip, TheAnimatorAbovePartsWithRigsOfTheirOwnDrivesThemAndTheRigsStandDown) {
  hero.AddComponent<Animator>();
  SceneObject& mount = SceneObject::Create("Mount", &hero.transform());
  mount.AddComponent<Animator>();
  const auto part = [](AvatarControlClip::AvatarPartType type, SceneObject& model) {
    AvatarControlClip::AvatarPartInfo info;
    info.ptype = type;
    info.attType = AvatarControlClip::AvatarPartType::Body;
    info.sklTemplate = &model;
    return info;
  };
  using Type = AvatarControlClip::AvatarPartType;
  struct Case {
    Type type;
    bool rigged;
    /// Whether what the part hangs under drives it: the root for the body, the slot for a prop.
    bool driven;
  };
  // The body hangs under the hero and the mount under its slot, both with an Animator, so their
  // own ones stand down. The right weapon's slot has none, so its own stays on. The left weapon
  // has no rig, and the build must not give it one.
  const Case cases[] = {{Type::Body, true, true},
                        {Type::Mount, true, true},
                        {Type::RWeapon, true, false},
                        {Type::LWeapon, false, false}};
  std::vector<AvatarControlClip::AvatarPartInfo> parts;
  for (const Case& row : cases) {
    SceneObject& model = Template(Format("model{0}.tpl", static_cast<int>(row.type)), {});
    if (row.rigged) model.AddComponent<Animator>();
    parts.push_back(part(row.type, model));
  }
  clip->parts = parts;
  director.Play();
  const auto avatar = clip->m_control->Avatar();
  for (const Case& row : cases) {
    const auto built = avatar->GetPart(static_cast<int>(row.type));
    ASSERT_TRUE(built && built->transform) << static_cast<int>(row.type);
    const Handle<Animator> own = built->transform->sceneObject().GetComponent<Animator>();
    EXPECT_EQ(static_cast<bool>(own), row.rigged) << static_cast<int>(row.type);
    // Skipped for the model without a rig, where the line above has already checked that no
    // Animator was added.
    if (own) EXPECT_EQ(own->enabled(), !row.driven) << static_cast<int>(row.type);
  }
}

TEST_F(ControlClip, EveryBuildPutsTheDefaultBoneTableBackWhateverAScriptChangedInIt) {
  AvatarControlClip::AvatarPartInfo weapon;
  weapon.ptype = AvatarControlClip::AvatarPartType::RWeapon;
  weapon.sklTemplate = &Template("sword.tpl", {});
  clip->parts = {weapon};
  const auto rebuild = [this] {
    director.Stop();
    director.Play();
  };
  rebuild();
  // Copied by value after a first build, so later edits to the clip's table cannot change what it
  // is compared with.
  const std::map<int, std::string> defaults = clip->attBoneName;
  ASSERT_EQ(defaults.size(), 7u);
  EXPECT_EQ(defaults.at(4), "wuqidian1");
  // Each row damages the table in another way. The first turns type 6 from cb into cc, which keeps
  // both the number of entries and the length of the name, so a check of sizes alone would miss
  // it.
  const std::vector<std::pair<std::string, std::function<void(std::map<int, std::string>&)>>> rows{
      {"a bone renamed", [](auto& bones) { bones[6] = "cc"; }},
      {"a bone one byte longer", [](auto& bones) { bones[13] = "ov12"; }},
      {"an entry added", [](auto& bones) { bones[20] = "b1"; }},
      {"an entry dropped", [](auto& bones) { bones.erase(12); }},
      {"a bone under another type", [](auto& bones) { bones.erase(4), bones[5] = "wuqidian1"; }},
      {"emptied", [](auto& bones) { bones.clear(); }},
  };
  for (const auto& [change, apply] : rows) {
    apply(clip->attBoneName);
    rebuild();
    EXPECT_EQ(clip->attBoneName, defaults) << change;
    // The build must restore the table before it reads it: restoring afterwards would pass the
    // check above but give the weapon the changed bone.
    EXPECT_EQ(clip->m_control->Avatar()->GetPart(4)->parentBoneName(), "wuqidian1") << change;
  }
}

TEST_F(ControlClip, ASlotMissingAtOneBuildIsFoundAtTheNextOnceTheRootHasIt) {
  AvatarControlClip::AvatarPartInfo wing;
  wing.ptype = AvatarControlClip::AvatarPartType::Wing;
  wing.sklTemplate = &Template("wing.tpl", {});
  clip->parts = {wing};
  const auto parentOfWing = [this] {
    director.Stop();
    director.Play();
    return clip->m_control->Avatar()->GetPart(6)->transform->parent()->name();
  };
  // With no slot named Wing, the part falls back to the clip's root.
  EXPECT_EQ(parentOfWing(), "Hero");
  EXPECT_EQ(parentOfWing(), "Hero") << "still missing in the same tree";
  // at() throws for a missing key, so this also shows that the failed search was recorded, as an
  // empty handle. That record must not stop a later build from finding the slot.
  EXPECT_FALSE(clip->partParent.at(6));
  // Made elsewhere and moved in: the root's tree changed, and the next build looks again.
  SceneObject& slot = SceneObject::Create("Wing");
  slot.transform().SetParent(&hero.transform());
  EXPECT_EQ(parentOfWing(), "Wing");
  EXPECT_EQ(clip->partParent.at(6).Get(), &slot.transform());
  EXPECT_EQ(clip->Wing.Get(), &slot.transform());
}

TEST_F(ControlClip, ARebuildPinsTheWeaponWithTheConstraintItsModelHasFirst) {
  // Between two builds the weapon's constraint may go, or a script may add another: the rebuild
  // pins with the first live one on the model, or adds one, as a search of the model would.
  const std::vector<std::pair<std::string, std::function<void(SceneObject&)>>> rows{
      {"nothing", [](SceneObject&) {}},
      {"destroyed in the same frame",
       [](SceneObject& model) { Destroy(model.GetComponent<ParentConstraint>()); }},
      {"destroyed at once",
       [](SceneObject& model) { model.GetComponent<ParentConstraint>()->DestroyImmediate(); }},
      {"another added after it", [](SceneObject& model) { model.AddComponent<ParentConstraint>(); }},
  };
  for (const auto& [row, edit] : rows) {
    SCOPED_TRACE(row);
    // Drops the records and parts of the row before, and the row's name in the template names
    // keeps its models apart from the others.
    clip->ClearPart();
    AvatarControlClip::AvatarPartInfo body, weapon;
    body.ptype = AvatarControlClip::AvatarPartType::Body;
    body.sklTemplate = &Template("body " + row + ".tpl", {"wuqidian1"});
    weapon.ptype = AvatarControlClip::AvatarPartType::RWeapon;
    weapon.attType = AvatarControlClip::AvatarPartType::Body;
    weapon.sklTemplate = &Template("sword " + row + ".tpl", {});
    clip->parts = {body, weapon};
    director.Stop();
    director.Play();
    SceneObject& model = clip->m_control->Avatar()->GetPart(4)->transform->sceneObject();
    // The edit falls between two builds, so the constraint known from the first build may be gone
    // or may have been joined by another.
    edit(model);
    director.Stop();
    director.Play();
    const auto sword = clip->m_control->Avatar()->GetPart(4);
    Handle<ParentConstraint> first;
    for (const Handle<ParentConstraint>& each : model.GetComponents<ParentConstraint>()) {
      // A component destroyed with Destroy is still listed until the frame ends, so the search has
      // to pass over it. In that row the expected constraint is the one the rebuild added.
      if (!first && !each->isAwaitingDestruction()) first = each;
    }
    ASSERT_TRUE(first);
    EXPECT_EQ(sword->parentConstraint, first);
    EXPECT_TRUE(first->constraintActive);
    EXPECT_EQ(first->GetSource(0).sourceTransform->name(), "wuqidian1");
    // Completes the deferred destruction, so the next row does not start with components that are
    // still waiting to go.
    test::RunFrames();
  }
}

TEST_F(ControlClip, ASecondPartChangeGivesBackOnlyWhatItTook) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  // The body starts with no template at all, so whatever it shows comes from the requests made
  // through `talk`.
  clip->parts = {body};
  game->shelf["hero.tpl"] = &Template("hero.tpl", {"skin_body"});
  game->shelf["hero_skin.glb"] = &Template("hero_skin.glb", {});
  auto& talk = stage.AddComponent<XStoryAvatarSimpleControl>();
  talk.GetPart(0, "hero.tpl", "hero_skin.glb", "", "", -1, "", "");
  int called = 0;
  talk.StartChangePart([&called] { ++called; });
  test::RunFrames(3);
  // No new part was requested since the first change. It must still call back, without counting
  // the templates already in the clip a second time.
  talk.StartChangePart([&called] { ++called; });
  test::RunFrames(3);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(clip->parts[0].sklTemplate.Get(), game->shelf["hero.tpl"].Get());
  EXPECT_EQ(game->references[game->shelf["hero.tpl"].Get()], 1) << "held until the next build";
  talk.NextTalk(1, "");
  // The build started by NextTalk makes its instances and then returns what the change took,
  // bringing 1 down to 0. A reference returned once per change would give -1.
  EXPECT_EQ(game->references[game->shelf["hero.tpl"].Get()], 0);
  EXPECT_EQ(game->references[game->shelf["hero_skin.glb"].Get()], 0);
  // The model is an instance of its own, so it stays after its template was given back.
  EXPECT_TRUE(clip->m_control->Avatar()->GetPart(0)->transform);
}

TEST_F(ControlClip, TheTalkDirectorPlaysOnlyTheGroupNamedTalkAndTheIndex) {
  // Names that only resemble the index's stay muted, and an index far beyond the usual is found.
  std::vector<std::pair<std::string, Ref<ActivationTrack>>> groups;
  for (const char* name : {"talk1", "talk01", "mytalk2", "talk2", "talk+3", "talk3 ", "talk-1", "talk2000"}) {
    Ref<GroupTrack> group = MakeAsset<GroupTrack>();
    group->set_name(name);
    Ref<ActivationTrack> track = MakeAsset<ActivationTrack>();
    group->AddChild(track);
    timeline->AddTrack(group);
    groups.emplace_back(name, track);
  }
  auto& talk = stage.AddComponent<XStoryAvatarSimpleControl>();
  // Index 3 expects nothing, since neither "talk+3" nor "talk3 " is exactly talk3, and index 1
  // must not start talk01. Index 1 comes again at the end to show that a group muted in between
  // can play again.
  const std::vector<std::pair<int, std::string>> rows{
      {1, "talk1"}, {2, "talk2"}, {3, ""}, {2000, "talk2000"}, {-1, "talk-1"}, {0, ""}, {1, "talk1"}};
  for (const auto& [index, playing] : rows) {
    SCOPED_TRACE(index);
    talk.NextTalk(index, "");
    // With an empty expected name each track must be muted; otherwise exactly the one in the named
    // group is not.
    for (const auto& [name, track] : groups) EXPECT_EQ(!track->muted, name == playing) << name;
  }
}

TEST_F(ControlClip, TheTalkDirectorSkipsWhatItCannotUseAndAppliesRequestsQueuedDuringAChange) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  clip->parts = {body};
  // A "talk" track that is no group, and a player animation whose clip has no animation yet.
  Ref<ActivationTrack> stray = MakeAsset<ActivationTrack>();
  stray->set_name("talk1");
  timeline->AddTrack(stray);
  Ref<AnimationTrackAsset> animation = MakeAsset<AnimationTrackAsset>();
  animation->set_name("playerAnim");
  Ref<AnimationClipAsset> still = MakeAsset<AnimationClipAsset>();
  animation->AddClip(still, 0, 2);
  timeline->AddTrack(animation);
  game->shelf["first.tpl"] = &Template("first.tpl", {"skin_body"});
  game->shelf["second.tpl"] = &Template("second.tpl", {"skin_body"});
  auto& talk = stage.AddComponent<XStoryAvatarSimpleControl>();
  EXPECT_FALSE(stray->muted) << "only a group is recorded and muted";

  int changed = 0;
  talk.GetPart(0, "first.tpl", "", "", "", -1, "", "");
  talk.StartChangePart([&changed] { ++changed; });
  // The bridge waits a frame before it delivers, so this request comes while the first change is
  // still under way. It has to be kept and applied afterwards.
  talk.GetPart(0, "second.tpl", "", "", "", -1, "", "");
  test::RunFrames(4);
  // Two templates were applied, but StartChangePart was called once, so its callback may run only
  // once.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(clip->parts[0].sklTemplate.Get(), game->shelf["second.tpl"].Get()) << "the later request wins";

  int animated = 0;
  talk.SetAnimationClip("wave", "", [&animated] { ++animated; }, "");
  // Part templates come through LoadStoryPartRoutine and are not queued here, so the single entry
  // is the animation, asked for by its name with .anim added.
  ASSERT_EQ(game->pending.size(), 1u);
  EXPECT_EQ(game->pending[0].first, "wave.anim");
  // Called directly instead of through Complete, so that a scene object arrives where an animation
  // was asked for. This way no reference is counted either.
  game->pending[0].second(Handle<Object>(game->shelf["first.tpl"]));
  EXPECT_EQ(animated, 0) << "a delivery that is no animation is ignored";

  // A finish set from inside the finish stays set for the next end.
  int finished = 0;
  talk.onPlayableFinish = [&finished, &talk] {
    ++finished;
    talk.onPlayableFinish = [&finished] { ++finished; };
  };
  // The clip ends at 2, so this puts the director at the end and should trigger the finish once.
  talk.SetPlayableTime(2);
  test::RunFrames(1);
  // A count of 2 would mean that the handler set during the finish was run by that same finish.
  // The check below shows that it was not cleared away either.
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(talk.onPlayableFinish);
}

TEST_F(ControlClip, ARebuildKeepsBonesAndSkinsOfAnUnchangedSkeletonAndRebindsAChangedOne) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body.tpl", {"Hand", "skin_body"});
  // A raw skin naming a bone the skeleton lacks so far.
  SceneObject& skin = Template("body_skin.glb", {"bones"});
  // For a raw skin, the children of "bones" give the bone names in index order. Here that is Hand,
  // then Finger, which the skeleton lacks.
  SceneObject& names = skin.transform().Find("bones")->sceneObject();
  for (const char* bone : {"Hand", "Finger"}) SceneObject::Create(bone, &names.transform());
  SceneObject::Create("mesh", &skin.transform()).AddComponent<SkinnedMeshRenderer>().sharedMesh =
      MakeAsset<Mesh>();
  body.bodyTemplate = &skin;
  clip->parts = {body};
  const auto build = [this] {
    director.Stop();
    director.Play();
    return std::dynamic_pointer_cast<XStoryAvatarBodyPart>(clip->m_control->Avatar()->GetPart(0));
  };
  // Lists the bound bones by index, with a dash for an empty slot, so a shifted index can be told
  // from a missing bone.
  const auto bones = [](const XStoryAvatarBodyPart& part) {
    std::vector<std::string> found;
    for (const Handle<Transform>& bone : part.bodySkinnedMeshRenderer->bones)
      found.push_back(bone ? bone->name() : "-");
    return found;
  };
  const auto first = build();
  const Handle<Transform> hand = first->GetBone("Hand");
  ASSERT_TRUE(hand);
  EXPECT_THAT(bones(*first), testing::ElementsAre("Hand", "-"));

  const auto second = build();
  EXPECT_NE(second, first) << "each build makes a new avatar";
  EXPECT_EQ(second->GetBone("Hand"), hand);
  // The map includes the root of the model as well as Hand and skin_body, hence 3.
  EXPECT_EQ(second->allBone.size(), 3u);
  // The skeleton did not change, so the rebuild takes over the renderer the first build made
  // instead of skinning again.
  EXPECT_EQ(second->bodySkinnedMeshRenderer, first->bodySkinnedMeshRenderer);
  EXPECT_THAT(bones(*second), testing::ElementsAre("Hand", "-"));

  // A bone added to the skeleton and one renamed: mapped and bound again.
  SceneObject::Create("Finger", hand.Get());
  // Together the two edits swap the outcome: Hand can no longer be found and Finger now can, so a
  // binding kept from the last build would fail both entries below.
  hand->sceneObject().set_name("Palm");
  const auto third = build();
  EXPECT_FALSE(third->GetBone("Hand"));
  EXPECT_EQ(third->GetBone("Palm"), hand);
  EXPECT_TRUE(third->GetBone("Finger"));
  EXPECT_THAT(bones(*third), testing::ElementsAre("-", "Finger"));

  // A destroyed instance is made again, and mapped from the new one.
  Destroy(&hand->parent()->sceneObject());
  test::RunFrames();
  const auto fourth = build();
  ASSERT_TRUE(fourth->GetBone("Hand"));
  EXPECT_NE(fourth->GetBone("Hand"), hand);
  EXPECT_EQ(fourth->GetBone("Hand")->parent().Get(), fourth->transform.Get());
  // The new instance comes from the template, which had neither the rename nor the added Finger,
  // so the result is that of the first build again.
  EXPECT_THAT(bones(*fourth), testing::ElementsAre("Hand", "-"));
}

TEST_F(ControlClip, PartsOutOfTypeOrderFindTheirSlotsBonesAndRecordsInEveryBuild) {
  // Listed out of type order, with a type that has no slot and one whose slot comes between builds.
  using Type = AvatarControlClip::AvatarPartType;
  const std::vector<std::pair<Type, std::string>> listed{{Type::Wing, "wing.glb"},
                                                         {Type::Body, "body.tpl"},
                                                         {Type::Tail, "tail.glb"},
                                                         {Type::RWeapon, "sword.glb"}};
  std::vector<AvatarControlClip::AvatarPartInfo> parts;
  for (const auto& [type, name] : listed) {
    AvatarControlClip::AvatarPartInfo part;
    part.ptype = type;
    // The body hangs on the type Mount, which is not in the list, so it is not attached to itself.
    // The others hang on the body.
    part.attType = type == Type::Body ? Type::Mount : Type::Body;
    // All four parts carry the same name from the author, which makes it easy to see below which
    // of them the default table overrides.
    part.attBoneName = "own";
    part.sklTemplate = &Template(name, {});
    parts.push_back(part);
  }
  clip->parts = parts;
  SceneObject::Create("Wing", &hero.transform());
  const auto build = [this] {
    director.Stop();
    director.Play();
  };
  const auto parentOf = [this](Type type) {
    return clip->m_control->Avatar()->GetPart(static_cast<int>(type))->transform->parent()->name();
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The tail's slot appears only before the third build. The first two must fall back to Hero,
    // and the third must notice the new child.
    if (round == 2) SceneObject::Create("Tail", &hero.transform());
    build();
    EXPECT_EQ(parentOf(Type::Wing), "Wing");
    EXPECT_EQ(parentOf(Type::Body), "Hero");
    EXPECT_EQ(parentOf(Type::Tail), round == 2 ? "Tail" : "Hero");
    EXPECT_EQ(parentOf(Type::RWeapon), "RWeapon");
    const std::vector<AvatarControlClip::AvatarPartInfo>& built = clip->m_control->avatarParts;
    ASSERT_EQ(built.size(), listed.size());
    // The body keeps the author's own name, while the other three get the default bone of their
    // type. Each must end up with its own type's bone although the list is not in type order.
    const std::map<Type, std::string> bones{
        {Type::Wing, "cb"}, {Type::Body, "own"}, {Type::Tail, "weiba1"}, {Type::RWeapon, "wuqidian1"}};
    for (size_t at = 0; at < listed.size(); ++at) {
      const auto& [type, name] = listed[at];
      EXPECT_EQ(built[at].ptype, type);
      EXPECT_EQ(built[at].attBoneName, bones.at(type)) << name;
      const auto records = clip->templateList.find(static_cast<int>(type));
      ASSERT_NE(records, clip->templateList.end()) << name;
      // Still one record in the second and third rounds: a rebuild has to reuse the instance
      // recorded under this name and not add another.
      ASSERT_EQ(records->second.size(), 1U) << name;
      EXPECT_EQ(records->second.begin()->first, name);
      EXPECT_EQ(records->second.begin()->second.object, built[at].sklTemplate) << name;
    }
    EXPECT_EQ(clip->templateList.size(), listed.size());
  }
  EXPECT_EQ(Named("wing.glb [Timeline]"), 1) << "recorded once, and taken again";
}

TEST_F(ControlClip, AnEditBetweenRebuildsIsSeenByTheNextAvatarAsByOneBuiltFromScratch) {
  // A skeleton and a raw skin that the warm rebuild takes over, and one edit between two rebuilds
  // a row; the second avatar must look as a fresh walk of the instance and a fresh skinning give.
  struct Scene {
    // The instance the clip built from the skeleton template, whereas `skin` is the raw skin
    // template itself. Edits to the skeleton thus touch the built copy, and edits to the skin
    // touch its source.
    Handle<SceneObject> model;
    SceneObject* skin;
  };
  const std::vector<std::pair<std::string, std::function<void(Scene&)>>> rows{
      {"nothing", [](Scene&) {}},
      {"a bone added", [](Scene& s) { SceneObject::Create("Thumb", s.model->transform().Find("Hand")); }},
      {"a bone destroyed in the same frame",
       [](Scene& s) { Destroy(&s.model->transform().Find("Foot")->sceneObject()); }},
      {"a bone renamed", [](Scene& s) { s.model->transform().Find("Foot")->sceneObject().set_name("Heel"); }},
      {"bones reordered", [](Scene& s) { s.model->transform().Find("Foot")->SetAsFirstSibling(); }},
      {"a bone moved",
       [](Scene& s) {
         s.model->transform().Find("Hand/Finger")->SetParent(s.model->transform().Find("Foot"));
       }},
      {"a bone renamed deep",
       [](Scene& s) { s.model->transform().Find("Hand/Finger")->sceneObject().set_name("Nail"); }},
      {"a bone destroyed and made again under its name",
       [](Scene& s) {
         s.model->transform().Find("Foot")->sceneObject().DestroyImmediate();
         SceneObject::Create("Foot", &s.model->transform());
       }},
      {"a bone moved away and back",
       [](Scene& s) {
         Transform& finger = *s.model->transform().Find("Hand/Finger");
         finger.SetParent(s.model->transform().Find("Foot"));
         // The tree ends as it began, with Finger as the single child of Hand, so the result must
         // match the row with no edit even though the hierarchy changed twice.
         finger.SetParent(s.model->transform().Find("Hand"));
       }},
      {"a skin bone destroyed and made again under its name",
       [](Scene& s) {
         Transform& bones = *s.skin->transform().Find("bones");
         bones.Find("Hand")->sceneObject().DestroyImmediate();
         // The order of the children is the index order of the bones, so the new Hand has to go
         // back to the front. Left at the end, it would turn Hand, Foot, Finger into Foot, Finger,
         // Hand.
         SceneObject::Create("Hand", &bones).transform().SetAsFirstSibling();
       }},
      {"a skin bone renamed",
       [](Scene& s) { s.skin->transform().Find("bones/Foot")->sceneObject().set_name("Finger"); }},
      {"a skin bone added", [](Scene& s) { SceneObject::Create("Hand", s.skin->transform().Find("bones")); }},
      {"the skin's mesh replaced",
       [](Scene& s) {
         s.skin->GetComponentInChildren<SkinnedMeshRenderer>(true)->sharedMesh = MakeAsset<Mesh>();
       }},
      {"the skin's materials replaced",
       [](Scene& s) {
         s.skin->GetComponentInChildren<SkinnedMeshRenderer>(true)->set_sharedMaterials(
             {MakeAsset<Material>(Shader::Find("Unlit"))});
       }},
      {"the skin renamed", [](Scene& s) { s.skin->set_name(s.skin->name() + " again"); }},
      {"a renderer added before the skin's own",
       [](Scene& s) { s.skin->AddComponent<SkinnedMeshRenderer>().sharedMesh = MakeAsset<Mesh>(); }},
  };
  for (const auto& [row, edit] : rows) {
    SCOPED_TRACE(row);
    // Each row needs a first build with nothing to take over, so that its second build is the only
    // warm one.
    clip->ClearPart();
    AvatarControlClip::AvatarPartInfo body;
    body.ptype = AvatarControlClip::AvatarPartType::Body;
    SceneObject& skeleton = Template("body " + row + ".tpl", {"Hand", "Foot", "skin_body"});
    SceneObject::Create("Finger", skeleton.transform().Find("Hand"));
    body.sklTemplate = &skeleton;
    SceneObject& skin = Template("skin " + row + ".glb", {"bones"});
    for (const char* bone : {"Hand", "Foot", "Finger"})
      SceneObject::Create(bone, skin.transform().Find("bones"));
    SceneObject::Create("mesh", &skin.transform()).AddComponent<SkinnedMeshRenderer>().sharedMesh =
        MakeAsset<Mesh>();
    body.bodyTemplate = &skin;
    clip->parts = {body};
    const auto build = [this] {
      director.Stop();
      director.Play();
      return std::dynamic_pointer_cast<XStoryAvatarBodyPart>(clip->m_control->Avatar()->GetPart(0));
    };
    build();
    Scene scene{clip->GetTemplate(skeleton.name(), 0), &skin};
    ASSERT_TRUE(scene.model);
    edit(scene);
    const auto part = build();

    std::map<std::string, Transform*> fresh;
    const auto walk = [&fresh](const auto& self, Transform& node) -> void {
      // try_emplace keeps the first object of a name in depth-first order, parents before
      // children, and a later one with the same name is ignored.
      fresh.try_emplace(node.name(), &node);
      for (Transform* child : node.children()) self(self, *child);
    };
    walk(walk, scene.model->transform());
    std::map<std::string, Transform*> mapped;
    // Compared by address, not just by name, so a map that still points at a destroyed or replaced
    // bone of the same name fails.
    for (const auto& [name, bone] : part->allBone) mapped[name] = bone.Get();
    EXPECT_EQ(mapped, fresh);
    // The argument includes inactive objects, which is needed because the skin template is
    // switched off.
    const SkinnedMeshRenderer& raw = *skin.GetComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_TRUE(part->bodySkinnedMeshRenderer);
    const SkinnedMeshRenderer& worn = *part->bodySkinnedMeshRenderer;
    EXPECT_EQ(worn.sharedMesh, raw.sharedMesh);
    EXPECT_EQ(worn.sharedMaterials(), raw.sharedMaterials());
    std::vector<Transform*> named;
    // One entry per bone of the raw skin, empty where the skeleton has no such name. When Foot was
    // renamed to Heel the list is Hand, nothing, Finger, and the renderer must hold exactly that.
    for (const Transform* bone : skin.transform().Find("bones")->children()) {
      const auto found = fresh.find(bone->name());
      named.push_back(found == fresh.end() ? nullptr : found->second);
    }
    std::vector<Transform*> bound;
    for (const Handle<Transform>& bone : worn.bones) bound.push_back(bone.Get());
    EXPECT_EQ(bound, named);
    // The skin is recorded under the name it has now, and only there.
    EXPECT_EQ(clip->GetTemplate(skin.name(), 0), Handle<SceneObject>(&skin));
    // One record for the skeleton and one for the skin. After the skin was renamed, a third would
    // be the entry left under its old name.
    EXPECT_EQ(clip->templateList.at(0).size(), 2U);
    test::RunFrames();
  }
}

TEST_F(ControlClip, EveryRebuildLeavesTheWholeModelOnTheRootsLayerWhateverChangedBetween) {
  AvatarControlClip::AvatarPartInfo body, sword;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body.tpl", {"Hand", "Foot"});
  sword.ptype = AvatarControlClip::AvatarPartType::RWeapon;
  sword.attType = AvatarControlClip::AvatarPartType::Body;
  sword.sklTemplate = &Template("sword.glb", {"blade"});
  clip->parts = {body, sword};
  const auto build = [this] {
    director.Stop();
    director.Play();
  };
  build();
  // Handles to the built instances, taken once and edited between builds. They stay good only
  // because each rebuild takes the same instances over again.
  const Handle<SceneObject> model = clip->GetTemplate("body.tpl", 0);
  const Handle<SceneObject> blade =
      &clip->GetTemplate("sword.glb", 4)->transform().Find("blade")->sceneObject();
  ASSERT_TRUE(model && blade);
  SceneObject& loose = SceneObject::Create("loose");
  const std::vector<std::pair<std::string, std::function<void()>>> rows{
      {"nothing", [] {}},
      {"a bone's layer changed", [&] { model->transform().Find("Hand")->sceneObject().set_layer(2); }},
      {"the root's layer changed", [&] { hero.set_layer(Layers::c_Default); }},
      {"a bone added", [&] { SceneObject::Create("Thumb", model->transform().Find("Hand")); }},
      {"an object moved in from elsewhere",
       [&] { loose.transform().SetParent(model->transform().Find("Foot")); }},
      {"a prop's child changed layer", [&] { blade->set_layer(2); }},
  };
  // The edits are not undone, so each row starts from the tree the last one left, and the checks
  // cover objects added by earlier rows as well.
  for (const auto& [row, edit] : rows) {
    SCOPED_TRACE(row);
    edit();
    build();
    int off = 0;
    const auto walk = [&off](const auto& self, const Transform& node) -> void {
      off += node.sceneObject().layer() != Layers::c_UI;
      for (const Transform* child : node.children()) self(self, *child);
    };
    walk(walk, model->transform());
    // The sword hangs under its slot and not under the body, so the first walk does not reach its
    // blade.
    walk(walk, blade->transform());
    EXPECT_EQ(off, 0);
  }
}

TEST_F(ControlClip, APropsRendererAddedOrDestroyedBetweenRebuildsIsSeenByTheNext) {
  AvatarControlClip::AvatarPartInfo body, sword;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body.tpl", {"Hand", "skin_body"});
  sword.ptype = AvatarControlClip::AvatarPartType::RWeapon;
  sword.attType = AvatarControlClip::AvatarPartType::Body;
  sword.sklTemplate = &Template("sword.glb", {"blade"});
  clip->parts = {body, sword};
  const auto build = [this] {
    director.Stop();
    director.Play();
    return clip->m_control->Avatar()->GetPart(static_cast<int>(AvatarControlClip::AvatarPartType::RWeapon));
  };
  // The weapon has no renderer at first. The second build has to come to the same answer from
  // whatever the first one remembered, and a renderer added later must still be found.
  EXPECT_FALSE(build()->bodySkinnedMeshRenderer);
  EXPECT_FALSE(build()->bodySkinnedMeshRenderer) << "none found twice";
  const Handle<SceneObject> instance = clip->GetTemplate("sword.glb", 4);
  ASSERT_TRUE(instance);
  Transform& blade = *instance->transform().Find("blade");
  const Handle<SkinnedMeshRenderer> added = &blade.sceneObject().AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(build()->bodySkinnedMeshRenderer, added);
  EXPECT_EQ(added->sceneObject().layer(), Layers::c_UI);
  // Gone at once, without waiting for the end of a frame, so the next build must not return the
  // renderer it found before.
  added->DestroyImmediate();
  EXPECT_FALSE(build()->bodySkinnedMeshRenderer);
  // This time on the root of the instance and not on the blade, so the search has to cover the
  // model itself as well as its children.
  const Handle<SkinnedMeshRenderer> again = &instance->AddComponent<SkinnedMeshRenderer>();
  EXPECT_EQ(build()->bodySkinnedMeshRenderer, again);
}

TEST_F(ControlClip, ARebuildHidesTheRecordsItsAvatarDoesNotShowAndLeavesTheShownOnesOn) {
  AvatarControlClip::AvatarPartInfo body;
  body.ptype = AvatarControlClip::AvatarPartType::Body;
  body.sklTemplate = &Template("body_a.tpl", {"skin_body"});
  clip->parts = {body};
  director.Play();
  const Handle<SceneObject> first = clip->GetTemplate("body_a.tpl", 0);
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->activeSelf());
  // A component that counts how often the shown model is switched off.
  struct Watch final : Component {
    int* disabled = nullptr;
    void OnDisable() override { ++*disabled; }
  };
  int disabled = 0;
  first->AddComponent<Watch>().disabled = &disabled;
  director.Stop();
  director.Play();
  EXPECT_EQ(disabled, 0) << "a model shown again is never switched off on the way";
  EXPECT_TRUE(first->activeSelf());

  // A new model whose name the old one contains: the old record survives the clearing by name.
  AvatarControlClip::AvatarPartInfo swap;
  swap.ptype = AvatarControlClip::AvatarPartType::Body;
  swap.sklTemplate = &Template("body", {"skin_body"});
  clip->RepalceParts(swap);
  director.Stop();
  director.Play();
  // The old instance is still alive, because replacing a part does not empty the records as
  // ClearPart does. The rebuild therefore has to hide it, or both bodies would show at once.
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->activeSelf()) << "recorded, but not the avatar's model";
  EXPECT_TRUE(clip->GetTemplate("body", 0)->activeSelf());
  // The part's template is the clip's recorded instance, not the author's template, which is how
  // the shown record can be told from the others.
  EXPECT_EQ(clip->m_control->Avatar()->GetPart(0)->assetTemplate, clip->GetTemplate("body", 0));
}

}  // namespace
}  // namespace waystone
