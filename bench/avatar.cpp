/*
 * Dresses the same crowd twice, once through XAvatar and once by attaching skins and sword
 * directly, each crowd under a parent object of its own so that one can be switched off while the
 * other is measured. It first checks that either side draws the same number of parts, then
 * compares their frame times and looks for allocations in a settled frame. Last, one avatar is
 * dressed and cleared repeatedly, and the counts of held objects, textures and references must not
 * have grown.
 */
#include "assets/asset_utility.h"
#include "avatar/parts/xavatar.h"
#include "avatar/parts/xavatar_body_part.h"
#include "bench/bench.h"
#include "bench/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/parent_constraint.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/textures/render_texture.h"
#include "tests/support/assets.h"
#include "tests/support/harness.h"

// 100 characters dressed by avatars out of the sample figure's bundles: a skeleton with body, face
// and hair skins, its override controller, and a sword pinned to the hand. The reference is the same
// skinned renderers on the same skeletons, bound and pinned by hand, with no avatar.
namespace waystone {
namespace {

namespace figure = bench::figure;

constexpr int c_Characters = 100;
// Body, face, hair and sword: what one character draws, and what the draw call check multiplies
// by.
constexpr int c_Parts = 4;
constexpr int c_Cycles = 200;
constexpr int c_WarmCycles = 10;
constexpr int c_FramesARound = 10;
constexpr int c_RWeapon = 4;
const std::string c_Sword = "figure_sword.glb";
const std::string c_HandPath = "Hips/Spine/Spine1/Spine2/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R/Weapon_R";

// Ten to a row, centred on x = 0, with rows 1.5 apart: index 37 stands at (2.5, 0, 4.5).
Vector3 PlaceOf(int index) {
  return {static_cast<float>(index % 10) - 4.5f, 0, std::floor(static_cast<float>(index) / 10) * 1.5f};
}

/// The part names of one dressed character.
void Dress(XAvatar& avatar) {
  const auto body = std::static_pointer_cast<XAvatarBodyPart>(avatar.AddPart(XAvatar::bodyType));
  body->set_assetName(figure::c_Skeleton);
  body->set_animationAssetName(figure::c_Controller);
  body->set_bodyAssetName(figure::c_Skins[0]);
  body->set_faceAssetName(figure::c_Skins[1]);
  body->set_hairAssetName(figure::c_Skins[2]);
  const XAvatar::Part sword = avatar.AddPart(c_RWeapon);
  // The sword names the body as its parent part and the bone by its path, the same path that
  // DressByHand looks up.
  sword->set_parentPartType(XAvatar::bodyType);
  sword->set_parentBoneName(c_HandPath);
  sword->set_assetName(c_Sword);
}

// Loading goes on over frames, so callers run frames until this holds. Dress must have run before,
// since the sword's part is dereferenced; an empty waiting list alone is not enough, the sword
// must have its transform too.
bool Dressed(XAvatar& avatar) {
  return avatar.waitLoadParts() && avatar.waitLoadParts()->Count() == 0 &&
         avatar.GetPart(c_RWeapon)->transform();
}

/// The same character by hand: the figure with its sword pinned to the hand.
void DressByHand(Transform& holder) {
  const Handle<SceneObject> skeleton = figure::DressByHand(holder);
  const Handle<SceneObject> sword =
      test::Finished(AssetUtility::LoadAsset<SceneObject>(c_Sword))->Instantiate<SceneObject>(&holder);
  // The sword stays a child of the holder and follows the hand through this one source of weight
  // 1.
  auto& grip = sword->AddComponent<ParentConstraint>();
  grip.AddSource({skeleton->transform().Find(c_HandPath), 1});
  grip.constraintActive = true;
  // The benchmark sets the same value on the avatars once they are dressed, so the animators of
  // both sides get the same input.
  skeleton->GetComponent<Animator>()->SetInteger(Animator::StringToHash("move"), 1);
}

}  // namespace

BENCHMARK(avatar) {
  test::InstallContent(figure::Write(test::ScratchFolder() / "figure_content"));
  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.transform().set_position({0, 6, -12});
  camera.transform().LookAt({0, 0, 6});
  camera.targetTexture = MakeAsset<RenderTexture>(64, 64, 24);

  SceneObject& dressed = SceneObject::Create("dressed");
  std::vector<Handle<XAvatar>> avatars;
  for (int index = 0; index < c_Characters; ++index) {
    SceneObject& holder = SceneObject::Create(Format("avatar{0}", index), &dressed.transform());
    holder.transform().set_position(PlaceOf(index));
    XAvatar& avatar = holder.AddComponent<XAvatar>();
    Dress(avatar);
    avatars.push_back(&avatar);
  }
  if (!test::RunUntil([&] { return std::ranges::all_of(avatars, [](auto& a) { return Dressed(*a); }); }))
    throw Error("the avatars were not dressed");
  for (const Handle<XAvatar>& avatar : avatars) {
    avatar->GetPart(XAvatar::bodyType)->Anim_SetInteger(Animator::StringToHash("move"), 1);
  }

  SceneObject& byHand = SceneObject::Create("by hand");
  for (int index = 0; index < c_Characters; ++index) {
    SceneObject& holder = SceneObject::Create(Format("figure{0}", index), &byHand.transform());
    holder.transform().set_position(PlaceOf(index));
    DressByHand(holder.transform());
  }
  // Both sides draw the same parts: the reference does no more and no less work.
  for (SceneObject* side : {&dressed, &byHand}) {
    // Exactly one side is active in each pass, so 100 * 4 = 400 calls are expected; parts of the
    // other side would raise the count.
    dressed.SetActive(side == &dressed);
    byHand.SetActive(side == &byHand);
    test::RunFrames(3);
    if (Graphics::drawCalls() != c_Characters * c_Parts)
      throw Error("{0} parts were drawn by {1}", Graphics::drawCalls(), side->name());
  }
  byHand.SetActive(false);
  dressed.SetActive(true);

  std::vector<double> ours, reference;
  const int rounds = bench::IsBrief() ? 2 : 8;
  for (int round = 0; round < rounds; ++round) {
    // The two results of a round share an index, because ReportRatio divides them pair by pair
    // before it takes the median.
    ours.push_back(figure::TimeFrames(dressed, byHand, c_FramesARound));
    reference.push_back(figure::TimeFrames(byHand, dressed, c_FramesARound));
  }
  bench::ReportRatio("avatar: a frame of 100 dressed characters of 4 parts", ours, reference, c_FramesARound,
                     1.2);
  byHand.SetActive(false);
  dressed.SetActive(true);
  test::RunFrames(3);
  bench::ExpectNoAllocation("avatar: steady frame of dressed characters", [] { test::RunFrames(); });

  // Dress and clear one character again and again, with the pools warm.
  for (const Handle<XAvatar>& avatar : avatars) avatar->Clear();
  XAvatar& changing = *avatars[0];
  const auto cycle = [&] {
    Dress(changing);
    if (!test::RunUntil([&] { return Dressed(changing); })) throw Error("a dress did not load");
    changing.Clear();
    test::RunFrames();
  };
  // These cycles run before the first count is taken, so that what the pools keep for reuse does
  // not pass for growth.
  for (int i = 0; i < c_WarmCycles; ++i) cycle();
  const test::Holdings before = test::Held();
  const int cycles = bench::IsBrief() ? 20 : c_Cycles;
  for (int i = 0; i < cycles; ++i) cycle();
  const test::Holdings after = test::Held();
  // A single object left behind by each cycle would show as 200, or as 20 in a brief run; a count
  // below the starting one also passes.
  bench::ReportLimit("avatar: objects gained over dress-and-clear cycles",
                     static_cast<double>(after.objects - before.objects), "objects", 0);
  bench::ReportLimit("avatar: textures gained over dress-and-clear cycles",
                     static_cast<double>(after.textures - before.textures), "textures", 0);
  bench::ReportLimit("avatar: asset references gained over dress-and-clear cycles",
                     static_cast<double>(after.references - before.references), "references", 0);
}

}  // namespace waystone
