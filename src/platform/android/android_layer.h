#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace waystone {

/// The objects of the Android side that a call can hand back to it.
enum class AndroidObject { Activity, Application };

using AndroidValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, Bytes, AndroidObject>;

struct AndroidCall {
  std::string className;
  std::string method;
  std::vector<AndroidValue> arguments;
};

/// A component that takes the messages which the Android side sends to its scene object.
class AndroidMessageReceiver {
 public:
  /// False for a method that it does not have.
  virtual bool OnAndroidMessage(std::string_view method, const std::string& text) = 0;

 protected:
  ~AndroidMessageReceiver() = default;
};

/// The game's own Android code and the SDKs that it wraps. Calls out are made on the main thread and
/// wait for their result; a failure on the other side is thrown as an Error.
class AndroidLayer {
 public:
  virtual ~AndroidLayer() = default;

  /// The desktop host, unless another was installed.
  static AndroidLayer& Instance();
  static void Install(std::shared_ptr<AndroidLayer> layer);

  /// From any thread: has a receiver on the scene object of that name called in the next frame.
  static void SendMessage(std::string objectName, std::string method, std::string text);

  /// The bridge exists and can take messages.
  virtual void OnBridgeReady() {}
  virtual AndroidValue CallStatic(const AndroidCall& call) = 0;
  /// On the object that the class's `getInstance` returns.
  virtual AndroidValue CallInstance(const AndroidCall& call) = 0;

  // Of the running activity.
  virtual std::string activityClass() const = 0;
  virtual bool hasApplication() const = 0;
  virtual float displayDensity() const = 0;
};

/// A call's result, or an error when it is of another type.
template <class T>
T AndroidResult(const AndroidValue& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  throw Error("the Android layer answered with a value of another type");
}

}  // namespace waystone
