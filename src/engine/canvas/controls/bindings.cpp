/*
 * Describes the canvas controls to the reflection registry: for each type a name, its base, and
 * the members that can be reached by name. Helper types and enums are registered ahead of the
 * class that uses them, and Selectable ahead of the controls built on it. Field binds a data
 * member directly, whereas Property goes through a getter and, where one is given, a setter, so
 * that a control can react to the change. Events and passing state such as velocity go without the
 * Stored mark that settings carry.
 */
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/describe.h"

namespace waystone {

// The strings are independent of the C++ names. Renaming a member without updating its pointer
// here stops the build, but no compiler checks a string, and changing one changes the name the
// registry is given.
BINDINGS(Controls) {
  // The members are plain fields, so writing one changes only the block it belongs to. A
  // Selectable is given a whole block through set_colors.
  registry.Value<ColorBlock>("Engine.ColorBlock")
      .Constructor<>()
      .Field("normalColor", &ColorBlock::normalColor, Stored)
      .Field("highlightedColor", &ColorBlock::highlightedColor, Stored)
      .Field("pressedColor", &ColorBlock::pressedColor, Stored)
      .Field("disabledColor", &ColorBlock::disabledColor, Stored)
      .Field("fadeDuration", &ColorBlock::fadeDuration, Stored);

  // Holds sprites for three states where ColorBlock has colors for four: there is none for the
  // normal state.
  registry.Class<SpriteState>("Engine.SpriteState")
      .Constructor<>()
      .Field("highlightedSprite", &SpriteState::highlightedSprite, Stored)
      .Field("pressedSprite", &SpriteState::pressedSprite, Stored)
      .Field("disabledSprite", &SpriteState::disabledSprite, Stored);

  // Enumerators are listed by hand, here and in the enums below, so one added to the C++ enum
  // needs a line as well.
  registry.Enum<Selectable::Transition>("Engine.Selectable.Transition")
      .Value("None", Selectable::Transition::None)
      .Value("ColorTint", Selectable::Transition::ColorTint)
      .Value("SpriteSwap", Selectable::Transition::SpriteSwap);

  // The controls below name this class as their base and do not list its members again. The
  // handlers are virtual, so a call through these pointers still reaches an override, such as
  // InputField::OnPointerDown.
  registry.Class<Selectable, CanvasElement>("Engine.Selectable")
      .Property("interactable", &Selectable::interactable, &Selectable::set_interactable, Stored)
      .Property("transition", &Selectable::transition, &Selectable::set_transition, Stored)
      .Property("targetGraphic", &Selectable::targetGraphic, &Selectable::set_targetGraphic, Stored)
      .Property("colors", &Selectable::colors, &Selectable::set_colors, Stored)
      .Property("spriteState", &Selectable::spriteState, &Selectable::set_spriteState, Stored)
      .Method("IsInteractable", &Selectable::IsInteractable)
      .Method("Select", &Selectable::Select)
      .Method("OnPointerEnter", &Selectable::OnPointerEnter)
      .Method("OnPointerExit", &Selectable::OnPointerExit)
      .Method("OnPointerDown", &Selectable::OnPointerDown)
      .Method("OnPointerUp", &Selectable::OnPointerUp)
      .Method("OnSelect", &Selectable::OnSelect)
      .Method("OnDeselect", &Selectable::OnDeselect);

  // Calling either method can leave onClick silent: OnPointerClick first asks Accepts, and
  // OnSubmit asks isUsable.
  registry.Class<Button, Selectable>("Engine.Button")
      .Field("onClick", &Button::onClick)
      .Method("OnPointerClick", &Button::OnPointerClick)
      .Method("OnSubmit", &Button::OnSubmit);

  registry.Enum<Toggle::ToggleTransition>("Engine.Toggle.ToggleTransition")
      .Value("None", Toggle::ToggleTransition::None)
      .Value("Fade", Toggle::ToggleTransition::Fade);

  // Writing isOn, graphic or group runs a setter, while toggleTransition is a bare field. Dropdown
  // uses SetIsOnWithoutNotify to tick the row of the current choice.
  registry.Class<Toggle, Selectable>("Engine.Toggle")
      .Property("isOn", &Toggle::isOn, &Toggle::set_isOn, Stored)
      .Property("graphic", &Toggle::graphic, &Toggle::set_graphic, Stored)
      .Property("group", &Toggle::group, &Toggle::set_group, Stored)
      .Field("toggleTransition", &Toggle::toggleTransition, Stored)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
      .Method("OnPointerClick", &Toggle::OnPointerClick)
      .Method("OnSubmit", &Toggle::OnSubmit);

  // Extends Component and not Selectable, so it has no colors or transition of its own.
  registry.Class<ToggleGroup, Component>("Engine.ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Stored)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Method("ActiveToggles", &ToggleGroup::ActiveToggles)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);

  registry.Enum<Slider::Direction>("Engine.Slider.Direction")
      .Value("LeftToRight", Slider::Direction::LeftToRight)
      .Value("RightToLeft", Slider::Direction::RightToLeft)
      .Value("BottomToTop", Slider::Direction::BottomToTop)
      .Value("TopToBottom", Slider::Direction::TopToBottom);

  // Both value and normalizedValue can be written, but only value carries Stored.
  registry.Class<Slider, Selectable>("Engine.Slider")
      .Property("fillRect", &Slider::fillRect, &Slider::set_fillRect, Stored)
      .Property("handleRect", &Slider::handleRect, &Slider::set_handleRect, Stored)
      .Property("direction", &Slider::direction, &Slider::set_direction, Stored)
      .Property("minValue", &Slider::minValue, &Slider::set_minValue, Stored)
      .Property("maxValue", &Slider::maxValue, &Slider::set_maxValue, Stored)
      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::set_wholeNumbers, Stored)
      .Property("value", &Slider::value, &Slider::set_value, Stored)
      .Property("normalizedValue", &Slider::normalizedValue, &Slider::set_normalizedValue)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Method("OnDrag", &Slider::OnDrag);

  registry.Enum<ScrollRect::MovementType>("Engine.ScrollRect.MovementType")
      .Value("Unrestricted", ScrollRect::MovementType::Unrestricted)
      .Value("Elastic", ScrollRect::MovementType::Elastic)
      .Value("Clamped", ScrollRect::MovementType::Clamped);

  // viewRect and isDragging have no setter and can only be read. The velocity and the three
  // normalized positions can be written but are not Stored, as they tell where the scrolling
  // stands and not how the control is set up.
  registry.Class<ScrollRect, CanvasElement>("Engine.ScrollRect")
      .Field("content", &ScrollRect::content, Stored)
      .Field("viewport", &ScrollRect::viewport, Stored)
      .Field("horizontal", &ScrollRect::horizontal, Stored)
      .Field("vertical", &ScrollRect::vertical, Stored)
      .Field("movementType", &ScrollRect::movementType, Stored)
      .Field("elasticity", &ScrollRect::elasticity, Stored)
      .Field("inertia", &ScrollRect::inertia, Stored)
      .Field("decelerationRate", &ScrollRect::decelerationRate, Stored)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity, Stored)
      .Field("velocity", &ScrollRect::velocity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Property("normalizedPosition", &ScrollRect::normalizedPosition, &ScrollRect::set_normalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                &ScrollRect::set_horizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                &ScrollRect::set_verticalNormalizedPosition)
      .Property("viewRect", &ScrollRect::viewRect)
      .Property("isDragging", &ScrollRect::isDragging)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Method("OnInitializePotentialDrag", &ScrollRect::OnInitializePotentialDrag)
      .Method("OnBeginDrag", &ScrollRect::OnBeginDrag)
      .Method("OnDrag", &ScrollRect::OnDrag)
      .Method("OnEndDrag", &ScrollRect::OnEndDrag)
      .Method("OnScroll", &ScrollRect::OnScroll);

  // While the dropdown is disabled, value and options may be set in either order: an index of 3
  // given before there are options is kept, and is clamped only once the dropdown is enabled.
  // listTemplate needs no setter, as Show reads it afresh.
  registry.Class<Dropdown, Selectable>("Engine.Dropdown")
      .Field("listTemplate", &Dropdown::listTemplate, Stored)
      .Property("captionText", &Dropdown::captionText, &Dropdown::set_captionText, Stored)
      .Property("options", &Dropdown::options, &Dropdown::set_options, Stored)
      .Property("value", &Dropdown::value, &Dropdown::set_value, Stored)
      .Property("isExpanded", &Dropdown::isExpanded)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Method("AddOptions", &Dropdown::AddOptions)
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide)
      .Method("OnPointerClick", &Dropdown::OnPointerClick);

  // Binds no constructor and no members: carets are made by InputCaret::CreateOver, and their
  // marks come in through Show.
  registry.Class<InputCaret, Graphic>("Engine.InputCaret");

  registry.Enum<InputField::ContentType>("Engine.InputField.ContentType")
      .Value("Standard", InputField::ContentType::Standard)
      .Value("IntegerNumber", InputField::ContentType::IntegerNumber)
      .Value("DecimalNumber", InputField::ContentType::DecimalNumber)
      .Value("Alphanumeric", InputField::ContentType::Alphanumeric)
      .Value("Password", InputField::ContentType::Password);

  registry.Enum<InputField::LineType>("Engine.InputField.LineType")
      .Value("SingleLine", InputField::LineType::SingleLine)
      .Value("MultiLineSubmit", InputField::LineType::MultiLineSubmit)
      .Value("MultiLineNewline", InputField::LineType::MultiLineNewline);

  // Writing textComponent, placeholder, contentType or lineType refreshes the display at once.
  // characterLimit, readOnly and selectionColor are bare fields, so a new value counts from the
  // next time it is read. The anchor of the selection has no setter.
  registry.Class<InputField, Selectable>("Engine.InputField")
      .Property("text", &InputField::text, &InputField::set_text, Stored)
      .Property("textComponent", &InputField::textComponent, &InputField::set_textComponent, Stored)
      .Property("placeholder", &InputField::placeholder, &InputField::set_placeholder, Stored)
      .Property("contentType", &InputField::contentType, &InputField::set_contentType, Stored)
      .Property("lineType", &InputField::lineType, &InputField::set_lineType, Stored)
      .Field("characterLimit", &InputField::characterLimit, Stored)
      .Field("readOnly", &InputField::readOnly, Stored)
      .Field("selectionColor", &InputField::selectionColor, Stored)
      .Property("caretPosition", &InputField::caretPosition, &InputField::set_caretPosition)
      .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition)
      .Property("isFocused", &InputField::isFocused)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit)
      .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField)
      .Method("OnPointerClick", &InputField::OnPointerClick)
      .Method("OnDrag", &InputField::OnDrag);

  // The constructor lets an entry be made by name and put into triggers. Entries are held by
  // shared pointer, so changing one that is already in the list affects later events.
  registry.Class<EventTrigger::Entry>("Engine.EventTrigger.Entry")
      .Constructor<>()
      .Field("eventID", &EventTrigger::Entry::eventID)
      .Field("callback", &EventTrigger::Entry::callback);

  // The event handlers are not bound here; listeners get in through triggers or AddListener.
  registry.Class<EventTrigger, Component>("Engine.EventTrigger")
      .Field("triggers", &EventTrigger::triggers)
      .Method("AddListener", &EventTrigger::AddListener);
}

}  // namespace waystone
