#pragma once

#include "engine/script/lua_value.h"
#include "tests/support/content.h"

namespace waystone::test {

/// What a script gives for content: a folder, or a table of files by path. A file is a string, or a
/// table that is written as JSON.
Content ContentOf(const LuaValue& value);

}  // namespace waystone::test
