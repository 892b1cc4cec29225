/*
 * Reads controllers and override controllers from JSON and answers which state, parameter or clip
 * a hash or index stands for. Decoding has two steps: the decoder keeps the file's text, and the
 * function it returns parses that text and resolves the clips it names through the import. States
 * and parameters are found by the CRC-32 of their names, through an index that catches up with its
 * list at each lookup. An override controller has no states of its own: it passes questions down
 * to the controller underneath and swaps the clips that come back by name. It remembers each swap
 * by state index, and both of its setters drop that memory.
 */
#include "engine/animation/animator_controller.h"

#include <nlohmann/json.hpp>

#include "engine/base/checked.h"
#include "engine/base/digest.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/content/importer.h"

namespace waystone {
namespace {

AnimatorControllerParameterType ParseParameterType(const std::string& name) {
  if (name == "Float") return AnimatorControllerParameterType::Float;
  if (name == "Int") return AnimatorControllerParameterType::Int;
  if (name == "Bool") return AnimatorControllerParameterType::Bool;
  if (name == "Trigger") return AnimatorControllerParameterType::Trigger;
  throw Error("there is no parameter type \"{0}\"", name);
}

// The match is exact and case-sensitive, so "greater" throws instead of passing for "Greater".
AnimatorConditionMode ParseMode(const std::string& name) {
  static const std::pair<std::string_view, AnimatorConditionMode> c_Modes[] = {
      {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
      {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
      {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
  };
  for (const auto& [text, mode] : c_Modes) {
    if (text == name) return mode;
  }
  throw Error("there is no condition mode \"{0}\"", name);
}

// An absent member gives the fallback, but one that is present must be a finite number: null, a
// string or true throws and does not fall back.
float Number(const Json& json, std::string_view name, float fallback) {
  if (!json.contains(name)) return fallback;
  const Json& value = json[name];
  if (!value.is_number() || !std::isfinite(value.get<double>())) throw Error("\"{0}\" is no number", name);
  return value.get<float>();
}

AnimatorControllerParameter ParseParameter(const Json& json) {
  AnimatorControllerParameter parameter{.name = json.at("name").get<std::string>()};
  parameter.nameHash = AnimatorHash(parameter.name);
  parameter.type = ParseParameterType(json.value("type", "Float"));
  parameter.defaultFloat = Number(json, "default", 0);
  parameter.defaultInt = RoundToInt(parameter.defaultFloat);
  parameter.defaultBool = parameter.defaultFloat != 0;
  return parameter;
}

// The bytes are moved into the returned function, which therefore owns its text and can run after
// the ContentFile is gone. Clips are resolved there because that is where an Import is at hand.
FinishImport DecodeController(ContentFile file) {
  return [text = std::move(file.bytes)](Import& import) -> Ref<Object> {
    return AnimatorController::FromJson(
        text, [&](const std::string& name) { return import.Resolve<AnimationClip>(name); });
  };
}

FinishImport DecodeOverride(ContentFile file) {
  return [text = std::move(file.bytes)](Import& import) -> Ref<Object> {
    return AnimatorOverrideController::FromJson(
        text, [&](const std::string& name) { return import.Resolve<RuntimeAnimatorController>(name); },
        [&](const std::string& name) { return import.Resolve<AnimationClip>(name); });
  };
}

const Importer c_Controllers({".controller"}, &DecodeController);
// Extensions are matched in lower case.
const Importer c_Overrides({".overridecontroller"}, &DecodeOverride);

}  // namespace

// The cast keeps all 32 bits, so a checksum of 0x80000000 or more comes out negative. A negative
// hash is therefore an ordinary value and cannot serve as a mark for "none".
int AnimatorHash(std::string_view name) { return static_cast<int>(Crc32(name)); }

// Hashes just the entries added since the last call: with 3 indexed and 5 in the list, it adds
// entries 3 and 4.
template <class Entry>
void HashIndex::Follow(const std::vector<Entry>& list) const {
  // A list that was cut is indexed afresh, or the map would keep indices past its end, which Find
  // then uses as subscripts.
  if (list.size() < m_Indexed) m_Indices.clear(), m_Indexed = 0;
  // The first of two entries of one name is the one found.
  for (; m_Indexed < list.size(); ++m_Indexed) m_Indices.try_emplace(list[m_Indexed].nameHash, m_Indexed);
}

// A hit is checked against the entry it points at, which catches a list that was cut and refilled
// to at least its former size between two lookups. A mismatch rebuilds the index once and asks
// again. Though const, a lookup may write the index, so two threads must not search through one
// index at once.
template <class Entry>
std::optional<int> HashIndex::Find(const std::vector<Entry>& list, int hash) const {
  Follow(list);
  auto found = m_Indices.find(hash);
  if (found != m_Indices.end() && list[static_cast<size_t>(found->second)].nameHash != hash) {
    m_Indices.clear(), m_Indexed = 0;
    Follow(list);
    found = m_Indices.find(hash);
  }
  if (found == m_Indices.end()) return std::nullopt;
  return found->second;
}

std::vector<Ref<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const AnimatorState& state : states) clips.push_back(state.motion);
  return clips;
}

// An index outside the list, such as the -1 of an unset state, gives null just as a state without
// a clip does. AnimatorOverrideController::ClipOf relies on this to bound its cache.
AnimationClip* AnimatorController::ClipOf(int state) const {
  return state >= 0 && state < Count(states) ? states[static_cast<size_t>(state)].motion.Get() : nullptr;
}

std::optional<int> AnimatorController::FindState(int hash) const { return m_StateIndex.Find(states, hash); }

std::optional<int> AnimatorController::FindParameter(int hash) const {
  return m_ParameterIndex.Find(parameters, hash);
}

// The order of the sections matters: transitions look up states and parameters, so both lists are
// complete before the first transition is read. A transition may thus name any state, wherever it
// stands in the file.
Ref<AnimatorController> AnimatorController::FromJson(
    std::string_view text, const std::function<Ref<AnimationClip>(const std::string&)>& clipNamed) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw Error("a controller is a JSON object");
  Ref<AnimatorController> controller = MakeAsset<AnimatorController>();
  try {
    ForEachIn(json, "parameters",
              [&](const Json& each) { controller->parameters.push_back(ParseParameter(each)); });
    ForEachIn(json, "states", [&](const Json& each) {
      AnimatorState state{.name = each.at("name").get<std::string>(), .tag = each.value("tag", "")};
      state.nameHash = AnimatorHash(state.name);
      state.fullPathHash = AnimatorHash("Base Layer." + state.name);
      state.tagHash = AnimatorHash(state.tag);
      // Checked before the state is added, so it can't find itself. Each check indexes just the
      // state added in the round before. Two different names with the same hash are refused too,
      // as a lookup could not tell them apart.
      if (controller->FindState(state.nameHash)) throw Error("a second state is named \"{0}\"", state.name);
      // A missing or empty "clip" leaves the motion null, which is a valid state without a clip.
      if (each.contains("clip") && !each["clip"].get<std::string>().empty())
        state.motion = clipNamed(each["clip"].get<std::string>());
      state.speed = Number(each, "speed", 1);
      controller->states.push_back(std::move(state));
    });
    // Takes the short name, not the "Base Layer." path. The index it returns stays right because
    // no state is added after this point.
    const auto stateNamed = [&](const std::string& name) {
      const std::optional<int> found = controller->FindState(AnimatorHash(name));
      if (!found) throw Error("there is no state \"{0}\"", name);
      return *found;
    };
    // Without this member the default stays 0, the first state in the file.
    if (json.contains("defaultState"))
      controller->defaultState = stateNamed(json["defaultState"].get<std::string>());
    ForEachIn(json, "transitions", [&](const Json& each) {
      AnimatorStateTransition transition;
      const std::string from = each.value("from", "Any");
      // "Any" is reserved here: a state of that name can be a destination, but as a source the
      // word means every state.
      transition.source = from == "Any" ? -1 : stateNamed(from);
      transition.destination = stateNamed(each.at("to").get<std::string>());
      transition.hasExitTime = each.value("hasExitTime", false);
      transition.exitTime = Number(each, "exitTime", 1);
      // A negative duration becomes 0, so no fade can run for less than no time.
      transition.duration = std::max(0.0f, Number(each, "duration", 0.25f));
      transition.hasFixedDuration = each.value("hasFixedDuration", false);
      transition.offset = Number(each, "offset", 0);
      transition.canTransitionToSelf = each.value("canTransitionToSelf", false);
      ForEachIn(each, "conditions", [&](const Json& condition) {
        const std::string parameter = condition.at("parameter").get<std::string>();
        // An unknown parameter stops the load, so a misspelt name shows up here and not as a
        // condition that reads zero during play.
        if (!controller->FindParameter(AnimatorHash(parameter)))
          throw Error("there is no parameter \"{0}\"", parameter);
        transition.conditions.push_back({ParseMode(condition.value("mode", "If")), parameter,
                                         Number(condition, "threshold", 0), AnimatorHash(parameter)});
      });
      // With neither a condition nor an exit time, the transition would have nothing to wait for.
      if (!transition.hasExitTime && transition.conditions.empty())
        throw Error("a transition needs a condition or an exit time");
      controller->transitions.push_back(std::move(transition));
    });
  } catch (const Json::exception& error) {
    // Missing members and wrong types surface as the JSON library's exception; callers get the
    // engine's Error for these as for the checks above.
    throw Error(error.what());
  }
  if (controller->states.empty() && json.contains("defaultState")) throw Error("there are no states");
  return controller;
}

AnimatorOverrideController::AnimatorOverrideController(Ref<RuntimeAnimatorController> controller) {
  set_runtimeAnimatorController(std::move(controller));
}

// Walks down the chain of overrides to the first controller that is none. With A over B over C,
// giving C the controller A visits A, B and then C itself, and throws. Such a ring would make
// definition and ClipOf call each other without end. The checks come before the assignment, so a
// refused call leaves the old controller in place.
void AnimatorOverrideController::set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller) {
  if (controller.Get() == this) throw Error("an override controller cannot override itself");
  for (auto* under = controller ? dynamic_cast<AnimatorOverrideController*>(controller.Get()) : nullptr;
       under;
       under = under->m_Controller ? dynamic_cast<AnimatorOverrideController*>(under->m_Controller.Get())
                                   : nullptr) {
    if (under == this) throw Error("an override controller cannot lie under itself");
  }
  m_Controller = std::move(controller);
  // The entries are kept by state index, and the indices belonged to the former controller.
  m_Resolved.clear();
}

const AnimatorController* AnimatorOverrideController::definition() const {
  return m_Controller ? m_Controller->definition() : nullptr;
}

// Asks underneath first, so stacked overrides apply from the bottom up: if the lower one turns
// "run" into "sprint", this one must hold an override for "sprint" to change it again.
AnimationClip* AnimatorOverrideController::ClipOf(int state) const {
  AnimationClip* original = m_Controller ? m_Controller->ClipOf(state) : nullptr;
  if (!original) return nullptr;
  const auto index = static_cast<size_t>(state);
  // A clip came back, so the state lies within the controller's list and the cache grows no longer
  // than that list.
  if (index >= m_Resolved.size()) m_Resolved.resize(index + 1);
  Resolved& resolved = m_Resolved[index];
  // Looks up by name just when the clip underneath differs from the remembered one. This also
  // notices a change in a lower override, which does not clear this cache. A null replacement is
  // remembered as well, so clips without an override cost no repeated search.
  if (resolved.original != original) resolved = {original, get_Item(original->name())};
  AnimationClip* replacement = resolved.replacement.Get();
  return replacement ? replacement : original;
}

std::vector<Ref<AnimationClip>> AnimatorOverrideController::animationClips() const {
  std::vector<Ref<AnimationClip>> clips;
  const AnimatorController* states = definition();
  for (int state = 0; states && state < Count(states->states); ++state) clips.emplace_back(ClipOf(state));
  return clips;
}

// Several states may share a clip, and some have none, so nulls and repeats are dropped while the
// order of first use is kept. Over another override, these are the clips after that one's
// replacements.
std::vector<Ref<AnimationClip>> AnimatorOverrideController::OriginalClips() const {
  std::vector<Ref<AnimationClip>> distinct;
  for (const Ref<AnimationClip>& clip :
       m_Controller ? m_Controller->animationClips() : std::vector<Ref<AnimationClip>>()) {
    if (clip && std::ranges::find(distinct, clip) == distinct.end()) distinct.push_back(clip);
  }
  return distinct;
}

Ref<AnimationClip> AnimatorOverrideController::get_Item(const std::string& original) const {
  const auto found = m_Overrides.find(original);
  return found == m_Overrides.end() ? nullptr : found->second;
}

// The cache must go here, because ClipOf compares the original clip and would not see that its
// replacement changed. The name need not belong to a clip underneath, so overrides may be set
// before the controller and survive a change of it.
void AnimatorOverrideController::set_Item(const std::string& original, Ref<AnimationClip> replacement) {
  m_Resolved.clear();
  if (replacement) {
    m_Overrides[original] = std::move(replacement);
  } else {
    m_Overrides.erase(original);
  }
}

// Counts the clips that could be replaced, not those that are: with "idle" in two states and "run"
// in a third, it is 2 even when nothing is overridden.
int AnimatorOverrideController::overridesCount() const { return Count(OriginalClips()); }

std::vector<AnimationClipPair> AnimatorOverrideController::GetOverrides() const {
  std::vector<AnimationClipPair> pairs;
  for (const Ref<AnimationClip>& clip : OriginalClips()) pairs.push_back({clip, get_Item(clip->name())});
  return pairs;
}

// Works as an edit, not a replacement of the whole set: a pair without an original is skipped, a
// null replacement removes that override, and names not mentioned keep theirs.
void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& overrides) {
  for (const auto& [original, replacement] : overrides) {
    if (original) set_Item(original->name(), replacement);
  }
}

Ref<AnimatorOverrideController> AnimatorOverrideController::FromJson(
    std::string_view text,
    const std::function<Ref<RuntimeAnimatorController>(const std::string&)>& controllerNamed,
    const std::function<Ref<AnimationClip>(const std::string&)>& clipNamed) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw Error("an override controller is a JSON object");
  Ref<AnimatorOverrideController> controller = MakeAsset<AnimatorOverrideController>();
  try {
    if (json.contains("controller"))
      controller->set_runtimeAnimatorController(controllerNamed(json["controller"].get<std::string>()));
    if (json.contains("overrides")) {
      // An empty replacement name becomes null, which set_Item treats as a removal, so no clip is
      // resolved for it.
      for (const auto& [original, replacement] : json["overrides"].items()) {
        controller->set_Item(original, replacement.get<std::string>().empty()
                                           ? nullptr
                                           : clipNamed(replacement.get<std::string>()));
      }
    }
  } catch (const Json::exception& error) {
    throw Error(error.what());
  }
  return controller;
}

}  // namespace waystone
