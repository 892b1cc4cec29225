#pragma once

#include <string>

#include "engine/base/vector.h"
#include "engine/reflect/callback.h"
#include "engine/render/textures/image.h"

union SDL_Event;

namespace waystone {

class RenderTexture;

/// The window, or its stand-in where there is no display. Either way cameras and canvases draw into
/// one back buffer, which can be read at any time. Sizes are in pixels, from the bottom left.
/// Main thread only.
class Screen {
 public:
  static constexpr int c_DefaultWidth = 960;
  static constexpr int c_DefaultHeight = 540;

  // Asking for the size opens nothing.
  static int width();
  static int height();
  static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
  static void Resize(int width, int height);
  /// After the size changed, by Resize or by the user.
  static Event<>& onResized();

  /// How the display may sleep while the client runs: `c_NeverSleep` keeps it awake however long no
  /// one touches anything; `c_SystemSetting`, the default, leaves it to the desktop's own time-out.
  /// Set before the screen opens, it is applied as it opens.
  static constexpr int c_NeverSleep = -1;
  static constexpr int c_SystemSetting = -2;
  static int sleepTimeout();
  /// Throws for any other value: the desktop takes no time-out of ours.
  static void set_sleepTimeout(int timeout);

  /// Before the screen opens: do without a window even where there is a display.
  static void UseOffScreen();
  /// Makes the window and the GL context, or throws. Whatever needs them first does this by itself.
  static void Open();
  static bool isOpen();
  /// Opens the screen to find out.
  static bool isOffScreen();

  /// Every event of the open window. Closing, resizing, focus and pausing have been seen to.
  /// Pointer positions in it are SDL's: from the top left.
  static Event<const SDL_Event&>& onEvent();
  /// Sends the waiting events, if the screen is open. This happens by itself somewhere in the input
  /// phase; who needs them before its own work calls it first.
  static void PollEvents();

  static RenderTexture& backBuffer();
  /// What the last frame drew, opaque. Black while nothing has been drawn.
  static Image Capture();

  // For the frame: make the back buffer black again, and show it in the window.
  static void Wipe();
  static void Present();
};

}  // namespace waystone
