/*
 * Checks the life of scene objects: the order of component callbacks, cloning, handles, the marks
 * that tell whether a search result still holds, events and fixed steps. Tracer components append
 * "object:step " to the shared s_Trace, and TakeTrace hands it over and empties it, so each
 * expected string covers just the time since the last take. Link and Spawner record what a clone
 * sees while it is being made. They are registered in BINDINGS, which stands between the two
 * unnamed namespaces.
 */
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "engine/objects/asset.h"
#include "engine/objects/destruction.h"
#include "engine/objects/frame.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/objects/time.h"
#include "engine/reflect/describe.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

std::string s_Trace;
std::string TakeTrace() { return std::exchange(s_Trace, ""); }

struct Tracer : Component {
  void Note(std::string_view step) {
    s_Trace += Format("{0}:{1} ", name(), step);
    // The note is written first, so the step shows even if the action throws. The action comes
    // last because it may destroy this very component, and nothing of it is touched afterwards.
    if (step == trigger) action();
  }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool) override { Note("pause"); }
  void OnQuit() override { Note("quit"); }

  std::string trigger;
  Callback<void()> action;
};

struct Link : Component {
  // Keeps a copy of the targets as they are on waking, so a test can tell references mapped before
  // the wake from ones mapped later.
  void OnWake() override { targetsAtWake = targets; }
  std::vector<Handle<Transform>> targets, targetsAtWake;
};

/// Clones its model as its count is set, as a control that makes its items does: a clone that starts
/// while another is copying its fields.
struct Spawner : Component {
  int count() const { return spawns; }
  void set_count(int count) {
    // Each call adds its clones to made and does not remove earlier ones, so a setter that ran
    // twice with 2 would leave four.
    spawns = count;
    for (int i = 0; i < count; ++i) made.push_back(SceneObject::Instantiate(*model));
  }
  Handle<SceneObject> model;
  int spawns = 0;
  std::vector<Handle<SceneObject>> made;
};

Tracer& MakeTracer(std::string name, Handle<Transform> parent = nullptr) {
  return SceneObject::Create(std::move(name), parent).AddComponent<Tracer>();
}

}  // namespace

BINDINGS(LifecycleTest) {
  // targetsAtWake is left unregistered: it is a record made by OnWake and no data of the
  // component.
  registry.Class<Link, Component>("Fixture.Link")
      .Requires<RectTransform>()
      .Field("targets", &Link::targets, Stored);
  // set_count clones through model, so model has to be filled in by then; it is listed first. made
  // is not registered, which leaves a copy with just the clones it made itself.
  registry.Class<Spawner, Component>("Fixture.Spawner")
      .Field("model", &Spawner::model, Stored)
      .Property("count", &Spawner::count, &Spawner::set_count, Stored);
}

namespace {

TEST(Lifecycle, CallbacksComeInOrderAndNeverOnAnInactiveObject) {
  SceneObject& object = SceneObject::Create("a");
  object.SetActive(false);
  Tracer& tracer = object.AddComponent<Tracer>();
  test::RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  // Waking and enabling happen within this call, while start waits for the next frame.
  object.SetActive(true);
  EXPECT_EQ(TakeTrace(), "a:wake a:enable ");
  test::RunFrames();
  Frame::SetPaused(true);
  EXPECT_EQ(TakeTrace(), "a:start a:update a:late a:pause ");
  tracer.set_enabled(false);
  // Passes without an update, since the component is off. Switching it on again gives an enable
  // but no second wake or start.
  test::RunFrames();
  tracer.set_enabled(true);
  // Takes effect at the end of the next frame, so that frame still updates the object before it is
  // disabled and destroyed.
  Destroy(object);
  test::RunFrames();
  EXPECT_EQ(TakeTrace(), "a:disable a:enable a:update a:late a:disable a:destroy ");
}

TEST(Lifecycle, AChildSwitchedOffOnItsOwnSleepsThroughItsParentsChangesAndWakesWhenSwitchedOn) {
  Tracer& a = MakeTracer("a");
  SceneObject& switchedOff = SceneObject::Create("b", &a.transform());
  switchedOff.SetActive(false);
  Tracer& b = switchedOff.AddComponent<Tracer>();
  // Its own switch is on, but it sits below b, which is off, so it sleeps as well.
  MakeTracer("c", &b.transform());
  MakeTracer("d", &a.transform());
  EXPECT_EQ(TakeTrace(), "a:wake a:enable d:wake d:enable ");
  // Only a and d were awake, so just those two are disabled and enabled again.
  a.sceneObject().SetActive(false);
  a.sceneObject().SetActive(true);
  EXPECT_EQ(TakeTrace(), "a:disable d:disable a:enable d:enable ");
  // Switched on by a callback of the pass that activates its parent, it wakes in a pass of its own.
  a.sceneObject().SetActive(false);
  TakeTrace();
  a.trigger = "enable";
  // Runs while a's own activation is under way. b and c have not been awake before and get their
  // wake here, ahead of d, whose turn in the outer pass is still to come.
  a.action = [&b] { b.sceneObject().SetActive(true); };
  a.sceneObject().SetActive(true);
  EXPECT_EQ(TakeTrace(), "a:enable b:wake b:enable c:wake c:enable d:enable ");
  a.sceneObject().DestroyImmediate();
  // The trace outlives the test, so what the destruction wrote is dropped.
  TakeTrace();
}

TEST(Lifecycle, AnyCallbackMayDestroyItsParentOrThrow) {
  for (const std::string step : {"wake", "enable", "start", "update", "late", "disable", "destroy"}) {
    SceneObject& parent = SceneObject::Create("parent");
    // Kept off so that the trigger and the action can be set before the tracer wakes; otherwise
    // "wake" could not be tried.
    parent.SetActive(false);
    const Handle<Tracer> tracer = MakeTracer("a", parent.transform());
    tracer->trigger = step;
    // Holds a handle to the parent. The action destroys the tree that its own component belongs to
    // and then throws, so the caller has to survive both at once.
    tracer->action = [handle = Handle(&parent)] {
      handle->DestroyImmediate();
      throw Error("and fails");
    };
    parent.SetActive(true);
    test::RunFrames();
    // No frame brings about "disable" or "destroy" by itself, so for those steps the tracer is
    // still alive here and this call sets them off.
    if (tracer) tracer->sceneObject().DestroyImmediate();
    test::RunFrames();
    EXPECT_FALSE(tracer) << step;
    // The trace must end with the destroy: no later callback may reach a dead component.
    EXPECT_THAT(TakeTrace(), testing::EndsWith("a:destroy ")) << step;
  }
  // One for each of the seven steps: the action ran once each time, and its error was logged
  // instead of passed on.
  EXPECT_EQ(test::CountLogs("and fails"), 7);
}

TEST(Lifecycle, ADestroyCallbackCanRescueAChild) {
  Tracer& parent = MakeTracer("parent");
  const Handle<Tracer> child = MakeTracer("child", parent.transform());
  parent.trigger = "destroy";
  // Moves the child out to the root while its parent is being destroyed.
  parent.action = [&] { parent.transform().GetChild(0).SetParent(nullptr); };
  TakeTrace();
  parent.sceneObject().DestroyImmediate();
  // Both are disabled before the first destroy. The child, no longer part of the dying tree, is
  // then enabled again without a second wake.
  EXPECT_EQ(TakeTrace(), "parent:disable child:disable parent:destroy child:enable ");
  EXPECT_TRUE(child);
}

TEST(Lifecycle, PersistentObjectsOutlastScenesAndEndLastAtQuit) {
  MakeTracer("manager").sceneObject().MakePersistent();
  MakeTracer("old");
  // Ends "old" with its scene, while the manager lives on.
  Scene::active().DestroyImmediate();
  MakeTracer("new");
  const Ref<Asset> asset = MakeAsset<Asset>();
  TakeTrace();
  Frame::Shutdown();
  // Everyone hears quit before anything is torn down; then the scene's objects go, and the
  // persistent ones last.
  EXPECT_EQ(TakeTrace(), "manager:quit new:quit new:disable new:destroy manager:disable manager:destroy ");
  // The asset's Ref is still in scope here, so shutdown ends assets that are still referred to.
  EXPECT_THAT(Object::All(), testing::IsEmpty());
}

TEST(Instantiate, RemapsReferencesInsideTheTreeBeforeWaking) {
  Transform& outside = SceneObject::Create("outside").transform();
  SceneObject& original = SceneObject::Create("card", Scene::templates());
  Link& link = original.AddComponent<Link>();
  // One target inside the tree and one outside. The copy must point to its own face but keep the
  // same outside object.
  link.targets = {SceneObject::Create("face", original.transform()).transform(), outside};
  EXPECT_TRUE(link.targetsAtWake.empty());

  SceneObject& copy = SceneObject::Instantiate(original);
  EXPECT_EQ(copy.name(), "card(Clone)");
  EXPECT_TRUE(copy.GetComponent<RectTransform>());
  // Read from the record made on waking, so references mapped after the wake would fail here.
  EXPECT_THAT(copy.GetComponent<Link>()->targetsAtWake,
              testing::ElementsAre(copy.transform().Find("face"), &outside));
}

TEST(Instantiate, ACloneThatASetterStartsLeavesTheOuterOneWhole) {
  SceneObject& model = SceneObject::Create("model", Scene::templates());
  model.AddComponent<Link>().targets = {SceneObject::Create("part", model.transform()).transform()};
  SceneObject& original = SceneObject::Create("spawner", Scene::templates());
  Spawner& spawner = original.AddComponent<Spawner>();
  spawner.model = &model;
  // Written to the field directly, past the setter, so the original makes no clones. In the copy
  // the setter runs and starts two clones while the outer one is unfinished.
  spawner.spawns = 2;
  SceneObject& tail = SceneObject::Create("tail", original.transform());
  Link& link = tail.AddComponent<Link>();
  // Two targets inside the tree and one outside. The tail comes after the spawner, so references
  // mixed up by the inner clones would show in it.
  link.targets = {original.transform(), tail.transform(), model.transform()};
  link.set_enabled(false);

  SceneObject& copy = SceneObject::Instantiate(original);
  const Spawner& spawned = *copy.GetComponent<Spawner>();
  EXPECT_EQ(spawned.model, &model) << "the model lies outside the tree";
  EXPECT_EQ(spawned.count(), 2);
  ASSERT_EQ(spawned.made.size(), 2u);
  for (const Handle<SceneObject>& made : spawned.made) {
    // Each inner clone must point to its own part, not to the model's or the other clone's.
    EXPECT_THAT(made->GetComponent<Link>()->targetsAtWake,
                testing::ElementsAre(made->transform().Find("part")));
  }
  const Link& copied = *copy.transform().Find("tail")->GetComponent<Link>();
  EXPECT_FALSE(copied.enabled());
  // The copy is disabled, like its original, yet the record is filled: a disabled component still
  // wakes.
  EXPECT_THAT(copied.targetsAtWake,
              testing::ElementsAre(&copy.transform(), &copied.transform(), &model.transform()));
}

TEST(Instantiate, KeepsTheOrderPosesAndRectanglesOfTheTreeAndAddsOneRoot) {
  SceneObject& original = SceneObject::Create("panel", Scene::templates());
  original.AddComponent<RectTransform>().set_sizeDelta({200, 100});
  for (const std::string_view name : {"first", "second", "third"}) {
    SceneObject& row = SceneObject::Create(std::string(name), original.transform());
    // The length of the name serves as y, giving 5, 6 and 5, so a copy that lost its row's offset
    // is noticed.
    row.AddComponent<RectTransform>().set_anchoredPosition({10, static_cast<float>(name.size())});
    SceneObject::Create("cell", row.transform()).transform().set_localPosition({1, 2, 3});
  }
  // Counted beforehand, so that rows or cells left behind as roots of either scene would show up.
  const size_t roots = Scene::templates().GetRootObjects().size();
  const size_t activeRoots = Scene::active().GetRootObjects().size();

  SceneObject& copy = SceneObject::Instantiate(original);
  EXPECT_EQ(Scene::templates().GetRootObjects().size(), roots);
  EXPECT_EQ(Scene::active().GetRootObjects().size(), activeRoots + 1);
  ASSERT_EQ(copy.transform().childCount(), 3);
  for (int index = 0; index < 3; ++index) {
    const Transform& row = copy.transform().GetChild(index);
    const Transform& originalRow = original.transform().GetChild(index);
    EXPECT_EQ(row.name(), originalRow.name());
    EXPECT_EQ(&row.parent()->sceneObject(), &copy);
    EXPECT_EQ(row.GetSiblingIndex(), index);
    // The casts hold because each row was given a RectTransform, which takes the place of its
    // plain transform.
    EXPECT_EQ(static_cast<const RectTransform&>(row).rect(),
              static_cast<const RectTransform&>(originalRow).rect());
    EXPECT_EQ(row.position(), originalRow.position());
    ASSERT_EQ(row.childCount(), 1);
    EXPECT_EQ(row.GetChild(0).position(), originalRow.GetChild(0).position());
    EXPECT_TRUE(row.sceneObject().activeInHierarchy());
  }
}

TEST(Handles, OutliveTheirObjectAsKeysButNotAsPointers) {
  Ref<Asset> asset = MakeAsset<Asset>();
  const Handle<Asset> handle = asset;
  const std::unordered_map<Handle<Asset>, int> keyed{{handle, 1}};
  // Drops the last reference, which ends the asset while the handle and the map's key remain.
  asset = nullptr;
  // Made after the first is gone, so it may be given the same place. The old key must still not
  // match it.
  const Ref<Asset> successor = MakeAsset<Asset>();
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->name(), Error);
  EXPECT_TRUE(keyed.contains(handle) && !keyed.contains(successor));
}

TEST(Searches, AComponentsMarkHoldsUntilTheTreeOrAnyObjectsComponentsChange) {
  struct Tree {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.transform());
    Tracer& tracer = MakeTracer("leaf", &child.transform());
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
  };
  // Each row holds a name, an edit, and whether a mark taken before the edit still holds after it.
  // Adding a component in another tree ends it too: component changes count across all objects, so
  // a mark may fail without need but must not hold wrongly.
  const std::vector<std::tuple<std::string, std::function<void(Tree&)>, bool>> rows{
      {"nothing", [](Tree&) {}, true},
      {"activity, enabling and layer",
       [](Tree& t) {
         t.child.SetActive(false);
         t.tracer.set_enabled(false);
         t.child.set_layer(5);
       },
       true},
      {"a component added below", [](Tree& t) { t.child.AddComponent<Tracer>(); }, false},
      {"a component added to another tree", [](Tree& t) { t.elsewhere.AddComponent<Tracer>(); }, false},
      {"a component destroyed now", [](Tree& t) { t.tracer.DestroyImmediate(); }, false},
      {"a component destroyed at the frame's end",
       [](Tree& t) {
         // Destruction is put off until the frame ends, so the frame has to run before the mark is
         // asked.
         Destroy(&t.tracer);
         test::RunFrames();
       },
       false},
      {"an object with components destroyed elsewhere",
       [](Tree& t) { MakeTracer("other", &t.elsewhere.transform()).sceneObject().DestroyImmediate(); },
       false},
      {"a rectangle given", [](Tree& t) { t.child.AddComponent<RectTransform>(); }, false},
      {"a child added below", [](Tree& t) { SceneObject::Create("new", &t.child.transform()); }, false},
      {"a child moved in", [](Tree& t) { t.elsewhere.transform().SetParent(&t.child.transform()); }, false},
  };
  for (const auto& [row, edit, holds] : rows) {
    SCOPED_TRACE(row);
    // Built anew for each row, since the edits leave the tree changed.
    Tree tree;
    ComponentsMark mark;
    EXPECT_FALSE(mark.Holds(tree.root.transform())) << "never taken";
    mark.Take(tree.root.transform());
    edit(tree);
    EXPECT_EQ(mark.Holds(tree.root.transform()), holds);
    // A mark answers for the transform it was taken of, even where the other one lies in the same
    // tree.
    EXPECT_FALSE(mark.Holds(tree.child.transform())) << "taken of another transform";
  }
  // A rectangle that is there already is no change.
  SceneObject& panel = SceneObject::Create("panel");
  panel.AddComponent<RectTransform>();
  ComponentsMark mark;
  mark.Take(panel.transform());
  panel.AddComponent<RectTransform>();
  EXPECT_TRUE(mark.Holds(panel.transform()));
}

TEST(Searches, ALayerMarkHoldsUntilTheTreeOrAnyObjectsLayerChanges) {
  struct Tree {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.transform());
    SceneObject& leaf = SceneObject::Create("leaf", &child.transform());
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
  };
  // Changes of layer count across all objects, but changes of shape just within the marked tree: a
  // child made under "elsewhere" does no harm. Setting a layer to 4 and back to 3 ends the mark,
  // so it goes by changes made and does not compare layers.
  const std::vector<std::tuple<std::string, std::function<void(Tree&)>, bool>> rows{
      {"nothing", [](Tree&) {}, true},
      {"the layer it has set again", [](Tree& t) { t.leaf.set_layer(3); }, true},
      {"activity, a component and a pose",
       [](Tree& t) {
         t.child.SetActive(false);
         MakeTracer("traced", &t.elsewhere.transform());
         t.leaf.transform().set_localPosition({1, 2, 3});
       },
       true},
      {"a layer changed below", [](Tree& t) { t.leaf.set_layer(4); }, false},
      {"a layer changed and changed back", [](Tree& t) { t.leaf.set_layer(4), t.leaf.set_layer(3); }, false},
      {"a layer changed in another tree", [](Tree& t) { t.elsewhere.set_layer(4); }, false},
      {"a child added below", [](Tree& t) { SceneObject::Create("new", &t.child.transform()); }, false},
      {"a child moved in", [](Tree& t) { t.elsewhere.transform().SetParent(&t.child.transform()); }, false},
  };
  for (const auto& [row, edit, holds] : rows) {
    SCOPED_TRACE(row);
    Tree tree;
    // Starts the marked tree on layer 3, so setting the leaf to 3 again changes nothing.
    for (SceneObject* object : {&tree.root, &tree.child, &tree.leaf}) object->set_layer(3);
    LayerMark mark;
    EXPECT_FALSE(mark.Holds(tree.root.transform(), 3)) << "never taken";
    mark.Take(tree.root.transform(), 3);
    edit(tree);
    EXPECT_EQ(mark.Holds(tree.root.transform(), 3), holds);
    EXPECT_FALSE(mark.Holds(tree.root.transform(), 4)) << "asked of another layer";
    EXPECT_FALSE(mark.Holds(tree.child.transform(), 3)) << "taken of another transform";
  }
}

TEST(Events, FireOnASnapshotAndDropDestroyedOwners) {
  Tracer& tracer = MakeTracer("a");
  Event<std::string_view> event;
  // The owner and the method together identify a handler, so an equal pair written anew finds it.
  // This one runs first and removes the tracer's handler in the middle of the call.
  event.Add([&](std::string_view) { event.Remove({&tracer, &Tracer::Note}); });
  event.Add({&tracer, &Tracer::Note});
  TakeTrace();
  event.Invoke("first");
  event.Invoke("second");
  // The first call still reaches the removed handler, because the list was fixed when it began.
  // The second does not.
  EXPECT_EQ(TakeTrace(), "a:first ");
  event.Add({&tracer, &Tracer::Note});
  tracer.DestroyImmediate();
  // Just the lambda is left; the destroyed tracer's handler no longer counts.
  EXPECT_EQ(event.count(), 1);
}

TEST(Frame, FixedStepsFollowScaledTimeAndCatchUpOnlySoFar) {
  int steps = 0;
  Frame::On(Phase::FixedUpdate).Add([&] { ++steps; });
  Time::set_timeScale(0.5f);
  test::RunFrames(61);
  // Taking the count with exchange also sets it to 0 for the second half.
  EXPECT_EQ(std::exchange(steps, 0), 50);
  Time::set_timeScale(1);
  // A hundred seconds fall into a single frame. Only 17 steps are made up for, so one long pause
  // cannot flood a frame with steps.
  Time::Skip(100);
  test::RunFrames();
  EXPECT_EQ(steps, 17);
  // The real time is reported in full; the limit applies to the steps.
  EXPECT_GT(Time::unscaledDeltaTime(), 100);
}

}  // namespace
}  // namespace waystone
