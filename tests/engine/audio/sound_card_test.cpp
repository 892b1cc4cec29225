/*
 * Opens the sound card twice while standard error is diverted to a file, then checks that nothing
 * was written there and that the game's own log holds one message. A machine that does have a card
 * skips the checks.
 */
#include "engine/audio/sound_card.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/harness.h"

namespace waystone {
namespace {

/// What is written to standard error, by any library, while `action` runs.
template <class Action>
std::string StandardErrorOf(Action action) {
  const std::string path = (test::ScratchFolder() / "stderr.txt").string();
  std::fflush(stderr);
  // The descriptor itself is swapped, which also catches code that writes to it without going
  // through `stderr`. The saved copy is the way back.
  const int saved = dup(STDERR_FILENO);
  std::FILE* file = std::fopen(path.c_str(), "w");
  dup2(fileno(file), STDERR_FILENO);
  action();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(file);
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(SoundCard, WithoutOneTheGameSaysSoOnceAndTheSoundLibrariesSayNothing) {
  ALCdevice* card = nullptr;
  const std::string errors = StandardErrorOf([&] {
    // The second attempt is what shows that the message is not logged again.
    for (int attempt = 0; attempt < 2 && !card; ++attempt) card = OpenSoundCard();
  });
  if (card) {
    alcCloseDevice(card);
    GTEST_SKIP() << "this machine has a sound card";
  }
  EXPECT_EQ(errors, "");
  EXPECT_EQ(test::CountLogs("there is no sound device: the game runs silent"), 1);
}

}  // namespace
}  // namespace waystone
