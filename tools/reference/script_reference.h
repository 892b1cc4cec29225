#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/reflect/class_info.h"

// The script reference: what scripts find below `Host`, as Markdown made from the class descriptions
// alone, so that it never needs an edit by hand and is current whenever it is written again.
namespace waystone {

/// File name to content: one page a namespace ("XGUI.md"; classes without one are on "Host.md"),
/// and "README.md", the index. Everything is sorted, so the same classes give the same bytes.
/// Types link to the pages of the given classes; a class that is not among them goes by its name.
/// Reads descriptions and the defaults they hold; nothing is made, and only the getters of the
/// stored members of a default run.
using ReferencePages = std::map<std::string, std::string>;
ReferencePages WriteScriptReference(std::span<const ClassInfo* const> classes);

}  // namespace waystone
