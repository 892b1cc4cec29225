/*
 * Builds the Markdown pages of the script reference from class descriptions. The writer first
 * indexes the classes by path, then sorts them onto pages and under the classes they are nested
 * in, and Write turns that into an index and one text per page. Each page is put together from
 * class sections, these from members, and these from overloads and types. Links depend on the page
 * and class being written, so m_Page and m_Class must be set before any text is made. The class
 * descriptions are held by pointer and have to outlive the writer.
 */
#include "tools/reference/script_reference.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type_name.h"
#include "tools/reference/default_text.h"

namespace waystone {
namespace {

// Both the file name of the index and the target of the link at the top of each page.
constexpr std::string_view c_IndexPage = "README.md";
/// The page of the classes that no namespace holds.
constexpr std::string_view c_RootPage = "Host";

// The text starts right behind the parenthesis, so the page has no blank first line. It ends in a
// newline, and the one that Index puts before each heading then makes the blank line between them.
constexpr std::string_view c_IndexIntro = R"(# Script reference

Every class that scripts find below `Host`, with its members, their types and defaults. It is made
from the class descriptions by `./dev reference`, and `./dev lint` fails when it is not current:
write nothing here by hand. [The scripting guide](../scripting.md) tells how scripts use what it lists.

How to read it: `:Name(...)` is called on an instance and `.Name(...)` on the class. An argument
shown with `= value` takes that value when it is left out or nil; one whose type ends in "or nil"
may be left out too. After the arrow come the results, and then the out values.
)";

/// A code span that may hold backticks too.
std::string Code(std::string_view text) {
  // A backtick would close a span of single backticks early. Double ones let it through, and
  // renderers drop the blank on either side.
  if (!Contains(text, "`")) return Format("`{0}`", text);
  return Format("`` {0} ``", text);
}

// A bare pipe would end the table cell.
std::string Cell(std::string_view text) { return Replace(text, "|", "\\|"); }

/// The anchor that Markdown renderers give a heading: lower case, punctuation dropped, blanks as hyphens.
std::string AnchorOf(std::string_view heading) {
  std::string anchor;
  for (const char each : heading) {
    // The cast matters, as std::isalnum is undefined for negative values. Dots are dropped here:
    // "Host.XGUI.Button" becomes "hostxguibutton".
    if (std::isalnum(static_cast<unsigned char>(each)) || each == '-' || each == '_') anchor += each;
    if (each == ' ') anchor += '-';
  }
  return ToLower(anchor);
}

// Used for the heading itself and for the anchors of links to it, so that the two cannot drift
// apart.
std::string HeadingOf(const ClassInfo& info) { return "Host." + info.path; }

bool IsVisible(const Member& member) { return !(member.flags & Private); }
bool IsOperator(const Member& member) { return member.isMethod() && member.name.starts_with("__"); }
// With the method and operator tests this splits the members: each visible one that a class owns
// lands in just one of the sections for methods, operators, callbacks or fields. The type is asked
// for only when the member is no method.
bool IsCallback(const Member& member) {
  return !member.isMethod() && (member.type().kind == Kind::Callback || member.type().kind == Kind::Event);
}

/// The members that the class itself declares or extends, by name, those of its bases aside.
std::vector<const Member*> OwnMembers(const ClassInfo& info, bool (*wanted)(const Member&)) {
  // A plain function pointer serves as the filter, so a lambda passed here cannot capture
  // anything.
  std::vector<const Member*> own;
  for (const auto& [name, member] : info.members) {
    if (member->owner == &info && IsVisible(*member) && wanted(*member)) own.push_back(member);
  }
  return own;
}

// The first test that holds decides, so the order counts: an object that is also marked as a value
// is still listed as an object.
std::string KindOf(const ClassInfo& info) {
  if (info.isEnum) return "enum";
  if (info.isObject) return info.newObject ? "object" : "abstract object";
  if (info.isValue) return "value, copied when passed";
  return info.stored.empty() ? "class" : "record";
}

/// Writes the pages from the classes, each of which it places on the page of its namespace.
class ReferenceWriter {
 public:
  explicit ReferenceWriter(std::span<const ClassInfo* const> classes) {
    // The index has to be complete before the next loop, since PageOf and Outer look up other
    // classes in it. Of two classes with the same path the first one stays.
    for (const ClassInfo* info : classes) m_ByPath.emplace(info->path, info);
    // Walking the map rather than the span puts the lists below in the order of paths, whatever
    // order the caller used.
    for (const auto& [path, info] : m_ByPath) {
      m_Pages[PageOf(*info)].push_back(info);
      if (const ClassInfo* outer = Outer(*info)) m_Nested[outer].push_back(info);
    }
  }

  ReferencePages Write() {
    ReferencePages pages{{std::string(c_IndexPage), Index()}};
    for (const auto& [page, classes] : m_Pages) pages.emplace(page + ".md", Page(page, classes));
    return pages;
  }

 private:
  // Places.

  /// The innermost class that the class is nested in, or null.
  const ClassInfo* Outer(const ClassInfo& info) const {
    // Tries ever shorter prefixes, so the first hit is the innermost class. For "XGUI.List.Item"
    // these are "XGUI.List" and then "XGUI"; a prefix that is only a namespace is not found and is
    // passed over.
    for (size_t dot = info.path.rfind('.'); dot != std::string::npos; dot = info.path.rfind('.', dot - 1)) {
      if (const auto found = m_ByPath.find(info.path.substr(0, dot)); found != m_ByPath.end())
        return found->second;
      // With a dot at position 0, dot - 1 would wrap to npos, and the search would start again
      // from the end for ever.
      if (dot == 0) break;
    }
    return nullptr;
  }

  // Nested classes share the page of their outermost class. If "XGUI.List" is a class and "XGUI"
  // is not, "XGUI.List.Item" climbs to "XGUI.List" and lands on "XGUI"; a path without a dot lands
  // on "Host".
  std::string PageOf(const ClassInfo& info) const {
    const ClassInfo* outermost = &info;
    while (const ClassInfo* outer = Outer(*outermost)) outermost = outer;
    const size_t dot = outermost->path.rfind('.');
    return dot == std::string::npos ? std::string(c_RootPage) : outermost->path.substr(0, dot);
  }

  /// Within its own section a class goes by its name, and within its page by the anchor alone.
  std::string Link(const ClassInfo& info) const {
    // A class outside the given ones has no section to link to.
    if (&info == m_Class || !m_ByPath.contains(info.path)) return info.name;
    const std::string page = PageOf(info);
    const std::string file = page == m_Page ? "" : page + ".md";
    // Gives "[Button](XGUI.md#hostxguibutton)" from another page and "[Button](#hostxguibutton)"
    // from its own.
    return Format("[{0}]({1}#{2})", info.name, file, AnchorOf(HeadingOf(info)));
  }

  std::vector<std::string> Links(const auto& classes) const {
    std::vector<std::string> links;
    for (const ClassInfo* info : classes) links.push_back(Link(*info));
    return links;
  }

  // Types and signatures.

  std::string TypeText(const TypeInfo& type) const {
    // Callbacks and events are spelled out with their arguments and results, whose types come back
    // here, so a callback that takes a callback nests.
    if (type.kind == Kind::Callback || type.kind == Kind::Event) return CallbackText(type);
    std::string text = ScriptTypeName(type, [this](const ClassInfo& info) { return Link(info); });
    // Only these two kinds get the suffix here; others keep what ScriptTypeName gives them.
    const bool nilToo = type.nullable && (type.kind == Kind::Borrowed || type.kind == Kind::Class);
    return nilToo ? text + " or nil" : text;
  }

  /// "function(string, integer): boolean", which reads apart from the results of what takes it.
  std::string CallbackText(const TypeInfo& type) const {
    const Overload& invoke = type.callback->invoke();
    const std::string word = type.kind == Kind::Event ? "event" : "function";
    const std::vector<std::string> results = ResultTexts(invoke);
    // A colon rather than an arrow, because this text can stand inside the arguments of a method
    // that has an arrow of its own.
    return word + ArgumentsText(invoke) + (results.empty() ? "" : ": " + Join(results, ", "));
  }

  /// "(string, number = `1`)", without the instance and the out values.
  std::string ArgumentsText(const Overload& overload) const {
    std::vector<std::string> arguments;
    // takesInstance counts as 0 or 1, so parameter 0 is skipped when it is the instance. The index
    // runs over out values too, because DefaultOf expects the position in the full parameter list.
    for (size_t i = overload.takesInstance; i < overload.parameters.size(); ++i) {
      const Parameter& parameter = overload.parameters[i];
      if (parameter.isOut) continue;
      std::string argument = TypeText(*parameter.type);
      // Null means that the parameter has no default; a default of nil comes as an address and
      // prints as "nil".
      if (const void* value = overload.DefaultOf(i))
        argument += " = " + Code(DefaultText(*parameter.type, value));
      arguments.push_back(std::move(argument));
    }
    return "(" + Join(arguments, ", ") + ")";
  }

  /// The results, then the out values.
  std::vector<std::string> ResultTexts(const Overload& overload) const {
    // Declared results come first, then the out parameters that ArgumentsText left out, so that
    // each out value shows up once in a signature.
    std::vector<std::string> results;
    for (const TypeInfo* result : overload.results) results.push_back(TypeText(*result));
    for (const Parameter& parameter : overload.parameters) {
      if (parameter.isOut) results.push_back(TypeText(*parameter.type));
    }
    return results;
  }

  /// " → Vector3, boolean", or nothing.
  std::string ResultsText(const Overload& overload) const {
    const std::vector<std::string> results = ResultTexts(overload);
    return results.empty() ? "" : " → " + Join(results, ", ");
  }

  /// A list item for each overload, in the order of their texts: descriptions may add them in any.
  std::vector<std::string> Overloads(const Member& member) const {
    std::vector<std::string> lines;
    for (const Overload& overload : member.overloads) {
      // Only the name is a code span, as links in the types would not work inside one. A line
      // reads "- `:Move`(number) → boolean".
      lines.push_back("- " + Code(CallOf(member, overload)) + ArgumentsText(overload) +
                      ResultsText(overload));
    }
    std::ranges::sort(lines);
    return lines;
  }

  /// How a script names what it calls: the class itself, an operator, `:Method` or `.Static`.
  static std::string CallOf(const Member& member, const Overload& overload) {
    // The constructor is told by its address within its owner, not by its name. Operators come
    // next, since they would otherwise get a colon or a dot.
    if (&member == &member.owner->constructor) return HeadingOf(*member.owner);
    if (IsOperator(member)) return member.name;
    return (overload.takesInstance ? ":" : ".") + member.name;
  }

  // Pages.

  std::string Index() {
    // Makes Link write the file name in front of the anchor. m_Class is null here, so no class is
    // left unlinked for being the current one.
    m_Page = c_IndexPage;
    std::string text(c_IndexIntro);
    for (const auto& [page, classes] : m_Pages) {
      std::vector<const ClassInfo*> outermost;
      // Nested classes are left to the summary of the class around them.
      std::ranges::copy_if(classes, std::back_inserter(outermost),
                           [&](const ClassInfo* info) { return !Outer(*info); });
      text += Format("\n## [{0}]({1}.md)\n\n", PageTitle(page), page);
      for (const ClassInfo* info : outermost) text += Format("- {0}: {1}\n", Link(*info), KindOf(*info));
    }
    return text;
  }

  static std::string PageTitle(std::string_view page) {
    return page == c_RootPage ? std::string(c_RootPage) : Format("{0}.{1}", c_RootPage, page);
  }

  std::string Page(std::string_view page, const std::vector<const ClassInfo*>& classes) {
    // A view of a key in m_Pages, which no longer changes once the constructor is done.
    m_Page = page;
    std::string text = Format("# {0}\n\nPart of the [script reference]({1}), made by `./dev reference`.\n",
                              PageTitle(page), c_IndexPage);
    for (const ClassInfo* info : classes) text += ClassText(*info);
    return text;
  }

  std::string ClassText(const ClassInfo& info) {
    // Keeps the section from linking to itself, and is reset at the end so that it holds for this
    // class alone. Sections with nothing to show return empty text, heading included.
    m_Class = &info;
    std::string text = Format("\n## {0}\n\n{1}\n", HeadingOf(info), Summary(info));
    text += Constructor(info);
    text += Enumerators(info);
    text += Fields(info);
    text +=
        Methods("Methods", OwnMembers(info, [](const Member& m) { return m.isMethod() && !IsOperator(m); }));
    text += Methods("Operators", OwnMembers(info, IsOperator));
    text += Callbacks(info);
    m_Class = nullptr;
    return text;
  }

  /// "*object* · base [Component](...) → [Object](...) · nested in ... · adds first ... · nested types ..."
  std::string Summary(const ClassInfo& info) const {
    std::vector<std::string> parts{"*" + KindOf(info) + "*"};
    // Skips the last entry of the lineage, the class itself, and takes the rest backwards, nearest
    // base first: Object, Component, Light gives "Component → Object". The lineage must have at
    // least one entry.
    std::vector<const ClassInfo*> bases(info.lineage.rbegin() + 1, info.lineage.rend());
    if (!bases.empty()) parts.push_back("base " + Join(Links(bases), " → "));
    if (const ClassInfo* outer = Outer(info)) parts.push_back("nested in " + Link(*outer));
    if (!info.required.empty()) parts.push_back("adding it adds first " + Join(Links(info.required), ", "));
    // This map is ordered by address, which can differ from run to run, so it is only looked up
    // and never walked.
    if (const auto nested = m_Nested.find(&info); nested != m_Nested.end())
      parts.push_back("nested types " + Join(Links(nested->second), ", "));
    return Join(parts, " · ");
  }

  std::string Constructor(const ClassInfo& info) const {
    if (info.constructor.overloads.empty()) return {};
    return "\n**Construction**\n\n" + Join(Overloads(info.constructor), "\n") + "\n";
  }

  static std::string Enumerators(const ClassInfo& info) {
    if (!info.isEnum) return {};
    std::string text = "\n| value | number |\n|---|---|\n";
    for (const auto& [name, number] : info.enumerators) text += Format("| {0} | {1} |\n", Code(name), number);
    return text;
  }

  std::string Fields(const ClassInfo& info) const {
    const auto fields = OwnMembers(info, [](const Member& m) { return !m.isMethod() && !IsCallback(m); });
    if (fields.empty()) return {};
    std::string text = "\n**Fields and properties**\n\n| name | type | access | |\n|---|---|---|---|\n";
    for (const Member* field : fields) {
      std::vector<std::string> notes;
      if (field->isStatic()) notes.emplace_back("static");
      if (field->flags & Stored) notes.emplace_back("stored");
      // The type is escaped after its links are made, so the whole cell is covered.
      text += Format("| {0} | {1} | {2} | {3} |\n", Code(field->name), Cell(TypeText(field->type())),
                     field->isWritable() ? "read-write" : "read-only", Join(notes, ", "));
    }
    return text;
  }

  std::string Methods(std::string_view title, const std::vector<const Member*>& methods) const {
    if (methods.empty()) return {};
    std::string text = Format("\n**{0}**\n\n", title);
    // Each method ends in a single newline, which keeps all of them in one Markdown list.
    for (const Member* method : methods) text += Join(Overloads(*method), "\n") + "\n";
    return text;
  }

  std::string Callbacks(const ClassInfo& info) const {
    const auto callbacks = OwnMembers(info, IsCallback);
    if (callbacks.empty()) return {};
    std::string text = "\n**Callbacks and events**\n\n| name | type | stored |\n|---|---|---|\n";
    for (const Member* callback : callbacks) {
      text += Format("| {0} | {1} | {2} |\n", Code(callback->name), Cell(TypeText(callback->type())),
                     callback->flags & Stored ? "stored" : "");
    }
    return text;
  }

  // Serves the lookups of Outer and Link, and its order is what sorts the pages and nested types.
  std::map<std::string, const ClassInfo*, std::less<>> m_ByPath;
  /// By page, each in the order of paths, so that a nested class follows the one it is nested in.
  std::map<std::string, std::vector<const ClassInfo*>> m_Pages;
  /// In the order of paths.
  std::map<const ClassInfo*, std::vector<const ClassInfo*>> m_Nested;
  // What is being written.
  std::string_view m_Page;
  // Null except while ClassText runs.
  const ClassInfo* m_Class = nullptr;
};

}  // namespace

// The pages own their text, so nothing in them refers to the writer, which is gone when this
// returns.
ReferencePages WriteScriptReference(std::span<const ClassInfo* const> classes) {
  return ReferenceWriter(classes).Write();
}

}  // namespace waystone
