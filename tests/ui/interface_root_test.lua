local E = Host.Engine
Test.resize(180, 320)
local gui = Host.XGUIManager.Instance
gui:OnChangeScreenRotio(true)
assert(Test.logged("Canvas_3D not Init") == 1)

-- It is built in steps, a layer a frame.
gui:Initialize()
assert(E.SceneObject.Find("/EventSystem") and gui.transform.childCount == 0)
Test.wait(function() return gui.camera3d end)
assert(E.SceneObject.Find("/GUI/EventSystem") and Host.XCamera.guiCamera == gui.camera3d and not gui.root3d)
Test.frames(1)
assert(gui.root3d.childCount == 1 and gui.root3dX.localPosition.x == -100)
Test.frames(30)
assert(gui.root3d.childCount == 25)

-- Claiming layers.
local layer = gui:LuaInitLayer(3, "Popup", 5)
assert(layer.transform == gui.root3d:GetChild(3) and layer.name == "Popup" and layer.sortingOrder == 5)
Test.near(layer.transform.rect.height, 1280, 0.1)
for _, index in ipairs { -1, 26 } do
  Test.fails(function() gui:LuaInitLayer(index, "Bad", 0) end, "out of range")
end
assert(gui.root3d.childCount == 25 and gui:LuaInitLayer(25, "Top", 30).sortingOrder == 30)
gui:Clearunnecessary()
Test.frames(1)
assert(gui.root3d.childCount == 2 and gui:LuaInitLayer(1, "Top", 31).transform == gui.root3d:GetChild(1))

-- Folding holds until the screen's shape changes.
local scaler = gui.root3d:GetComponent(E.CanvasScaler)
gui:OnChangeScreenRotio(true)
Test.frames(2)
assert(scaler.matchWidthOrHeight == 1 and Test.logged("screenRatio isFolding = True") == 1)
for _, case in ipairs { { 100, 170, match = 0 }, { 100, 150, match = 1 }, { 108, 234, match = 0 } } do
  Test.resize(case[1], case[2])
  Test.frames(1)
  assert(scaler.matchWidthOrHeight == case.match)
end

-- The world's fog is off only while the interface renders.
local settings, during = E.RenderSettings.active
settings.fog = true
gui.camera3d.onPreRender:Add(function() during = settings.fog end)
Test.frames(1)
assert(during == false and settings.fog)

-- Fitting nodes to a screen of 108 by 234.
local nodes = E.SceneObject.Instantiate(Test.content { ["nodes.tpl"] = { anchor = "stretch", children = {
  { name = "Side", position = { 100, 50, 5 }, SmallSceneobjectVerticalScreenAdaptation = {} },
  { name = "Middle", position = { 100, 0, 0 }, SmallSceneobjectVerticalScreenAdaptation = {} },
  { name = "A", size = 10, XImageAdapt = {} },
  { name = "B", size = 800, XImageAdapt = { plan = "planB" } },
  { name = "Close", XCloseButtonAdapt = {} },
} } }:Load("nodes"), layer.transform).transform
Test.frames(1)
Test.near(nodes:Find("Side").localPosition, E.Vector3(100, 61, 0))
Test.near(nodes:Find("Middle").localPosition, E.Vector3(100, -12.2, 0))
assert(nodes:Find("A").sizeDelta == E.Vector2(720, 1600) and nodes:Find("B").sizeDelta.x == 800)
Test.near(nodes:Find("B").sizeDelta.y, 1560, 0.1)
Test.near(nodes:Find("Close").localScale.x, 1.7777778 * 234 / 108)

-- Tips: eight at once, none twice, and the rest in turn.
for _, tip in ipairs { 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 9 } do Host.SystemTipGUI.Instance:Add("tip " .. tip) end
local rows = Host.SystemTipGUI.Instance.transform
Test.seconds(0.5)
assert(rows.childCount == 8 and rows:GetChild(0).anchoredPosition.y == 320 and rows:GetChild(7).anchoredPosition.y == 110)
Test.seconds(6)
assert(rows.childCount == 8 and rows:GetChild(0):GetComponent(E.Text).text == "tip 9")
assert(rows:GetChild(0):GetComponent(E.CanvasGroup).alpha == 1 and rows:GetChild(1):GetComponent(E.CanvasGroup).alpha == 0)
