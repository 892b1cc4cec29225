/*
 * Keeps the settings as one JSON object in memory, loaded when a preference is first used. Reads
 * look a key up there; writes go through Change, which marks the object for saving in the frame's
 * Destruction phase or at exit. The save folder must be set before that first use, since the path
 * is fixed then.
 */
#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/objects/frame.h"

namespace waystone {
namespace {

class Store {
 public:
  static Store& Get() {
    static Store store;
    return store;
  }

  // An absent key gives a shared null, which passes none of the getters' type tests, so they fall
  // back. The reference is good only until the next change.
  const Json& Find(std::string_view key) const {
    static const Json c_Absent;
    const auto found = m_Values.find(std::string(key));
    return found == m_Values.end() ? c_Absent : *found;
  }

  Json& Change() {
    // m_Unsaved says that the file is behind, m_Due that this frame still owes a try.
    m_Unsaved = m_Due = true;
    return m_Values;
  }

  void Save() {
    if (m_Unsaved) ReplaceFile(m_Path, PrintJson(m_Values, true));
    // Reached only when the write did not throw, so after a failure the next Save or the exit
    // tries again.
    m_Unsaved = false;
  }

 private:
  Store() {
    Load();
    // One try for each change, so that a full disk does not fill the log too.
    Frame::On(Phase::Destruction).Add([this] { std::exchange(m_Due, false) ? Save() : void(); });
    Frame::AtExit([this] { Save(); });
  }

  void Load() {
    const std::optional<std::string> text = TryReadFile(m_Path);
    if (!text) return;
    try {
      Json values = ParseJson(*text);
      if (!values.is_object()) throw Error("it is no JSON object");
      m_Values = std::move(values);
    } catch (const Error& error) {
      std::error_code ignored;
      // m_Values is still the empty object here, so the run goes on with defaults.
      std::filesystem::rename(m_Path, m_Path + ".damaged", ignored);
      Log::Warning(Format("{0} is damaged and was set aside: {1}", m_Path, error.what()));
    }
  }

  std::string m_Path = Device::saveFolder + "/preferences.json";
  Json m_Values = Json::object();
  bool m_Unsaved = false;
  bool m_Due = false;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = Store::Get().Find(key);
  return value.is_number_integer() ? Saturate(value.get<int64_t>()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Store::Get().Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Store::Get().Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Store::Get().Change()[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no infinity or NaN.
  if (!std::isfinite(value)) throw Error("the preference \"{0}\" cannot hold {1}", key, value);
  Store::Get().Change()[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store::Get().Change()[std::string(key)] = value;
}

// A null in the file counts as absent.
bool Preferences::HasKey(std::string_view key) { return !Store::Get().Find(key).is_null(); }
void Preferences::DeleteKey(std::string_view key) { Store::Get().Change().erase(std::string(key)); }
void Preferences::DeleteAll() { Store::Get().Change().clear(); }
void Preferences::Save() { Store::Get().Save(); }

}  // namespace waystone
