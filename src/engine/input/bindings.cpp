/*
 * Describes the input types to the reflection registry under names that start with "Engine.":
 * first the enums, then the Touch value, then the static members of Input and VirtualInput. No
 * device is read and no state is kept here; an entry pairs a name with a constant or a member
 * pointer. The names are plain strings, so renaming a C++ member leaves its registered name as it
 * was. Key codes differ from the rest: they are written as runs of names whose values are counted
 * up.
 */
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/reflect/describe.h"

namespace waystone {
namespace {

// Only the first code of a run comes from the enum; each later name gets the code before it plus
// 1. A run must therefore list its names in the order of their codes and without a gap: dropping
// Minus from the Comma run would register Period with the code of Minus, and no error would tell.
void DescribeKeyCodes(EnumBuilder<KeyCode> keys) {
  // Keys whose codes follow one another.
  const auto run = [&](KeyCode first, std::string_view names) {
    int code = static_cast<int>(first);
    // The increment comes after the use, so the first name gets exactly the code that was passed
    // in.
    for (const std::string& name : Split(names, ' ')) keys.Value(name, static_cast<KeyCode>(code++));
  };
  run(KeyCode::None, "None");
  run(KeyCode::Backspace, "Backspace Tab");
  run(KeyCode::Return, "Return");
  run(KeyCode::Escape, "Escape");
  run(KeyCode::Space, "Space");
  run(KeyCode::Quote, "Quote");
  run(KeyCode::Comma, "Comma Minus Period Slash");
  run(KeyCode::Alpha0, "Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7 Alpha8 Alpha9");
  run(KeyCode::Semicolon, "Semicolon");
  run(KeyCode::Equals, "Equals");
  run(KeyCode::LeftBracket, "LeftBracket Backslash RightBracket");
  // A becomes BackQuote + 1 and Z BackQuote + 26.
  run(KeyCode::BackQuote, "BackQuote A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");
  run(KeyCode::Delete, "Delete");
  run(KeyCode::Keypad0, "Keypad0 Keypad1 Keypad2 Keypad3 Keypad4 Keypad5 Keypad6 Keypad7 Keypad8 Keypad9");
  run(KeyCode::KeypadPeriod, "KeypadPeriod KeypadDivide KeypadMultiply KeypadMinus KeypadPlus KeypadEnter");
  // The arrows do not run in pairs of left and right: RightArrow is UpArrow + 2, LeftArrow UpArrow
  // + 3.
  run(KeyCode::UpArrow, "UpArrow DownArrow RightArrow LeftArrow Insert Home End PageUp PageDown");
  run(KeyCode::F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");
  // Right comes before left in all three pairs; swapping two names would swap the keys they stand
  // for.
  run(KeyCode::RightShift, "RightShift LeftShift RightControl LeftControl RightAlt LeftAlt");
  run(KeyCode::Mouse0, "Mouse0 Mouse1 Mouse2");
}

}  // namespace

BINDINGS(Input) {
  DescribeKeyCodes(registry.Enum<KeyCode>("Engine.KeyCode"));

  // Each name carries its own constant, so the order of these lines does not matter, unlike in the
  // key runs.
  registry.Enum<MouseButton>("Engine.MouseButton")
      .Value("Left", MouseButton::Left)
      .Value("Right", MouseButton::Right)
      .Value("Middle", MouseButton::Middle);

  registry.Enum<TouchPhase>("Engine.TouchPhase")
      .Value("Began", TouchPhase::Began)
      .Value("Moved", TouchPhase::Moved)
      .Value("Stationary", TouchPhase::Stationary)
      .Value("Ended", TouchPhase::Ended)
      .Value("Canceled", TouchPhase::Canceled);

  registry.Value<Touch>("Engine.Touch")
      .Field("fingerId", &Touch::fingerId)
      .Field("position", &Touch::position)
      .Field("deltaPosition", &Touch::deltaPosition)
      .Field("phase", &Touch::phase);

  // The clipboard is the one property here that is given a setter too; the others pass a getter
  // alone.
  registry.Class<Input>("Engine.Input")
      .Static("GetKey", &Input::GetKey)
      .Static("GetKeyDown", &Input::GetKeyDown)
      .Static("GetKeyUp", &Input::GetKeyUp)
      .StaticProperty("anyKey", &Input::anyKey)
      .StaticProperty("anyKeyDown", &Input::anyKeyDown)
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .StaticProperty("mousePosition", &Input::mousePosition)
      .StaticProperty("mouseScrollDelta", &Input::mouseScrollDelta)
      .Static("GetAxis", &Input::GetAxis)
      .Static("GetAxisRaw", &Input::GetAxisRaw)
      .StaticProperty("touches", &Input::touches)
      .StaticProperty("touchCount", &Input::touchCount)
      .Static("GetTouch", &Input::GetTouch)
      .StaticProperty("compositionString", &Input::compositionString)
      .StaticProperty("clipboard", &Input::clipboard, &Input::set_clipboard, Outward)
      .Static("InjectKey", &Input::InjectKey)
      .Static("InjectText", &Input::InjectText)
      .Static("InjectComposition", &Input::InjectComposition)
      .Static("InjectMouseMove", &Input::InjectMouseMove)
      .Static("InjectMouseLeave", &Input::InjectMouseLeave)
      .Static("InjectMouseButton", &Input::InjectMouseButton)
      .Static("InjectWheel", &Input::InjectWheel)
      .Static("InjectTouch", &Input::InjectTouch)
      .Static("InjectAxis", &Input::InjectAxis);

  // Buttons have a register entry, while axes have entries to set, get, test and unregister.
  registry.Class<VirtualInput>("Engine.VirtualInput")
      .Static("AxisExists", &VirtualInput::AxisExists)
      .Static("SetAxis", &VirtualInput::SetAxis)
      .Static("GetAxis", &VirtualInput::GetAxis)
      .Static("UnregisterAxis", &VirtualInput::UnregisterAxis)
      .Static("ButtonExists", &VirtualInput::ButtonExists)
      .Static("RegisterButton", &VirtualInput::RegisterButton)
      .Static("SetButton", &VirtualInput::SetButton)
      .Static("GetButton", &VirtualInput::GetButton)
      .Static("GetButtonDown", &VirtualInput::GetButtonDown)
      .Static("GetButtonUp", &VirtualInput::GetButtonUp)
      .Static("UnregisterButton", &VirtualInput::UnregisterButton);
}

}  // namespace waystone
