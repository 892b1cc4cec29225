local E = Host.Engine
local Color = E.Color

Host.XSInterfaceImpl.Install()

-- A camera rig's cameras lose the story-hidden layers, see far, and hear nothing; elsewhere they stay.
local rigTemplate = E.SceneObject("Rig")
local lens = E.SceneObject("Lens", rigTemplate.transform)
lens:AddComponent(E.Camera)
lens:AddComponent(E.AudioListener)
rigTemplate:SetActive(false)
local function place(name)
  local holder = E.SceneObject(name)
  holder:SetActive(false)
  local action = holder:AddComponent(Host.XSCreateTemplate)
  action.m_RawSceneObject = rigTemplate
  holder:SetActive(true)
  return holder, action
end
local riding, ride = place("camera_ride")
local camera = ride.m_Inatance.transform:Find("Lens").sceneObject:GetComponent(E.Camera)
local hidden = 0
for _, layer in ipairs { "EtTrigger", "ShadowsCast", "Entity", "UI", "GMEntityLayer" } do
  hidden = hidden | (1 << (E.Layers.NameToLayer(layer) & 31))
end
assert(camera.cullingMask & hidden == 0 and camera.farClipPlane == 10000 and ride.m_Inatance.activeSelf)
Test.frames()
assert(camera.sceneObject:GetComponent(E.AudioListener) == nil)
local _, still = place("prop")
local plain = still.m_Inatance.transform:Find("Lens").sceneObject:GetComponent(E.Camera)
assert(plain.cullingMask == -1 and plain.farClipPlane ~= 10000)
local _, masked = place("sxj_cam")
masked.sceneObject:SetActive(false)
-- The instance goes with the action.
ride.m_Inatance.name = "RideInstance"
assert(E.SceneObject.Find("RideInstance") ~= nil)
E.Object.Destroy(riding)
Test.frames()
assert(E.SceneObject.Find("RideInstance") == nil)

-- Switching an object of the scene (found under "XScene" while no bridge is there): m_Revert gives
-- the old flag back.
local bridge = Host.XSInterface.gameInterface
Host.XSInterface.gameInterface = nil
local root = E.SceneObject("XScene")
local door = E.SceneObject("Door", E.SceneObject("Hall", root.transform).transform)
local switchObject = E.SceneObject("Switch")
switchObject:SetActive(false)
local switch = switchObject:AddComponent(Host.XSSceneObjectActive)
switch.objectRelative, switch.type, switch.m_Revert = "Hall/Door", Host.XSSceneObjectActive.ActiveType.Inactive, true
switchObject:SetActive(true)
assert(switch.target == door and switch.onFirst == true and not door.activeSelf)
switchObject:SetActive(false)
assert(door.activeSelf)
-- Revert switches an active object off and on again: it stays active, and restarted.
switch.type, switch.m_Revert = Host.XSSceneObjectActive.ActiveType.Revert, false
switchObject:SetActive(true)
assert(door.activeSelf and switch.onFirst == true)
switchObject:SetActive(false)
assert(door.activeSelf)
Host.XSInterface.gameInterface = bridge

-- Entity calls: three numbers (0 for a word) to SetPosition, then SendPosToServer; one to SetRotationV.
local calls = {}
local player = {}
function player:SetPosition(x, y, z) calls[#calls + 1] = { "SetPosition", x, y, z } end
function player:SendPosToServer() calls[#calls + 1] = { "SendPosToServer" } end
player.centity = {}
function player.centity:SetRotationV(a, v, b) calls[#calls + 1] = { "SetRotationV", a, v, b } end
FightRoleData = { localPlayer = player }
local callerObject = E.SceneObject("Caller")
callerObject:SetActive(false)
local caller = callerObject:AddComponent(Host.XSCallEntityFunc)
caller.args = { "1.5", "2", "north" }
callerObject:SetActive(true)
Test.frames()
assert(#calls == 2 and calls[1][2] == 1.5 and calls[1][3] == 2 and calls[1][4] == 0 and calls[2][1] == "SendPosToServer")
caller.func, caller.args = Host.XSCallEntityFunc.EntiyFun.SetRotationV, { "90" }
caller:Call()
assert(#calls == 3 and calls[3][2] == 0 and calls[3][3] == 90 and calls[3][4] == 0)
caller.args = { "1", "2" }
caller:Call()
assert(#calls == 3)
FightRoleData = nil

-- A follow-up story comes after nextTime and lives nextDestoryTime; without a template nothing happens.
local followUp = E.SceneObject("Epilogue")
followUp:SetActive(false)
local nextObject = E.SceneObject("Next")
nextObject:SetActive(false)
local nextStory = nextObject:AddComponent(Host.XSNextNewStory)
nextStory.template, nextStory.nextTime, nextStory.nextDestoryTime = followUp, 0.5, 1
nextObject:SetActive(true)
followUp:SetActive(true)
followUp.name = "Epilogue"
Test.seconds(0.4)
local function epilogues() return E.SceneObject.Find("Epilogue(Clone)") and 1 or 0 end
assert(epilogues() == 0)
Test.seconds(0.2)
assert(epilogues() == 1)
Test.seconds(1.1)
assert(epilogues() == 0)
E.SceneObject("Empty"):AddComponent(Host.XSNextNewStory)
Test.frames()

-- A video into an image of no size renders into a 1280 x 720 texture.
local screen = E.SceneObject("Screen")
screen:AddComponent(E.RectTransform)
local image = screen:AddComponent(E.RawImage)
screen.transform.sizeDelta = E.Vector2(0, 0)
local videoObject = E.SceneObject("Video")
videoObject:SetActive(false)
videoObject:AddComponent(E.VideoPlayer)
local video = videoObject:AddComponent(Host.XSVideoPlayer)
video.rawImage = image
videoObject:SetActive(true)
assert(video.m_RenderTexture.width == 1280 and video.m_RenderTexture.height == 720 and image.texture == video.m_RenderTexture)
E.Object.Destroy(videoObject)
Test.frames()
assert(image.texture == nil)

-- A name that would leave the video folder is refused.
local badObject = E.SceneObject("Bad")
badObject:SetActive(false)
badObject:AddComponent(E.VideoPlayer)
badObject:AddComponent(Host.XSVideoPlayer).assetName = "../../secret"
badObject:SetActive(true)
assert(Test.logged("lies outside the video folder") == 1)

-- A fallback size no texture can have is refused with a clear error.
local oddObject = E.SceneObject("Odd")
oddObject:AddComponent(E.RectTransform)
local odd = oddObject:AddComponent(Host.XSVideoPlayer)
odd.rtSize = E.Vector2(1e30, -5)
Test.fails(function() odd:CreateRT() end, "is no texture size")
