-- The entity object on its own: its hide reasons and their reports, culling, identity, geometry,
-- the release chain, and the world's shared definitions. No manager runs here; the tests make the
-- entity's scene object themselves, as the manager would.
local E = Host.Engine
local Vector3 = E.Vector3
local GMEntity, Define = Host.BigWorld.GMEntity, Host.BigWorld.GMEntityDefine
local Tag = GMEntity.EntityVisibleTag

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local reports = {}
GMEntity.onVisibleEvent = function(id, tag, visible) reports[#reports + 1] = { id, tag, visible } end
local function told() local list = reports reports = {} return list end
local function entity(id, type, name)
  local e = GMEntity()
  e:SetBaseData(id, type or 3, E.SceneObject(name or "Npc"))
  told()
  return e
end

case("a new entity starts hidden for culling and the budget, with one report", function()
  local e = GMEntity()
  e:SetBaseData(7, 3, E.SceneObject("Npc"))
  local list = told()
  assert(#list == 1 and list[1][1] == 7 and list[1][2] == 2 and list[1][3] == false, "one flip to hidden")
  assert(e.visibleTag == 3 and e.cullingRadius == 1 and e.cullingGroupEnabled and e.entityId == 7)
  assert(tostring(e) == "[GMEntity] name:[Npc] entityType:[3] entityId:[7]", tostring(e))
end)

case("only flips between visible and hidden are reported", function()
  local e = entity(1)
  e:SetVisible(Tag.Culling, true)
  assert(#told() == 0 and e.visibleTag == Tag.MaxCount, "clearing one of two reasons is silent")
  assert(not e:IsVisible(Tag.None) and e:IsVisible(Tag.Culling) and not e:IsVisible(Tag.MaxCount))
  e:SetVisible(Tag.MaxCount, true)
  local list = told()
  assert(#list == 1 and list[1][2] == 1 and list[1][3] == true and e:IsVisible(0))
  for _, value in ipairs { false, true } do e:SetVisible(0, value) end
  assert(#told() == 0 and e.visibleTag == 0, "no reason changes nothing")
  e:SetVisible(512, false)
  list = told()
  assert(#list == 1 and list[1][2] == 512 and e.visibleTag == 512, "any bit counts")
end)

case("a failing visibility callback is logged and the change stands", function()
  local e = entity(2)
  GMEntity.onVisibleEvent = function() error("boom") end
  e:SetVisible(3, true)
  GMEntity.onVisibleEvent = function(id, tag, visible) reports[#reports + 1] = { id, tag, visible } end
  assert(e.visibleTag == 0 and Test.logged("GMEntity.onVisibleEvent") == 1)
end)

case("a culling group drives the culling reason unless culling is switched off", function()
  local e = entity(3)
  e:OnXCullingVisible(true)
  assert(e.cullingVisible and e.visibleTag == Tag.MaxCount)
  e:OnXCullingDistance(2, 5)
  assert(e.cullingLod == 2)
  e.cullingGroupEnabled = false
  e:OnXCullingVisible(false)
  e:OnXCullingDistance(4, 5)
  assert(e.cullingVisible and e.cullingLod == 2 and e.visibleTag == Tag.MaxCount, "frozen while switched off")
end)

case("identity tests follow the script types", function()
  local e = entity(5, 10100)
  assert(e:IsCircleHero() and e:IsLocalPlayer() and not e:IsPlayer())
  e.entityType = 1
  assert(e:IsPlayer() and not e:IsCircleHero() and not e:IsLocalPlayer())
  assert(not e:IsLocalHero() and not e:IsLocalCircleHero(), "no manager, no hero")
  e:SetEntityId2Server(1, 2, 3, 4)
  local s = e.entityId2Server
  assert(s.type == 1 and s.typeEx == 2 and s.typeEx2 == 3 and s.id == 4)
end)

case("geometry works on the root's local values", function()
  local e = entity(6)
  e:SetPosition(1, 2, 3)
  local x, y, z = e:GetPosition()
  assert(x == 1 and y == 2 and z == 3)
  e:SetPosition(4, 5, 6, 0)
  x, y, z = e:GetPosition()
  assert(y == 5, "no floor search with length 0")
  e:SetScale(2, 2, 2)
  assert(select(2, e:GetScale()) == 2)
  e:SetEulerAngles(0, 90, 0)
  assert(math.abs(select(2, e:GetEulerAngles()) - 90) < 1e-3)
  assert(select("#", e:GetTargetEulerAngles(4, 5, 6)) == 3)
  local ax, ay, az = e:GetTargetEulerAngles(4, 5, 6)
  assert(ax == 0 and ay == 0 and az == 0, "towards its own place")
  ax, ay = e:GetTargetEulerAngles(14, 5, 6)
  assert(math.abs(ay - 90) < 1e-3, "towards +x is a yaw of 90: " .. ay)
  e:SetPosition2D(50, 50, -1)
  x, y, z = e:GetPosition()
  assert(x == 50 and y == 0 and z == 50 and Test.logged("此点位置无有效地面") == 1, "no floor: height 0 and a warning")
  assert(e.volumeRadius == 0 and e:Utility_GetMainSkinRadius() == 0)
  e.volumeRadius = 1.5
  assert(e.volumeRadius == 1.5)
end)

case("the camera test needs a main camera and the entity before it", function()
  local e = entity(12)
  e:SetPosition(0, 0, 5)
  assert(not e:IsCameraIn(), "no main camera: not in view")
  local eye = E.SceneObject("eye")
  eye.tag = "MainCamera"
  eye:AddComponent(E.Camera)
  Test.frames(1)
  assert(e:IsCameraIn(), "in front of the camera")
  e:SetPosition(0, 0, -5)
  assert(not e:IsCameraIn(), "behind it")
  E.Object.Destroy(eye)
  Test.frames(1)
  assert(not e:IsCameraIn(), "the camera gone")
end)

case("the floor places an entity in two dimensions", function()
  local floor = E.SceneObject("Floor")
  floor.layer = Define.floorLayer
  local box = floor:AddComponent(E.BoxCollider)
  box.size = Vector3(100, 1, 100)
  floor.transform.position = Vector3(0, 4.5, 0)
  Test.frames(1)
  local e = entity(7)
  e:SetPosition2D(3, 8, 0)
  assert(math.abs(select(2, e:GetPosition()) - 5) < 1e-3, "a query from height 0 finds the floor above it")
  e:SetPosition(0, 10, 0)
  e:SetPosition2D(3, 8, -1)
  local x, y, z = e:GetPosition()
  assert(x == 3 and math.abs(y - 5) < 1e-3 and z == 8, "on top of the floor: " .. y)
  e:SetPosition(1, 30, 1, 10)
  assert(select(2, e:GetPosition()) == 30, "the floor lies beyond the length")
  e:SetPosition(1, 30, 1, 50)
  assert(math.abs(select(2, e:GetPosition()) - 5) < 1e-3)
  E.Object.Destroy(floor)
  Test.frames(1)
end)

case("the move step is skipped only in the frame a motion was flagged", function()
  local e = entity(8)
  e:Tween_SetAngle(0, 90, 0, 50)
  e:Motion_TweenJump(0, 0, 0, 1, 1, 10, false)
  assert(e.isMotioning)
  e:Update(0.05)
  assert(not e.isMotioning and math.abs(select(2, e:GetEulerAngles())) < 1e-3, "no turn while a motion starts")
  e:Update(0.05)
  e:Update(0.05)
  assert(math.abs(select(2, e:GetEulerAngles()) - 90) < 0.5, "the next frames turn it")
  e:Tween_SetAngle(0, 0, 0, 0)
  assert(math.abs(select(2, e:GetEulerAngles()) - 90) < 0.5, "a zero angle is no pending turn")
  e:Tween_SetAngle(0, 180, 0, 0)
  assert(math.abs(select(2, e:GetEulerAngles()) - 180) < 0.5, "no time turns at once")
  e:Release()
end)

case("release writes the reset values without a report, and the next identity hides again", function()
  local e = entity(9)
  e.visiblePriority, e.visibleHUDPriority, e.volumeRadius = 4, 5, 2
  e:SetVisible(3, true)
  told()
  e:HotRadius_SetRadius(0, 3)
  e:Release()
  assert(#told() == 0 and e.entityId == -1 and e.entityType == -1 and e.visibleTag == 0)
  assert(e.visiblePriority == 0 and e.visibleHUDPriority == 0 and e.volumeRadius == 0 and e.cullingLod == -1)
  assert(e.hotRadius[0] == 0 and e.hotRadius.Count == 3, "radii zeroed, the array kept")
  assert(e.releaseTime > 0)
  local x, y, z = e:GetPosition()
  assert(x == 0 and y == 0 and z == 0, "released at the origin")
  e:Release()
  e:SetBaseData(10, 3, e.sceneObject)
  local list = told()
  assert(#list == 1 and list[1][1] == 10 and list[1][2] == 2 and list[1][3] == false)
end)

case("a bare or disposed entity answers nothing and never fails", function()
  for _, e in ipairs { GMEntity(), entity(11) } do
    e:Dispose()
    assert(e.sceneObject == nil and e.transform == nil and e.mainAvatar == nil)
    e:SetPosition(1, 2, 3)
    assert(select(2, e:GetPosition()) == 0)
    e:Update(0.1)
    e:LateUpdate(0.1)
    e:WaitCreate()
    e:Skin_CreateAvatar(true)
    e:Motion_TweenPosition(1, 1, 1, 1, false, 1, 0)
    e:Tween_FaceToEntity(99, 1, true)
    e:Anim_PlayRun(1)
    assert(e:Anim_GetInteger(GMEntity.s_move_hash, -1) == 99 and not e.skinInitialized)
    assert(e:Utility_GetPartByType(-1, true) == nil and e:Utility_Distance(3) == 0)
    assert(e.curveMotion == nil and e.entityBehaviour == nil and e.moveCharacterController == nil)
    assert(not e:IsCameraIn())
    e:Release()
  end
end)

case("GetMemory gives a new number each call", function()
  local e = GMEntity()
  local a, b = e:GetMemory(e), e:GetMemory(e)
  assert(math.type(a) == "integer" and a ~= b)
end)

case("the shared definitions", function()
  assert(Define.entityLayer == 11 and Define.floorLayer == 8 and Define.ParticleHighLayer == 23)
  assert(Define.WaterArea >= 0 and Define.ngridCellSize == 25 and Define.ngridMaxSize == 2000)
  assert(Define.wallJumpTag == "Untagged" and Define.skipJumpTag == "SkipGate")
  local d = Define.entityCullingDistances
  assert(d.Count == 5 and d[0] == 10 and d[4] == 70)
  assert(Define.GetEntityTypeVisibleNum(3) == -1)
  Define.SetEntityTypeVisibleNum(3, 0)
  assert(Define.GetEntityTypeVisibleNum(3) == 0)
  Define.SetEntityTypeVisibleNum(3, 4)
  assert(Define.GetEntityTypeVisibleNum(3) == 4)
  Define.ResetEntityTypeVisible()
  assert(Define.GetEntityTypeVisibleNum(3) == -1)
  Define.SetEntityHUDTypeVisibleNum(2, 6)
  assert(Define.GetEntityHUDTypeVisibleNum(2) == 6)
  Define.ResetEntityHUDTypeVisible()
  assert(Define.GetEntityHUDTypeVisibleNum(2) == -1)
  Define.entityCullingDistances = { 5, 15 }
  assert(Define.entityCullingDistances.Count == 2)
  local tags = GMEntity.typeToTag
  assert(tags.Count == 7 and tags[0] == 1 and tags[3] == 2 and tags[15] == 16 and not tags:ContainsKey(1))
  local order = {}
  for type in pairs(tags) do order[#order + 1] = type end
  assert(table.concat(order, ",") == "0,3,6,14,9,11,15", "in the order of building: " .. table.concat(order, ","))
  GMEntity.typeToTag = { [0] = 1, [3] = 2 }
  assert(GMEntity.typeToTag.Count == 2)
  GMEntity.typeToTag = { [0] = 1, [3] = 2, [6] = 4, [14] = 8, [9] = 9, [11] = 11, [15] = 16 }
  GMEntity.GMEntityLayer = 12
  assert(GMEntity.GMEntityLayer == 12)
  GMEntity.GMEntityLayer = Define.entityLayer
end)

GMEntity.onVisibleEvent = nil
