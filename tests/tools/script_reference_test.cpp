/*
 * Binds a few made-up types and checks the Markdown pages that the reference writer makes of them.
 * The bindings join those of the whole program in one registry, so WorkshopPages picks them out by
 * the start of their path. The tests then cut out the section of one class and look for exact
 * lines in it. Default values are also tested on their own, and the last test writes pages for the
 * entire registry.
 */
#include "tools/reference/script_reference.h"

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "engine/base/vector.h"
#include "engine/reflect/describe.h"
#include "tools/reference/default_text.h"

namespace waystone {
namespace {

// The gap leaves numbers without a name, such as the 2 in the test of defaults, which has to be
// written as a number.
enum class Mood { Calm, Angry = 5 };

// Its members cover the forms that a page must show: a nested type, overloads, several results, a
// result through a reference, a static method and a callback.
struct Lamp {
  struct Bulb {
    int watts = 40;
  };

  explicit Lamp(float start) : brightness(start) {}
  int level() const { return static_cast<int>(brightness * 10); }
  bool Light(float, Mood, std::string_view) { return true; }
  void Dim() {}
  void Dim(float) {}
  std::tuple<int, bool> Count() const { return {1, true}; }
  // The reference is an output: the page lists it as a second result and leaves it out of the
  // parameters.
  bool TryGet(int, float& value) const { return value = 1, true; }
  static Vector3 Place(Vector3 at, bool) { return at; }

  float brightness = 1;
  Mood mood = Mood::Calm;
  Callback<void(int, std::string_view)> onSwitch;
};

struct DeskLamp : Lamp {
  DeskLamp() : Lamp(1) {}
  bool clamped = true;
};

// Bound without a namespace, so it lands on the page of the root.
struct Clock {
  std::string name = "hall";
};

}  // namespace

BINDINGS(ScriptReferenceTest) {
  registry.Enum<Mood>("Workshop.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry);
  // Defaults belong to the last parameters. Light takes three and has two, so its number must
  // still be given. The overloads of Dim are told apart by the parameter types in Taking.
  registry.Class<Lamp>("Workshop.Lamp")
      .Constructor<float>(Defaults(0.5f))
      .Field("brightness", &Lamp::brightness, Stored)
      .Field("mood", &Lamp::mood)
      .Field("onSwitch", &Lamp::onSwitch)
      .Property("level", &Lamp::level)
      .Method("Light", &Lamp::Light, Defaults(Mood::Angry, "warm"))
      .Method("Dim", Taking<>(&Lamp::Dim))
      .Method("Dim", Taking<float>(&Lamp::Dim))
      .Method("Count", &Lamp::Count)
      .Method("TryGet", &Lamp::TryGet)
      .Static("Place", &Lamp::Place, Defaults(Vector3::up, true));
  // Bound as a value, which the page marks as copied. The name `__add` puts the function under the
  // operators.
  registry.Value<Lamp::Bulb>("Workshop.Lamp.Bulb")
      .Field("watts", &Lamp::Bulb::watts, Stored)
      .Static("__add", [](Lamp::Bulb a, Lamp::Bulb b) { return Lamp::Bulb{a.watts + b.watts}; });
  // Names Lamp as the base, so the page can link to it and need not repeat its members.
  registry.Class<DeskLamp, Lamp>("Workshop.DeskLamp").Field("clamped", &DeskLamp::clamped);
  // There is no dot after "Workshop", so this is a class of the root whose path still passes the
  // filter below.
  registry.Class<Clock>("WorkshopClock").Field("name", &Clock::name, Stored);
}

namespace {

using testing::HasSubstr;
using testing::Not;

ReferencePages WorkshopPages() {
  std::vector<const ClassInfo*> classes;
  for (const auto& [path, info] : Registry::Instance().classes()) {
    // Paths in the registry lack the "Host." that the pages put before them.
    if (path.starts_with("Workshop")) classes.push_back(info);
  }
  return WriteScriptReference(classes);
}

/// The part of a page that tells of one class.
std::string SectionOf(const std::string& page, std::string_view heading) {
  // The line breaks on both sides make the heading match as a whole, so "Host.Workshop.Lamp" does
  // not find "Host.Workshop.Lamp.Bulb".
  const size_t start = page.find(Format("\n## {0}\n", heading));
  // A check that something is absent would pass on this empty text, so it needs one beside it that
  // something is there.
  if (start == std::string::npos) return {};
  // Runs up to the next heading and keeps the line break before it. For the last section the find
  // gives npos, and the length then reaches to the end of the page.
  return page.substr(start + 1, page.find("\n## ", start + 1) - start);
}

TEST(ScriptReference, ListsEveryMemberWithItsTypesAndDefaults) {
  const std::string page = WorkshopPages().at("Workshop.md");
  const std::string lamp = SectionOf(page, "Host.Workshop.Lamp");
  // A link target is the full name in lower case without its dots.
  const std::string mood = "[Mood](#hostworkshopmood)";
  // The lines may come in any order, except for the two of Dim, which are one text and so must
  // follow each other. `level` is read-only because a getter is all that was bound.
  for (const std::string& line : std::vector<std::string>{
           "*record* · nested types [Bulb](#hostworkshoplampbulb)",
           "- `Host.Workshop.Lamp`(number = `0.5`) → Lamp",
           "| `brightness` | number | read-write | stored |",
           "| `level` | integer | read-only |  |",
           "| `mood` | " + mood + " | read-write |  |",
           "- `:Light`(number, " + mood + " = `Mood.Angry`, string = `\"warm\"`) → boolean",
           "- `:Dim`()\n- `:Dim`(number)\n",
           "- `:Count`() → integer, boolean",
           "- `:TryGet`(integer) → boolean, number",
           "- `.Place`(Vector3 = `{x = 0, y = 1, z = 0}`, boolean = `true`) → Vector3",
           "| `onSwitch` | function(integer, string) |  |",
       }) {
    EXPECT_THAT(lamp, HasSubstr(line));
  }
  EXPECT_THAT(SectionOf(page, "Host.Workshop.Mood"), HasSubstr("| `Angry` | 5 |"));
  const std::string bulb = SectionOf(page, "Host.Workshop.Lamp.Bulb");
  EXPECT_THAT(bulb, HasSubstr("*value, copied when passed* · nested in [Lamp](#hostworkshoplamp)"));
  EXPECT_THAT(bulb, HasSubstr("**Operators**\n\n- `__add`(Bulb, Bulb) → Bulb\n"));
}

TEST(ScriptReference, ShowsADerivedClassItsOwnMembersAndItsBase) {
  const std::string desk = SectionOf(WorkshopPages().at("Workshop.md"), "Host.Workshop.DeskLamp");
  EXPECT_THAT(desk, HasSubstr("base [Lamp](#hostworkshoplamp)"));
  EXPECT_THAT(desk, HasSubstr("| `clamped` |"));
  // Inherited members are left to the page section of the base.
  EXPECT_THAT(desk, Not(HasSubstr("brightness")));
}

TEST(ScriptReference, PutsEachNamespaceOnAPageThatTheIndexLists) {
  const ReferencePages pages = WorkshopPages();
  std::vector<std::string> names;
  for (const auto& [name, text] : pages) names.push_back(name);
  // The pages come sorted by name, so the index stands between the two namespaces.
  EXPECT_THAT(names, testing::ElementsAre("Host.md", "README.md", "Workshop.md"));
  EXPECT_THAT(pages.at("Host.md"), HasSubstr("## Host.WorkshopClock\n"));
  const std::string& index = pages.at("README.md");
  EXPECT_THAT(
      index,
      HasSubstr(
          "## [Host.Workshop](Workshop.md)\n\n- [DeskLamp](Workshop.md#hostworkshopdesklamp): record\n"));
  EXPECT_THAT(index,
              HasSubstr("## [Host](Host.md)\n\n- [WorkshopClock](Host.md#hostworkshopclock): record\n"));
  // Nested types are left out of the index and are reached from their outer class.
  EXPECT_THAT(index, Not(HasSubstr("Bulb")));
  // Writing the pages again must give the same text.
  EXPECT_EQ(WorkshopPages(), pages);
}

// DefaultText takes a type and an untyped pointer, which must agree. Here both come from T.
template <class T>
std::string TextOf(const T& value) {
  return DefaultText(TypeOf<T>(), &value);
}

TEST(ScriptReference, WritesDefaultsAsScriptsWouldWriteThem) {
  Registry::Instance();  // which fills the class slots that the types name
  // A float has to be written as short as a float allows: 0.1, not the longer number it becomes as
  // a double. The largest uint64_t must keep all its digits, and an empty optional and an empty
  // handle both become nil.
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
           {TextOf(0.1f), "0.1"},
           {TextOf(-2.5), "-2.5"},
           {TextOf(std::numeric_limits<float>::infinity()), "math.huge"},
           {TextOf(uint64_t{18'446'744'073'709'551'615U}), "18446744073709551615"},
           {TextOf(false), "false"},
           {TextOf(std::string("say \"hi\"\n\\")), R"("say \"hi\"\n\\")"},
           {TextOf(std::optional<int>()), "nil"},
           {TextOf(std::optional<int>(3)), "3"},
           {TextOf(std::vector<int>{1, 2}), "{1, 2}"},
           {TextOf(std::map<std::string, Mood>{{"a", Mood::Angry}, {"b", Mood(2)}}),
            R"({["a"] = Mood.Angry, ["b"] = 2})"},
           {TextOf(Lamp::Bulb{60}), "{watts = 60}"},
           {TextOf(Handle<Object>()), "nil"},
       }) {
    EXPECT_EQ(text, expected);
  }
}

// Takes in all that the program binds, so a type that the writer cannot handle would show here.
// The checks on the pages are samples.
TEST(ScriptReference, DescribesEveryClassOfTheProgram) {
  std::vector<const ClassInfo*> classes;
  for (const auto& [path, info] : Registry::Instance().classes()) classes.push_back(info);
  const ReferencePages pages = WriteScriptReference(classes);
  EXPECT_THAT(SectionOf(pages.at("Engine.md"), "Host.Engine.Vector3"),
              HasSubstr("- `.Dot`(Vector3, Vector3) → number"));
  EXPECT_THAT(SectionOf(pages.at("Engine.md"), "Host.Engine.Transform"),
              HasSubstr("| `position` | [Vector3](#hostenginevector3) | read-write |"));
  // A link to a class on another page starts with that page's file name, while the one above stays
  // on its page and has the anchor alone.
  EXPECT_THAT(pages.at("XGUI.md"), HasSubstr("[Vector3](Engine.md#hostenginevector3)"));
}

}  // namespace
}  // namespace waystone
