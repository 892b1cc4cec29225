/*
 * Hands a callback and its self value to a tween, for its updates and for its completion. Both are
 * moved into the closure, which passes self to the callback at every call.
 */
#include "core/extensions/engine_extension.h"
#include "engine/script/lua_value.h"
#include "engine/tween/tween.h"

namespace waystone {

TweenPtr EngineExtension::SetTweenOnUpdate(Tween& tween, LuaValue self, Callback<void(LuaValue)> callBack) {
  return tween.OnUpdate([self = std::move(self), callBack = std::move(callBack)] { callBack(self); });
}

TweenPtr EngineExtension::SetTweenOnComplete(Tween& tween, LuaValue self, Callback<void(LuaValue)> callBack) {
  return tween.OnComplete([self = std::move(self), callBack = std::move(callBack)] { callBack(self); });
}

}  // namespace waystone
