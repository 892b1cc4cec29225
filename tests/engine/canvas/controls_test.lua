local E = Host.Engine
local gallery = require "gallery"
local find, at, expect, listen = gallery.find, gallery.at, gallery.expect, gallery.listen
local CARD, WELL, BLUE, GREEN = 0x232b3b, 0x111722, 0x3b82f6, 0x34d399
gallery.add_rows(20)

for _, case in ipairs {
  { "Simple", 0.5, 0.5, 0xf87171 }, { "Simple", 0.05, 0.05, CARD },
  { "Sliced", 0.07, 0.07, 0xfbbf24 }, { "Sliced", 0.01, 0.01, CARD },
  { "Tiled", 0.28, 0.28, GREEN }, { "Tiled", 0.56, 0.56, CARD },
  { "Filled", 0.7, 0.7, 0x60a5fa }, { "Filled", 0.3, 0.7, CARD },
  { "Raw", 0.44, 0.32, 0xc084fc }, { "Faded", 0.5, 0.5, 0x7b8089 },
  { "Masked", 0.5, 0.5, 0xf472b6 }, { "Masked", 0.97, 0.97, CARD },
} do
  expect(case[4], at("Graphics/Images/" .. case[1], case[2], case[3]))
end

do -- Buttons.
  local clicks = listen(find("Controls/Buttons/Ok", E.Button).onClick)
  local locked = listen(find("Controls/Buttons/Locked", E.Button).onClick)
  local x, y = at("Controls/Buttons/Ok", 0.1)
  Test.press(x, y)
  expect(0x1e417b, x, y)
  Test.release()
  expect(BLUE, x, y)
  Test.key(E.KeyCode.Return)
  Test.tap(x, y, 1)
  assert(clicks() == "nil nil")

  local group = find("Controls/Buttons").sceneObject:AddComponent(E.CanvasGroup)
  group.interactable = false
  Test.tap(x, y)
  Test.tap(at "Controls/Buttons/Locked")
  assert(clicks() == "" and locked() == "")
  group.interactable = true
end

do -- A button that swaps sprites.
  local button, state = find("Controls/Buttons/Ok", E.Button), E.SpriteState()
  state.pressedSprite = E.Sprite(E.Texture2D.black)
  button.spriteState, button.transition = state, E.Selectable.Transition.SpriteSwap
  local x, y = at("Controls/Buttons/Ok", 0.1)
  Test.press(x, y)
  expect(0x000000, x, y)
  Test.release()
  expect(BLUE, x, y)
end

do -- Toggles.
  local music = find("Controls/Music", E.Toggle)
  local changes = listen(music.onValueChanged)
  Test.tap(at "Controls/Music/Label")
  music.isOn = true
  assert(changes() == "true")

  local modes, heard = listen(find("Controls/Modes/Easy", E.Toggle).onValueChanged, "easy:")
  listen(find("Controls/Modes/Hard", E.Toggle).onValueChanged, "hard:", heard)
  Test.tap(at "Controls/Modes/Hard")
  Test.tap(at "Controls/Modes/Hard")
  assert(modes() == "easy:false hard:true")
  expect(WELL, at "Controls/Modes/Easy/Box")
  expect(GREEN, at "Controls/Modes/Hard/Box")
end

do -- The slider.
  local slider = find("Controls/Volume", E.Slider)
  local changes = listen(slider.onValueChanged)
  assert(slider.value == 30)
  Test.tap(at("Controls/Volume/Rail/Handle", 0.8))
  assert(changes() == "", "taking hold of the handle does not move it")
  local x, y = at("Controls/Volume/Rail", 0.75)
  Test.drag(x, y, x + 500, y, 1)
  slider.value = 1000
  slider.maxValue = 80
  slider:SetValueWithoutNotify(50.2)
  assert(changes() == "75.0 100.0 80.0" and slider.value == 50)
  expect(BLUE, at("Controls/Volume", 0.5))
  expect(WELL, at("Controls/Volume", 0.8))
end

do -- The drop-down.
  local dropdown = find("Controls/Server", E.Dropdown)
  local changes = listen(dropdown.onValueChanged)
  local clicks = listen(find("Controls/Buttons/Ok", E.Button).onClick)
  Test.tap(at "Controls/Server")
  Test.tap(at "Controls/Buttons/Ok")
  assert(not dropdown.isExpanded and clicks() == "", "a click beside the list only closes it")
  Test.tap(at "Controls/Server")
  Test.tap(at "Controls/Server/Dropdown List/Rows/Item 2")
  dropdown.value = 99
  assert(changes() == "2" and not dropdown.isExpanded and dropdown.captionText.text == "蓬莱 Isle")

  dropdown:AddOptions { "a", "b", "c", "d" }
  dropdown:Show()
  assert(select(2, at "Controls/Server/Dropdown List") > select(2, at "Controls/Server"), "a long list opens upward")
  dropdown.options = { "青云 Azure", "长安 Capital", "蓬莱 Isle" }
end

do -- An event trigger, and an event that is passed on.
  local trigger = find("Graphics/Images/Simple").sceneObject:AddComponent(E.EventTrigger)
  local clicks = listen(find("Controls/Buttons/Ok", E.Button).onClick)
  local seen
  trigger:AddListener(E.EventType.PointerClick, function(event)
    seen = event.pointerCurrentRaycast.sceneObject.name
    E.Events.Send(find("Controls/Buttons/Ok").sceneObject, E.EventType.PointerClick, event)
  end)
  Test.tap(at "Graphics/Images/Simple")
  assert(seen == "Simple" and clicks() == "nil")
end

do -- Tweens of graphics.
  local image, title = find("Graphics/Images/Simple", E.Image), find("Lists/Title", E.Text)
  image:TweenColor(E.Color.green, 0.1)
  title:TweenText("Quests 任务", 0.1)
  expect(0x00ff00, at "Graphics/Images/Simple")
  assert(title.text == "Quests 任务")
  image:TweenFade(0, 0.1)
  expect(CARD, at "Graphics/Images/Simple")
  image.color = E.Color(0.97, 0.44, 0.44)
end

do -- AddCanvas lifts an object over those after it.
  find("Backdrop").sceneObject:AddCanvas(5)
  expect(0x151a24, at "Controls/Buttons/Ok")
  assert(E.EventSystem.current:RaycastAll(E.Vector2(at "Controls/Buttons/Ok"))[0].sceneObject.name == "Backdrop")
  find("Backdrop").sceneObject:AddCanvas(-1)
end

Test.tap(at "Controls/Password")
Test.type("secret")
Test.tap(at "Controls/Name")
Test.type("李逍遥 the Brave")
Test.key(E.KeyCode.LeftArrow, E.KeyCode.LeftShift)
Test.wheel(780, 300, -2.5)
find("Controls/Server", E.Dropdown):Show()
Test.seconds(0.2)
assert(Test.logs() == "", Test.logs())
if os.getenv("GALLERY_SCREENSHOT") then Test.screenshot(os.getenv("GALLERY_SCREENSHOT")) end
