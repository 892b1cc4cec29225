#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "boot/update/bootstrap.h"
#include "engine/base/threads.h"
#include "tests/boot/update/update_fixture.h"

namespace {

/// How many more writes and renames this process lives to do; below 0, all.
std::atomic<int> s_ChangesLeft = -1;

void BeforeChange() {
  if (s_ChangesLeft >= 0 && s_ChangesLeft-- == 0) kill(getpid(), SIGKILL);
}

}  // namespace

// These stand in front of the C library's, for the whole test program.
extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
  if (s_ChangesLeft >= 0 && descriptor > STDERR_FILENO && lseek(descriptor, 0, SEEK_CUR) >= 0) BeforeChange();
  return syscall(SYS_write, descriptor, data, size);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  BeforeChange();
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace waystone {
namespace {

namespace fs = std::filesystem;

class KilledUpdate : public test::UpdateFixture {
 protected:
  enum Ending { Started, Restarting, Alert, Killed };

  /// In a process of its own.
  Ending RunClient(int changes = -1) {
    ThreadPool::Join();
    const pid_t client = fork();
    if (client == 0) {
      Log::SetConsoleEnabled(false);
      s_ChangesLeft = changes;
      _exit(Start() ? Started : Restart::isRequested() ? Restarting : Alert);
    }
    int status = 0;
    waitpid(client, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL);
    return WIFEXITED(status) ? static_cast<Ending>(WEXITSTATUS(status)) : Killed;
  }

  void PublishProgram(const std::string& text) const {
    PublishPatch({{{"waystone.bin." + bootstrap::get_arch_abi()}, text}, {{"level0"}, text}});
  }

  static std::optional<std::string> Program() {
    return TryReadFile(AssetDefine::NativePatchPath() + "waystone.bin.new");
  }
  static std::optional<std::string> Data() {
    return TryReadFile(AssetDefine::NativePatchPath() + "assets_bin_Data/level0");
  }

  /// Kills the update of the save folder as it is now, before each of its changes in turn.
  void ExpectEveryKillToHeal(const std::string& program) {
    const fs::path before = test::ScratchFolder() / "before";
    fs::copy(Device::saveFolder, before, fs::copy_options::recursive);
    int changes = 0;
    for (; !HasFailure(); ++changes) {
      SCOPED_TRACE(Format("killed after {0} changes", changes));
      fs::remove_all(Device::saveFolder);
      fs::copy(before, Device::saveFolder, fs::copy_options::recursive);
      if (RunClient(changes) != Killed) break;
      EXPECT_EQ(Program(), Data());

      Ending ending = RunClient();
      if (ending == Restarting) ending = RunClient();
      EXPECT_EQ(ending, Started);
      ExpectPublishedRelease();
      EXPECT_EQ(Program(), program);
      EXPECT_EQ(Data(), program);
      EXPECT_TRUE(FileExists(Device::saveFolder + "/data_dir.txt"));
    }
    // Five downloads and five other files are each written and renamed.
    EXPECT_GE(changes, 20);
  }
};

TEST_F(KilledUpdate, OfANewInstallationEndsWithTheNewRelease) {
  PublishProgram("two");
  ExpectEveryKillToHeal("two");
}

TEST_F(KilledUpdate, OfAnUpdatedInstallationEndsWithTheNewRelease) {
  PublishProgram("two");
  ASSERT_EQ(RunClient(), Restarting);
  Publish(3);
  PublishProgram("three");
  ExpectEveryKillToHeal("three");
}

}  // namespace
}  // namespace waystone
