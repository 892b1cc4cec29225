/*
 * Calls, reads and writes the members that the registry describes through a small Lua driver, with
 * targets, overloads and arguments chosen by the bytes behind m_Input. The constructor collects
 * the targets once; Run lets the bytes pick among them until they are spent, while Sweep walks
 * them in order on generated bytes. Objects that the calls return are kept in m_Instances, where
 * later calls find owners and arguments. Both Run and Sweep must set m_Input before the first Use,
 * and both end in CleanUp.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "engine/objects/scene.h"
#include "engine/objects/scene_object.h"
#include "engine/script/lua_state.h"
#include "tests/support/harness.h"

// Uses every described member from Lua with fitting, hostile, wrong, missing, nil and dead
// arguments. Lua errors are the expected outcome; a crash, a hang or a sanitizer's report is a fault.
// FUZZ_TRACE=1 prints each member before it is used.
namespace waystone {
namespace {

// The pcall in get, set and call keeps a Lua error inside the driver, and result turns a failure
// into nil. call unpacks up to an explicit count, because a table with nil holes has no dependable
// length. class follows a dotted path down from Host.
constexpr std::string_view c_Driver = R"(
  local Engine = Host.Engine
  local function dead(value)
    Engine.Object.DestroyImmediate(value.transform.sceneObject)
    return value
  end
  local loop = {}
  loop[1], loop.self = loop, loop
  local function result(ok, value) if ok then return value end end
  return {
    booleans = { true, false },
    integers = { 0, 1, 2, 3, 5, -1, 31, 32, 100, 255, -0x80000000, 0x7fffffff, math.mininteger },
    numbers = { 0, 1, 0.5, -1, 2.5, 90, 1e-30, 1e30, -1e30, 1 / 0, -1 / 0, 0 / 0 },
    texts = { "", "a", "a/b", "UI", "1.2.3", "-1", "石头", "\xff\0\xf0", "{0}{", "<color=#f00>a</b>", ("9"):rep(300) },
    functions = { function() end, function(...) return ... end, function() error("from a callback") end },
    tables = { {}, { 1, 2, 3 }, { "a", "b" }, { x = 1, y = 0 / 0 }, { {}, {} }, loop },
    others = { dead(Engine.SceneObject()), dead(Engine.SceneObject().transform), io.stdout, coroutine.create(print) },

    class = function(path)
      local found = Host
      for step in path:gmatch("[^.]+") do found = found[step] end
      return found
    end,
    get = function(target, key) return result(pcall(function() return target[key] end)) end,
    set = function(target, key, value) pcall(function() target[key] = value end) end,
    call = function(callee, arguments, count) return result(pcall(callee, table.unpack(arguments, 1, count))) end,
  }
)";

constexpr size_t c_KeptInstances = 4;
constexpr int c_SweepRounds = 12;

// Both pointers lead into the registry. Use knows a constructor by comparing addresses, so a
// target must keep the registry's own member and never a copy.
struct Target {
  const ClassInfo* type;
  const Member* member;
};

class Fuzzer {
 public:
  Fuzzer() : m_Driver(m_Lua.DoString(c_Driver).front()) {
    for (const auto& [path, type] : Registry::Instance().classes()) {
      m_Classes.push_back(type);
      if (!type->constructor.overloads.empty()) Aim(*type, type->constructor);
      for (const auto& [name, member] : type->members) {
        // The members of a class can belong to another owner; this test aims at each one only
        // through the class that owns it.
        if (member->owner == type) Aim(*type, *member);
      }
    }
  }

  void Run(FuzzedDataProvider input) {
    m_Input = &input;
    while (input.remaining_bytes() > 0) Use(Pick(m_Targets));
    CleanUp();
  }

  /// Visits every member, so that even the shortest run covers a class that was added later.
  void Sweep() {
    std::mt19937 random;
    std::vector<uint8_t> bytes(4096);
    for (size_t i = 0; i < m_Targets.size(); ++i) {
      std::ranges::generate(bytes, std::ref(random));
      FuzzedDataProvider input(bytes.data(), bytes.size());
      m_Input = &input;
      for (int round = 0; round < c_SweepRounds; ++round) Use(m_Targets[i]);
      // Targets of one type lie side by side, as the constructor adds them, so a change of type at
      // the next index marks the last member of a class.
      if (i + 1 == m_Targets.size() || m_Targets[i + 1].type != m_Targets[i].type) CleanUp();
    }
  }

 private:
  void Aim(const ClassInfo& type, const Member& member) {
    if (!(member.flags & (Private | Outward))) m_Targets.push_back({&type, &member});
  }

  // Spent input yields the lowest value of a range, here 1, so the answer is then false for any
  // chances above 1. Comparing with 1 instead would open all the rare branches once the bytes run
  // out.
  bool OneIn(int chances) { return m_Input->ConsumeIntegralInRange(1, chances) == chances; }

  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices[m_Input->ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
  }

  LuaValue From(std::string_view pool) { return Pick(m_Driver.Get<std::vector<LuaValue>>(pool)); }
  LuaValue ClassValue(const ClassInfo& type) { return m_Driver.Get("class").Call<LuaValue>(type.path); }

  LuaValue Anything() {
    if (OneIn(8)) return nullptr;
    if (OneIn(4)) return InstanceOf(*Pick(m_Classes));
    return From(Pick<std::string_view>(
        {"booleans", "integers", "numbers", "texts", "functions", "tables", "others"}));
  }

  LuaValue Fitting(const TypeInfo& type) {
    switch (type.kind) {
      case Kind::Bool:
        return From("booleans");
      case Kind::Signed:
      case Kind::Unsigned:
      case Kind::Enum:
        return From("integers");
      case Kind::Float:
      case Kind::Double:
        return From("numbers");
      case Kind::Text:
      case Kind::TextView:
      case Kind::Path:
      case Kind::Bytes:
        return From("texts");
      case Kind::Optional:
        return Fitting(*type.element);
      case Kind::Callback:
        return From("functions");
      case Kind::Class:
        return ClassValue(*Pick(m_Classes));
      default:
        return type.classSlot ? InstanceOf(type.classInfo()) : From("tables");
    }
  }

  LuaValue Argument(const TypeInfo& type) { return OneIn(8) ? Anything() : Fitting(type); }

  // Make can come back here through Call and Argument when a constructor takes objects itself, so
  // m_Depth ends the recursion at four levels. The reference stays valid meanwhile because a
  // std::map does not move its entries, and it is read again afterwards to include what Make
  // added. The result is nil if nothing could be made.
  LuaValue InstanceOf(const ClassInfo& type) {
    const auto& known = m_Instances[&type];
    if (m_Depth < 4 && (known.empty() || type.isValue || OneIn(8))) {
      ++m_Depth;
      Make(type);
      --m_Depth;
    }
    return known.empty() ? nullptr : Pick(known);
  }

  void Make(const ClassInfo& type) {
    if (type.IsA(ClassOf<Component>())) {
      // The component reaches Lua by way of a table field. If none was made, the field stays unset
      // and Remember ignores the empty value.
      const LuaValue holder = m_Lua.NewTable();
      Guarded([&] { holder.Set("made", SceneObject::Create("a").AddComponent(type)); });
      Remember(type, holder.Get("made"));
    } else if (!type.constructor.overloads.empty() && !(type.constructor.flags & Outward)) {
      Call(ClassValue(type), type.constructor);
    }
  }

  void Remember(const ClassInfo& type, const LuaValue& instance) {
    if (!instance) return;
    // Filed under each class of the lineage, the instance also serves where an ancestor is asked
    // for. With instances 1, 2, 3 and 4 kept, a fifth pushes out 1 and leaves 2 to 5.
    for (const ClassInfo* ancestor : type.lineage) {
      std::vector<LuaValue>& known = m_Instances[ancestor];
      if (known.size() == c_KeptInstances) known.erase(known.begin());
      known.push_back(instance);
    }
  }

  void RememberResult(const Overload& overload, const LuaValue& result) {
    if (overload.result && overload.result->classSlot && overload.result->kind != Kind::Enum) {
      Remember(overload.result->classInfo(), result);
    }
  }

  void Call(const LuaValue& callee, const Member& method) {
    const Overload overload = Pick(method.overloads);
    const LuaValue arguments = m_Lua.NewTable();
    int count = 0;
    for (const Parameter& parameter : overload.parameters) {
      if (!parameter.isOut) arguments.SetEntry(++count, Argument(*parameter.type));
    }
    // Two parameters give a count from 0 to 3 here; the third entry was never set and arrives as
    // nil.
    if (OneIn(8)) count = m_Input->ConsumeIntegralInRange(0, count + 1);
    RememberResult(overload, m_Driver.Get("call").Call<LuaValue>(callee, arguments, count));
  }

  void Use(Target target) {
    const auto& [type, member] = target;
    if (m_Traces) std::fprintf(stderr, "%s.%s\n", type->path.c_str(), member->name.c_str());
    if (member == &type->constructor) {
      Call(ClassValue(*type), *member);
    } else if (member->isMethod()) {
      Call(ClassValue(*type).Get(member->name), *member);
    } else {
      const LuaValue owner = member->isStatic() ? ClassValue(*type) : InstanceOf(*type);
      RememberResult(member->getter, m_Driver.Get("get").Call<LuaValue>(owner, member->name));
      m_Driver.Get("set").Call(owner, member->name, Argument(member->type()));
    }
    if (OneIn(64)) test::RunFrames();
  }

  void CleanUp() {
    test::RunFrames();
    for (const Handle<Scene>& scene : Scene::opened()) {
      if (scene) scene->DestroyImmediate();
    }
    for (const Handle<SceneObject>& root : Scene::persistent().GetRootObjects()) {
      if (root && !root->hidden) root->DestroyImmediate();
    }
    std::erase_if(m_Instances, [](const auto& entry) { return entry.first->isObject; });
    test::Logs().clear();
  }

  // Declared before the Lua values below, so that it is built before them and destroyed after
  // them.
  LuaState m_Lua;
  LuaValue m_Driver;
  std::vector<const ClassInfo*> m_Classes;
  std::vector<Target> m_Targets;
  std::map<const ClassInfo*, std::vector<LuaValue>> m_Instances;
  FuzzedDataProvider* m_Input = nullptr;
  int m_Depth = 0;
  // Any value counts, even FUZZ_TRACE=0, since only the pointer is tested.
  bool m_Traces = std::getenv("FUZZ_TRACE");
};

Fuzzer* s_Fuzzer = nullptr;

}  // namespace
}  // namespace waystone

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace waystone;
  // Comes before the Fuzzer, whose constructor runs the driver script and so already creates and
  // destroys scene objects.
  const auto* harness = new test::Harness;
  Log::SetConsoleEnabled(false);
  s_Fuzzer = new Fuzzer;
  s_Fuzzer->Sweep();
  // Made after the sweep, so that at exit it goes before the statics that the sweep has woken.
  static const std::unique_ptr<const test::Harness> ending(harness);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  waystone::s_Fuzzer->Run({data, size});
  return 0;
}
