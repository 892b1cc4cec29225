/*
 * Replaces the process image with execv once the requested quit has been carried through.
 */
#include "engine/device/restart.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/format.h"
#include "engine/objects/frame.h"

namespace waystone {

void Restart::Request() {
  s_Requested = true;
  Frame::RequestQuit();
}

void Restart::CarryOut(char** argv) {
  if (s_Requested) Execute(c_OwnProgram, argv);
}

void Restart::Execute(const std::filesystem::path& program, char** argv) {
  // execv discards unwritten stdio buffers.
  std::fflush(nullptr);
  execv(program.c_str(), argv);
  // execv returns only on failure; errno is read before other calls can change it.
  const std::string cause = std::generic_category().message(errno);
  Log::Error(Format("cannot run {0}: {1}", program, cause));
}

}  // namespace waystone
