/*
 * Checks two components that change renderer materials at run time. One puts entries of its own
 * material list into a renderer's slots, and the other writes stencil values and render queues so
 * that models are tested against a canvas graphic. The fixtures build small object trees in their
 * member initialisers and hand out named materials in the constructor body. Results are read back
 * through sharedMaterials(), where the name and its "(Instance)" suffix tell a shared asset from a
 * renderer's own copy.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/raw_image.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "tests/support/harness.h"
#include "ui/avatars/queue/xgui_avatar_material.h"
#include "ui/avatars/queue/xgui_model_stencil.h"

namespace waystone {
namespace {

Ref<Material> Named(const std::string& name) {
  Ref<Material> material = MakeAsset<Material>(Shader::Find("Unlit"));
  material->set_name(name);
  return material;
}

// An empty slot becomes "-", so that lists with null entries can be compared as well.
std::vector<std::string> NamesOf(const std::vector<Ref<Material>>& materials) {
  std::vector<std::string> names;
  for (const Ref<Material>& material : materials) names.push_back(material ? material->name() : "-");
  return names;
}

struct MaterialSwitch : ::testing::Test {
  MaterialSwitch() {
    renderer.set_sharedMaterials({Named("skin"), Named("cloth")});
    // The trailing null is a listed entry without a material, which tests index 2 apart from index
    // 3, the first one past the end.
    swap.materialArr = {Named("gold"), Named("silver"), nullptr};
  }

  // Members are initialised in the order they are declared, so the model has to stay ahead of the
  // components added to it.
  SceneObject& model = SceneObject::Create("model");
  MeshRenderer& renderer = model.AddComponent<MeshRenderer>();
  XGUIAvatarMaterial& swap = model.AddComponent<XGUIAvatarMaterial>();
};

TEST_F(MaterialSwitch, PutsAnEntryIntoOneSlotAndLeavesTheSlotAloneOutsideEitherRange) {
  // The rows run in order on one renderer, and each starts from what the one before left: silver
  // goes into slot 0, gold into slot 1, and the four refused calls must keep both.
  for (const auto& [index, slot, names] : std::vector<std::tuple<int, int, std::vector<std::string>>>{
           // Reading the slots gives the renderer its own copies, as the engine does.
           {1, 0, {"silver", "cloth (Instance)"}},
           {0, 1, {"silver (Instance)", "gold"}},
           {1, 5, {"silver (Instance)", "gold (Instance)"}},
           {3, 0, {"silver (Instance)", "gold (Instance)"}},
           {-1, 0, {"silver (Instance)", "gold (Instance)"}},
           {2, 0, {"silver (Instance)", "gold (Instance)"}},
       }) {
    // The component's own transform comes back even when the index or the slot is refused.
    EXPECT_EQ(swap.SetAvatarMaterial(index, slot).Get(), &model.transform());
    EXPECT_EQ(NamesOf(renderer.sharedMaterials()), names) << index << " into " << slot;
  }
}

TEST_F(MaterialSwitch, ReplacesAllSlotsAndLeavesUnknownEntriesEmpty) {
  swap.SetAvatarMaterialByIndexs({1, 0, 1});
  EXPECT_EQ(NamesOf(renderer.sharedMaterials()), (std::vector<std::string>{"silver", "gold", "silver"}));
  EXPECT_EQ(renderer.sharedMaterials()[0], swap.materialArr[1]) << "the entries themselves, not copies";
  // The index list sets the slot count: two slots at first, three after the earlier call, four
  // here. Entry 2 is the null one, while 7 and -3 lie outside the list, and all three leave an
  // empty slot instead of being skipped.
  swap.SetAvatarMaterialByIndexs({0, 2, 7, -3});
  EXPECT_EQ(NamesOf(renderer.sharedMaterials()), (std::vector<std::string>{"gold", "-", "-", "-"}));
  swap.SetAvatarMaterialByIndexs({});
  EXPECT_TRUE(renderer.sharedMaterials().empty());
}

TEST_F(MaterialSwitch, FindsARendererAddedLaterAndDoesNothingWithoutOne) {
  SceneObject& bare = SceneObject::Create("bare");
  XGUIAvatarMaterial& later = bare.AddComponent<XGUIAvatarMaterial>();
  later.materialArr = {Named("gold")};
  EXPECT_EQ(later.SetAvatarMaterial(0, 0).Get(), &bare.transform());
  EXPECT_EQ(later.SetAvatarMaterialByIndexs({0}).Get(), &bare.transform());
  // The renderer arrives after two calls that found none, so the component must not settle for an
  // earlier failed search.
  MeshRenderer& added = bare.AddComponent<MeshRenderer>();
  later.SetAvatarMaterialByIndexs({0});
  EXPECT_EQ(NamesOf(added.sharedMaterials()), std::vector<std::string>{"gold"});
}

struct Stencil {
  int reference, compare, queue;
  bool operator==(const Stencil&) const = default;
};

Stencil StencilOf(const Material& material) {
  return {material.GetInt("_Stencil"), material.GetInt("_StencilComp"), material.renderQueue()};
}

struct ModelStencil : ::testing::Test {
  ModelStencil() {
    frame.AddComponent<RawImage>().set_material(frameOwn);
    body.set_sharedMaterials({Named("skin")});
    hidden.set_sharedMaterials({Named("cape")});
    hidden.sceneObject().SetActive(false);
  }

  SceneObject& canvas = SceneObject::Create("canvas");
  Canvas& drawing = canvas.AddComponent<Canvas>();
  SceneObject& frame = SceneObject::Create("frame", &canvas.transform());
  Ref<Material> frameOwn = Named("frame");
  SceneObject& model = SceneObject::Create("model", &frame.transform());
  MeshRenderer& body = model.AddComponent<MeshRenderer>();
  // It sits below the model like any other part, so only its inactive state sets it apart from the
  // body.
  MeshRenderer& hidden = SceneObject::Create("cape", &model.transform()).AddComponent<MeshRenderer>();
};

TEST_F(ModelStencil, TheGraphicWritesEarlyAndTheActiveModelsTestItAfter) {
  XGUIModelStencil& stencil = frame.AddComponent<XGUIModelStencil>();
  EXPECT_EQ(stencil.graphic().Get(), frame.GetComponent<RawImage>().Get())
      << "enabling takes its own graphic";
  EXPECT_EQ(stencil.graphicMaterialBackUp, frameOwn);
  // Queue 2450 comes before the models' 2501, so the graphic has written its stencil value by the
  // time they test it.
  EXPECT_EQ(StencilOf(*frameOwn), (Stencil{2, 8, 2450}))
      << "without the shared stencil material it keeps its own";
  EXPECT_EQ(StencilOf(*body.sharedMaterials()[0]), (Stencil{2, 3, 2501}));
  EXPECT_EQ(body.sharedMaterials()[0]->name(), "skin (Instance)") << "the renderer's own copy";
  EXPECT_EQ(hidden.sharedMaterials()[0]->name(), "cape") << "inactive renderers are left alone";
}

TEST_F(ModelStencil, LettingTheGraphicGoGivesItsMaterialBackAndSwitchesTheTestOff) {
  XGUIModelStencil& stencil = frame.AddComponent<XGUIModelStencil>();
  stencil.set_graphic(nullptr);
  EXPECT_EQ(frame.GetComponent<RawImage>()->material(), frameOwn);
  // Only the comparison goes to 0 on both sides. The reference stays 2, and the models keep queue
  // 2501 while the graphic moves to 3000.
  EXPECT_EQ(StencilOf(*frameOwn), (Stencil{2, 0, 3000}));
  EXPECT_EQ(StencilOf(*body.sharedMaterials()[0]), (Stencil{2, 0, 2501}));
  EXPECT_FALSE(stencil.graphic());
}

TEST_F(ModelStencil, WithoutAGraphicTheModelsDoNotTestAndTheSharedDefaultIsNeverWritten) {
  SceneObject& bare = SceneObject::Create("bare");
  MeshRenderer& lone = SceneObject::Create("lone", &bare.transform()).AddComponent<MeshRenderer>();
  lone.set_sharedMaterials({Named("skin")});
  bare.AddComponent<XGUIModelStencil>();
  EXPECT_EQ(StencilOf(*lone.sharedMaterials()[0]), (Stencil{2, 0, 2501}));

  // Without a material of its own the image falls back on the shared default, where a write would
  // show on other graphics too.
  frame.GetComponent<RawImage>()->set_material(nullptr);
  const Stencil untouched = StencilOf(Graphic::defaultMaterial());
  frame.AddComponent<XGUIModelStencil>();
  EXPECT_EQ(StencilOf(Graphic::defaultMaterial()), untouched);
  EXPECT_EQ(test::CountLogs("no material \"ModelStencilMat\""), 1);
}

TEST_F(ModelStencil, PublicStepsWriteTheGivenComparisonAndGetMatCountsItsUses) {
  XGUIModelStencil& stencil = frame.AddComponent<XGUIModelStencil>();
  stencil.stencilRef = 5;
  stencil.TryGetRendererNdoProcess(model, 4);
  EXPECT_EQ(StencilOf(*body.sharedMaterials()[0]), (Stencil{5, 4, 2501}));
  stencil.TryGetGraphicNdoProcess(frame, 6);
  // The graphic's queue depends on the comparison: 8 gave 2450 on enabling, while 6 gives 3000
  // here. The reference 5 comes from the field set above.
  EXPECT_EQ(StencilOf(*frameOwn), (Stencil{5, 6, 3000}));

  const Ref<Material> base = Named("base"), custom = Named("custom");
  stencil.m_List.push_back({base, custom, 0});
  EXPECT_EQ(stencil.GetMat(base), custom);
  EXPECT_EQ(stencil.GetMat(base), custom);
  EXPECT_EQ(stencil.m_List[0].count, 2);
  // Entries are found by their base material alone, so asking with the replacement finds nothing.
  EXPECT_EQ(stencil.GetMat(custom), nullptr);
}

}  // namespace
}  // namespace waystone
