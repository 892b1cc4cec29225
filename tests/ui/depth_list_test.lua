local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
Test.resize(400, 600)

local root = E.SceneObject.Instantiate(Test.content { ["depth.tpl"] = { Canvas = {}, children = {
  { name = "List", size = { 300, 500 }, XScrollRect = { content = "Content", horizontal = false },
    XDepthView = { m_Template = "Item", m_Template_ParentName = "slot" },
    children = {
      { name = "Content", size = { 300, 800 }, children = {
        { name = "slot0", size = 10, position = { 10, -100 } }, { name = "Other", size = 10 },
        { name = "slot1", size = 10, position = { 20, -300 } }, { name = "slot2", size = 10, position = { 30, -500 } } } },
      { name = "Item", size = { 80, 80 }, position = { 5, 5 } },
      { name = "Floor", anchor = "bottom", size = { 300, 400 }, pivot = { 0.5, 0 } },
    } },
} } }:Load("depth"))
Test.frames(1)
local view = root.transform:Find("List"):GetComponent(XGUI.XDepthView)

do -- Items are made once, at the origins of the slots and then under the content; each refresh binds all.
  local made, bound = 0, 0
  view.onCreateRenderer:Add(function(item) made = made + 1 if item.index == 1 then error("script fault") end end)
  view.onUpdateRendererLua:Add(function() bound = bound + 1 end)
  view.dataCount = 5
  assert(view.listItems.Count == 0 and view.templateParents.Count == 3)
  for _ = 1, 2 do view:ForceRefresh() end
  assert(made == 5 and bound == 10 and Test.logged("script fault") == 1)
  for index, parent in ipairs { "slot0", "slot1", "slot2", "Content", "Content" } do
    local item = view.listItems[index - 1]
    assert(item.transform.parent.name == parent and item.transform.anchoredPosition == V(0, 0) and item.sceneObject.activeSelf)
  end
  assert(view:GetItemPositionByIndex(1) == V(20, -(250 - 300)) and view:GetItemPositionByIndex(7) == V(0, 0))
  view.dataCount = 2
  view:ForceRefresh()
  view.dataCount = 6
  view:ForceRefresh()
  assert(made == 6 and view.listItems.Count == 6)
end

do -- The scale runs from `mrhpa` at the target's origin line to `multiple` one target height above.
  local slot = view.listItems[0].sceneObject
  local size = slot:AddComponent(XGUI.XDepthSize)
  local floor = root.transform:Find("List/Floor")
  size.target, size.multiple, size.mrhpa = floor, 0.5, 1
  slot.transform.position = floor:TransformPoint(E.Vector3(0, 200, 0))
  size:SetSize()
  Test.near(slot.transform.localScale, E.Vector3(0.75, 0.75, 0.75), 1e-4)
  floor.sizeDelta = V(300, 0)
  size:SetSize()
  assert(slot.transform.localScale == E.Vector3(1, 1, 1))
end

do -- The view ends without `onDestroy`, and lets go of the script's table and listeners all the same.
  local fired = false
  view:InitInject {}
  view.onDestroy:Add(function() fired = true end)
  assert(Test.heldValues() == 4)
  E.Object.DestroyImmediate(root)
  assert(not fired and Test.heldValues() == 0)
end
