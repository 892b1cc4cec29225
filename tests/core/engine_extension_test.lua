local Engine = Host.Engine
local SceneObject, Vector3 = Engine.SceneObject, Engine.Vector3

local root = SceneObject("root").transform
local child = SceneObject("child", root).transform
local leaf = SceneObject("leaf", child).transform

root:SetLayer("UI")
assert(root.sceneObject.layer == 5 and child.sceneObject.layer == 0)
root:SetLayer(7, true)
assert(leaf.sceneObject.layer == 7)

-- A tree wider than one walk holds at once: the one object off the layer, deep below the last of
-- 300 siblings, is still found and set, and a tree already on the layer stays as it is.
local wide = SceneObject("wide").transform
local last
for i = 1, 300 do
  last = SceneObject("sibling" .. i, wide).transform
  last.sceneObject.layer = 7
end
wide.sceneObject.layer = 7
local deep = SceneObject("deep", SceneObject("between", last).transform).transform
deep.parent.sceneObject.layer = 7
wide:SetLayer(7, true)
assert(deep.sceneObject.layer == 7 and wide.sceneObject.layer == 7)
wide:SetLayer(5, true)
assert(deep.sceneObject.layer == 5 and last.sceneObject.layer == 5 and wide:GetChild(0).sceneObject.layer == 5)

local listener = leaf:TryGetComponent("XFPSListener")
assert(leaf.sceneObject:TryGetComponent(Host.XFPSListener) == listener)
Test.fails(function() leaf:TryGetComponent("Nothing") end, "no class is named")
assert(root:FindComponent() == root)
assert(root:FindComponent(SceneObject, "child") == child.sceneObject)
assert(root:FindComponent("XFPSListener", "child/leaf") == listener)
assert(root:FindComponent(Host.XFPSListener, "nowhere") == nil)
assert(root:FindAllChilds()[0] == child and root:FindAllChilds(true)[0] == root)

local visited = {}
root:IteratorChild(function(each) visited[#visited + 1] = each.name end, true)
assert(table.concat(visited, " ") == "child leaf")

local other = SceneObject("other").transform
other:PositionEx(10, 0, 0)
leaf:LocalPositionEx(1, 2, 3)
leaf:SetParentEx(other)
assert(table.concat({ leaf:GetPosition() }, " ") == "11.0 2.0 3.0")
leaf:SetParentOEx(child)
Test.near(leaf.position, Vector3.zero)

root:SetActiveChild("nowhere", false)
root:SetActiveChild(0, false)
assert(not leaf.sceneObject.activeInHierarchy)
Test.fails(function() root:SetActiveChild(1, true) end, "out of range")

Engine.Object.DestroyImmediate(root.sceneObject)
assert(leaf:IsNull() and not other:IsNull() and Host.EngineExtension.IsNull(nil))
assert(leaf:TryGetComponent(Host.XFPSListener) == nil)
