local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local heard = screen.recorder()

screen.install { ["rows/row.tpl"] = { size = 20 }, ["rows/notes.txt"] = "no template" }

local function add(class) return E.SceneObject("widget"):AddComponent(class) end

do -- A failed load leaves nothing, and may be tried again; a loader that ends in mid-load takes nothing.
  local loader = add(XGUI.XLoader)
  loader.onCreateRenderer:Add(function() error("script fault") end)
  loader.onUpdateRendererLua:Add(heard:as("update"))
  for _, name in ipairs { "missing.tpl", "notes.txt", "row.tpl" } do
    assert(loader.render == nil)
    loader.templateAsset = name
    loader:StartLoad()
    local joined = Host.AssetManagement.AssetUtility.LoadAsset(name, E.SceneObject)
    Test.wait(function() return joined:IsDone() end)
    Test.frames(3)
  end
  assert(heard:take() == "update" and Test.logged("script fault") == 1 and loader.transform.childCount == 1)

  local short, asleep = add(XGUI.XLoader), E.SceneObject("asleep")
  asleep:SetActive(false)
  for _, each in ipairs { short, asleep:AddComponent(XGUI.XLoader) } do
    each.templateAsset = "row.tpl"
    each:StartLoad()
  end
  E.Object.DestroyImmediate(short.sceneObject)
  Test.frames(3)
  E.Object.Destroy(asleep)
  Test.frames(2)
  assert(Test.references("row.tpl") == 1)

  local held = loader.onUpdateRendererLua
  loader:ClearEvent()
  held:Add(heard:as("late"))
  loader:ForceRefresh()
  assert(loader.onUpdateRendererLua == nil and loader.onDestroy == nil and heard:take() == "")
end

do -- Instances stay with their positions.
  local loader = add(XGUI.XLayoutLoader)
  local indexOf = {}
  loader.onCreateRenderer:Add(function(item) indexOf[item.instanceID] = item.index heard:as("+")() end)
  loader.onUpdateRendererLua:Add(function(id) heard:as("")(indexOf[id]) end)
  loader.onCompleteLua:Add(heard:as("done"))
  loader.templateAsset = "row.tpl"
  loader:StartLoad()
  Test.wait(function() return loader.m_Template end)
  for _, case in ipairs {
    { 1, 2, heard = "+ 0 + 1 done" }, { 3, heard = "0 1 + 2 done" }, { 3, heard = "" },
    { 1, heard = "0 done" }, { 2, heard = "0 1 done" }, { -4, heard = "" },
  } do
    for _, count in ipairs(case) do loader.dataCount = count end
    Test.frames(2)
    assert(heard:take() == case.heard, case.heard)
  end
  assert(loader.dataCount == 0 and loader.transform:GetChild(2).localPosition.x == -9999)

  -- A listener may refresh, and destroy the loader, in mid-pass.
  loader.isNextFrameCreate = false
  local function shrink() loader.onUpdateRendererLua:Remove(shrink) loader.dataCount = 1 end
  loader.onUpdateRendererLua:Add(shrink)
  loader.dataCount = 3
  Test.frames(1)
  assert(heard:take() == "0 done 0 done" and loader.listItems.Count == 1)
  loader.onUpdateRendererLua:Add(function() E.Object.DestroyImmediate(loader.sceneObject) end)
  loader.dataCount = 3
  assert(heard:take() == "0" and Test.references("row.tpl") == 1)
end

do -- The row uses what it freed first.
  local row = add(XGUI.XListHorizontalLayoutGroup)
  row.m_Template, row.onLuaEnableItem, row.onLuaDisableItem = E.SceneObject("star"), heard:as("+"), heard:as("-")
  for _, count in ipairs { 3, 1, 2 } do row:Count(count) end
  assert(heard:take() == "+0 +1 +2 -1 -2 +1" and row:GetObjByIndx(1).name == "Item2" and row:GetObjByIndx(2) == nil)
  row:Count(-1)
  assert(row:GetCount() == 0 and not row.transform:GetChild(0).sceneObject.activeSelf)
end
