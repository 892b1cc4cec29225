-- The feature guide's fishing example, run as written: a rod, a cylinder with a chain of four joints
-- under "ctrlP0", and a fish that swims the curve, pulling the rod while it swims and letting go at its end.
local guide = require "guide"
local E = Host.Engine

local function joints(depth)
  if depth == 0 then return nil end
  return { { name = "ctrlP" .. (5 - depth), position = { 0, 1, 0 }, ControlPoint = { bendForce = 10 }, children = joints(depth - 1) } }
end
local content = Test.content {
  ["joints.tpl"] = { name = "ctrlP0", children = joints(4) },
  ["fish.tpl"] = { name = "Fish", position = { 3, 2, 0 }, FishMove = {} },
}
local rodObject = E.SceneObject.CreatePrimitive(E.PrimitiveType.Cylinder)
E.SceneObject.Instantiate(content:Load("joints.tpl"), rodObject.transform).name = "ctrlP0"
rodObject:AddComponent(Host.FishRod)
local fishObject = E.SceneObject.Instantiate(content:Load("fish.tpl"))
Test.frames(1)
guide.run("docs", "features.md", setmetatable({ rodObject = rodObject, fishObject = fishObject }, { __index = _G }))

local rod, tip = rodObject:GetComponent(Host.FishRod), rodObject.transform:Find("ctrlP0/ctrlP1")
Test.seconds(0.7)
assert(rod.forceVal == 10, "pulled with all its force: " .. rod.forceVal)
assert(E.Quaternion.Angle(tip.localRotation, E.Quaternion.identity) > 10, "the rod bends toward the fish")
Test.seconds(2.5)
assert(rod.forceVal == 0, "let go once the fish has swum its curve: " .. rod.forceVal)
-- A fish stops once it is within a tenth of the path's last sample.
Test.near(fishObject.transform.position, E.Vector3(4, 0, 1), 0.1)
