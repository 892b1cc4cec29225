/*
 * Sets up a client with release 1 in its package and a local server offering release 2, and drives
 * launch updates between them. Publishing writes a release into a scratch folder and serves it;
 * the editing helpers then change files there and keep the digests in step, so the client accepts
 * them. Launch begins a new run and Settle runs frames until it ends or needs an answer, which the
 * fake screen records. The installed files are finally compared with the folder published last.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "assets/policy/game_loader_options.h"
#include "boot/update/launch_update.h"
#include "boot/update/native_patch.h"
#include "boot/update/update_screen.h"
#include "boot/update/update_utility.h"
#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/device/restart.h"
#include "engine/reflect/record.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"
#include "tests/support/resource_server.h"

namespace waystone::test {

/// A player who agrees to every download, and leaves other alerts to the test.
struct FakeScreen : UpdateScreen {
  void SetProgress(float value, float) override { bar = value; }
  // All texts are kept, since one that shows only for a moment could be gone when the test looks.
  void SetDescription(const std::string& text) override { descriptions.push_back(text); }
  void SetVersionText(const std::string& text) override { versionText = text; }
  void ShowTip(const std::string&) override {}
  void OpenAlert(const std::string&, const std::string& content,
                 const std::optional<std::string>& button) override {
    // The Sure button marks a question about a download. It leaves the alert empty, which counts
    // as answered at once; any other alert stays open until CloseAlert. An alert without a button
    // never equals the text and so is no question.
    const bool isQuestion = button == UpdateConst::GetLanguage(UpdateText::Sure);
    if (isQuestion) questions.push_back(content);
    alert = isQuestion ? "" : content;
  }
  bool isAlertAnswered() const override { return alert.empty(); }
  void CloseAlert() override { alert.clear(); }

  float bar = 0;
  std::vector<std::string> descriptions;
  std::string versionText;
  std::vector<std::string> questions;
  /// Empty while none is open.
  std::string alert;
};

/// A package of release 1, and a server with release 2.
class UpdateFixture : public testing::Test {
 protected:
  using Path = std::filesystem::path;
  static inline const std::string c_Code = "00/00000000000000000000000000000000.asset";

  UpdateFixture() {
    // The package and its configuration file must be in place before the configuration is read.
    // Release 2 is published last, so every test begins with an update due.
    PackContent(ContentOf(1));
    ReplaceFile(Device::packageFolder + "/default.xcfg", R"({"m_IsDllUpdate": true})");
    XConfig::ReadConfigAtFile();
    AssetLoaderOptions::s_Instance = std::make_shared<GameLoaderOptions>();
    UseForDownloads(server);
    UpdateScreen::s_Instance = screen;
    Publish(2);
  }

  static Files ContentOf(int release) {
    // From one release to the next the script, hud and extra change, while same does not. An
    // update from 1 to 2 therefore needs the code and hud at launch; extra is not built in and can
    // wait.
    const std::string number = std::to_string(release);
    return {{"pack.json", R"({"codeVersion": ")" + number + R"(", "bundles": {"hud": {"launch": true},
                              "same": {"launch": true}, "extra": {"builtIn": false, "tag": 0}}})"},
            {"scripts/game/main.lua", "release = " + number},
            {"hud/hud.txt", number},
            {"same/same.txt", "never changes"},
            {"extra/extra.txt", number}};
  }

  void Publish(int release) {
    // Every release has a folder of its own. Publishing the same number again packs it anew, which
    // tests use to undo their edits.
    published = PackContent(ContentOf(release), ScratchFolder() / Format("release{0}", release));
    server.Serve(published);
  }

  /// Adds an entry to the published list.
  void List(const XAssetsFiles::FileStruct& entry) const {
    EditList([&](XAssetsFiles& files) { files.p_AllFiles.push_back(entry); });
  }

  void EditList(const std::function<void(XAssetsFiles&)>& edit) const {
    // The list is unpacked, edited and packed again, and only then is its md5 taken for
    // version.txt. Without that last step the client would refuse the list because of its digest.
    auto files = FromJson<XAssetsFiles>(*UpdateUtility::ReadBuildinAssetList(published / "files"));
    edit(files);
    ReplaceFile(published / "files", Archive::Write(std::array{Archive::File{{"files.txt"}, ToJson(files)}}));
    auto version = FromJson<XVersionFile>(ReadFile(published / "version.txt"));
    version.p_files_md5 = Md5::OfFile(published / "files");
    ReplaceFile(published / "version.txt", ToJson(version));
  }

  void PublishPatch(const std::vector<Archive::File>& files) const {
    const std::string bundle = Archive::Write(files);
    ReplaceFile(published / UpdateUtility::c_NativePatchBundle, bundle);
    // The client downloads what the list names, so the bundle needs an entry with its md5.
    // LAUNCHDOWNLOAD has it fetched before the game starts. A second call for the same release
    // would add a second entry.
    List({.path = UpdateUtility::c_NativePatchBundle,
          .md5 = Md5::Of(bundle),
          .options = XAssetsFiles::FileOptions{XAssetsFiles::DLL | XAssetsFiles::LAUNCHDOWNLOAD}});
  }

  /// As a new run of the client would.
  LaunchUpdate& Launch() {
    // The old run is destroyed before the static lists and the screen are reset, so it cannot work
    // on the new run's state. The returned component can still be configured, as no frame has run
    // yet.
    if (m_Launcher) m_Launcher->DestroyImmediate();
    XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildingtAssets = nullptr;
    *screen = {};
    isComplete = false;
    m_Launcher = &SceneObject::Create("Launcher");
    auto& update = m_Launcher->AddComponent<LaunchUpdate>();
    update.onUpdateComplete = [this] { isComplete = true; };
    return update;
  }

  /// Until the game may start, a restart is due or an alert waits. Returns whether the game may start.
  bool Settle() {
    // If none of the three comes about in time, the expectation fails and the result is false.
    EXPECT_TRUE(RunUntil([&] { return isComplete || Restart::isRequested() || !screen->alert.empty(); }));
    return isComplete;
  }
  bool Start() { return Launch(), Settle(); }
  // Closing the alert is the player's answer, so the same run goes on; unlike Start, this resets
  // neither the lists nor the texts recorded so far.
  bool Retry() { return screen->CloseAlert(), Settle(); }

  static Path Saved(const std::string& name) { return AssetDefine::ExternalSDCardsPath() + name; }

  void ExpectPublishedRelease() const {
    // The braces need elements of a single type, hence c_str() beside the literals.
    for (const std::string name : {c_Code.c_str(), "hud.asset", "files", "xassetmanifest"}) {
      // A missing file gives an empty optional, which is unequal to any content. A failure prints
      // the name and not the bytes of a bundle.
      EXPECT_TRUE(TryReadFile(Saved(name)) == ReadFile(published / name)) << name;
    }
    // The saved version record is compared by the versions it states, not byte for byte.
    const auto summary = [](const Path& file) {
      return UpdateUtility::GetVersionStrInfo(*UpdateUtility::DeVersion(ReadFile(file), ""));
    };
    EXPECT_EQ(summary(Saved("version.txt")), summary(published / "version.txt"));
  }

  WebServer server;
  Path published;
  // Launch assigns a new value to this object and keeps the pointer, so the screen registered in
  // the constructor stays the one the tests read.
  std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
  bool isComplete = false;

 private:
  Handle<SceneObject> m_Launcher;
};

}  // namespace waystone::test
