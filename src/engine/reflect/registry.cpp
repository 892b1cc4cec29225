/*
 * Builds the one table of described classes and answers look-ups in it. The constructor runs the
 * enlisted descriptions, which fill the slots in detail::g_ClassOf, then indexes the classes,
 * folds bases into derived classes and checks out values. The passes need this order, since a
 * description may refer to a class whose own description has not run yet.
 */
#include "engine/reflect/registry.h"

#include "engine/base/error.h"

namespace waystone {
namespace {

// A local static is made on first use, so static initializers of other source files can enlist in
// any order.
std::vector<void (*)(Registry&)>& Descriptions() {
  static std::vector<void (*)(Registry&)> descriptions;
  return descriptions;
}

bool IsEngineClass(const ClassInfo& info) { return info.path.starts_with("Engine."); }

}  // namespace

// Needs the defaults in place already. An omissible parameter before a required one still has to
// be given: for (int, optional, int) the maximum goes 1, 2, 3 and the minimum 1, 1, 3.
void detail::CountArguments(Overload& overload) {
  for (size_t i = 0; i < overload.parameters.size(); ++i) {
    const Parameter& parameter = overload.parameters[i];
    if (parameter.isOut) continue;
    ++overload.maxArguments;
    const bool omissible = overload.DefaultOf(i) || parameter.type->kind == Kind::Optional;
    if (!omissible) overload.minArguments = overload.maxArguments;
  }
}

// The slot comes by reference because Instance may be what fills it; a pointer passed by value
// would still be the null from before. A description must not call this, as it would enter the
// initialization of Instance's static again.
const ClassInfo& DescribedClass(ClassInfo* const& slot, std::string_view cppName) {
  Registry::Instance();
  if (!slot) throw Error("{0} has no description", cppName);
  return *slot;
}

bool Registry::Enlist(void (*describe)(Registry&)) {
  Descriptions().push_back(describe);
  return true;
}

// Never destroyed: objects and Lua values refer to it until the process ends.
const Registry& Registry::Instance() {
  static const auto* registry = new Registry;
  return *registry;
}

Registry::Registry() {
  for (const auto describe : Descriptions()) describe(*this);
  for (ClassInfo& info : m_Classes) Index(info);
  for (ClassInfo& info : m_Classes) FoldInBases(info);
  for (const ClassInfo& info : m_Classes) CheckOutValues(info);
}

ClassInfo& Registry::Open(ClassInfo*& slot, std::string_view cppName) {
  // A deque keeps its elements in place as it grows, so slots and base pointers stay valid.
  if (!slot) slot = &m_Classes.emplace_back();
  slot->cppName = cppName;
  return *slot;
}

ClassInfo& Registry::Declare(ClassInfo*& slot, std::string_view cppName, const std::type_info& type,
                             std::string_view path) {
  ClassInfo& info = Open(slot, cppName);
  // A set cppType marks a class as declared. Open alone leaves it null, which Index reports.
  if (info.cppType) throw Error("{0} is described twice", cppName);
  info.cppType = &type;
  info.path = path;
  // "XGUI.XImage" gives "XImage". Without a dot, npos + 1 wraps to 0 and the whole path is the
  // name.
  info.name = path.substr(path.rfind('.') + 1);
  info.constructor.name = "new";
  info.constructor.owner = &info;
  return info;
}

void Registry::Index(ClassInfo& info) {
  if (!info.cppType)
    throw Error("{0} is derived from, required or extended, but has no description", info.cppName);
  if (!m_ByPath.emplace(info.path, &info).second) throw Error("two classes are named {0}", info.path);
  m_ByType.emplace(*info.cppType, &info);
  // Among equals the class indexed first keeps the bare name.
  const ClassInfo*& named = m_ByName[info.name];
  if (!named || (IsEngineClass(*named) && !IsEngineClass(info))) named = &info;
}

void Registry::FoldInBases(ClassInfo& info) {
  // A filled lineage marks a class as done, as the recursion may reach a base before the
  // constructor's loop does.
  if (!info.lineage.empty()) return;
  if (info.base) {
    FoldInBases(const_cast<ClassInfo&>(*info.base));
    info.lineage = info.base->lineage;
    info.members = info.base->members;
    info.stored = info.base->stored;
    info.required.insert(info.required.begin(), info.base->required.begin(), info.base->required.end());
  }
  info.lineage.push_back(&info);

  for (const Member& declared : info.m_Declared) {
    const Member*& visible = info.members[declared.name];
    const Member* inherited = std::exchange(visible, &declared);
    if (inherited && inherited->isMethod() && declared.isMethod()) {
      // The merge goes into a copy, own overloads first, so the base's member stays as it was.
      Member& merged = info.m_Merged.emplace_back(declared);
      merged.overloads.insert(merged.overloads.end(), inherited->overloads.begin(),
                              inherited->overloads.end());
      merged.flags = merged.flags | inherited->flags;
      visible = &merged;
    }
    if (declared.flags & Stored) {
      std::erase(info.stored, inherited);
      info.stored.push_back(&declared);
    }
  }
}

// A record filled in through a reference is returned as a copy, which only a value may be.
void Registry::CheckOutValues(const ClassInfo& info) {
  const auto check = [&](const Member& member, const Overload& overload) {
    for (const auto& [type, isOut] : overload.parameters) {
      if (!isOut || type->kind != Kind::Record || type->classInfo().isValue) continue;
      throw Error("{0}.{1} fills in a {2}, which is no value: describe it as one, or take it by pointer",
                  info.path, member.name, type->cppName);
    }
  };
  for (const Member& member : info.m_Declared) {
    for (const Overload& overload : member.overloads) check(member, overload);
  }
  for (const Overload& overload : info.constructor.overloads) check(info.constructor, overload);
}

const ClassInfo* Registry::Find(std::string_view name) const {
  for (const auto* index : {&m_ByPath, &m_ByName}) {
    if (const auto found = index->find(name); found != index->end()) return found->second;
  }
  return nullptr;
}

const ClassInfo* Registry::Find(const std::type_info& type) const {
  const auto found = m_ByType.find(type);
  return found == m_ByType.end() ? nullptr : found->second;
}

const ClassInfo& Registry::ClassOfInstance(const Object& object) const {
  if (const ClassInfo* exact = Find(typeid(object))) return *exact;
  const ClassInfo* nearest = &ClassOf<Object>();
  for (const ClassInfo& info : m_Classes) {
    // Moves only from a class to one derived from it, so a base met later cannot displace a nearer
    // match.
    if (info.isObject && info.IsA(*nearest) && info.isInstance(const_cast<Object&>(object))) nearest = &info;
  }
  return *nearest;
}

}  // namespace waystone
