/*
 * Loads templates and scenes written as JSON and checks the objects, references, errors and limits
 * that come of it. The bindings make the probe classes and their stored fields known under the
 * names that the JSON uses. Templates are opened with test::OpenContent and loaded from the
 * bundle; where waking or layout matters, the test looks at a copy made by
 * SceneObject::Instantiate. Scenes go through SceneLoader, whose requests take effect when
 * test::RunFrames runs.
 */
#include <gmock/gmock.h>

#include "engine/content/scene_loader.h"
#include "engine/reflect/describe.h"
#include "tests/engine/content/probes.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {

using test::Deck;
using test::Files;
using test::Patrol;
using test::Waypoint;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The string given to Field is the key used in the JSON, while a class is written there without
// its prefix, as "Patrol" for "Probes.Patrol". Private does not keep speed out of files, since it
// is Stored as well.
BINDINGS(ContentProbes) {
  registry.Class<Deck, Asset>("Probes.Deck")
      .Field("cards", &Deck::cards, Stored)
      .Field("next", &Deck::next, Stored);
  registry.Class<Waypoint>("Probes.Waypoint")
      .Field("position", &Waypoint::position, Stored)
      .Field("marker", &Waypoint::marker, Stored);
  registry.Class<Patrol, Component>("Probes.Patrol")
      .Field("speed", &Patrol::speed, Stored | Private)
      .Field("color", &Patrol::color, Stored)
      .Field("wrap", &Patrol::wrap, Stored)
      .Field("pace", &Patrol::pace, Stored)
      .Field("route", &Patrol::route, Stored)
      .Field("leader", &Patrol::leader, Stored)
      .Field("spawn", &Patrol::spawn, Stored)
      .Field("anything", &Patrol::anything, Stored)
      .Field("deck", &Patrol::deck, Stored);
}

namespace {

TEST(Template, FillsFieldsBeforeWakeAndRemapsOnlyInnerReferences) {
  // The files refer to each other in circles: hand is its own next, and Scout in squad spawns
  // arrow, which spawns squad. Loading must end all the same, with each reference filled in.
  Bundle& content =
      test::OpenContent(Files{{"ace.txt", "A"},
                              {"hand.asset", R"({ "Deck": { "cards": ["ACE"], "next": "hand" } })"},
                              {"arrow.tpl", R"({ "Patrol": { "spawn": "squad.tpl" } })"},
                              {"squad.tpl", R"({ "layer": "UI", "children": [
         { "name": "Scout", "Patrol": { "speed": 7, "color": "#ff0000", "wrap": "Loop", "deck": "hand.asset",
           "pace": { "keys": [[0, 2], [1, 4]] }, "route": [{ "position": [1, 2, 3], "marker": "/Chief/Flag" }],
           "leader": "Chief", "spawn": "arrow.tpl", "anything": "../Chief#Patrol" } },
         { "name": "Chief", "active": false, "Patrol": [{}, { "speed": 2 }], "children": [{ "name": "Flag" }] }] })"}});
  SceneObject& squad = *content.Load<SceneObject>("squad");
  EXPECT_EQ(squad.GetComponentInChildren<Patrol>()->speedAtWake, 0) << "a template is inert";
  // What belongs to a template is not found among the objects of the scenes.
  EXPECT_FALSE(SceneObject::Find("Scout"));

  SceneObject& copy = SceneObject::Instantiate(squad);
  const Patrol& scout = *copy.GetComponentInChildren<Patrol>();
  const Handle<Transform> chief = copy.transform().Find("Chief");
  EXPECT_EQ(copy.name(), "squad(Clone)");
  EXPECT_EQ(scout.speedAtWake, 7);
  EXPECT_EQ(scout.color, Color::red);
  EXPECT_EQ(scout.wrap, WrapMode::Loop);
  EXPECT_EQ(scout.pace.Evaluate(1), 4);
  // References that stay inside squad must lead to the copy's own Flag and Chief, not to the
  // template's.
  EXPECT_EQ(scout.route.at(0).marker, chief->Find("Flag"));
  EXPECT_EQ(scout.leader, chief->GetComponent<Patrol>());
  EXPECT_EQ(scout.anything, scout.leader);
  // arrow lies outside the copied tree, so the copy shares it, and arrow's own reference still
  // leads to the template squad, not to this copy.
  EXPECT_EQ(scout.spawn, content.Load("arrow"));
  EXPECT_EQ(scout.spawn->GetComponent<Patrol>()->spawn, &squad) << "files may refer to each other";
  EXPECT_EQ(scout.deck->next, scout.deck);
  EXPECT_EQ(scout.deck->cardsAtLoad, 1);
  // A list under a component's name adds one component per item: the first, empty, keeps the
  // default speed of 1 and the second has 2.
  EXPECT_EQ(chief->sceneObject().GetComponents<Patrol>().at(1)->speed, 2);
  // Flag names no layer; it takes "UI", which is 5, from the root two levels above.
  EXPECT_EQ(chief->Find("Flag")->sceneObject().layer(), 5);
  EXPECT_FALSE(chief->sceneObject().activeSelf());
}

TEST(Template, ChangesOnlyItsOwnCopyOfAnIncludedOne) {
  Bundle& content = test::OpenContent(
      Files{{"guard.tpl", R"({ "Patrol": { "speed": 3, "leader": "Arm/Hand" }, "children": [
         { "name": "Arm", "children": [{ "name": "Hand", "Patrol": { "speed": 4 } }] }] })"},
            {"gate.tpl",
             R"({ "children": [{ "template": "guard" }, { "name": "Captain", "template": "guard", "scale": 2,
         "Patrol": { "color": "blue" },
         "children": [{ "name": "Arm/Hand", "Patrol": { "speed": 9 } }, { "name": "Hat" }] }] })"}});
  Transform& gate = content.Load<SceneObject>("gate")->transform();
  const Patrol& captain = *gate.Find("Captain")->GetComponent<Patrol>();
  // The Patrol given for Captain is laid over the included one: color changes, and speed keeps the
  // 3 from guard.
  EXPECT_EQ(captain.speed, 3);
  EXPECT_EQ(captain.color, Color::blue);
  // "Arm/Hand" is a path into the included guard, so it changes that Hand instead of adding a
  // child. Only Hat is new, which gives Captain two children, Arm and Hat.
  EXPECT_EQ(captain.leader->speed, 9);
  EXPECT_EQ(captain.transform().childCount(), 2);
  EXPECT_EQ(captain.transform().localScale(), Vector3(2, 2, 2));
  // Neither the other copy nor guard itself may see Captain's 9.
  EXPECT_EQ(gate.Find("guard")->GetComponent<Patrol>()->leader->speed, 4);
  EXPECT_EQ(content.Load<Patrol>("guard.tpl#Arm/Hand")->speed, 4);
}

TEST(Template, PlacesRectanglesByTheirShortForms) {
  // Expected values are x, y, width and height from the parent's lower left corner, in a parent of
  // 200 by 100. A single size counts for both sides and lies centred: (200 - 20) / 2 = 90 and (100
  // - 20) / 2 = 40. At the top right, 200 - 5 - 30 = 165 and 100 - 5 - 10 = 85. Margins run left,
  // bottom, right, top: 200 - 1 - 3 = 196 and 100 - 2 - 4 = 94. In the last case the explicit
  // anchorMin overrides the short form and cuts off the left half.
  const std::pair<const char*, Rect> cases[] = {
      {R"("size": 20)", {90, 40, 20, 20}},
      {R"("anchor": "top-right", "size": [30, 10], "position": [-5, -5])", {165, 85, 30, 10}},
      {R"("anchor": "stretch", "margin": [1, 2, 3, 4])", {1, 2, 196, 94}},
      {R"("anchor": "stretch-top", "size": [0, 30], "margin": 10)", {10, 70, 180, 30}},
      {R"("anchor": "stretch", "RectTransform": { "anchorMin": [0.5, 0] })", {100, 0, 100, 100}}};
  for (const auto& [keys, expected] : cases) {
    // Doubled braces come out of Format as single ones; only {0} is replaced.
    const std::string text =
        Format(R"({{ "size": [200, 100], "pivot": [0, 0], "children": [{{ {0} }}] }})", keys);
    SceneObject& copy =
        SceneObject::Instantiate(*test::OpenContent(Files{{"a.tpl", text}}).Load<SceneObject>("a"));
    const auto corners = copy.transform().GetChild(0).asRect()->GetWorldCorners();
    EXPECT_EQ(Rect::MinMax(corners[0].xy(), corners[2].xy()), expected) << keys;
  }
}

std::string Repeated(std::string_view text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

TEST(Template, AFaultNamesFileAndPlaceAndLeavesNothingBehind) {
  // Messages are matched in part, so a case states just what matters to it. Of the two nested
  // texts, the first goes slightly too deep, while the second would exhaust the stack of a reader
  // that recursed without a limit.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n  \"name\" }", "bad.tpl: parse error at line 2"},
      {R"({ "children": [{ "name": "A", "Patrol": { "route": [{ "position": "up" }] } }] })",
       "bad.tpl: /bad/A Patrol: route[0].position: expected"},
      {R"({ "Patrol": { "sped": 1 } })", "Patrol stores no member \"sped\""},
      {R"({ "Petrol": {} })", "there is no component \"Petrol\""},
      {R"({ "childs": [] })", "an object has no \"childs\""},
      {R"({ "Patrol": { "deck": "gone" } })", "deck: there is no Deck named \"gone\""},
      {R"({ "Patrol": { "spawn": ".." } })", "there is no SceneObject"},
      {R"({ "children": [{ "template": "bad" }] })", "bad.tpl needs itself"},
      {Repeated(R"({"children":[)", 98) + "{}" + Repeated("]}", 98), "nested deeper"},
      {Repeated(R"({"children":[)", 100'000), "nested deeper"}};
  for (const auto& [text, message] : cases) {
    Bundle& content = test::OpenContent(Files{{"bad.tpl", text}});
    EXPECT_THAT([&] { content.Load("bad"); }, ThrowsMessage<Error>(HasSubstr(message)));
    // A load that fails halfway must take the objects it had already made away again.
    EXPECT_TRUE(Scene::templates().GetRootObjects().empty());
    // Keeps the bundles of earlier rounds, which also hold a bad.tpl, from staying open.
    content.Unload(false);
  }
}

TEST(Template, RefusesIncludesThatMultiplyOrChainWithoutEnd) {
  Files files{{"wide0.tpl", "{}"}, {"deep0.tpl", "{}"}};
  // wide1 makes 1 + 400 + 1 = 402 objects and wide2 already 1 + 400 * 402 + 1 = 160,802, so the
  // files stay small while the result explodes. deep100 would make a single object, so only a
  // limit on the chain itself can stop it.
  for (int i = 1; i <= 100; ++i) {
    const std::string include = Format(R"({{ "template": "wide{0}" }},)", i - 1);
    // Each include ends in a comma, which JSON does not allow before the closing bracket, so an
    // empty object follows the last one.
    files[Format("wide{0}.tpl", i)] = R"({ "children": [)" + Repeated(include, 400) + "{}] }";
    files[Format("deep{0}.tpl", i)] = Format(R"({{ "template": "deep{0}" }})", i - 1);
  }
  Bundle& content = test::OpenContent(files);
  EXPECT_THAT([&] { content.Load("wide9"); }, ThrowsMessage<Error>(HasSubstr("more than 100000 objects")));
  EXPECT_THAT([&] { content.Load("deep100"); }, ThrowsMessage<Error>(HasSubstr("a chain of more than")));
}

TEST(SceneFile, LoadsSingleOrAdditiveAndAFaultyOneChangesNothing) {
  // B refers to A, which comes later in the file, so a reference may point forward.
  test::OpenContent(
      Files{{"town.scene",
             R"({ "objects": [{ "name": "B", "Patrol": { "speed": 5, "spawn": "/A" } }, { "name": "A" }] })"},
            {"cave.scene", "{}"},
            {"bad.scene", R"({ "objects": [{ "Patrol": { "spawn": "Nobody" } }] })"}});
  const Handle<SceneObject> old = SceneObject::Create("Old");
  const auto bad = SceneLoader::LoadAsync("bad");
  test::RunFrames();
  EXPECT_THAT(bad->error(), HasSubstr("bad.scene"));
  // The failed request was to replace the open scene, yet what was in it is still there.
  EXPECT_TRUE(old);

  const auto town = SceneLoader::LoadAsync("town");
  const auto cave = SceneLoader::LoadAsync("cave.scene", LoadSceneMode::Additive);
  // Asking for a scene changes nothing yet; the old one goes while the frames run.
  EXPECT_TRUE(old);
  test::RunFrames();
  EXPECT_FALSE(old);
  EXPECT_EQ(Scene::opened(), (std::vector{town->scene(), cave->scene()}));
  EXPECT_EQ(town->scene(), &Scene::active());
  const auto roots = town->scene()->GetRootObjects();
  ASSERT_EQ(roots.size(), 2);
  EXPECT_EQ(roots[0]->GetComponent<Patrol>()->speedAtWake, 5);
  EXPECT_EQ(roots[0]->GetComponent<Patrol>()->spawn, roots[1]);

  const auto unloading = SceneLoader::UnloadAsync(town->scene());
  // Unloading waits for a frame too, so the object is still there right after the call.
  EXPECT_TRUE(roots[0]);
  test::RunFrames();
  EXPECT_TRUE(unloading->isDone() && !roots[0]);
}

}  // namespace
}  // namespace waystone
