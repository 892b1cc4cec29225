#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class Camera;
struct RaycastHit;

/// A shared object that XUtility::LoadAssembly has opened. It stays loaded for the rest of the run.
struct CodeModule {
  std::string location;
};

/// Small conversions and questions about the device, for the framework and the scripts.
class XUtility {
 public:
  /// "1023 B", "1.00 KB", "1.00 MB".
  static std::string FormatBytes(int64_t bytes);

  /// From 32-bit ARGB.
  static Color UintToColor(uint32_t value);
  /// Channels are not clamped: one beyond 0 to 1 spills into its neighbours.
  static uint32_t ColorToUint(Color color);

  // `masks` are layer numbers.
  static int AddMask(int target, std::span<const int> masks);
  static int SubMask(int target, std::span<const int> masks);

  /// What lies under a screen point on the named layers, seen by `camera` or else the main camera.
  static std::optional<RaycastHit> ScreenPointToScene(Vector3 screenPos, Handle<Camera> camera,
                                                      std::span<const std::string> layerMask);

  static std::string GetGameVerion();
  static std::string GetGameArtSvnVerion();
  static std::string GetGameDevSvnVerion();
  /// Whether both revisions are known and older than `version`.
  static bool IsNeedScriptPatchClient(std::string_view version);
  /// Whether a dotted version is newer than the application's. One that only has more or fewer parts
  /// is not. Throws when the first parts that differ are no numbers.
  static bool IsCompareVersion(std::string_view version);
  static bool IsCompareVersion(std::string_view current, std::string_view version);

  static int StrToInt(std::string_view text, int defaultValue = 0);
  static int64_t StrToLong(std::string_view text, int64_t defaultValue = 0);
  static float StrToFloat(std::string_view text, float defaultValue = 0);
  // From "1,2,3". Too few commas give zero, and so does a part that is no number.
  static Vector3 StrToVector3(std::string_view text);
  static Vector2 StrToVector2(std::string_view text);

  static bool IsNetworkValid();
  static bool IsNetworkWifi();
  static bool IsNetwork4G();
  /// The number of the first ASTC format, from 48 to 59, that the device lacks; -1 when it has all.
  static int IsSupportsASTC();

  /// 1 when the host has the feature of that name, else 0.
  static int ToLuaFuncSuppy(std::string_view mark);
  /// Gets or adds one of the two pinch components, by name.
  static Handle<Component> ToLuaGetOrAddComp(Handle<SceneObject> obj, std::string_view compTypeName);
  /// Opens a shared object, or throws. In a release build it opens nothing and gives null.
  static std::shared_ptr<CodeModule> LoadAssembly(const std::filesystem::path& file);
};

}  // namespace waystone
