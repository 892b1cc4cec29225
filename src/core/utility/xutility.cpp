/*
 * Converts bytes, colours, layer masks and numbers in text, compares versions and answers
 * questions about the device. The StrTo functions fall back to a default when text does not parse,
 * and the vectors and revision checks build on them; dotted versions go through VersionPart, which
 * throws instead. Revisions come from the current version file and are empty text while there is
 * none.
 */
#include "core/utility/xutility.h"

#include <dlfcn.h>

#include "core/camera/xcamera.h"
#include "core/config/xversion_file.h"
#include "core/extensions/engine_extension.h"
#include "engine/base/build_kind.h"
#include "engine/device/device.h"
#include "engine/objects/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/textures/texture_format.h"

namespace waystone {
namespace {

constexpr int64_t c_Kilobyte = 1024;
constexpr int64_t c_Megabyte = 1024 * c_Kilobyte;

// Shared by ToLuaFuncSuppy and ToLuaGetOrAddComp, so that what the scripts are told exists and
// what they can ask for stay in step.
bool IsPinchComponent(std::string_view name) {
  return name == "MultipleFingerScaleTouch" || name == "MultipleFingerScaleTouchNew";
}

int BitsOf(std::span<const int> layers) {
  int bits = 0;
  // Layers 0 and 3 give 1 | 8 = 9. An empty list gives 0, which leaves the target of AddMask and
  // SubMask unchanged.
  for (const int layer : layers) bits |= Bit(layer);
  return bits;
}

int VersionPart(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  // Throws where StrToInt would give 0, since a made-up zero would pass for a real, old version.
  if (!number) throw Error("the version part \"{0}\" is not a number", text);
  return *number;
}

/// The last number runs to the end of the text, commas and all.
template <class V, int Size>
V ParseVector(std::string_view text) {
  V vector;
  for (int axis = 0; axis < Size - 1; ++axis) {
    const size_t comma = text.find(',');
    // A missing comma also discards the axes read so far: "1,2" gives a zero Vector3, whereas
    // "1,x,3" gives (1, 0, 3).
    if (comma == text.npos) return {};
    vector[axis] = XUtility::StrToFloat(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  vector[Size - 1] = XUtility::StrToFloat(text);
  return vector;
}

}  // namespace

std::string XUtility::FormatBytes(int64_t bytes) {
  // Megabytes are the largest unit, so 1073741824 gives "1024.00 MB". Negative counts fall through
  // to plain bytes: -2048 gives "-2048 B".
  if (bytes >= c_Megabyte) return Format("{0:f2} MB", static_cast<float>(bytes) / c_Megabyte);
  if (bytes >= c_Kilobyte) return Format("{0:f2} KB", static_cast<float>(bytes) / c_Kilobyte);
  return Format("{0} B", bytes);
}

Color XUtility::UintToColor(uint32_t value) {
  const auto byte = [&](int shift) { return static_cast<uint8_t>(value >> shift); };
  // Alpha is the top byte of the value but the last argument: 0x80FF0000 is red FF with alpha 80.
  return Color32(byte(16), byte(8), byte(0), byte(24)).ToColor();
}

uint32_t XUtility::ColorToUint(Color color) {
  const auto bits = [](float channel, int shift) {
    // Cut off, not rounded: 0.5 * 255 = 127.5 is stored as 127.
    return static_cast<uint32_t>(Truncate(channel * 255)) << shift;
  };
  return bits(color.a, 24) | bits(color.r, 16) | bits(color.g, 8) | bits(color.b, 0);
}

int XUtility::AddMask(int target, std::span<const int> masks) { return target | BitsOf(masks); }
int XUtility::SubMask(int target, std::span<const int> masks) { return target & ~BitsOf(masks); }

std::optional<RaycastHit> XUtility::ScreenPointToScene(Vector3 screenPos, Handle<Camera> camera,
                                                       std::span<const std::string> layerMask) {
  if (!camera) camera = XCamera::mainCamera();
  // The ray has no end, so distance rules nothing out and only the named layers limit what it can
  // hit.
  return Physics::Raycast(camera->ScreenPointToRay(screenPos.xy()), c_Infinity, Layers::GetMask(layerMask));
}

std::string XUtility::GetGameVerion() {
  if (!XVersionFile::s_Current) return Device::applicationVersion;
  // With application version 1.2 and revisions 345 and 350, the two lines end in 1.2.345 and
  // 1.2.350.
  return Format("Art     {0}.{1}\nDev    {0}.{2}", Device::applicationVersion, GetGameArtSvnVerion(),
                GetGameDevSvnVerion());
}

std::string XUtility::GetGameArtSvnVerion() {
  return XVersionFile::s_Current ? XVersionFile::s_Current->p_ArtVersion.svnVer : "";
}

std::string XUtility::GetGameDevSvnVerion() {
  return XVersionFile::s_Current ? XVersionFile::s_Current->p_DevVersion.svnVer : "";
}

bool XUtility::IsNeedScriptPatchClient(std::string_view version) {
  const int art = StrToInt(GetGameArtSvnVerion());
  const int dev = StrToInt(GetGameDevSvnVerion());
  // An unknown revision is empty text, which StrToInt turns into 0, and the first two tests then
  // give false. The newer revision decides: 100 and 120 are not older than 110, but they are older
  // than 121.
  return art > 0 && dev > 0 && std::max(art, dev) < StrToInt(version);
}

bool XUtility::IsCompareVersion(std::string_view version) {
  return IsCompareVersion(Device::applicationVersion, version);
}

bool XUtility::IsCompareVersion(std::string_view current, std::string_view version) {
  const std::vector<std::string> ours = Split(current, '.');
  const std::vector<std::string> theirs = Split(version, '.');
  // Finds the first parts that differ as text, and only those are then compared as numbers:
  // "1.9.0" against "1.10.0" comes down to 9 < 10. When one version runs out first, as "1.2" does
  // against "1.2.1", the end checks give false before anything is parsed.
  const auto [our, their] = std::ranges::mismatch(ours, theirs);
  return our != ours.end() && their != theirs.end() && VersionPart(*our) < VersionPart(*their);
}

int XUtility::StrToInt(std::string_view text, int defaultValue) {
  return ParseInt(text).value_or(defaultValue);
}
int64_t XUtility::StrToLong(std::string_view text, int64_t defaultValue) {
  return ParseInt64(text).value_or(defaultValue);
}
float XUtility::StrToFloat(std::string_view text, float defaultValue) {
  return ParseFloat(text).value_or(defaultValue);
}
Vector3 XUtility::StrToVector3(std::string_view text) { return ParseVector<Vector3, 3>(text); }
Vector2 XUtility::StrToVector2(std::string_view text) { return ParseVector<Vector2, 2>(text); }

bool XUtility::IsNetworkValid() { return Device::reachability() != Reachability::None; }
bool XUtility::IsNetworkWifi() { return Device::reachability() == Reachability::Lan; }
bool XUtility::IsNetwork4G() { return Device::reachability() == Reachability::Carrier; }

int XUtility::IsSupportsASTC() {
  // Steps through the formats by number, both ends included, and so relies on the enumeration
  // having no gaps between them.
  for (auto format = TextureFormat::ASTC_RGB_4x4; format <= TextureFormat::ASTC_RGBA_12x12;
       format = static_cast<TextureFormat>(static_cast<int>(format) + 1)) {
    if (!SupportsTextureFormat(format)) return static_cast<int>(format);
  }
  return -1;
}

int XUtility::ToLuaFuncSuppy(std::string_view mark) {
  return IsPinchComponent(mark) || mark == "RestartApp" ? 1 : 0;
}

Handle<Component> XUtility::ToLuaGetOrAddComp(Handle<SceneObject> obj, std::string_view compTypeName) {
  // Other names give null without `obj` being looked at.
  return IsPinchComponent(compTypeName) ? EngineExtension::TryGetComponent(obj, compTypeName) : nullptr;
}

std::shared_ptr<CodeModule> XUtility::LoadAssembly([[maybe_unused]] const std::filesystem::path& file) {
  if constexpr (c_DevelopmentBuild) {
    // Absolute, or a bare name would be looked for among the machine's libraries.
    const std::string location = std::filesystem::absolute(file);
    // RTLD_NOW resolves functions while loading, so a missing one fails here and not at its first
    // call. RTLD_LOCAL keeps the symbols from libraries loaded later. The handle is not kept, so
    // nothing here can close the object again.
    if (!dlopen(location.c_str(), RTLD_NOW | RTLD_LOCAL))
      throw Error("cannot load {0}: {1}", location, dlerror());
    return std::make_shared<CodeModule>(CodeModule{location});
  }
  return nullptr;
}

}  // namespace waystone
