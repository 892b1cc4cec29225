/*
 * Takes the place of the Android side in tests: static and instance calls run through the same
 * method, which turns the arguments into text, keeps the call and its class name, and returns the
 * prepared answer.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/android/android_layer.h"

namespace waystone {

/// Notes each call as "method(arguments)", and answers with what it was given for the method.
struct RecordingLayer final : AndroidLayer {
  AndroidValue CallStatic(const AndroidCall& call) override {
    std::vector<std::string> arguments;
    for (const AndroidValue& value : call.arguments) {
      std::visit(
          [&](const auto& each) {
            // An argument of a type without a text form is skipped, so the noted list can be
            // shorter than the real one.
            if constexpr (requires { FormatArgument(each); }) arguments.push_back(ToText(each));
          },
          value);
    }
    lastClass = call.className;
    calls.push_back(Format("{0}({1})", call.method, Join(arguments, ",")));
    // A method without a prepared answer gets a default-constructed value, and the lookup adds
    // that entry to the map.
    return answers[call.method];
  }
  AndroidValue CallInstance(const AndroidCall& call) override { return CallStatic(call); }
  std::string activityClass() const override { return "Activity"; }
  bool hasApplication() const override { return true; }
  float displayDensity() const override { return density; }

  std::vector<std::string> calls;
  std::string lastClass;
  std::map<std::string, AndroidValue> answers;
  float density = 3;
};

}  // namespace waystone
