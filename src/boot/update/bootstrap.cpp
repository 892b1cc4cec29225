#include "boot/update/bootstrap.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/device/restart.h"

namespace waystone::bootstrap {
namespace {

namespace fs = std::filesystem;

fs::path RecordPath() { return fs::path(Device::saveFolder) / "data_dir.txt"; }

}  // namespace

std::string get_arch_abi() {
#ifdef __aarch64__
  return "arm64-v8a";
#else
  return "x86_64";
#endif
}

std::string use_data_dir(const std::string& _data_path, const std::string& _apk_path) {
  try {
    if (!_apk_path.empty()) return "a package cannot hold the patch";
    if (!fs::is_directory(_data_path)) return "there is no such folder";
    ReplaceFile(RecordPath(), fs::absolute(_data_path).native());
    return "";
  } catch (const std::exception& exception) {
    return exception.what();
  }
}

void RunPatchedProgram(char** argv) {
  const std::optional<std::string> folder = TryReadFile(RecordPath());
  if (!folder) return;
  const fs::path program = fs::path(*folder) / c_PatchedLibraryName;
  std::error_code failure;
  if (!FileExists(program) || fs::equivalent(program, Restart::c_OwnProgram, failure) || failure) return;
  Restart::Execute(program, argv);
}

}  // namespace waystone::bootstrap
