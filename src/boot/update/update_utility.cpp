#include "boot/update/update_utility.h"

#include "boot/update/update_screen.h"
#include "engine/device/device.h"

namespace waystone::UpdateUtility {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view c_FrameworkVersion = "014";

std::string Revisions(const XVersionFile* local, const XVersionFile* server,
                      XVersionFile::VersionStruct XVersionFile::* side) {
  if (!local) return "";
  const std::string& ours = (local->*side).svnVer;
  if (!server || (server->*side).svnVer == ours) return "." + ours;
  return Format(".{0}<color=#00ff00> - {1}</color>", ours, (server->*side).svnVer);
}

}  // namespace

void ShowTextTip(const std::string& str) { UpdateScreen::Instance().ShowTip(str); }

std::string GetVersionStrInfo(const XVersionFile& version) {
  return Format("Dev:{0}|{1} Art:{2}|{3} files:{4} manifest:{5}", version.p_DevVersion.svnVer,
                version.p_DevVersion.buildDate, version.p_ArtVersion.svnVer, version.p_ArtVersion.buildDate,
                version.p_files_md5, version.p_manifest_md5);
}

void SetUIVersionInfo(const XVersionFile* local, const XVersionFile* server) {
  UpdateScreen::Instance().SetVersionText(
      Format("Art     {0}{1}\nDev   {0}{2}\nVer    {3}", Device::applicationVersion,
             Revisions(local, server, &XVersionFile::p_ArtVersion),
             Revisions(local, server, &XVersionFile::p_DevVersion), c_FrameworkVersion));
}

void DeleteDirectory(const fs::path& target_dir) {
  // With a closing slash, the name of a link would stand for the folder it leads to.
  const fs::path folder = target_dir.has_filename() ? target_dir : target_dir.parent_path();
  Guarded([&] {
    if (fs::remove_all(folder) == 0) throw Error("there is no folder {0}", folder);
  });
}

}  // namespace waystone::UpdateUtility
