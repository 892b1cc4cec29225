/*
 * Builds small scenes by hand and checks how effect pieces are hung on a character's bones, how
 * render order is raised above a canvas, and how a constrained part is pinned in place. The bone
 * tests pass AttachBone a map from bone name to transform, then read parents, active flags and
 * layers; UnAttachBone is expected to put things back. The component tests at the end let frames
 * run where the work under test happens during updates and not inside a call.
 */
#include "avatar/bones/xavatar_bone_effect.h"

#include <gtest/gtest.h>

#include "avatar/bones/entity_avatar_part_static.h"
#include "avatar/bones/xavatar_add_bone_effect.h"
#include "engine/animation/parent_constraint.h"
#include "engine/objects/layers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

SceneObject& Child(Handle<Transform> parent, const std::string& name, int layer = 0) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.set_layer(layer);
  return object;
}

int Layer(const char* name) { return Layers::NameToLayer(name); }

/// A template with a piece for an existing bone, one for a missing bone, and quality-marked sparks.
struct Template {
  // Each initializer uses objects declared above it, so the member order matters. The component
  // comes last, when the whole tree of pieces already exists.
  SceneObject& root = SceneObject::Create("hero_BoneEffs");
  SceneObject& hand = Child(&root.transform(), "hand_L_boneeff");
  SceneObject& weapon = Child(&root.transform(), "weapon_boneeff");
  SceneObject& high = Child(&hand.transform(), "high", Layer("Particle_High"));
  // Nested under high, not beside it, so a pass over the quality layers has to reach deeper than a
  // piece's direct children.
  SceneObject& mid = Child(&high.transform(), "mid", Layer("Particle_Mid"));
  SceneObject& low = Child(&hand.transform(), "low", Layer("Particle_Low"));
  SceneObject& shown = Child(&weapon.transform(), "ui", Layer("Particle_SHide"));
  XAvatarBoneEffect& effect = root.AddComponent<XAvatarBoneEffect>();
};

TEST(XAvatarBoneEffect, AttachesPiecesToBonesByNameAndDeactivatesThoseWithoutABone) {
  Template fixture;
  // The offset must survive the change of parent: the bone at (3, 1, 0) plus (0, 0.5, 0) gives the
  // world position (3, 1.5, 0) expected below.
  fixture.hand.transform().set_localPosition({0, 0.5f, 0});
  SceneObject& model = SceneObject::Create("hero");
  SceneObject& bone = Child(&model.transform(), "hand_L");
  bone.transform().set_position({3, 1, 0});
  // Keys are bone names without the piece's "_boneeff" ending. There is no entry for "weapon",
  // which is what makes that piece inactive.
  const BoneMap bones{{"hand_L", &bone.transform()}};

  fixture.effect.AttachBone(bones, Layer("Entity"));
  EXPECT_EQ(fixture.hand.transform().parent(), &bone.transform());
  EXPECT_EQ(fixture.hand.transform().position(), Vector3(3, 1.5f, 0));
  EXPECT_FALSE(fixture.weapon.activeSelf());
  // low is a grandchild of the root and began on Particle_Low, so this shows the new layer
  // spreading through a piece's whole subtree.
  EXPECT_EQ(fixture.low.layer(), Layer("Entity"));

  fixture.effect.UnAttachBone();
  EXPECT_EQ(fixture.hand.transform().parent(), &fixture.root.transform());
  EXPECT_EQ(fixture.hand.transform().localPosition(), Vector3(0, 0.5f, 0));
}

TEST(XAvatarBoneEffect, ShowsPiecesByTheLayersTheyHadWhenFirstExamined) {
  Template fixture;
  fixture.effect.AttachBone({}, Layer("Entity"));  // every layer is now the character's
  struct Case {
    AvatarEffectQuality quality;
    bool isUI, high, mid, low, shown;
  };
  // Quality is cumulative: Low shows low, Mid adds mid, High adds high, None shows none of the
  // three. The piece on Particle_SHide ignores quality and follows isUI, which is why the None row
  // still expects it to be shown.
  for (const Case& row : {Case{AvatarEffectQuality::Mid, false, false, true, true, false},
                          Case{AvatarEffectQuality::High, true, true, true, true, true},
                          Case{AvatarEffectQuality::Low, false, false, false, true, false},
                          Case{AvatarEffectQuality::None, true, false, false, false, true}}) {
    fixture.effect.set_isUI(row.isUI);
    // Written straight to the field, past the setter, so that the next call is a real change from
    // High to None whatever the previous row left behind.
    fixture.effect.m_Quality = AvatarEffectQuality::High;
    fixture.effect.set_quality(AvatarEffectQuality::None);  // a pass even when the row's is High
    fixture.effect.set_quality(row.quality);
    SCOPED_TRACE(static_cast<int>(row.quality));
    // activeSelf reads an object's own flag and ignores its parents. In the Mid row mid counts as
    // active although high, its parent, is switched off.
    EXPECT_EQ(fixture.high.activeSelf(), row.high);
    EXPECT_EQ(fixture.mid.activeSelf(), row.mid);
    EXPECT_EQ(fixture.low.activeSelf(), row.low);
    EXPECT_EQ(fixture.shown.activeSelf(), row.shown);
  }
  // The last row left isUI true, so the check below can pass only if detaching resets it.
  fixture.effect.UnAttachBone();
  EXPECT_FALSE(fixture.effect.isUI());
}

TEST(XAvatarBoneEffect, MapsOnlyTheFirstChildOfAName) {
  SceneObject& root = SceneObject::Create("effects");
  SceneObject& first = Child(&root.transform(), "spark_boneeff");
  // With the ending dropped from its sibling, both children answer to "spark". The earlier one
  // takes the bone; this one stays under the root and gets no entry in the map.
  SceneObject& second = Child(&root.transform(), "spark");
  XAvatarBoneEffect& effect = root.AddComponent<XAvatarBoneEffect>();
  SceneObject& bone = SceneObject::Create("spark");
  effect.AttachBone({{"spark", &bone.transform()}}, 0);
  EXPECT_EQ(first.transform().parent(), &bone.transform());
  EXPECT_EQ(second.transform().parent(), &root.transform());
  EXPECT_EQ(effect.m_BoneEffects->size(), 1u);
}

TEST(XAvatarBoneEffect, RefusesToPutAPieceOnItselfAndGoesOnWithTheOthers) {
  Template fixture;
  SceneObject& bone = SceneObject::Create("hand_L");
  // shown is a child of weapon, so hanging weapon on it would make a loop in the hierarchy. That
  // pair is refused with one log line and the piece is switched off, while hand still reaches its
  // bone.
  const BoneMap bones{{"hand", &fixture.hand.transform()},  // never a key: shows the map is by name
                      {"weapon", &fixture.shown.transform()},
                      {"hand_L", &bone.transform()}};
  fixture.effect.AttachBone(bones, 0);
  EXPECT_EQ(fixture.weapon.transform().parent(), &fixture.root.transform());
  EXPECT_FALSE(fixture.weapon.activeSelf());
  EXPECT_EQ(test::CountLogs("cannot ride on itself"), 1);
  EXPECT_EQ(fixture.hand.transform().parent(), &bone.transform());
}

TEST(XAvatarAddBoneEffect, RaisesSharedQueuesAndSortsAboveTheCanvas) {
  SceneObject& screen = SceneObject::Create("screen");
  // The canvas sits on an ancestor of the model. Its order 10 plus the component's own 2 gives the
  // 12 expected of the renderer.
  screen.AddComponent<Canvas>().set_sortingOrder(10);
  SceneObject& model = Child(&screen.transform(), "hero");
  XAvatarAddBoneEffect& adder = model.AddComponent<XAvatarAddBoneEffect>();
  adder.sortingOrder = 2;
  SceneObject& effect = Child(&model.transform(), "effect");
  std::vector<Ref<Material>> materials;
  for (const int queue : {2000, 3000, 3100}) {
    materials.push_back(MakeAsset<Material>(Shader::Find("Unlit")));
    materials.back()->set_renderQueue(queue);
  }
  MeshRenderer& renderer = effect.AddComponent<MeshRenderer>();
  renderer.set_sharedMaterials(materials);
  effect.SetActive(false);  // inactive renderers are ordered too

  adder.UpdateOrder(effect.transform());
  // Read through the shared materials themselves, not through per-renderer copies. 2000 and 3000
  // are lifted to 3001 and 3002 in slot order, while 3100 already lies above them and is left
  // alone.
  EXPECT_EQ(materials[0]->renderQueue(), 3001);
  EXPECT_EQ(materials[1]->renderQueue(), 3002);
  EXPECT_EQ(materials[2]->renderQueue(), 3100);
  EXPECT_EQ(renderer.sortingOrder, 12);
}

TEST(XAvatarAddBoneEffect, ForgetsANameTheAssetsDoNotHold) {
  SceneObject& model = SceneObject::Create("hero(Clone)");
  XAvatarAddBoneEffect& adder = model.AddComponent<XAvatarAddBoneEffect>();
  // The test supplies no effect asset for this model, so the search has to end by itself within
  // these frames and leave no name, transform or running routine.
  test::RunFrames(3);
  EXPECT_TRUE(adder.boneEffAssetName().empty());
  EXPECT_FALSE(adder.boneEffecTransform);
  EXPECT_FALSE(adder.loadRoutine);
}

TEST(EntityAvatarPartStatic, WritesNothingUntilThePoseIsTakenThenHoldsItWhileTheBoneMoves) {
  SceneObject& bone = SceneObject::Create("bone");
  bone.transform().set_position({1, 2, 3});
  SceneObject& sword = SceneObject::Create("sword");
  // Same place as the bone, so the active constraint leaves the sword where it is. A pose of zeros
  // written by mistake would move it to the origin and show up at once.
  sword.transform().set_position({1, 2, 3});
  ParentConstraint& grip = sword.AddComponent<ParentConstraint>();
  grip.AddSource({.sourceTransform = &bone.transform()});
  grip.constraintActive = true;
  EntityAvatarPartStatic& pin = sword.AddComponent<EntityAvatarPartStatic>();
  test::RunFrames();
  EXPECT_EQ(sword.transform().position(), Vector3(1, 2, 3)) << "the zero pose is never written";

  pin.SetStatic(true);
  test::RunFrames(2);
  EXPECT_FALSE(grip.constraintActive);
  // A constraint that was still active would drag the sword along to (5, 0, 0); staying at (1, 2,
  // 3) proves that the held pose wins.
  bone.transform().set_position({5, 0, 0});
  test::RunFrames(2);
  EXPECT_EQ(sword.transform().position(), Vector3(1, 2, 3));

  // The held pose can be replaced while the part is static, and the new values reach the transform
  // on the next frame.
  pin.SetStaticPos({0, 4, 0});
  pin.SetStaticAngles({0, 90, 0});
  test::RunFrames();
  EXPECT_EQ(sword.transform().position(), Vector3(0, 4, 0));
  EXPECT_NEAR(sword.transform().eulerAngles().y, 90, 1e-3);

  pin.SetStatic(false);
  test::RunFrames(2);
  EXPECT_TRUE(grip.constraintActive);
}

}  // namespace
}  // namespace waystone
