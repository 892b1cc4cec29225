local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local heard = screen.recorder()

local function button(name, y, components)
  components.name, components.size, components.position, components.Image = name, { 200, 80 }, { 0, y }, {}
  components.children = { { name = "Text", anchor = "stretch", XRichText = { color = "#ff0000" } }, { name = "Mark", size = 10 } }
  return components
end

screen.install {
  ["sound/VundoAudioMixer.mixer"] = Test.files("sample/content/sound")["VundoAudioMixer.mixer"],
  ["sound/normal.wav"] = Test.tone(400, 1), ["sound/cancel.wav"] = Test.tone(600, 1), ["sound/gray.wav"] = Test.tone(800, 1),
  ["gui/buttons.tpl"] = { anchor = "stretch", XButtonGroup = {}, children = {
    button("A", 400, { XButton = { m_Group = "..", isSelectChangeColor = true, SelectColor = "#00ff00",
                                   selectedSceneObject = "./Mark", m_ZoomSelectSceneObject = true, m_IsSlectImgScale = true } }),
    button("B", 300, { XButton = { m_Group = ".." }, XButtonScaleTween = { EndValue = 0.5 } }),
    button("Timed", 200, { XButtonTime = {} }),
    button("Long", 100, { XNormalButton = {}, SkillTopButtonHelper = { m_ActiveObject = "./Mark" } }),
    button("Loud", 0, { XButton = {}, XButtonMusic = { normalMusicName = "normal.wav", cancelMusicName = "cancel.wav", grayMusicName = "gray.wav" } }),
  } },
}
local root = screen.open("buttons.tpl")
local group = root:GetComponent(XGUI.XButtonGroup)
local a, b = screen.find(root, "A", XGUI.XButton), screen.find(root, "B", XGUI.XButton)
for name, each in pairs { a = a, b = b } do
  each.onClick:Add(heard:as("click-" .. name))
  each.onSelect:Add(heard:as("select-" .. name))
end

do -- A click that comes too soon is dropped, and the group may refuse a selection.
  screen.tap(a)
  Test.tap(screen.point(a))
  assert(heard:take() == "select-a click-a" and screen.find(a, "Text", XGUI.XRichText).color == E.Color.green)
  group.selectBeforeFunction = function(index) return index ~= 1 end
  screen.tap(b)
  assert(heard:take() == "click-b" and a.isSelected)
  b.isSelected = true
  Test.seconds(0.2)
  assert(heard:take() == "select-b" and screen.find(a, "Text", XGUI.XRichText).color == E.Color.red)
  assert(a.selectedSceneObject.transform.localScale == E.Vector3.zero)
end

do -- Writing the group does not take the button out of its earlier one, which still deselects it.
  b.group = nil
  assert(b.group == nil and b.isSelected)
  a.isSelected = true
  assert(not b.isSelected and group:ActiveToggles().Count == 1)
  group:NotifyToggleOn(b)
  assert(not a.isSelected)
  Test.fails(function() group:NotifyToggleOn(nil) end, "is not part of XButtonGroup")
  a:ClearEvent()
  heard:take()
  screen.tap(a)
  assert(heard:take() == "" and a.onClick == nil)
end

do -- The press scale returns when the pointer leaves.
  local scaling = b:GetComponent(XGUI.XButtonScaleTween)
  scaling.onPointerUp, scaling.onPointerExit = heard:as("up"), heard:as("exit")
  Test.press(screen.point(b))
  Test.seconds(0.2)
  assert(b.isPress and b.transform.localScale.x == 0.5)
  Test.move(1, 1)
  Test.release()
  Test.seconds(0.2)
  assert(heard:take() == "exit" and b.transform.localScale.x == 1)
end

do -- A countdown reports once, also after a stall; disabling ends it in silence.
  local timed = screen.find(root, "Timed", XGUI.XButtonTime)
  timed.onTimeFinish = heard:as("finish")
  timed:SetTime("{0}s", 90)
  Test.frames(1)
  Test.stall(35.1)
  Test.frames(1)
  assert(timed.label == "55s")
  Test.stall(60)
  Test.seconds(2.1)
  assert(timed.label == "0s" and heard:take() == "finish")
  timed:SetTime("{0}s", 1)
  timed.enabled = false
  Test.seconds(1.2)
  assert(timed.label == "1s" and heard:take() == "" and timed.onTimeFinish == nil)
end

do -- One that counts while hidden takes its timer with it when it is destroyed.
  local hidden = E.SceneObject.Instantiate(root.transform:Find("Timed").sceneObject)
  hidden:SetActive(false)
  local timers = Host.TimerManager.AllTimer.Count
  hidden:GetComponent(XGUI.XButtonTime):SetTime("{0}s", 5)
  Test.frames(1)
  assert(Host.TimerManager.AllTimer.Count == timers + 1)
  E.Object.Destroy(hidden)
  Test.seconds(1.2)
  assert(Host.TimerManager.AllTimer.Count == timers)
end

do -- A long press swallows its click.
  local long = screen.find(root, "Long", XGUI.XNormalButton)
  local panel = long.transform:Find("Mark").sceneObject
  long.onLongClickHandler = heard:as("long")
  Test.press(screen.point(long))
  Test.seconds(0.6)
  Test.release()
  assert(heard:take() == "long" and panel.activeSelf)
  screen.tap(long)
  Test.seconds(0.6)
  assert(heard:take() == "" and not panel.activeSelf)
end

do -- The sound follows the button's state.
  local AudioManager, loud = Host.AudioManager, screen.find(root, "Loud", XGUI.XButton)
  Host.TimerManager.AddRoutine(AudioManager.Init())
  Test.wait(function() return AudioManager.isInitSuccessful end)
  local sounds = AudioManager.AddGroup("Effect_GUIOther", "Music", Host.XAudioGroup, true)
  for _, name in ipairs { "normal.wav", "cancel.wav", "gray.wav" } do
    if name == "gray.wav" then loud:SetGray(true, false, 0) end
    assert(not sounds:GetAuidoByName(name))
    screen.tap(loud)
    Test.wait(function() return sounds:GetAuidoByName(name) end, 5)
  end
end
