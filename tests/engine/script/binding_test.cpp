/*
 * Runs Lua snippets against C++ fixture classes to pin down how values, calls, errors and
 * lifetimes cross between scripts and the host. The BINDINGS block registers the fixtures under
 * Host.Fixture, and the test class hands one live Chest to a LuaState as the global chest. A
 * snippet changes that Chest and asserts in Lua, where a failed assert leaves DoString as an
 * exception; the C++ side then looks at the same object. The tests at the end use a fresh state,
 * or the registry alone, to check the registered classes as a whole.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/slot_map.h"
#include "engine/objects/asset.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/describe.h"
#include "engine/script/inline.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

// Held by value in Chest::items, so that a script can hold a view of an element, and of the vector
// inside that element, while the outer vector changes.
struct Item {
  std::string name;
  std::vector<int> sockets;
};

struct Animal {
  virtual ~Animal() = default;
  int legs = 4;
};
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Animal is the second base and so does not sit at the start of a Bird. Showing an Animal pointer
// as a Bird has to shift the address, and a plain reinterpretation would read the wrong fields.
struct Bird : Tagged, Animal {
  bool flies = true;
};

struct Gem : Asset {};

/// More plain methods than the binding has C functions of their own for.
struct Crowd {
  // PlusOne and PlusTwo share a signature but differ in result, so a call that reached the wrong
  // one shows in the number: 10 gives 11 or 12.
  static int PlusOne(int value) { return value + 1; }
  static int PlusTwo(int value) { return value + 2; }
};
constexpr int c_CrowdMethods = 5000;

// Component comes second here as well, behind Tagged, which is not registered itself; its tag is
// bound as a field of Chest.
struct Chest : Tagged, Component {
  // The gap before Shut tells an enumerator's value from its position: scripts must see 3, not 1.
  enum class Lock { Open, Shut = 3 };

  static std::string Pick(int) { return "int"; }
  static std::string Pick(float) { return "float"; }
  static std::string Pick(const std::string&, bool flag) { return flag ? "text true" : "text false"; }
  // Scripts pass the scale alone; width and unit come back as further results after the bool, so
  // Measure(4) yields true, 8 and "cm".
  bool Measure(int scale, int& width, std::string& unit) const {
    width = 2 * scale;
    unit = "cm";
    return true;
  }
  // Fills in a value through a reference, with an argument behind it.
  bool Corner(float width, Vector3& corner, float depth) const {
    corner = {width, 0, depth};
    // The corner is already filled in when this is false, and a script gets it in both cases.
    return width > 0;
  }
  // The int8_t keeps the accepted range small: 128 is refused while the argument is converted,
  // whereas -1 fits and gets as far as the throw below.
  double Weigh(int8_t count, float each, bool packed) const {
    if (count < 0) throw Error("a negative count");
    return count * each * (packed ? 0.5 : 1);
  }
  int64_t Outweighs(const Chest& other) const { return coins - other.coins; }
  // Plain arguments first, then ones that are not: a call that leaves those out takes their defaults.
  int64_t Deposit(int64_t amount, Callback<void(int64_t)> onDone, std::string unit) {
    // The length of the unit is the multiplier, which shows whose value arrived: the default "gp"
    // doubles the amount, and "gold" makes it four times as much.
    coins += amount * std::ssize(unit);
    // With its default of nullptr the callback is empty, and Deposit relies on calling an empty
    // one being harmless.
    onDone(coins);
    return coins;
  }
  // Counts bytes, not characters: the accented letter in the test takes two in UTF-8, so five
  // letters give 6.
  static int64_t Count(std::string_view text) { return std::ssize(text); }
  // Of no arguments, one for each form of result that a plain call pushes.
  static bool IsHeavy() { return true; }
  static float Tare() { return 0.25F; }
  static std::string_view Maker() { return "Smith"; }
  static void Rattle() { ++s_Rattles; }

  // Static and not reset between tests, so the test that expects 1 depends on being the sole
  // caller of Rattle.
  static inline int s_Rattles = 0;

  // Declared as an Animal but given a Bird by the test, which needs the script to see the object's
  // real class.
  static inline std::shared_ptr<Animal> pet;
  int64_t coins = 0;
  uint8_t level = 0;
  Lock lock = Lock::Open;
  Vector3 size;
  std::vector<Item> items;
  SlotMap<std::string, int> prices;
  std::optional<std::string> note;
  Ref<Gem> gem;
  Callback<int(int)> onOpen;
  Event<std::string> onRattle;
  Json data;
  int secret = 1;
};

}  // namespace

// The dots of a path decide where scripts find a type: Fixture.Chest.Lock is reached through
// Chest, and Host.Fixture.Lock is nil.
BINDINGS(BindingTest) {
  registry.Class<Item>("Fixture.Item")
      .Field("name", &Item::name, Stored)
      .Field("sockets", &Item::sockets, Stored);
  registry.Class<Animal>("Fixture.Animal").Field("legs", &Animal::legs);
  registry.Class<Bird, Animal>("Fixture.Bird").Constructor<>().Field("flies", &Bird::flies);
  registry.Class<Gem, Asset>("Fixture.Gem").Factory([] { return MakeAsset<Gem>(); });
  registry.Enum<Chest::Lock>("Fixture.Chest.Lock")
      .Value("Open", Chest::Lock::Open)
      .Value("Shut", Chest::Lock::Shut);
  // Taking picks one C++ overload of Pick for each entry, and the three entries share a script
  // name. Defaults belong to the last parameters: true to Pick's flag, nullptr and "gp" to
  // Deposit's callback and unit. A Private field such as secret is reported to scripts as no
  // member at all.
  registry.Class<Chest, Component>("Fixture.Chest")
      .StaticField("pet", &Chest::pet)
      .Field("tag", &Chest::tag)
      .Field("coins", &Chest::coins)
      .Field("level", &Chest::level)
      .Field("lock", &Chest::lock)
      .Field("size", &Chest::size)
      .Field("items", &Chest::items)
      .Field("prices", &Chest::prices)
      .Field("note", &Chest::note)
      .Field("gem", &Chest::gem)
      .Field("onOpen", &Chest::onOpen)
      .Field("onRattle", &Chest::onRattle)
      .Field("data", &Chest::data)
      .Field("secret", &Chest::secret, Private)
      .Static("Pick", Taking<int>(&Chest::Pick))
      .Static("Pick", Taking<float>(&Chest::Pick))
      .Static("Pick", Taking<const std::string&, bool>(&Chest::Pick), Defaults(true))
      .Method("Measure", &Chest::Measure)
      .Method("Corner", &Chest::Corner)
      .Method("Weigh", &Chest::Weigh)
      .Method("Outweighs", &Chest::Outweighs)
      .Method("Deposit", Inline<&Chest::Deposit>, Defaults(nullptr, std::string("gp")))
      .Static("Count", &Chest::Count)
      .Static("IsHeavy", &Chest::IsHeavy)
      .Static("Tare", &Chest::Tare)
      .Static("Maker", &Chest::Maker)
      .Static("Rattle", &Chest::Rattle);
  auto crowd = registry.Class<Crowd>("Fixture.Crowd");
  // Even numbers get PlusOne and odd ones PlusTwo, so neighbours differ and a method that ran its
  // neighbour's function would return the wrong sum.
  for (int i = 0; i < c_CrowdMethods; ++i)
    crowd.Static(Format("M{0}", i), i % 2 == 0 ? &Crowd::PlusOne : &Crowd::PlusTwo);
}

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Binding : public testing::Test {
 protected:
  // Both members are ready before this body runs. The script's chest is the same object as the C++
  // reference, so either side sees what the other writes.
  Binding() {
    lua.globals().Set("chest", chest);
    lua.DoString("Chest, Vector3 = Host.Fixture.Chest, Host.Engine.Vector3");
  }

  // Expects the snippet to fail with a ScriptError whose message contains the given part, and
  // prints the snippet if it does not. The state stays usable, so one test can call this many
  // times and globals set earlier remain.
  void ExpectError(std::string_view code, const std::string& part) {
    EXPECT_THAT([&] { lua.DoString(code); }, ThrowsMessage<ScriptError>(HasSubstr(part))) << code;
  }

  LuaState lua;
  Chest& chest = SceneObject::Create("chest").AddComponent<Chest>();
};

// The largest 64-bit integer has no exact double, so coins must cross as an integer. Reading size
// gives a copy, which is why writing 9 to its x leaves the chest at (1, 0, 3). An empty note and
// an absent one stay distinct.
TEST_F(Binding, ValuesCrossExactly) {
  lua.DoString(R"(
    chest.coins, chest.lock, chest.size, chest.note = math.maxinteger, Chest.Lock.Shut, { x = 1, z = 3 }, ""
    assert(chest.coins == math.maxinteger and chest.tag == 7 and chest.note == "")
    chest.size.x = 9
    assert(chest.size == Vector3(1, 0, 3) and 2 * -chest.size == Vector3(-2, 0, -6), "a vector is a copy")
    chest.note = nil
    chest.data = { list = { 1, 2.5, "three" } }
    assert(chest.data.list[3] == "three")
    assert(Chest.Pick(1) == "int" and Chest.Pick(1.5) == "float")
    assert(Chest.Pick("a") == "text true" and Chest.Pick("a", false) == "text false")
    local ok, width, unit = chest:Measure(4)
    assert(ok and width == 8 and unit == "cm")
  )");
  EXPECT_EQ(chest.lock, Chest::Lock::Shut);
  EXPECT_EQ(chest.note, std::nullopt);
  // The numbers keep their kind on the way into JSON: 1 is dumped as an integer and 2.5 as a
  // fraction.
  EXPECT_EQ(chest.data.dump(), R"({"list":[1,2.5,"three"]})");
}

TEST_F(Binding, AValueFilledInThroughAReferenceFollowsTheResult) {
  // Results come in the order of return value, then filled-in reference. The given vector stays at
  // 7, 7, 7, which shows that a call writes to no vector the script already holds.
  lua.DoString(R"(
    local ok, corner = chest:Corner(2, 0.5)
    assert(ok and corner == Vector3(2, 0, 0.5), tostring(corner))
    local given = Vector3(7, 7, 7)
    ok, corner = chest:Corner(-1, 3)
    assert(not ok and corner == Vector3(-1, 0, 3) and given == Vector3(7, 7, 7))
  )");
  // The expected signature leaves the reference out, so a script that passes a vector in its place
  // has one argument too many.
  ExpectError("chest:Corner(2, Vector3(), 0.5)", "expected the arguments (number, number)");
}

TEST_F(Binding, MistakesNameClassMemberAndArgument) {
  ExpectError("chest:Measure('wide')", "Chest.Measure: argument 1: expected integer, got string \"wide\"");
  ExpectError("chest:Measure(2.5)", "expected integer, got number 2.5");
  ExpectError("chest:Measure()", "Chest.Measure: expected the arguments (integer), got ()");
  ExpectError("chest.Measure(1)", "call a method with ':'");
  ExpectError("Chest.Pick({})", "(integer) or (number) or (string, [boolean]), got (table)");
  ExpectError("chest.level = 256", "Chest.level: 256 is out of range");
  ExpectError("return chest.secret", "Chest has no member 'secret'");
  ExpectError("return Chest.coins", "belongs to an instance");
  ExpectError("chest.transform = nil", "read-only");
  // The position in the message counts from 1 as in a Lua table, although views of a vector count
  // from 0. The first element converts well before the second fails, and the check at the end of
  // this test shows that nothing of the list was stored.
  ExpectError("chest.items = { { name = 'a' }, { nmae = 'b' } }",
              "at [2]: Item has no field for the key string \"nmae\"");
  // A table that contains itself would be followed without end, so the conversion to JSON gives up
  // at a fixed depth.
  ExpectError("local t = {} t.t = t chest.data = t", "nested deeper");
  EXPECT_TRUE(chest.items.empty());
}

// Plain arguments take a short road, and everything else the general one: either answers alike.
TEST_F(Binding, APlainMethodChecksWhatItIsGivenAsAnyOther) {
  Chest& other = SceneObject::Create("other").AddComponent<Chest>();
  chest.coins = 5;
  other.coins = 2;
  lua.globals().Set("other", other);
  // With packed true, 4 * 2.5 * 0.5 is 5. A float with a whole value, 4.0, passes as an integer,
  // and an explicit nil counts as false for packed, or as empty text for Count.
  lua.DoString(R"(
    assert(chest:Weigh(4, 2.5, true) == 5 and chest:Weigh(4.0, 2, false) == 8 and chest:Weigh(4, 1, nil) == 4)
    assert(chest:Outweighs(other) == 3 and other:Outweighs(chest) == -3)
    assert(Chest.Count("h\u{e9}llo") == 6 and Chest.Count(12) == 2 and Chest.Count(nil) == 0)
  )");
  // Leaving out the last argument is an error here, unlike passing nil for it, because Weigh has
  // no defaults.
  for (const auto& [code, part] : std::initializer_list<std::pair<std::string_view, std::string>>{
           {"chest:Weigh(128, 1, true)", "Chest.Weigh: argument 1: 128 is out of range"},
           {"chest:Weigh(-1, 1, true)", "Chest.Weigh: a negative count"},
           {"chest:Weigh('4', 1, true)", "argument 1: expected integer, got string"},
           {"chest:Weigh(4, 1)",
            "expected the arguments (integer, number, boolean), got (number 4, number 1)"},
           {"chest.Weigh(4, 1, true)", "call a method with ':'"},
           {"chest:Outweighs(Vector3())", "argument 1: expected Chest"},
           {"Chest.Count({})", "argument 1: expected string, got table"},
       }) {
    ExpectError(code, part);
  }
  // This time the destroyed object is the argument and not the instance, which must be noticed
  // too.
  other.DestroyImmediate();
  ExpectError("chest:Outweighs(other)", "destroyed");
}

// A method is found with no host code run; a property, a key that names nothing and every call
// cross into the host, where an instance that is gone, or is no Chest, is a clear error.
TEST_F(Binding, EveryRoadOfAnInstanceRefusesOneThatIsGoneOrOfAnotherClass) {
  Chest& gone = SceneObject::Create("gone").AddComponent<Chest>();
  gone.coins = 3;
  lua.globals().Set("gone", gone);
  // The methods are taken while the object lives, so that the later calls reach them without a
  // lookup on the destroyed one.
  lua.DoString("weigh, outweighs = gone.Weigh, gone.Outweighs assert(gone.coins == 3)");
  gone.DestroyImmediate();
  // A name that no member has gives the same message on a destroyed instance as on a live one; the
  // others report the destruction or the wrong class.
  for (const auto& [code, part] : std::initializer_list<std::pair<std::string_view, std::string>>{
           {"gone:Weigh(4, 1, true)", "Chest.Weigh: the Chest has been destroyed"},
           {"gone:Outweighs(chest)", "Chest.Outweighs: the Chest has been destroyed"},
           {"return gone.coins", "Chest.coins: the Chest has been destroyed"},
           {"gone.coins = 1", "Chest.coins: the Chest has been destroyed"},
           {"return gone.nothing", "Chest has no member 'nothing'"},
           {"outweighs(Vector3(), chest)", "Chest.Outweighs: expected Chest, got Vector3 as the instance"},
           {"weigh({}, 4, 1, true)", "Chest.Weigh: expected Chest, got table as the instance"},
       }) {
    ExpectError(code, part);
  }
  // A method belongs to the class: the value taken from the destroyed chest is the very one a live
  // chest gives, and still works on it.
  lua.DoString("assert(weigh(chest, 4, 2.5, true) == 5 and chest.Weigh == weigh)");
}

TEST_F(Binding, ACallThatLeavesOutTheArgumentsBehindThePlainOnesGetsTheirDefaults) {
  // The balance runs 10, 12, 16, 20, 22: 5 * 2, then 1 * 2, 2 * 2, 1 * 4 for "gold" and 1 * 2. A
  // nil in place of the callback counts as left out.
  lua.DoString(R"(
    assert(chest:Deposit(5) == 10 and chest:Deposit(1) == 12)
    local seen
    assert(chest:Deposit(2, function(total) seen = total end) == 16 and seen == 16)
    assert(chest:Deposit(1, nil, "gold") == 20 and chest:Deposit(1, nil) == 22)
  )");
  EXPECT_EQ(chest.coins, 22);
  for (const auto& [code, part] : std::initializer_list<std::pair<std::string_view, std::string>>{
           {"chest:Deposit('x')", "Chest.Deposit: argument 1: expected integer"},
           {"chest.Deposit(5)", "call a method with ':'"},
           {"chest:Deposit(1, 2)", "argument 2"},
       }) {
    ExpectError(code, part);
  }
  chest.DestroyImmediate();
  ExpectError("chest:Deposit(1)", "destroyed");
}

TEST_F(Binding, APlainCallOfNoArgumentsPushesItsResultAsItsType) {
  // 0.25 is exact in binary, so the float equals Lua's number. The select call counts the results:
  // a void function pushes none, not a nil.
  lua.DoString(R"(
    assert(Chest.IsHeavy() == true and Chest.Tare() == 0.25 and Chest.Maker() == "Smith")
    assert(math.type(Chest.Tare()) == "float" and select("#", Chest.Rattle()) == 0)
  )");
  EXPECT_EQ(Chest::s_Rattles, 1);
  ExpectError("Chest.Maker(1)", "Chest.Maker: expected the arguments (), got (number 1)");
}

// Each method answers for itself, also beyond the C functions that know theirs without an upvalue.
TEST_F(Binding, EveryPlainMethodOfAManyCallsItsOwnFunction) {
  lua.globals().Set("methods", c_CrowdMethods);
  lua.DoString(R"(
    local Crowd = Host.Fixture.Crowd
    for i = 0, methods - 1 do
      assert(Crowd["M" .. i](10) == (i % 2 == 0 and 11 or 12), i)
    end
  )");
  // The first and the last method must also give their own names in an error, not just call their
  // own functions.
  for (const int i : {0, c_CrowdMethods - 1}) {
    ExpectError(Format("Host.Fixture.Crowd.M{0}('x')", i),
                Format("Crowd.M{0}: argument 1: expected integer", i));
  }
}

TEST_F(Binding, ContainersAreLiveViewsThatCannotDangle) {
  // The view named sword goes by position, not by address: a hundred additions move the vector's
  // storage, yet writing through it still reaches element 0. The map iterates in order of
  // insertion, b before a, and an entry removed during the loop is not visited, hence "b2a1".
  lua.DoString(R"(
    chest.items = { { name = "sword", sockets = { 1, 2 } } }
    items, sword = chest.items, chest.items[0]
    for i = 1, 100 do items:Add({ name = "coin" }) end
    sword.sockets[1] = 5
    chest.prices.b = 2
    chest.prices.a = 1
    chest.prices.c = 3
    local seen = ""
    for key, price in pairs(chest.prices) do
      seen = seen .. key .. price
      chest.prices.c = nil
    end
    assert(seen == "b2a1" and items.Count == 101 and chest.prices.Count == 2)
  )");
  EXPECT_THAT(chest.items[0].sockets, testing::ElementsAre(1, 5));
  // Emptied from C++, the vector has no element 0 left, so the script's old view must report that
  // instead of reading freed memory.
  chest.items.clear();
  ExpectError("return sword.name", "out of range");
  chest.DestroyImmediate();
  test::RunFrames();
  ExpectError("return items.Count", "the Chest has been destroyed");
}

TEST_F(Binding, OneValueShowsAnObjectAsItsMostDerivedClass) {
  Chest::pet = std::make_shared<Bird>();
  // Reading pet twice gives one Lua value, and a bird made by the script keeps its identity after
  // the assignment. The transform variable was taken before RectTransform was added, yet offers
  // rect afterwards.
  lua.DoString(R"(
    assert(rawequal(Chest.pet, Chest.pet) and Chest.pet.flies and Chest.pet.legs == 4)
    local bird = Host.Fixture.Bird()
    bird.legs, Chest.pet = 2, bird
    assert(rawequal(Chest.pet, bird))

    local transform = chest.transform
    assert(rawequal(transform:GetComponent(Host.Engine.Component), transform))
    chest.sceneObject:AddComponent(Host.Engine.RectTransform)
    assert(transform.rect.width == 100)
  )");
  EXPECT_EQ(Chest::pet->legs, 2);
}

TEST_F(Binding, AScriptKeepsAnAssetAlive) {
  lua.DoString("gem = Host.Fixture.Gem()");
  // The handle does not keep the gem alive, or the last check could not turn false; up to then the
  // script's global is what holds it.
  const auto gem = lua.globals().Get<Handle<Gem>>("gem");
  lua.FullCollect();
  EXPECT_TRUE(gem);
  lua.DoString("gem = nil");
  lua.FullCollect();
  EXPECT_FALSE(gem);
}

TEST_F(Binding, CallbacksAndEventsWorkBothWays) {
  // Both functions remove themselves while they run. The callback also forces a collection, so the
  // call itself must keep the function alive until it returns 1 + 1. The listener hears "a" but
  // not the later "b".
  lua.DoString(R"(
    local function open(n) chest.onOpen = nil collectgarbage() return n + 1 end
    chest.onOpen = open
    assert(chest.onOpen == open)
    heard = ""
    local function once(text) heard = heard .. text chest.onRattle:Remove(once) end
    chest.onRattle:Add(once)
    chest.onRattle:Invoke("a")
  )");
  EXPECT_EQ(chest.onOpen(1), 2);
  EXPECT_FALSE(chest.onOpen);
  chest.onRattle.Invoke("b");
  EXPECT_EQ(lua.globals().Get<std::string>("heard"), "a");

  chest.onOpen = [](int n) { return n * 10; };
  lua.DoString("assert(chest.onOpen(4) == 40)");
  lua.DoString("function chest.onOpen() error('stuck') end", "lid");
  // A script error passes through the C++ call as a ScriptError, with the chunk's name, the line
  // and a traceback.
  EXPECT_THAT([&] { chest.onOpen(1); },
              ThrowsMessage<ScriptError>(HasSubstr("lid:1: stuck\nstack traceback:")));
}

TEST_F(Binding, ModulesComeOnlyFromLoaders) {
  // Returning nullopt means that this loader does not know the name, which is how a require of
  // anything else ends in an error.
  lua.AddLoader([](const std::string& name) {
    return name == "a.b" ? std::optional(LuaState::Module{"return { c = { d = 4 } }", name}) : std::nullopt;
  });
  const LuaValue module = lua.DoString("return require 'a.b'").front();
  EXPECT_EQ(module.Get<int>("c.d"), 4);
  // A path that breaks off at its first step gives an empty value and does not throw.
  EXPECT_FALSE(module.Get("x.y"));
  ExpectError("package.cpath = '/usr/lib/*/lib?.so' require 'z'", "no loader serves 'z'");
  lua.DoString("assert(package.loadlib == nil and #package.searchers == 2)");
}

TEST_F(Binding, DisposalIsRefusedWhileTheHostHoldsFunctions) {
  lua.DoString("\nchest.onOpen = function() end", "holder");
  // A refused disposal leaves the state working, as the next call shows.
  EXPECT_THROW(lua.Dispose(), Error);
  lua.DoString("require('host.util').print_held_functions()");
  EXPECT_EQ(test::CountLogs("holder:2"), 1);

  const LuaValue table = lua.NewTable();
  // Dropping the last function that the host holds is what lets the disposal succeed; the table
  // made before it then reads as empty.
  chest.onOpen = nullptr;
  lua.Dispose();
  EXPECT_FALSE(table);
  EXPECT_THROW(lua.DoString(""), Error);
}

TEST_F(Binding, HostNamesAsAPlainTableWouldWhatScriptsAssignOrRemove) {
  // A class removed or replaced must not come back at the next lookup, even if no script had
  // reached it before. Iterating also has to list classes that this script never named, such as
  // Crowd and Gem.
  lua.DoString(R"(
    assert(type(Host) == "table" and type(Host.Fixture) == "table" and Host.Fixture.Chest.Lock.Shut == 3)
    assert(Host.Fixture.Lock == nil and Host.Nowhere == nil and Host[1] == nil)
    local bird = Host.Fixture.Bird
    assert(rawequal(bird, Host.Fixture.Bird) and rawget(Host.Fixture, "Bird") == bird)
    Host.Fixture.Bird = nil
    assert(Host.Fixture.Bird == nil, "a removed class stays removed")
    Host.Fixture.Animal = "mock"  -- before any script reached it
    assert(Host.Fixture.Animal == "mock")
    Host.Fixture.Animal = nil
    assert(Host.Fixture.Animal == nil)
    Host.Fixture.Extra = 1
    local seen = {}
    for name, value in pairs(Host.Fixture) do seen[name] = value end
    assert(seen.Extra == 1 and seen.Chest == Host.Fixture.Chest and seen.Crowd and seen.Gem and seen.Item)
    assert(seen.Bird == nil and seen.Animal == nil and seen.Lock == nil)
  )");
}

// What a script cannot reach it does not pay for: the state walks only the classes scripts use.
TEST(HostTable, AFreshStateHoldsLittleBeyondLuasOwnLibraries) {
  LuaState lua;
  // Collects what setting up the libraries left behind, so that the limit measures what the state
  // really keeps.
  lua.FullCollect();
  EXPECT_LT(lua.memoryKilobytes(), 48) << "for " << Registry::Instance().classes().size() << " classes";
}

TEST(HostTable, PairsFindsEveryClassAtThePlaceOfItsPath) {
  LuaState lua;
  // Namespaces are plain tables and classes are not, so the walk descends into the first and stops
  // at the second, whose text must be its full path.
  const auto found = lua.DoString(R"(
    local paths = {}
    local function walk(namespace, prefix)
      for name, value in pairs(namespace) do
        if type(value) == "table" then
          walk(value, prefix .. name .. ".")
        else
          assert(tostring(value) == prefix .. name, tostring(value) .. " at " .. prefix .. name)
          paths[#paths + 1] = prefix .. name
        end
      end
    end
    walk(Host, "")
    return paths)")
                         .front()
                         .As<std::vector<std::string>>();
  // A class nested in another is a member of that one, not an entry of a namespace.
  std::vector<std::string> expected;
  const auto& classes = Registry::Instance().classes();
  for (const auto& [path, info] : classes) {
    bool nested = false;
    // Tries each prefix that ends at a dot. For Fixture.Chest.Lock these are Fixture, which is no
    // class, and Fixture.Chest, which is one, so Lock is left out.
    for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1))
      nested |= classes.contains(path.substr(0, dot));
    if (!nested) expected.emplace_back(path);
  }
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
  // Keeps the comparison from passing on two nearly empty lists.
  EXPECT_GT(expected.size(), 100U);
}

// Checks a type and, by recursion, what it is made of, until a null type ends it. A type that is
// neither class nor enum itself but has a class slot must have that slot filled; the member serves
// only to name the culprit.
void ExpectDescribed(const TypeInfo* type, const Member& member) {
  if (!type) return;
  const bool needsClass = type->classSlot && type->kind != Kind::Class && type->kind != Kind::Enum;
  EXPECT_TRUE(!needsClass || *type->classSlot)
      << member.owner->path << "." << member.name << ": " << type->cppName;
  ExpectDescribed(type->element, member);
  ExpectDescribed(type->key, member);
}

TEST(Registry, EveryTypeThatAMemberUsesIsDescribed) {
  for (const auto& [path, type] : Registry::Instance().classes()) {
    for (const auto& [name, member] : type->members) {
      // A member can be listed under a class that does not own it; it is checked under its owner
      // alone.
      if (member->owner != type) continue;
      std::vector<Overload> functions = member->overloads;
      // Treating the getter and setter as two more overloads sends fields through the same check
      // as methods.
      functions.insert(functions.end(), {member->getter, member->setter});
      for (const Overload& function : functions) {
        ExpectDescribed(function.result, *member);
        for (const Parameter& parameter : function.parameters) ExpectDescribed(parameter.type, *member);
      }
    }
  }
}

}  // namespace
}  // namespace waystone
