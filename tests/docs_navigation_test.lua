-- The navigation guide's examples, run as written on the scene that the guide shows, baked by the
-- packer; the search runs from one side of its wall to the other.
local guide = require "guide"
local E = Host.Engine

local text = Test.files("docs")["navigation.md"]
local scene = assert(text:match("```json\n(.-)```"), "the guide shows a scene")
local folder = Test.pack { ["field/field.scene"] = scene }
E.Bundle.OpenFile(folder .. "/field/field.scene.asset")
E.SceneLoader.LoadAsync("field")
Test.frames()
assert(E.NavMesh.loadedCount == 1, "the scene's mesh is loaded")

local corners = {}
local sandbox = setmetatable({
  from = E.Vector3(-5, 0, 0), to = E.Vector3(5, 0, 0), point = E.Vector3(0, 0, 3),
  print = function(corner) corners[#corners + 1] = corner end,
}, { __index = _G })
guide.run("docs", "navigation.md", sandbox)
assert(#corners >= 3, "the way goes round the wall: " .. #corners .. " corners")
