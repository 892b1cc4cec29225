local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local heard = screen.recorder()

screen.install {
  ["gui/toggles.tpl"] = { anchor = "stretch", children = {
    { name = "Switch", size = { 200, 60 }, position = { 0, 400 }, Image = {}, XToggle = { m_MoveSceneObject = "./Knob" },
      children = { { name = "Knob", size = { 40, 60 }, Image = { color = "#ff0000" } } } },
    { name = "Voices", size = 10, position = { 0, 300 }, children = {
      { name = "One", XVoiceToggle = {} }, { name = "Two", XVoiceToggle = { m_IsOn = true } }, { name = "Three", XVoiceToggle = {} } } },
    { name = "Clicks", size = { 200, 80 }, position = { 0, 150 }, Image = {}, XDoubleClick = {} },
    { name = "Popup", size = { 300, 200 }, position = { 0, -150 }, Image = {}, XClickComponent = { IsEnable = true },
      children = { { name = "Ok", size = { 100, 60 }, Image = {}, Button = {} } } },
    { name = "Tabs", size = { 300, 80 }, position = { 0, -400 }, Image = {},
      children = { { name = "Tab", size = { 100, 60 }, Image = {}, Button = {} } } },
    { name = "Hold", size = { 100, 60 }, position = { 0, -550 }, Image = {}, XVoiceClickDown = {} },
  } },
}
local root = screen.open("toggles.tpl")

do -- The knob's ends come from its width; it moves on a click, not when code sets the state.
  local switch = screen.find(root, "Switch", XGUI.XToggle)
  local knob = switch.m_MoveSceneObject
  Test.near(switch.EndVec3.x, 60)
  Test.near(switch.StartVec3.x, -100)
  Test.near(knob.localPosition.x, -100)
  switch.isOn = true
  Test.frames(1)
  Test.near(knob.localPosition.x, -100)
  switch:SetPos()
  Test.near(knob.localPosition.x, 60)
  switch.onValueChanged:Add(heard:as("changed"))
  screen.tap(switch, 80, 0)
  Test.seconds(0.1)
  assert(not switch.isOn and heard:take() == "changedfalse" and knob.localPosition.x > -100 and knob.localPosition.x < 60)
  Test.seconds(0.3)
  Test.near(knob.localPosition.x, -100)
  switch.enabledSelect = false
  switch.onInvalidSelect:Add(heard:as("refused"))
  screen.tap(switch)
  assert(not switch.isOn and heard:take() == "refused")
  switch:ClearEvent()
  assert(switch.onInvalidSelect == nil and switch.onValueChanged == nil)
  switch:ClearEvent()
end

do -- One voice toggle at most is on; a click on the one that is on switches it off.
  local voices = root.transform:Find("Voices")
  local toggles = {}
  for i, name in ipairs { "One", "Two", "Three" } do
    toggles[i] = screen.find(voices, name, XGUI.XVoiceToggle)
    toggles[i].OnValueChange:Add(heard:as(name))
  end
  assert(toggles[1].group == voices:GetComponent(XGUI.XVoiceToggleGroup) and toggles[2].isOn)
  toggles[1]:ChageValue()
  assert(toggles[1].isOn and not toggles[2].isOn and not toggles[3].isOn)
  assert(heard:take() == "One Two Three One")
  toggles[1]:ChageValue()
  assert(not toggles[1].isOn and not toggles[2].isOn and not toggles[3].isOn)
  heard:take()
  toggles[3].sceneObject:SetActive(false)
  toggles[3].sceneObject:SetActive(true)
  toggles[3]:SwitchOn()
  assert(heard:take() == "" and toggles[3].isOn)
  -- A disabled group forgets its members; one joins again when it is next enabled itself.
  local group = voices:GetComponent(XGUI.XVoiceToggleGroup)
  group.enabled = false
  group.enabled = true
  toggles[3].OnValueChange:Add(heard:as("Three"))
  group:NotifyToggleOn(toggles[3])
  assert(heard:take() == "" and toggles[3].isOn)
  toggles[1].enabled = false
  toggles[1].enabled = true
  toggles[1].OnValueChange:Add(heard:as("One"))
  group:NotifyToggleOn(toggles[1])
  assert(heard:take() == "One" and toggles[1].isOn)
  local lone = E.SceneObject("lone"):AddComponent(XGUI.XVoiceToggle)
  lone.OnValueChange:Add(heard:as("lone"))
  lone:ChageValue()
  assert(heard:take() == "lone")
end

do -- A series of clicks is counted a quarter second after its first click.
  local clicks = screen.find(root, "Clicks", XGUI.XDoubleClick)
  clicks.onClickCount = heard:as("count")
  for _, case in ipairs { { taps = 1, heard = "count1" }, { taps = 2, heard = "count2" }, { taps = 3, heard = "count3" } } do
    Test.stall(1)
    Test.frames(1)
    for _ = 1, case.taps do Test.tap(screen.point(clicks)) end
    Test.seconds(0.3)
    assert(heard:take() == case.heard, case.taps .. " taps: " .. heard:take())
  end
end

do -- A press outside the popup and its ignored tab bar closes it.
  local popup = screen.find(root, "Popup", XGUI.XClickComponent)
  popup:AddIngoreList(root.transform:Find("Tabs").sceneObject)
  popup.closeFunc:Add(heard:as("close"))
  for _, case in ipairs {
    { name = "a button of the popup", node = "Popup/Ok", heard = "" },
    { name = "a tab of the bar", node = "Tabs/Tab", heard = "" },
    { name = "nothing", node = "Hold", x = 300, heard = "close" },
  } do
    Test.tap(screen.point(root.transform:Find(case.node), case.x))
    assert(heard:take() == case.heard, case.name)
  end
  popup.IsEnable = false
  Test.tap(screen.point(root.transform:Find("Hold"), 300))
  assert(heard:take() == "")
end

do -- A hold button reports down, exit, enter and up as numbers; on a phone the popup closes on the touch.
  local hold = root.transform:Find("Hold")
  hold:GetComponent(XGUI.XVoiceClickDown).onEventType = heard:as("")
  Test.press(screen.point(hold))
  Test.move(screen.point(hold, 200))
  Test.move(screen.point(hold))
  Test.release()
  assert(heard:take() == "4 1 3 4 2", heard:take())
  E.Device.platform = E.Platform.Android
  screen.find(root, "Popup", XGUI.XClickComponent).IsEnable = true
  Test.press(screen.point(hold, 300))
  local got = heard:take()
  assert(got == "3 close", got)
  Test.release()
  assert(heard:take() == "")
end
