/*
 * Turns SDL's window events into calls on Input, and carries text entry and the clipboard the
 * other way. Translate sorts an event by its type and sends it through KeyOf, MoveMouse,
 * TranslateButton or TranslateFinger, which change SDL's codes and positions into the engine's.
 * SDL measures y from the top and the engine from the bottom, so both pointer and finger positions
 * are flipped here. The one state kept is the table in NumberFinger, which needs a finger's lift
 * event to free its number.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace waystone {
namespace {

// SDL gives keys without a character codes far above this, so one comparison tells the two kinds
// apart.
constexpr SDL_Keycode c_LastAscii = 127;

// Keys that no run in KeyOf covers. Keypad 0 is here because SDL places it after keypad 9, not
// before keypad 1.
constexpr std::pair<SDL_Keycode, KeyCode> c_NamedKeys[] = {
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
};

KeyCode KeyOf(SDL_Keycode key) {
  const auto after = [](KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
  };
  // Both sides use the character as the code: SDLK_a is 97 and becomes KeyCode 97.
  if (key >= 0 && key <= c_LastAscii) return static_cast<KeyCode>(key);
  // Relies on both enumerations numbering F1 to F12 without a gap: F3 is two steps after F1 on
  // either side.
  if (key >= SDLK_F1 && key <= SDLK_F12) return after(KeyCode::F1, key - SDLK_F1);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return after(KeyCode::Keypad1, key - SDLK_KP_1);
  for (const auto& [theirs, ours] : c_NamedKeys) {
    if (theirs == key) return ours;
  }
  return KeyCode::None;
}

// Rows count from 0, hence the 1: in a window 600 high, SDL's row 0 becomes 599 and row 599
// becomes 0.
void MoveMouse(int x, int y) {
  Input::InjectMouseMove({static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)});
}

void TranslateButton(const SDL_MouseButtonEvent& event) {
  // The position in this array is the number Input gets: left 0, right 1, middle 2. Other buttons
  // are dropped before they move the mouse.
  constexpr std::array c_Buttons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  const auto found = std::ranges::find(c_Buttons, event.button);
  if (found == c_Buttons.end()) return;
  MoveMouse(event.x, event.y);
  Input::InjectMouseButton(static_cast<int>(found - c_Buttons.begin()), event.state == SDL_PRESSED);
}

/// A finger that comes down takes the lowest number that is free.
int NumberFinger(SDL_FingerID finger, bool isLifted) {
  static std::vector<std::optional<SDL_FingerID>> numbered;
  // A finger already in the table keeps its number while it moves. With A as 0 and B as 1, lifting
  // A frees 0; a new finger C takes 0 and B stays 1.
  auto slot = std::ranges::find(numbered, std::optional(finger));
  if (slot == numbered.end()) slot = std::ranges::find(numbered, std::optional<SDL_FingerID>());
  if (slot == numbered.end()) slot = numbered.emplace(slot);
  *slot = isLifted ? std::nullopt : std::optional(finger);
  // A lifted finger's slot is emptied, not erased, so its number is still right here and the
  // fingers after it keep theirs.
  return static_cast<int>(slot - numbered.begin());
}

void TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // SDL can also make touches out of the mouse; those would report the mouse twice.
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives finger positions as fractions of the window: (0.5, 0.25) on 800 by 600 becomes (400,
  // 450).
  Input::InjectTouch(NumberFinger(event.fingerId, phase == TouchPhase::Ended), phase,
                     Scale(Vector2(event.x, 1 - event.y), Screen::size()));
}

}  // namespace

// SDL repeats touches as mouse events. Those are left out: Input does that itself, and knows which is which.
void WindowInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return Input::InjectKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return Input::InjectText(event.text.text);
    case SDL_TEXTEDITING:
      return Input::InjectComposition(event.edit.text);
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) MoveMouse(event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) TranslateButton(event.button);
      return;
    case SDL_MOUSEWHEEL:
      return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return TranslateFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return TranslateFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger, TouchPhase::Ended);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::InjectMouseLeave();
      return;
    default:
      return;
  }
}

// Off unless it is wanted: an input method that is on swallows the keys that steer the game.
void WindowInput::ShowTextEntry(const std::optional<Rect>& area) {
  if (!Screen::isOpen()) return;
  // SDL wants the upper edge counted from the top: with a height of 600 and a yMax of 130, that is
  // 470. The place is sent on every call with an area, so it can move while entry is on.
  if (area) {
    const SDL_Rect place{RoundToInt(area->x), RoundToInt(Screen::size().y - area->yMax()),
                         RoundToInt(area->width), RoundToInt(area->height)};
    SDL_SetTextInputRect(&place);
  }
  // Starts or stops only on a change, so this may be called repeatedly with the same wish.
  if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  area ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string WindowInput::clipboard() {
  Screen::Open();
  // SDL allocates the text, so SDL_free must release it, after the string has taken its copy.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void WindowInput::set_clipboard(const std::string& text) {
  Screen::Open();
  if (SDL_SetClipboardText(text.c_str()) != 0)
    throw Error("cannot copy to the clipboard: {0}", SDL_GetError());
}

}  // namespace waystone
