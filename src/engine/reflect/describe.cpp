/*
 * Turns the calls of a class description into Member entries of a ClassInfo. The templates of
 * ClassBuilder bind C++ functions to Overloads and pass them here, where Declare finds or creates
 * the member by name and the caller then fills in its getter, setter or overloads.
 */
#include "engine/reflect/describe.h"

#include <algorithm>

#include "engine/base/error.h"

namespace waystone {

// A name may repeat only among methods. Flags add up over the overloads, so one marked Private
// makes the whole member Private.
Member& ClassBuilderBase::Declare(ClassInfo& info, std::string_view name, bool isMethod, MemberFlags flags) {
  const auto found = info.m_DeclaredByName.find(name);
  if (found != info.m_DeclaredByName.end() && !(isMethod && found->second->isMethod()))
    throw Error("{0}.{1} is described twice", info.cppName, name);
  Member* member = found != info.m_DeclaredByName.end() ? found->second : nullptr;
  if (!member) {
    member = &info.m_Declared.emplace_back();
    member->name = name;
    // The key views the member's own name, not the caller's text. Both it and the pointer stay
    // valid because a deque does not move its elements when it grows at the end.
    info.m_DeclaredByName.emplace(member->name, member);
  }
  member->owner = &info;
  member->flags = member->flags | flags;
  return *member;
}

void ClassBuilderBase::AddProperty(std::string_view name, Overload getter, Overload setter,
                                   MemberFlags flags) {
  // The instance counts as an argument: `minArguments` must be 1 for an instance getter and 0 for
  // a static one. Checking before Declare keeps a refused property out of the class.
  if (!getter.result || getter.minArguments != getter.takesInstance) {
    throw Error("the getter of {0}.{1} must take no argument and return one value", m_Info.cppName, name);
  }
  if ((flags & Stored) && !setter) throw Error("{0}.{1} is stored but has no setter", m_Info.cppName, name);
  Member& member = Declare(m_Info, name, false, flags);
  member.getter = std::move(getter);
  member.setter = std::move(setter);
}

void ClassBuilderBase::AddField(std::string_view name, Overload getter, decltype(Member::fieldIn) fieldIn,
                                bool isConst, MemberFlags flags) {
  Member& member = Declare(m_Info, name, false, flags);
  member.getter = std::move(getter);
  member.fieldIn = fieldIn;
  member.isField = !isConst;
}

void ClassBuilderBase::AddMethod(std::string_view name, Overload overload, MemberFlags flags) {
  Declare(m_Info, name, true, flags).overloads.push_back(std::move(overload));
}

// Adds the function twice: as a static method here, and to the class of its first parameter as an
// instance method. The first call takes a copy because the overload is still needed below.
void ClassBuilderBase::AddExtension(std::string_view name, Overload overload, MemberFlags flags) {
  AddMethod(name, overload, flags);
  const TypeInfo& receiver = *overload.parameters.front().type;
  ClassInfo& extended = m_Registry.Open(const_cast<ClassInfo*&>(*receiver.classSlot), receiver.cppName);
  overload.takesInstance = true;
  Declare(extended, name, true, flags).overloads.push_back(std::move(overload));
}

void ClassBuilderBase::AddRequired(ClassInfo*& slot, std::string_view cppName) {
  m_Info.required.push_back(&m_Registry.Open(slot, cppName));
}

}  // namespace waystone
