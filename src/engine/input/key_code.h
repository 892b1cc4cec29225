/*
 * Numbers keys and mouse buttons so that a code can serve directly as an index into the key
 * bitsets, which c_KeyCodeCount sizes.
 */
#pragma once

namespace waystone {

/// A key that prints something has the code of its unshifted ASCII character.
// clang-format off
enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = ' ', Delete = 127,
  Quote = '\'', Comma = ',', Minus = '-', Period = '.', Slash = '/', Semicolon = ';', Equals = '=',
  LeftBracket = '[', Backslash = '\\', RightBracket = ']', BackQuote = '`',
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  // These must stay consecutive and last. Input adds the button number to Mouse0, InputState takes
  // every code from Mouse0 up for a button, and the count comes from Mouse2: 325 + 1 = 326.
  Mouse0 = 323, Mouse1, Mouse2,
};
// clang-format on

inline constexpr int c_KeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

}  // namespace waystone
