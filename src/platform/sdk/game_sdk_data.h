#pragma once

#include <memory>

#include "core/config/update_const.h"
#include "engine/base/json.h"
#include "engine/script/lua_value.h"

namespace waystone {

/// What the SDK and the version request have reported. Main thread only.
class GameSdkData {
 public:
  /// Keeps the data of the version reply.
  static void SetVersionData(const Json& table);
  /// Null until then.
  static Json extendInfo();
  /// `extendInfo` as a script table, made once; nil while there is no data or no Lua host.
  static LuaValue GetCustomerInfo();

  static bool IsIosVerify() { return VerifyApp; }
  static bool IsAndoridVerify() { return false; }

  static inline bool SDKInitOk = false;
  /// Store-review mode.
  static inline bool& VerifyApp = UpdateConst::isReviewMode;
  static inline LuaValue customerInfo;

 private:
  static inline std::shared_ptr<const Json> s_ExtendInfo;
};

}  // namespace waystone
