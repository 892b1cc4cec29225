/*
 * Reads a content folder's settings and answers how a given bundle is delivered. Each object is
 * checked for unknown keys before its values are read, so a misspelt setting is an error and not
 * silently ignored.
 */
#include "tools/packer/pack_settings.h"

#include "engine/base/files.h"
#include "engine/content/json_keys.h"

namespace waystone {
namespace {

void ExpectKeys(const Json& json, std::initializer_list<std::string_view> known) {
  if (!json.is_object()) throw Error("expected an object, found {0}", json.type_name());
  for (const auto& item : json.items()) {
    if (std::ranges::count(known, item.key()) == 0) throw Error("there is no setting \"{0}\"", item.key());
  }
}

Delivery ReadDelivery(const Json& json) {
  ExpectKeys(json, {"builtIn", "launch", "tag", "priority"});
  Delivery delivery;
  ReadKey(json, "builtIn", delivery.builtIn);
  ReadKey(json, "launch", delivery.launch);
  ReadKey(json, "tag", delivery.tag);
  ReadKey(json, "priority", delivery.priority);
  return delivery;
}

PackSettings ReadSettings(const Json& json) {
  ExpectKeys(json, {"codeVersion", "artVersion", "buildDate", "bundles", "tempcode"});
  PackSettings settings;
  ReadKey(json, "codeVersion", settings.codeVersion);
  ReadKey(json, "artVersion", settings.artVersion);
  ReadKey(json, "buildDate", settings.buildDate);
  ReadKey(json, "tempcode", settings.tempcode);
  // The map sorts the prefixes, and a prefix sorts before any longer one that begins with it, as
  // "ui" before "ui/icons". `DeliveryOf` depends on that order.
  std::map<std::string, Json> rules;
  ReadKey(json, "bundles", rules);
  for (const auto& [prefix, rule] : rules) settings.rules.push_back({prefix, ReadDelivery(rule)});
  return settings;
}

}  // namespace

PackSettings PackSettings::Read(const std::filesystem::path& source) {
  // Without the file, all defaults hold.
  if (!FileExists(source / c_FileName)) return {};
  try {
    return ReadSettings(ParseJson(ReadFile(source / c_FileName)));
  } catch (const Error& error) {
    throw Error("{0}: {1}", c_FileName, error.what());
  }
}

// The rules are sorted, so of those that match the last is the longest.
Delivery PackSettings::DeliveryOf(std::string_view bundleName) const {
  Delivery delivery;
  for (const Rule& rule : rules) {
    // A later match replaces the whole delivery and merges nothing: for "ui/icons.asset" the rule
    // "ui/icons" wins, and what "ui" sets is lost. With no match the defaults stay.
    if (bundleName.starts_with(rule.prefix)) delivery = rule.delivery;
  }
  return delivery;
}

}  // namespace waystone
