local stage = require "stage"
local XScene, Engine = Host.XScene, Host.Engine
local Single, Additive = Engine.LoadSceneMode.Single, Engine.LoadSceneMode.Additive

local function map(children) return { objects = { { name = "XScene", children = children } } } end
local folder = stage.install {
  ["maps/city.scene"] = map {
    { name = "Lights", children = { { name = "Directional Light", Light = { cullingMask = 1 } } } },
    { name = "Cameras", children = { { name = "Stray", Camera = {} } } },
  },
  ["maps/bigcity.scene"] = map(),
  ["maps/cave.scene"] = map(),
  ["maps/ruin.scene"] = map(),
  ["maps/tower.scene"] = map { { MeshRenderer = { sharedMaterials = { "wall.mat" } } } },
  ["stone/wall.mat"] = { shader = "Unlit" },
  ["maps/bare.scene"] = { objects = { { name = "Other" } } },
}

local trace, loadedFrame = {}, nil
local function note(what) return function(scene) table.insert(trace, what .. " " .. scene.assetName) end end
Engine.SceneLoader.onSceneLoaded:Add(function() loadedFrame = Engine.Time.frameCount end)
XScene.onComplete, XScene.onDisable, XScene.onError = note("complete"), note("disable"), note("error")
local function expect(expected)
  Test.wait(function() return #trace >= select(2, expected:gsub("%S+ %S+", "")) end)
  assert(table.concat(trace, ", ") == expected, table.concat(trace, ", "))
  trace = {}
end
local function shown(name) return XScene.xScenes[name].sceneRootTransform.sceneObject.activeSelf end

XScene.LoadScene("bigcity.scene", Single)
expect "complete bigcity.scene"
assert(Engine.Time.frameCount == loadedFrame + 1)

-- Requests queue up, also behind an unload; "city" is not "bigcity".
XScene.LoadScene("city.scene", Single)
XScene.LoadScene("cave.scene", Additive)
expect "disable bigcity.scene, complete city.scene, complete cave.scene"
local city = XScene.activeLastXScene
assert(not shown "city.scene" and shown "cave.scene" and Engine.Scene.opened.Count == 2)
assert(city:FindObject(Engine.Light, "Lights/Directional Light").cullingMask == ~(1 << 5) and city.matQuality)
assert(not city:FindObject(Engine.SceneObject, "Cameras/Stray").activeSelf and Test.logged("美术检查是否是异常相机") == 1)

-- A preloaded scene waits hidden, and a switch to it leaves the others loaded.
XScene.PreLoadScene("bigcity.scene", Additive)
Test.wait(function() return XScene.ContainsScene("bigcity.scene") and not XScene.xScenes["bigcity.scene"].isLoading end)
assert(not shown "bigcity.scene" and XScene.activeXScene.assetName == "cave.scene")
XScene.LoadScene("bigcity.scene", Single)
expect "complete bigcity.scene"
Test.frames(10)
assert(shown "bigcity.scene" and not shown "cave.scene" and XScene.xScenes.Count == 3)

-- A failed scene takes no other with it when it is unloaded.
XScene.LoadScene("nowhere.scene", Additive)
Test.frames(5)
XScene.xScenes["nowhere.scene"]:UnloadScene()
Test.frames(10)
assert(Engine.Scene.active.name == "bigcity")
trace = {}

XScene.UnLoadAllScene()
Test.wait(function() return XScene.xScenes.Count == 0 and Engine.Scene.opened.Count == 1 end)
assert(Engine.Scene.active.name == "Empty")

-- A retry after a failure really loads.
trace = {}
XScene.testErr = true
XScene.LoadScene("bare.scene", Additive)
expect "error bare.scene"
Test.frames(5)
XScene.testErr = false
XScene.LoadScene("bare.scene", Additive)
expect "complete bare.scene"
assert(XScene.activeXScene.EngineScene.name == "bare" and Test.logged("m_XSceneRoot is null  rootCount = 1") == 1)

-- So does one after a damaged bundle, of the scene or of what it needs, which could not be downloaded.
local server = Test.server(folder)
server:UseForDownloads()
for _, case in ipairs { { "ruin", "maps/ruin.scene.asset" }, { "tower", "stone.asset" } } do
  local name, bundle = table.unpack(case)
  local scene, path = name .. ".scene", folder .. "/" .. bundle
  local file = assert(io.open(path, "rb"))
  local sound = file:read("a")
  file:close()
  XScene.onDisable, XScene.onError = nil, function() table.insert(trace, "error " .. scene) end
  Test.write(path, sound:sub(1, #sound // 2))
  XScene.LoadScene(scene, Single)
  expect("error " .. scene)
  Test.write(path, sound)
  XScene.LoadScene(scene, Single)
  expect("complete " .. scene)
  assert(shown(scene) and Engine.Scene.active.name == name)
end
XScene.UnLoadAllScene()
Test.wait(function() return Test.logged("OnAssetBundleUnLoadComplete : stone.asset") == 1 end)
