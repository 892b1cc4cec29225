#pragma once

#include "engine/script/lua_value.h"
#include "engine/tween/sequence.h"

namespace waystone {

class Transform;

/// Appends to `sequence` a move of `node` to the world position of every entry of a script path, in the
/// table's order. An entry is a table of "x", "y" and "z" (whole units: fractions are dropped), "time"
/// (seconds) and "ease" (an ease number of the tweening package); an entry that is no table is skipped.
/// Used by the interface stage and the node avatar alike.
void AppendPathMoves(Sequence& sequence, Transform& node, const LuaValue& path);

}  // namespace waystone
