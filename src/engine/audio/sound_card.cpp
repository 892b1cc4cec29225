#include "engine/audio/sound_card.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace waystone {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Keeps ALSA's reports off the console while it lives. OpenAL loads ALSA by the same name, so both
/// share the one library and its handler. Without ALSA there is nothing to keep quiet.
class QuietAlsa {
 public:
  QuietAlsa() : m_Library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    if (m_Library)
      m_SetHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(m_Library, "snd_lib_error_set_handler"));
    if (m_SetHandler) m_SetHandler(&IgnoreAlsaError);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;
  // Later users of ALSA, such as the microphone, have its own reports again.
  ~QuietAlsa() {
    if (m_SetHandler) m_SetHandler(nullptr);
    if (m_Library) dlclose(m_Library);
  }

 private:
  void* m_Library;
  SetAlsaErrorHandler m_SetHandler = nullptr;
};

// OpenAL reads its log level when it is first called. A level that the user set still holds.
void QuietOpenAl() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

}  // namespace

ALCdevice* OpenSoundCard() {
  QuietOpenAl();
  ALCdevice* card = nullptr;
  {
    const QuietAlsa quiet;
    card = alcOpenDevice(nullptr);
  }
  static bool s_HasSaidSo = false;
  if (!card && !std::exchange(s_HasSaidSo, true)) Log::Info("there is no sound device: the game runs silent");
  return card;
}

}  // namespace waystone
