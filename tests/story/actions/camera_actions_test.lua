local E = Host.Engine

-- A rig: root under a parent that follows a target, "Pivot", and the camera three levels down.
local function rig(name)
  local parent = E.SceneObject(name .. "Parent")
  local root = E.SceneObject(name, parent.transform)
  local pivot = E.SceneObject("Pivot", root.transform)
  local pos = E.SceneObject("CameraPos", pivot.transform)
  local eye = E.SceneObject("Camera", pos.transform)
  return parent, root, eye
end

Host.XSInterfaceImpl.Install()

-- Dragging turns by an eighth of the delta, limited to -80..120, and pinching zooms by at most 1.
local parent, root, eye = rig("Ride")
root:SetActive(false)
local area = E.SceneObject("Area"); area:AddComponent(E.RectTransform)
local follow = root:AddComponent(Host.XSCameraFollow)
follow.canvas = area
root:SetActive(true)
assert(area:GetComponent(Host.XGUI.XTouchDrag) ~= nil and area:GetComponent(Host.XGUI.XNoDrawingView) ~= nil)
local drag = E.PointerEventData()
drag.delta = E.Vector2(200, 0)
area:GetComponent(Host.XGUI.XTouchDrag).onDrag(drag)
Test.near(follow.m_RotateAngles.y, 15)
assert(follow.isFollow == false)
for _ = 1, 10 do
  drag.delta = E.Vector2(0, -800)
  follow:OnDrag(drag)
end
Test.near(follow.m_RotateAngles.x, 73)
follow.m_RotateAngles = E.Vector3(0, 0, follow.m_RotateAngles.z)
drag.delta = E.Vector2(0, -800)
follow:OnDrag(drag)
Test.near(follow.m_RotateAngles.x, 15)
area:GetComponent(Host.XGUI.XTouchPinch).onPinch(5)
Test.near(follow.m_RotateAngles.z, 21)
-- A zoom starts from the distance reached, when that is nearer, and stays within 10..30.
follow:OnPinch(5)
Test.near(follow.m_RotateAngles.z, 21)
follow.m_TargetDist, follow.m_OriginalDist = 30, 29.5
follow:OnPinch(5)
Test.near(follow.m_RotateAngles.z, 30)
follow.m_TargetDist, follow.m_OriginalDist = 12, 13
follow:OnPinch(-5)
Test.near(follow.m_RotateAngles.z, 11)
follow:OnPinch(-5)
Test.near(follow.m_RotateAngles.z, 10)

-- The distance target moves only on every fifth frame; two seconds after the last touch the rig trails again.
local target = E.SceneObject("Target")
local camTarget = E.SceneObject("CamTarget")
camTarget.transform.localPosition = E.Vector3(0, 0, -25)
camTarget.transform.eulerAngles = E.Vector3(20, 90, 0)
target.transform.position = E.Vector3(5, 1, 2)
follow.m_Target, follow.cameraTarget, follow.start = target.transform, camTarget.transform, true
follow:OnPinch(0)
local seen = {}
for _ = 1, 5 do
  Test.frames()
  seen[#seen + 1] = follow.m_TargetDist
  assert(follow.isFollow == false)
end
-- Not trailing: the pinched distance (10) becomes the target at a fifth frame.
Test.near(seen[5], 10)
Test.near(parent.transform.position, E.Vector3(5, 1, 2))
Test.seconds(2.2)
assert(follow.isFollow == true)
Test.frames(5)
Test.near(follow.m_TargetDist, 25)
Test.seconds(20)
Test.near(eye.transform.localPosition, E.Vector3(0, 0, -25), 0.05)
-- The yaw trails the target's slowly, and the root turns with it.
assert(follow.m_RotateAngles.y > 60 and follow.m_RotateAngles.y < 90)
Test.near(root.transform.eulerAngles.y, follow.m_RotateAngles.y, 1)

-- A shake lasts its time, moves at most shakeFps times a second, and leaves the camera where it was.
local shakerObject = E.SceneObject("Shaker")
local shakenObject = E.SceneObject("Shaken")
shakenObject.transform.localPosition = E.Vector3(1, 2, 3)
local shaken = shakenObject:AddComponent(E.Camera)
shakerObject:SetActive(false)
local shake = shakerObject:AddComponent(Host.XStoryShakeCamera)
shake.selfCamera = shaken
shakerObject:SetActive(true)
local moves, last = 0, shakenObject.transform.localPosition
local frames = 0
while shake.isshakeCamera do
  Test.frames()
  frames = frames + 1
  local now = shakenObject.transform.localPosition
  if now ~= last then moves = moves + 1 end
  local dx, dy = now.x - 1, now.y - 2
  assert(dx >= -0.0051 and dx <= 0.0101 and dy >= -0.0051 and dy <= 0.0101 and now.z == 3)
  last = now
  assert(frames < 1000)
end
assert(moves > 3 and moves <= 24, moves)
assert(shakenObject.transform.localPosition == E.Vector3(1, 2, 3))
-- Disabled in mid-shake: back exactly.
shakerObject:SetActive(false)
shakerObject:SetActive(true)
Test.frames(5)
shakerObject:SetActive(false)
assert(shakenObject.transform.localPosition == E.Vector3(1, 2, 3))

-- A follower finds its node on its first late update without moving, then sits on it.
local body = E.SceneObject("Body")
local hidden = E.SceneObject("Hand", body.transform)
hidden:SetActive(false)
local arm = E.SceneObject("Arm", body.transform)
local hand = E.SceneObject("Hand", arm.transform)
hand.transform.position = E.Vector3(7, 8, 9)
local rider = E.SceneObject("Rider")
rider:SetActive(false)
local follower = rider:AddComponent(Host.XSFollowTransform)
follower.m_TargetObject, follower.m_NodeName = body.transform, "Hand"
rider:SetActive(true)
Test.frames()
assert(follower.m_TargetNodeNameObject == hand.transform and rider.transform.position == E.Vector3(0, 0, 0))
Test.frames()
Test.near(rider.transform.position, E.Vector3(7, 8, 9))
local lost = E.SceneObject("Lost"):AddComponent(Host.XSFollowTransform)
lost.m_TargetObject, lost.m_NodeName = body.transform, "Nowhere"
Test.frames(3)
assert(lost.m_TargetNodeNameObject == nil and lost.transform.position == E.Vector3(0, 0, 0))

-- The touch area outlives its rig, whose handlers it holds weakly: once the rig is gone they are absent.
assert(area:GetComponent(Host.XGUI.XTouchDrag).onDrag ~= nil)
E.Object.Destroy(parent)
Test.frames()
assert(area:GetComponent(Host.XGUI.XTouchDrag).onDrag == nil)
assert(area:GetComponent(Host.XGUI.XTouchPinch).onPinch == nil)
