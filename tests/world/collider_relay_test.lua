-- The collider relay names the other entity by the id on its own relay: hits of the character
-- controller and entries into a trigger; objects without a relay, and leaving, report nothing.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager = BigWorld.GMEntityManager
local V = E.Vector3

-- There is no camera here: the world still runs, with its entities hidden.
Manager.Initialize()
assert(Manager.entityCullingGroup.targetCamera == nil)
local walker, post, ghost = Manager.CreateEntity(2), Manager.CreateEntity(2), Manager.CreateEntity(2)
post:SetPosition(3, 1, 0)
post.sceneObject:AddComponent(E.BoxCollider)
ghost:SetPosition(-3, 1, 0)
ghost.sceneObject:AddComponent(E.BoxCollider)
local stranger = E.SceneObject("stranger")
stranger.transform.position = V(0, 1, 3)
stranger:AddComponent(E.BoxCollider)

walker:SetPosition(0, 1, 0)
local controller = walker.sceneObject:AddComponent(E.CharacterController)
local relay = walker.entityBehaviour
assert(relay and walker.entityBehaviour == relay and relay.enityId == -1)
post.entityBehaviour.enityId = post.entityId
local ghostRelay = ghost.entityBehaviour

local heard = {}
relay.onControllerColliderHit = function(id) heard[#heard + 1] = "hit " .. id end
relay.onControllerColliderTriggerEnter = function(id) heard[#heard + 1] = "trigger " .. id end

for _, case in ipairs {
  { name = "into the post", move = V(3, 0, 0), heard = "hit " .. post.entityId },
  { name = "into an entity whose relay has no id", move = V(-6, 0, 0), heard = "hit -1" },
  { name = "into an object without a relay", move = V(0, 0, 5), heard = "" },
} do
  heard = {}
  walker:SetPosition(0, 1, 0)
  Test.frames()
  assert(not walker.cullingVisible and walker.visibleTag ~= 0, "seen without a camera")
  controller:Move(case.move)
  assert(table.concat(heard, " ") == case.heard, case.name .. ": " .. table.concat(heard, " "))
end

do -- A trigger on the walker hears the post come in, once, and nothing when it goes.
  controller.enabled = false
  local zone = walker.sceneObject:AddComponent(E.SphereCollider)
  zone.isTrigger, zone.radius = true, 1
  walker:SetPosition(0, 1, 0)
  Test.frames(3)
  heard = {}
  walker:SetPosition(3, 1, 0)
  Test.frames(3)
  walker:SetPosition(0, 1, 0)
  Test.frames(3)
  assert(table.concat(heard, " ") == "trigger " .. post.entityId, table.concat(heard, " "))
end

do -- Without callbacks nothing is told, and a released entity gives its relay up.
  relay.onControllerColliderHit, relay.onControllerColliderTriggerEnter = nil, nil
  walker:SetPosition(3, 1, 0)
  Test.frames(3)
  assert(ghostRelay.enityId == -1)
  Manager.DeleteEntity(walker.entityId)
  Test.frames()
  Test.fails(function() return relay.sceneObject end, "has been destroyed")
end
