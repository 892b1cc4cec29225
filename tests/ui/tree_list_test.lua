local screen = require "screen"
local E, XGUI, XHotSpot = Host.Engine, Host.XGUI, Host.XGUI.XHotSpot
local heard = screen.recorder()

local function page(color, label)
  return { anchor = "stretch", Image = { color = color },
           children = { { name = "Title", anchor = "top", size = { 300, 80 }, XRichText = { text = label, fontSize = 48 } } } }
end
screen.install { ["pages/dot.png"] = screen.picture(28, E.Color(1, 0x20 / 255, 0x20 / 255)), ["pages/bag.tpl"] = page("#803020", "Bag"), ["pages/mail.tpl"] = page("#205080", "Mail"),
                 ["pages/quest.tpl"] = page("#208040", "Quests") }

local function row(name, height, color, indent)
  return { name = name, size = { 300, height }, active = false, Image = { color = color },
           XButton = { selectedSceneObject = "On", toggleTransition = "None" },
           children = { { name = "On", anchor = "stretch", margin = { 0, 2, 0, 2 }, Image = { color = "#c08030" } },
                        { name = "Text", anchor = "stretch", margin = { indent, 0, 0, 0 }, XRichText = { fontSize = 34, alignment = "MiddleLeft" } },
                        { name = "Dot", anchor = "right", size = 28, position = { -30, 0 },
                          XHotSpot = { targetImage = "Badge", m_VisableStyle = "SetActive", m_VisableObjs = { "Badge" } },
                          children = { { name = "Badge", size = 28, XImage = { spriteAssetName = "dot.png" } } } } } }
end

-- A menu of 300 by 900 on the left of the screen's middle, and a viewport on its right.
local made = 0
local function menu(settings)
  made = made + 1
  local view = { templates = { { template = "First" }, { template = "Deeper", gap = { 0, 4 } } },
                 m_scrollRect = "#XScrollRect", m_viewPort = "ViewPort", m_content = "ViewPort/Content" }
  for key, value in pairs(settings or {}) do view[key] = value end
  local name = "menu" .. made
  local root = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { anchor = "stretch", Image = { color = "#202020" },
    children = {
      { name = "Tree", size = { 300, 900 }, position = { -190, 0 }, XListTreeView = view,
        XScrollRect = { content = "ViewPort/Content", viewport = "ViewPort", horizontal = false },
        children = { { name = "ViewPort", anchor = "stretch", RectMask = {}, Image = { color = "#303030" }, children = { { name = "Content", size = 0 } } },
                     row("First", 90, "#606060", 24), row("Deeper", 70, "#909090", 56) } },
      { name = "Pages", size = { 360, 900 }, position = { 180, 0 }, XViewport = {} },
    } } }:Load(name), screen.layer)
  Test.frames(1)
  return root, root.transform:Find("Tree"):GetComponent(XGUI.XListTreeView)
end

local function node(title, children, flags)
  local record = flags or {}
  record.title, record.list = title, children
  return record
end

local shop = node("", {
  node("Bag", { node("Gear", { node("Sword"), node("Shield"), node("Bow") }), node("Potions") }),
  node("Mail"),
  node("Quest", { node("Daily"), node("Story") }, { notclickCancel = true }),
})


-- Nodes as the menu's text: titles, flags and lists only.
local function json(record)
  local parts = { '"title":' .. string.format("%q", record.title or "") }
  for _, flag in ipairs { "multiple", "layerSele", "notclickCancel" } do
    if record[flag] then parts[#parts + 1] = '"' .. flag .. '":true' end
  end
  if record.list then
    local children = {}
    for i, child in ipairs(record.list) do children[i] = json(child) end
    parts[#parts + 1] = '"list":[' .. table.concat(children, ",") .. "]"
  end
  return "{" .. table.concat(parts, ",") .. "}"
end

-- The keys of the nodes that have an item, in the order of the items down the content.
local function shown(view)
  local keys = {}
  for i = 0, view.m_content.childCount - 1 do
    local child = view.m_content:GetChild(i)
    if child.sceneObject.activeSelf then keys[#keys + 1] = { child.anchoredPosition.y, (child.name:gsub("Item%-", "")) } end
  end
  table.sort(keys, function(a, b) return a[1] > b[1] end)
  for i, key in ipairs(keys) do keys[i] = key[2] end
  return table.concat(keys, " ")
end

local function listen(view)
  local names = {}
  view.onShowItem = function(key) names[view:GetTreeItem(key).sceneObject.instanceId] = key end
  view.onItemSelected = function(id, on) heard:as("")((on and "+" or "-") .. (names[id] or "?")) end
  view.onItemClick = function(id) heard:as("click")(names[id]) end
  view.onCircleItem = function(id) heard:as("gone")(names[id]) end
end

local function click(view, key)
  view:GetTreeItem(key):OnClick()
  Test.frames(3)
end

do -- A tree is read into keys and depths, shown a level at a time, and selected by its parents' rules.
  local root, view = menu()
  listen(view)
  view:SetData(json(shop))
  Test.frames(3)
  local h = heard:take()
  assert(shown(view) == "0 1 2" and h == "", shown(view) .. "|" .. h)
  local gear, bow = view:GetTreeItem("0_0"), view:GetTreeItem("0_0_2")
  assert(gear.info.count == 2 and bow.info.count == 5 and bow.info.layer == 3 and bow.info.parent.title == "Gear")
  assert(view:GetTreeItem("2_1").info.count == 10 and not bow.isOpen and view:GetTreeItem("1").isOpen)
  assert(view.m_content.sizeDelta == E.Vector2(300, 270), tostring(view.m_content.sizeDelta))

  click(view, "0")
  h = heard:take()
  assert(shown(view) == "0 0_0 0_1 1 2" and h == "click0 +0", shown(view) .. "|" .. h)
  assert(view:GetTreeItem("0_1").sceneObject.transform.sizeDelta.y == 70)
  click(view, "0_0")
  h = heard:take()
  assert(shown(view) == "0 0_0 0_0_0 0_0_1 0_0_2 0_1 1 2" and h == "click0_0 +0_0", shown(view) .. "|" .. h)
  Test.near(view:GetTreeItem("0_0_1").fPosition.y, -(90 + 74 + 74))

  -- Another choice at the first depth closes the whole subtree of the first. Items are visited from
  -- the last, as the last scroll went up.
  click(view, "2")
  h = heard:take()
  assert(h == "click2 -0 +2 gone0_1 gone0_0_2 gone0_0_1 gone0_0_0 gone0_0", h)
  assert(shown(view) == "0 1 2 2_0 2_1" and not gear.isSelected, shown(view))
  click(view, "2_0")
  click(view, "2_0")
  h = heard:take()
  assert(h == "click2_0 +2_0 click2_0" and view:GetTreeItem("2_0").isSelected, h)
  click(view, "2")
  h = heard:take()
  assert(h == "click2 -2 gone2_1 gone2_0" and shown(view) == "0 1 2", h)

  -- A node asked for opens its ancestors in one update and is selected in a later one.
  view:SetSeleIndex("0_0_2")
  Test.frames(1)
  assert(gear.isSelected and view:GetTreeItem("0").isSelected and not bow.isSelected)
  Test.frames(3)
  assert(bow.isSelected and shown(view) == "0 0_0 0_0_0 0_0_1 0_0_2 0_1 1 2", shown(view))
  view:SetSeleIndex("topTree")
  Test.frames(3)
  heard:take()

  -- The same text refreshes the items; a broken one is logged once and the tree stays.
  view:SetData(json(shop))
  Test.frames(3)
  h = heard:take()
  assert(h == "+0_0_2 +0_0 +0", h)
  for _ = 1, 2 do
    view:SetData('{"title": "x", "list": [{"title": 3}]}')
    Test.frames(3)
  end
  assert(Test.logged("XListTreeView::SetData") == 1 and view:GetTreeItem("0_0_2") == bow)
  view:SetData(json(node("", { node("deep", { node("deeper", { node("deepest") }) }) })))
  Test.frames(1)
  local nested = '{"list":[' .. string.rep('{"list":[', 70) .. "{}" .. string.rep("]}", 70) .. "]}"
  view:SetData(nested)
  Test.frames(3)
  assert(Test.logged("XListTreeView::SetData") == 2 and view:GetTreeItem("0_0").info.title == "deeper")

  -- Nodes that leave the tree go silently, and a selection by depth forgets them. Nodes that stay
  -- keep their selection across texts.
  assert(view:GetTreeItem("0").isSelected)
  view:CancelSelected()
  view:SetData(json(node("", { node("A", { node("a1"), node("a2") }, { layerSele = true }),
                               node("B", { node("b1") }, { layerSele = true }) }, { layerSele = true })))
  Test.frames(3)
  heard:take()
  for _, key in ipairs { "0", "0_1", "1", "1_0" } do click(view, key) end
  h = heard:take()
  assert(h == "click0 +0 click0_1 +0_1 click1 -0 +1 gone0_1 gone0_0 click1_0 +1_0", h)
  view:SetData(json(node("", { node("A", { node("a1") }, { layerSele = true }) }, { layerSele = true })))
  Test.frames(3)
  click(view, "0")
  h = heard:take()
  assert(h == "click0 +0", h)
  view:CancelSelected()
  Test.frames(3)
  h = heard:take()
  assert(not view:GetTreeItem("0").isSelected and h == "-0 -0_0 gone0_0", h)
  E.Object.DestroyImmediate(root)
end

do -- With no list the menu is its margins.
  local root, view = menu { m_left = 5, m_right = 7, m_top = 11, m_botton = 13 }
  view:SetData('{"title": "empty"}')
  Test.frames(3)
  assert(view.m_content.sizeDelta == E.Vector2(12, 24) and shown(view) == "")
  E.Object.DestroyImmediate(root)
end

do -- A menu with red dots switches pages loaded from bundles, and gives them back when it closes.
  local root, view = menu()
  local port = root.transform:Find("Pages"):GetComponent(XGUI.XViewport)
  local pages = { ["0"] = "bag.tpl", ["1"] = "mail.tpl", ["2"] = "quest.tpl" }
  local keyOf = {}
  view.onShowItem = function(key)
    local item = view:GetTreeItem(key)
    keyOf[item.sceneObject.instanceId] = key
    item.sceneObject.transform:Find("Dot"):GetComponent(XHotSpot).hotName = "menu/" .. key:gsub("_", "/")
  end
  view.onItemSelected = function(id, on)
    if on and pages[keyOf[id]] then port.activeView = pages[keyOf[id]] end
  end
  XHotSpot.SetHotSpotActive("menu/1", true)
  XHotSpot.SetHotSpotActive("menu/2/0", true)
  view:SetData(json(shop))
  Test.frames(3)
  view:SetSeleIndex("0")
  Test.wait(function() return port:GetViewInfo("bag.tpl") and port:GetViewInfo("bag.tpl").SceneObject end)
  Test.frames(2)
  Test.near(screen.color(port, 0, -300), E.Color(0x80 / 255, 0x30 / 255, 0x20 / 255))

  screen.tap(view:GetTreeItem("1").sceneObject, 100, -45)
  Test.wait(function() return port.activeView == "mail.tpl" and not port.loading and port:GetViewInfo("mail.tpl").SceneObject end)
  Test.frames(2)
  Test.near(screen.color(port, 0, -300), E.Color(0x20 / 255, 0x50 / 255, 0x80 / 255))
  local dot = view:GetTreeItem("1").sceneObject.transform:Find("Dot/Badge")
  assert(dot.sceneObject.activeSelf and not view:GetTreeItem("0").sceneObject.transform:Find("Dot/Badge").sceneObject.activeSelf)
  Test.near(screen.color(dot, 0, 0), E.Color(1, 0x20 / 255, 0x20 / 255))
  screen.tap(view:GetTreeItem("2").sceneObject, 100, -45)
  Test.wait(function() return port.activeView == "quest.tpl" and not port.loading and port:GetViewInfo("quest.tpl").SceneObject end)
  Test.frames(8)
  Test.near(screen.color(port, 0, -300), E.Color(0x20 / 255, 0x80 / 255, 0x40 / 255))
  Test.near(screen.color(view:GetTreeItem("2_0").sceneObject.transform:Find("Dot/Badge"), 0, 0), E.Color(1, 0x20 / 255, 0x20 / 255))
  if os.getenv("TREE_MENU_SCREENSHOT") then Test.screenshot(os.getenv("TREE_MENU_SCREENSHOT")) end

  assert(Test.references("bag.tpl") == 1 and Test.references("mail.tpl") == 1 and Test.references("quest.tpl") == 1)
  E.Object.DestroyImmediate(root)
  Test.frames(2)
  assert(Test.references("bag.tpl") == 0 and Test.references("mail.tpl") == 0 and Test.references("quest.tpl") == 0)
  XHotSpot.DefaultHotSpotMap()
end

do -- A bare menu makes its template, viewport and content.
  local object = E.SceneObject("Bare", screen.layer)
  object:AddComponent(E.RectTransform).sizeDelta = E.Vector2(600, 100)
  local view = object:AddComponent(XGUI.XListTreeView)
  view:ForceCountLayer()
  local tweens = 0
  view.onItemPlayTween = function() tweens = tweens + 1 end
  Test.frames(1)
  view:SetData(json(node("", { node("One"), node("Two") })))
  Test.frames(3)
  assert(object.transform:Find("ViewPort/Content") == view.m_content and view.templates.Count == 1)
  assert(view:GetTreeItem("1").fPosition == E.Vector2(0, -20) and view.m_content.sizeDelta == E.Vector2(200, 40))
  assert(view:GetTreeItem("0").button ~= nil and tweens >= 1)
  E.Object.DestroyImmediate(object)
end
