local E = Host.Engine
local Color = E.Color

-- A ride: the camera sits on a node that travels two legs, lightning flashes the sun, and a video
-- plays into an interface picture.
Host.XSInterfaceImpl.Install()
local shots = os.getenv("TMPDIR") or "/tmp"
local frames = {}
for i = 1, 60 do frames[i] = i <= 30 and Color.red or Color.blue end
Test.resize(320, 180)
Test.write(E.Device.packageFolder .. "/Video/ride.mp4", Test.movie(frames))

local track = E.SceneObject("Track")
local node = E.SceneObject("Seat", track.transform)
local rig = E.SceneObject("Rig")
rig:SetActive(false)
local eye = E.SceneObject("Eye", rig.transform):AddComponent(E.Camera)
eye.backgroundColor = Color.black
local seat = rig:AddComponent(Host.XSFollowTransform)
seat.m_TargetObject, seat.m_NodeName = track.transform, "Seat"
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

-- Two legs of one second each, driven frame by frame as a clip would.
local legs = { { E.Vector3(0, 0, 0), E.Vector3(10, 0, 0) }, { E.Vector3(10, 0, 0), E.Vector3(10, 5, 0) } }
local start = E.Time.time
local function ride(seconds)
  local steps = math.floor(seconds * 30 + 0.5)
  for _ = 1, steps do
    local t = E.Time.time - start
    local leg = t < 1 and legs[1] or legs[2]
    local share = math.min(t < 1 and t or t - 1, 1)
    node.transform.position = leg[1] + (leg[2] - leg[1]) * share
    Test.frames()
  end
end
storm:SetActive(true)
picture:SetActive(true)
assert(video.m_RenderTexture.width == 160 and video.m_RenderTexture.height == 90)

ride(0.5)
Test.near(eye.transform.position, E.Vector3(5, 0, 0), 0.4)
Test.near(sun.intensity, 4)
Test.wait(function() return Test.pixel(160, 120).r > 0.5 end, 5)
Test.screenshot(shots .. "/story_ride_red.png")
local first = Test.pixel(160, 120)
ride(1)
Test.near(eye.transform.position, E.Vector3(10, 2.5, 0), 0.4)
assert(not storm.activeSelf and sun.intensity == 1)
Test.wait(function() return Test.pixel(160, 120).b > 0.5 end, 5)
Test.screenshot(shots .. "/story_ride_blue.png")
assert(first.r > 0.5 and Test.pixel(160, 120).r < 0.2)
