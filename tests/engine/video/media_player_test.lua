local Engine = Host.Engine
local Color, EventType = Engine.Color, Engine.MediaPlayer.EventType

local colors = {}
for i = 1, 10 do colors[i] = i <= 5 and Color.red or Color.blue end
local movie, folder = Test.movie(colors), Engine.Device.saveFolder
Test.write(folder .. "/good.mp4", movie)
Test.write(folder .. "/broken.mp4", movie:sub(1, 200))

local player = Engine.SceneObject("player"):AddComponent(Engine.MediaPlayer)
local last
player.events:Add(function(kind) last = kind end)
local function waitFor(kind)
  last = nil
  Test.wait(function() return last end)
  assert(last == kind)
end
local function shows(color) return Engine.Vector3.Distance({ color.r, color.g, color.b }, (function(top)
  return { top.r, top.g, top.b } end)(player.texture:GetPixel(32, 40))) < 0.1 end

assert(not player:OpenVideo(folder .. "/missing.mp4"))
assert(player:OpenVideo(folder .. "/broken.mp4"))
waitFor(EventType.Error)

-- Without auto-play it rests on its first picture, right way up.
player:OpenVideo(folder .. "/good.mp4", false)
waitFor(EventType.FirstFrameReady)
local opened = Engine.Time.realTime
Test.wait(function() return Engine.Time.realTime > opened + 3 end)
assert(shows(Color.red))
Test.near(player.texture:GetPixel(32, 8), Color.black, 0.1)

local started = Engine.Time.realTime
player:Play()
Test.wait(function() return Test.listen(0.2).hertz == 440 end)
waitFor(EventType.FinishedPlaying)
assert(shows(Color.blue) and not player.isPlaying and Engine.Time.realTime - started > 0.95)

player.loop, last = true, nil
player:Play()
for _, color in ipairs { Color.red, Color.blue, Color.red } do Test.wait(function() return shows(color) end) end
assert(last == nil)
