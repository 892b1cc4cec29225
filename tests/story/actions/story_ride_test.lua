local E = Host.Engine
local Color = E.Color

-- A ride: the camera sits on a node that a transform tween track carries over two legs, lightning
-- flashes the sun, and a video plays into an interface picture.
Host.XSInterfaceImpl.Install()
local shots = os.getenv("TMPDIR") or "/tmp"
local frames = {}
for i = 1, 60 do frames[i] = i <= 30 and Color.red or Color.blue end
Test.resize(320, 180)
Test.write(E.Device.packageFolder .. "/Video/ride.mp4", Test.movie(frames))

-- The first leg starts where the seat stands, the second from the first leg's end mark.
local content = Test.content {
  ["ride.timeline"] = [[{
    "tracks": [
      { "type": "XSTransformTweenTrack", "name": "Seat", "clips": [
        { "start": 0, "duration": 1, "asset": { "endLocation": "A", "template": { "tweenRotation": false } } },
        { "start": 1, "duration": 1,
          "asset": { "startLocation": "A", "endLocation": "B", "template": { "tweenRotation": false } } } ] }
    ]
  }]],
  ["ride.tpl"] = {
    active = false,
    Director = { timeline = "ride.timeline", endMode = "Hold", playOnActivation = true,
      bindings = { Seat = "Track/Seat" }, references = { A = "Marks/A", B = "Marks/B" } },
    children = {
      { name = "Track", children = { { name = "Seat" } } },
      { name = "Marks", children = { { name = "A", position = { 10, 0, 0 } }, { name = "B", position = { 10, 5, 0 } } } },
    },
  },
}
local story = E.SceneObject.Instantiate(content:Load("ride.tpl"))
local director = story:GetComponent(E.Director)
local track = story.transform:Find("Track")
local node = track:Find("Seat")

local rig = E.SceneObject("Rig")
rig:SetActive(false)
local eye = E.SceneObject("Eye", rig.transform):AddComponent(E.Camera)
eye.backgroundColor = Color.black
local seat = rig:AddComponent(Host.XSFollowTransform)
seat.m_TargetObject, seat.m_NodeName = track, "Seat"
rig:SetActive(true)

local sun = E.SceneObject("Sun"):AddComponent(E.Light)
E.RenderSettings.active.sun = sun
local storm = E.SceneObject("Storm")
storm:SetActive(false)
local flash = storm:AddComponent(Host.XSFlashLight)
flash.waitTime, flash.intensityArray = 0.2, { E.Vector2(4, 0.6), E.Vector2(0.5, 0.2) }

local ui = E.SceneObject("Ui")
ui:AddComponent(E.Canvas)
local picture = E.SceneObject("Picture", ui.transform)
picture:AddComponent(E.RectTransform)
local image = picture:AddComponent(E.RawImage)
picture.transform.sizeDelta = E.Vector2(160, 90)
picture:SetActive(false)
picture:AddComponent(E.VideoPlayer)
local video = picture:AddComponent(Host.XSVideoPlayer)
video.rawImage, video.assetName = image, "ride"

-- Where the legs put the seat at a time of the director's.
local function expected(t)
  if t < 1 then return E.Vector3(10 * t, 0, 0) end
  return E.Vector3(10, 5 * math.min(t - 1, 1), 0)
end
local function ride(seconds)
  Test.frames(math.floor(seconds * 30 + 0.5))
  Test.near(node.position, expected(director.time), 1e-3)
end
story:SetActive(true)
storm:SetActive(true)
picture:SetActive(true)
assert(video.m_RenderTexture.width == 160 and video.m_RenderTexture.height == 90)

ride(0.5)
Test.near(node.position, E.Vector3(5, 0, 0), 0.4)
Test.near(eye.transform.position, node.position, 0.4)
Test.near(sun.intensity, 4)
Test.wait(function() return Test.pixel(160, 120).r > 0.5 end, 5)
Test.screenshot(shots .. "/story_ride_red.png")
local first = Test.pixel(160, 120)
ride(1)
Test.near(node.position, E.Vector3(10, 2.5, 0), 0.4)
Test.near(eye.transform.position, node.position, 0.4)
assert(not storm.activeSelf and sun.intensity == 1)
Test.wait(function() return Test.pixel(160, 120).b > 0.5 end, 5)
Test.screenshot(shots .. "/story_ride_blue.png")
assert(first.r > 0.5 and Test.pixel(160, 120).r < 0.2)

-- Past its end the seat holds the second leg's end mark, and so does the camera.
Test.wait(function() return director.time >= 2 end, 5)
Test.frames()
Test.near(node.position, E.Vector3(10, 5, 0), 1e-3)
Test.near(eye.transform.position, E.Vector3(10, 5, 0), 1e-3)
