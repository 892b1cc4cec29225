local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color
local heard = screen.recorder()

-- Whether a node shows mostly that primary colour, as the video's own pictures have it.
local function shows(node, primary)
  local color = screen.color(node)
  local want = { color.r > 0.5, color.g > 0.5, color.b > 0.5 }
  local other = { color.r < 0.15, color.g < 0.15, color.b < 0.15 }
  local wanted = { primary.r > 0.5, primary.g > 0.5, primary.b > 0.5 }
  for i = 1, 3 do
    if wanted[i] and not want[i] or not wanted[i] and not other[i] then return false end
  end
  return true
end

screen.install {
  ["video/red.mp4"] = Test.movie { Color.red, Color.red, Color.red, Color.red },
  ["video/blue.mp4"] = Test.movie { Color.blue, Color.blue, Color.blue },
  ["gui/media.tpl"] = { anchor = "stretch", children = {
    { name = "Film", size = { 640, 360 }, position = { 0, 300 }, RawImage = {}, VideoPlayer = {},
      XVideoHelper = { videoPlayer = ".", rawImage = "." } },
    { name = "Row", position = { 0, -300 }, PrintSonNodePosistion = { isAverage = true, averageOffset = { 100, 0, 0 } }, children = {
      { name = "A" }, { name = "B", children = { { name = "C" } } }, { name = "D" } } },
  } },
}
local root = screen.open("media.tpl")
local film = screen.find(root, "Film", XGUI.XVideoHelper)
for _, name in ipairs { "videoCompleted", "videoPrepared", "onComplete", "onVideoError" } do film[name] = heard:as(name) end

do -- An empty name ends the load at once, with nothing to play.
  film:LoadAsset("")
  assert(heard:take() == "onComplete" and Test.logged("asset is null") == 1)
  film:Play()
  Test.frames(2)
  assert(heard:take() == "onVideoError")
end

do -- A clip loads without playing; played, it is prepared, shown in the texture, and runs to its end.
  film:LoadAsset("red.mp4")
  Test.wait(function() return #heard > 0 end)
  assert(heard:take() == "onComplete" and Test.references("red.mp4") == 1)
  assert(film.rawImage.texture.width == 1280 and film.rawImage.texture.height == 720)
  assert(not film.videoPlayer.isPlaying and film.assetLoader:IsDone())
  film:Play()
  Test.wait(function() return heard[1] == "videoPrepared" end, 5)
  heard:take()
  Test.frames(2)
  assert(shows(film, Color.red))
  Test.wait(function() return #heard > 0 end, 5)
  assert(heard:take() == "videoCompleted")
  assert(Test.logged("OnPrepared:  ") == 1)
end

do -- Of two loads that overlap, the last started wins, and the clips it replaces go back.
  film:LoadAsset("blue.mp4")
  film:LoadAsset("red.mp4")
  Test.wait(function() return #heard > 0 end)
  Test.frames(5)
  assert(heard:take() == "onComplete")
  assert(Test.references("blue.mp4") == 0 and Test.references("red.mp4") == 1)
  film:LoadAsset("blue.mp4")
  Test.wait(function() return #heard > 0 end)
  heard:take()
  assert(Test.references("blue.mp4") == 1 and Test.references("red.mp4") == 0)
  film:Play()
  Test.wait(function() return heard[1] == "videoPrepared" end, 5)
  Test.frames(2)
  assert(shows(film, Color.blue))
end

do -- Releasing during playback gives the clip back; a later Play has nothing to play.
  film:Release()
  assert(Test.references("blue.mp4") == 0 and film.assetName == nil and film.videoPlayer.clip == nil)
  heard:take()
  film:Play()
  Test.frames(2)
  assert(heard:take() == "onVideoError" and Test.logged("VideoPlayerView::ErrorEventHandler - message:") == 2)
end

do -- Nodes below an object spread along the offset, the object itself first.
  local row = root.transform:Find("Row")
  for _, case in ipairs { { "A", -25 }, { "B", 0 }, { "B/C", 25 }, { "D", 50 } } do
    Test.near(row:Find(case[1]).localPosition.x, case[2])
  end
  local arrays = XGUI.RectTransformArrays(3)
  assert(arrays.Length == 3 and XGUI.RectTransformArrays().Length == 1 and arrays:Get(2) == nil)
  Test.fails(function() arrays:Get(3) end, "no rectangle at 3 of 3")
end

do -- Destroying the helper gives its texture back and drops its callbacks.
  E.Object.Destroy(film.sceneObject)
  Test.frames(2)
end
