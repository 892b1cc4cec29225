#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflect/class_info.h"

namespace waystone {

template <class T>
class ClassBuilder;
template <class T>
class EnumBuilder;

namespace detail {

template <class T>
inline ClassInfo* g_ClassOf = nullptr;

void CountArguments(Overload& overload);

}  // namespace detail

/// Every described class of the program. It is filled on first use, from all the BINDINGS blocks
/// in whatever order, and does not change afterwards; then any thread may read it.
class Registry {
 public:
  static const Registry& Instance();

  /// By path ("XGUI.XImage") or by bare name ("XImage"); of several classes with one bare name the
  /// game's go before the engine's. Null when there is none.
  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(const std::type_info& type) const;
  /// Main thread only.
  const ClassInfo& ClassOfInstance(const Object& object) const;
  /// By path.
  const std::map<std::string_view, const ClassInfo*>& classes() const { return m_ByPath; }

  // For descriptions; see engine/reflect/describe.h.

  /// `path` is where scripts find the class below `Host`. A nested class continues its outer one's.
  template <class T, class Base = void>
  ClassBuilder<T> Class(std::string_view path);
  /// A small class that scripts get by copy.
  template <class T>
  ClassBuilder<T> Value(std::string_view path);
  template <class T>
  EnumBuilder<T> Enum(std::string_view path);
  /// Adds members to a class that a lower layer describes.
  template <class T>
  ClassBuilder<T> Extend();

  /// Notes a BINDINGS block, before main begins.
  static bool Enlist(void (*describe)(Registry&));

 private:
  friend class ClassBuilderBase;

  Registry();
  ClassInfo& Open(ClassInfo*& slot, std::string_view cppName);
  ClassInfo& Declare(ClassInfo*& slot, std::string_view cppName, const std::type_info& type,
                     std::string_view path);
  void Index(ClassInfo& info);
  static void FoldInBases(ClassInfo& info);
  static void CheckOutValues(const ClassInfo& info);

  std::deque<ClassInfo> m_Classes;
  std::map<std::string_view, const ClassInfo*> m_ByPath;
  std::map<std::string_view, const ClassInfo*> m_ByName;
  std::unordered_map<std::type_index, const ClassInfo*> m_ByType;
};

/// Throws when T has no description.
const ClassInfo& DescribedClass(ClassInfo* const& slot, std::string_view cppName);

template <class T>
const ClassInfo& ClassOf() {
  return DescribedClass(detail::g_ClassOf<T>, CppName<T>());
}

}  // namespace waystone
