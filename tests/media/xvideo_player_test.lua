local Engine, XVideoPlayer = Host.Engine, Host.XVideoPlayer

local green = Engine.Color.green
Test.resize(64, 48)
Test.install {
  ["tv/intro.bytes"] = Test.movie { green, green, green },
  ["package/broken.mp4"] = "not a video",
  ["screen.tpl"] = { layer = "UI", size = 1, Canvas = {} },
}
Host.XVideoManager.Initialize()
local loader = Host.AssetManagement.AssetUtility.LoadAsset("screen.tpl")
Test.wait(function() return loader:IsDone() end)
local player = loader:Instantiate():AddComponent(XVideoPlayer)

local trace = {}
player.onReady = function() table.insert(trace, "ready") end
player.onError = function() table.insert(trace, "error") end
player.onFinish = function()
  table.insert(trace, "finish")
  error("only logged")
end

player.fileName = "missing.mp4"
player.fileName = "broken.mp4"
Test.wait(function() return #trace == 2 end)
player.pathType = XVideoPlayer.PathType.AssetBundle
player.fileName = "intro.bytes"
Test.wait(function() return #trace == 4 end)
assert(table.concat(trace, " ") == "error error ready finish" and Test.logged("only logged") == 1)
Test.near(Test.pixel(32, 40), green, 0.1)
assert(io.open(Engine.Device.saveFolder .. "/A_AssetBundles/tv/intro.mp4")):close()

player.enabled = false
assert(not Host.XVideoManager.Instance.mediaPlayer.enabled)
player.enabled = true
Test.wait(function() return trace[5] == "ready" end)
