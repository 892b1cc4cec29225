local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
screen.install { ["fx/spark.tpl"] = { size = 40, Image = { color = "#ffff00" } } }

local root = E.SceneObject.Instantiate(Test.content { ["effects.tpl"] = { anchor = "stretch", children = {
  { name = "List", size = { 300, 460 }, RectMask = {}, XScrollRect = { content = "Content", horizontal = false },
    XListView = { template = "Item" }, XListViewEffect = {},
    children = { { name = "Content", size = 0 }, { name = "Item", size = { 300, 100 } } } },
} } }:Load("effects"), screen.layer)
Test.frames(1)
local list = root.transform:Find("List"):GetComponent(XGUI.XListView)
local effects = root.transform:Find("List"):GetComponent(XGUI.XListViewEffect)
list.dataCount = 20
Test.frames(2)

-- The active effects, by the item each one stands over.
local function over()
  local fx = list.content:Find("__EffectRoot")
  local at = {}
  for i = 0, (fx and fx.childCount or 0) - 1 do
    local child = fx:GetChild(i)
    if child.sceneObject.activeSelf then
      for index, item in pairs(list.listItems) do
        local middle = item.transform:TransformPoint(E.Vector3(150, -50, 0))
        if (child.position - middle).magnitude < 0.01 then at[#at + 1] = index end
      end
    end
  end
  table.sort(at)
  return table.concat(at, " ")
end

do -- Effects come over the listed items a step apart, skip those not shown, and go back when their life ends.
  effects:PlayAnim("spark.tpl", { 1, 9, 3, 4 }, 1.5, 0.2)
  Test.wait(function() return over() == "1" end)
  for _, step in ipairs { { 0.2, "1" }, { 0.2, "1 3" }, { 0.2, "1 3 4" }, { 1.0, "3 4" }, { 0.5, "" } } do
    Test.seconds(step[1])
    assert(over() == step[2], over())
  end
  local made = list.content:Find("__EffectRoot").childCount
  assert(made == 3 and Test.references("spark.tpl") == 1)

  -- Idle instances are used again; a new play stops the placing of the one before; a stop takes all back.
  effects:PlayAnim("spark.tpl", { 0, 1, 2, 3 }, 5, 0.1)
  Test.seconds(0.15)
  effects:PlayAnim("spark.tpl", { 4 }, 5, 0)
  Test.seconds(0.3)
  assert(over() == "0 1 4", over())
  effects:StopAnim()
  assert(over() == "" and list.content:Find("__EffectRoot").childCount == made)
  effects:PlayAnim("spark.tpl", { 0, 1, 2, 3 }, 5, 0)
  assert(over() == "0 1 2 3" and list.content:Find("__EffectRoot").childCount == 4)
end

do -- A name that does not load plays nothing; the component gives its template back when it goes.
  effects:PlayAnim("missing.tpl", { 0 }, 1, 0)
  Test.frames(5)
  E.Object.DestroyImmediate(root)
  Test.seconds(6)
  assert(Test.references("spark.tpl") == 0)
end
