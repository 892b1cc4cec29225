/*
 * Owns the window, its OpenGL ES context and the back buffer that frames are drawn into, and
 * passes window events on to the frame loop. Open starts it all once and registers the polling and
 * the closing. Drawing goes to the back buffer; Present copies that to the window, or only flushes
 * when off screen, and then holds the CPU back to one frame ahead. The state is shared by all
 * functions here, and a context that is not null is what counts as open.
 */
#include "engine/render/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/device/device.h"
#include "engine/objects/frame.h"
#include "engine/render/graphics.h"

namespace waystone {
namespace {

constexpr const char* c_Title = "Waystone";
constexpr const char* c_OffScreenDriver = "offscreen";
constexpr int c_DepthAndStencilBits = 24;

struct State {
  int width = Screen::c_DefaultWidth;
  int height = Screen::c_DefaultHeight;
  bool isOffScreen = false;
  int sleepTimeout = Screen::c_SystemSetting;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Ref<RenderTexture> backBuffer;
  bool wasDrawnTo = false;
  /// Signalled once the device has drawn the last frame presented.
  GLsync lastFrameDrawn = nullptr;
  Event<> onResized;
  Event<const SDL_Event&> onEvent;
};

State& TheScreen() {
  static State state;
  return state;
}

// SDL may succeed with a driver that shows nothing. That counts as no display, and the subsystem
// is shut down again so that StartVideo can start the off-screen driver in its place.
bool StartVideoOnDisplay() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != c_OffScreenDriver && driver != "dummy") return true;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void ApplySleepTimeout(const State& screen) {
  if (screen.sleepTimeout == Screen::c_NeverSleep) return SDL_DisableScreenSaver();
  SDL_EnableScreenSaver();
}

void StartVideo(State& screen) {
  // Hints are read when the subsystem starts, so they come before it. This one keeps SDL from
  // taking over SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Left to itself the video driver keeps the display awake; whether it does is the screen's setting.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && asked == std::string_view(c_OffScreenDriver)) screen.isOffScreen = true;
  if (!screen.isOffScreen && StartVideoOnDisplay()) return;
  screen.isOffScreen = true;
  // The override priority is needed to win over a driver named in the environment, which an
  // ordinary hint would not replace.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, c_OffScreenDriver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw Error("cannot start the video driver: {0}", SDL_GetError());
}

// A device that draws on threads of its own queues what it is given and returns at once; if the
// frames come faster than it draws them, the queue, and the memory it holds, grows until it blocks.
// So a frame is queued only once the one before it is drawn: the CPU works on one frame while the
// device draws the last.
void WaitForLastFrame(State& screen) {
  // The new fence is placed before the old one is waited for: frame 5 leaves its own fence and
  // waits for that of frame 4. The first frame finds none and goes straight on.
  GLsync drawn = std::exchange(screen.lastFrameDrawn, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  if (!drawn) return;
  glClientWaitSync(drawn, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(drawn);
}

void ShowInWindow(const State& screen) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GL_GetDrawableSize(screen.window, &windowWidth, &windowHeight);
  // Going through backBuffer() makes a buffer if a resize dropped it, and marks it as drawn to, so
  // the next Wipe clears it.
  Screen::backBuffer().BindAsSource();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Source and window may differ in size, and the copy then stretches: 800 x 600 into 1600 x 1200
  // turns each pixel into a block of 2 x 2.
  glBlitFramebuffer(0, 0, screen.width, screen.height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  SDL_GL_SwapWindow(screen.window);
}

// The video driver stays up until the process ends: graphics drivers do not free their globals when
// they are unloaded, which a leak checker then reports.
void Close() {
  State& screen = TheScreen();
  // The fence belongs to the context, and the context draws to the window, so they go in this
  // order. Each is set to null, so a second call finds nothing left to free and isOpen turns
  // false.
  if (screen.lastFrameDrawn) glDeleteSync(std::exchange(screen.lastFrameDrawn, nullptr));
  if (screen.context) SDL_GL_DeleteContext(std::exchange(screen.context, nullptr));
  if (screen.window) SDL_DestroyWindow(std::exchange(screen.window, nullptr));
}

void MakeWindow(State& screen) {
  // Attributes only affect windows and contexts made after them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // The window only receives a copy of the colours; depth and stencil are in the back buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_LoadLibrary(nullptr);  // so that it outlasts the window
  screen.window = SDL_CreateWindow(c_Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width,
                                   screen.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (screen.window) screen.context = SDL_GL_CreateContext(screen.window);
  // No vertical sync: the frame keeps its own pace.
  if (screen.context) return void(SDL_GL_SetSwapInterval(0));
  // Copied before Close, whose own SDL calls could replace the message.
  const std::string cause = SDL_GetError();
  Close();
  throw Error("cannot open a window with OpenGL ES 3.0: {0}", cause);
}

void AdoptSize(int width, int height) {
  State& screen = TheScreen();
  // After Resize the window reports the same size in an event; this stops it from dropping the
  // buffer and telling listeners twice.
  if (width == screen.width && height == screen.height) return;
  screen.width = width;
  screen.height = height;
  // The next call of backBuffer() makes one of the new size. Listeners run last and so already see
  // that size.
  screen.backBuffer = nullptr;
  screen.onResized.InvokeGuarded();
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return AdoptSize(Clamp(event.data1, 1, Image::c_MaxSide), Clamp(event.data2, 1, Image::c_MaxSide));
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Frame::SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      // Only minimizing pauses; maximizing and restoring both resume.
      return Frame::SetPaused(event.event == SDL_WINDOWEVENT_MINIMIZED);
    default:
      return;
  }
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Frame::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return Frame::SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window);
    default:
      return;
  }
}

}  // namespace

int Screen::width() { return TheScreen().width; }
int Screen::height() { return TheScreen().height; }
Event<>& Screen::onResized() { return TheScreen().onResized; }
Event<const SDL_Event&>& Screen::onEvent() { return TheScreen().onEvent; }
bool Screen::isOpen() { return TheScreen().context != nullptr; }

int Screen::sleepTimeout() { return TheScreen().sleepTimeout; }

void Screen::set_sleepTimeout(int timeout) {
  if (timeout != c_NeverSleep && timeout != c_SystemSetting)
    throw Error("the sleep time-out {0} is neither c_NeverSleep nor c_SystemSetting", timeout);
  TheScreen().sleepTimeout = timeout;
  // Before the screen is open the value is just stored, and Open applies it.
  if (isOpen()) ApplySleepTimeout(TheScreen());
}

void Screen::UseOffScreen() {
  if (!isOpen()) TheScreen().isOffScreen = true;
}

bool Screen::isOffScreen() {
  // Whether there is a display is known only once the video driver has been started, so asking
  // opens the screen.
  Open();
  return TheScreen().isOffScreen;
}

void Screen::Resize(int width, int height) {
  Image::CheckSize(width, height);
  // isOpen is asked first because isOffScreen would open the screen. Before that, the size is only
  // stored, and the window is later made with it.
  if (isOpen() && !isOffScreen()) SDL_SetWindowSize(TheScreen().window, width, height);
  AdoptSize(width, height);
}

void Screen::Open() {
  if (isOpen()) return;
  StartVideo(TheScreen());
  MakeWindow(TheScreen());
  ApplySleepTimeout(TheScreen());
  // The stand-in window has nothing to tell.
  if (TheScreen().isOffScreen) SDL_FlushEvent(SDL_WINDOWEVENT);
  // Rows of pixels are read without padding: with the default of 4, a row of 3 RGB pixels, 9
  // bytes, would be taken as 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  if (Device::graphicsDeviceName.empty()) {
    Device::graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  }
  // Registered only after the window and context exist. If making them throws, nothing is left
  // registered and a later call tries again.
  Frame::On(Phase::Input).Add(&PollEvents);
  Frame::AtExit(&Close);
  Graphics::JoinFrame();
}

void Screen::PollEvents() {
  for (SDL_Event event; isOpen() && SDL_PollEvent(&event);) {
    // The engine goes first, so a listener that hears of a new size finds it already adopted.
    HandleEvent(event);
    onEvent().InvokeGuarded(event);
  }
}

RenderTexture& Screen::backBuffer() {
  State& screen = TheScreen();
  if (!screen.backBuffer) {
    screen.backBuffer = MakeAsset<RenderTexture>(screen.width, screen.height, c_DepthAndStencilBits);
    screen.backBuffer->set_name("Screen");
  }
  // Each request counts as drawing, even one that only reads, as Capture does.
  screen.wasDrawnTo = true;
  return *screen.backBuffer;
}

Image Screen::Capture() {
  Image image = backBuffer().ReadImage();
  image.MakeOpaque();
  return image;
}

void Screen::Wipe() {
  State& screen = TheScreen();
  // The flag is reset even if there is no buffer to clear, as after a resize.
  if (std::exchange(screen.wasDrawnTo, false) && screen.backBuffer && screen.backBuffer->IsCreated()) {
    screen.backBuffer->Clear(Color::black);
  }
}

void Screen::Present() {
  State& screen = TheScreen();
  if (!isOpen() || (screen.isOffScreen && !screen.wasDrawnTo)) return;
  // Off screen no swap sends the commands to the device, so they are flushed here. The fence comes
  // after either, to cover the whole frame.
  screen.isOffScreen ? glFlush() : ShowInWindow(screen);
  WaitForLastFrame(screen);
}

}  // namespace waystone
