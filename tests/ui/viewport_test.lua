local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local heard = screen.recorder()

local function page(color) return { anchor = "stretch", Image = { color = color } } end
screen.install { ["pages/a.tpl"] = page "#ff0000", ["pages/b.tpl"] = page "#00ff00", ["pages/c.tpl"] = page "#0000ff" }

local function viewport(settings)
  local object = E.SceneObject("Port", screen.layer)
  object:AddComponent(E.RectTransform).sizeDelta = E.Vector2(200, 200)
  for _, child in ipairs(settings and settings.children or {}) do E.SceneObject(child, object.transform) end
  local port = object:AddComponent(XGUI.XViewport)
  for key, value in pairs(settings or {}) do if key ~= "children" then port[key] = value end end
  port.onChange:Add(function(name, view) heard:as("")(name .. ":" .. (view and view.name or "nil")) end)
  return port
end

local function instance(port, name)
  local info = port:GetViewInfo(name)
  return info and info.SceneObject
end

local function settle(port, name) Test.wait(function() return not port.loading and instance(port, name) end) end

local function alpha(view) return view:GetComponent(E.CanvasGroup).alpha end

do -- Views load once, in the order last asked for, and are switched by position.
  local port = viewport()
  port.activeView = "a.tpl"
  port.activeView = "b.tpl"
  settle(port, "b.tpl")
  Test.frames(3)
  assert(instance(port, "a.tpl") == nil and port.lastView == "" and port.transform.childCount == 1)
  local h = heard:take(); assert(h == "b.tpl:b(Clone)", h)

  port.activeView = "a.tpl"
  settle(port, "a.tpl")
  local a, b = instance(port, "a.tpl"), instance(port, "b.tpl")
  assert(port.lastView == "b.tpl" and heard:take() == "a.tpl:a(Clone)")
  assert(b.transform.localPosition == E.Vector3(-5000, -5000, 0) and alpha(b) == 0)
  assert(a.transform.localPosition == E.Vector3(0, 0, 0) and alpha(a) == 1 and a.transform:GetSiblingIndex() == 1)
  Test.near(screen.color(port), E.Color.red)

  port.activeView = "b.tpl"
  assert(port.transform.childCount == 2 and heard:take() == "b.tpl:b(Clone)" and not port.loading)
  Test.near(screen.color(port), E.Color.green)

  -- Back to the shown view before another one has loaded: it stays shown.
  port.activeView = "c.tpl"
  port.activeView = "b.tpl"
  assert(b.transform.localPosition == E.Vector3(0, 0, 0) and alpha(b) == 1 and heard:take() == "b.tpl:b(Clone)")
  Test.frames(5)
  assert(instance(port, "c.tpl") == nil and Test.references("a.tpl") == 1 and Test.references("b.tpl") == 1)

  port.activeView = ""
  assert(Test.logged("XViewport:activeView  value IsNullOrEmpty") == 1 and port.activeView == "b.tpl")

  E.Object.DestroyImmediate(port.sceneObject)
  Test.frames(2)
  assert(Test.references("a.tpl") == 0 and Test.references("b.tpl") == 0 and Test.references("c.tpl") == 0)
end

do -- A view that stands in the viewport is adopted by its name, and put aside when another comes first.
  local port = viewport { preloadViewName = "pre", children = { "Standing" } }
  port.activeView = "a.tpl"
  local standing = port.transform:GetChild(0).sceneObject
  assert(standing.transform.localPosition == E.Vector3(-5000, -5000, 0))
  settle(port, "a.tpl")
  port.activeView = "pre"
  assert(instance(port, "pre") == standing and not port.loading and port.preloadViewName == "")
  assert(standing.transform.localPosition == E.Vector3(0, 0, 0) and heard:take() == "a.tpl:a(Clone) pre:Standing")

  -- With no view standing, the name loads as any other; one that cannot load leaves the view empty.
  local empty = viewport { preloadViewName = "a.tpl" }
  empty.activeView = "a.tpl"
  settle(empty, "a.tpl")
  empty.activeView = "missing.tpl"
  Test.frames(5)
  assert(not empty.loading and instance(empty, "missing.tpl") == nil and heard:take() == "a.tpl:a(Clone)")
  E.Object.DestroyImmediate(empty.sceneObject)
  E.Object.DestroyImmediate(port.sceneObject)
end

do -- By layer, the last view is hidden; a script's own fade hides it at once.
  local port = viewport { activeType = XGUI.XViewport.ActiveType.Layer }
  for _, name in ipairs { "a.tpl", "b.tpl" } do
    port.activeView = name
    settle(port, name)
  end
  local a, b = instance(port, "a.tpl"), instance(port, "b.tpl")
  assert(E.Layers.LayerToName(a.layer) == "UIHide" and E.Layers.LayerToName(b.layer) == "UI")
  port.activeType = XGUI.XViewport.ActiveType.Active
  port:lastTemplateFade()
  assert(a.transform.localPosition == E.Vector3(-5000, -5000, 0) and alpha(a) == 0)
  E.Object.DestroyImmediate(port.sceneObject)
  heard:take()
end

do -- Panels load while enabled, once each, and are given back together.
  local object = E.SceneObject("Panels", screen.layer)
  local panels = object:AddComponent(XGUI.XViewPanels)
  panels.onPanelInit:Add(function(name, view) heard:as("")(name .. ":" .. view.transform.parent.name) end)
  assert(panels:AddPanel("left", "a.tpl", object.transform) and panels:AddPanel("right", "b.tpl", screen.layer))
  assert(not panels:AddPanel("left", "c.tpl", nil))
  assert(Test.logged("XViewPanels.AddPanel  重复增加面板 name=left assetName=c.tpl parent=null") == 1)

  panels:EnabledDisablePanel(true)
  panels:EnabledDisablePanel(false)
  Test.frames(5)
  assert(heard:take() == "")
  panels:EnabledDisablePanel(true)
  panels:EnabledDisablePanel(true)
  Test.wait(function() return #heard == 2 end)
  Test.frames(3)
  assert(heard:take() == "left:Panels right:Screens" and Test.references("a.tpl") == 1)

  assert(panels:AddPanel("broken", "missing.tpl", nil))
  panels:EnabledDisablePanel(false)
  panels:EnabledDisablePanel(true)
  Test.frames(5)
  assert(heard:take() == "" and Test.logged("XViewPanels.LoadRoutine  error=") == 1)
  panels:Clear()
  assert(Test.references("a.tpl") == 0 and Test.references("b.tpl") == 0)
  assert(panels:AddPanel("left", "a.tpl", nil))
  E.Object.DestroyImmediate(object)
end
