local stage = require "stage"
local Engine = Host.Engine

local white = Engine.Texture2D(1, 1)
white:SetPixel(0, 0, Engine.Color.white)
local function layer(name, x)
  return { name = name, position = { x, 0, 0 }, MeshRenderer = { sharedMesh = "Quad", sharedMaterials = { "flat.mat" } } }
end
stage.install {
  ["a/one.png"] = white:EncodeToPNG(), ["b/two.png"] = white:EncodeToPNG(), ["c/three.png"] = white:EncodeToPNG(),
  ["flat.mat"] = { shader = "Unlit", colors = { _Color = "#000000" } },
  ["flat.scene"] = { objects = { { name = "XScene", SceneReplacement = {}, children = {
    { name = "Grounds", children = { layer("qianjing", -1), layer("beijing", 1) } }, { name = "Effects" } } } } },
}
local camera = stage.camera(Engine.Vector3(0, 0, -3))
Host.XScene.LoadScene("flat.scene")
Test.wait(function() return Host.XScene.activeXScene end)
local replacement = Host.XScene.activeXScene:FindObject(Host.SceneReplacement)

local finished
replacement.OnReplaceFinish = function(index) finished[index] = true end
local function expect(front, back)
  for index, color in pairs { [0] = front, [1] = back } do
    Test.wait(function() return finished[index] and stage.colorAt(camera, Engine.Vector3(2 * index - 1, 0, 0)) == color end)
  end
  finished = {}
  Test.frames(5)
  assert(next(finished) == nil, "the replacement has ended")
end

finished = {}
replacement:ReplaceMap(1, { "one.png", "two.png" }, { "ff0000", "not a colour" })
expect(Engine.Color.red, Engine.Color.white)
replacement:ReplaceMap(1, { "one.png", "" }, { "0000ff", "" })
expect(Engine.Color.blue)
replacement:ReplaceMap(1, { "missing.png", "two.png" }, { "", "00ff00" })
expect(nil, Engine.Color.green)

-- The load that is under way does not end the replacement that overtakes it.
replacement:ReplaceMap(1, { "", "three.png" }, { "", "0000ff" })
Test.frames()
replacement:ReplaceMap(2, { "one.png", "two.png" }, { "00ff00", "ff0000" })
expect(Engine.Color.green, Engine.Color.red)
