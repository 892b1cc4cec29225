-- The small entity components: the debug levels pushed into the scripts' tables, the marker on the
-- manager, and a follower that binds only to an entity with a body.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager = BigWorld.GMEntityManager

Manager.Initialize()
Manager.pauseCreate = false
local managerObject = E.SceneObject.Find("GMEntityManager")
assert(managerObject:GetComponent(BigWorld.EntityCallComponent), "the marker sits on the manager")
local logger = managerObject:GetComponent(BigWorld.EntityLoggerComponent)
assert(logger, "the logger sits on the manager")

-- Without the tables nothing is made.
GEntityLogger, GFightDefine = nil, nil
logger:RefreshLua()
logger:RefreshFilterLua({ 1 })
assert(GEntityLogger == nil and GFightDefine == nil)

GEntityLogger, GFightDefine = {}, {}
logger.fightBroascatLevel, logger.buffBroascatLevel = BigWorld.LoggerLevel.Deep, 1
logger.entityFSMLevel, logger.entityESKillLevel, logger.entityNormalLevel, logger.behaviourLevel = 2, 0, 1, 2
logger.fightGizom = true
logger:RefreshLua()
assert(GEntityLogger.fightBroascatLevel == 2 and GEntityLogger.buffBroascatLevel == 1)
assert(GEntityLogger.entityFSMLevel == 2 and GEntityLogger.entityESKillLevel == 0)
assert(GEntityLogger.entityNormalLevel == 1 and GEntityLogger.behaviourLevel == 2)
assert(GFightDefine.debug_skill_area_draw == true)

logger:RefreshFilterLua({ 7, 12 })
assert(GEntityLogger.filterIds[7] == true and GEntityLogger.filterIds[12] == true)
assert(GEntityLogger.filterIds[8] == nil)
logger:RefreshFilterLua({})
assert(GEntityLogger.filterIds == nil, "an empty filter clears the set")

-- A follower binds nothing to a missing entity or one without a body, and stays still.
local follower = E.SceneObject("follower"):AddComponent(BigWorld.EntityFollow)
follower.transform.position = E.Vector3(3, 4, 5)
follower:SetFollowTarget(9999)
local bare = Manager.CreateEntity(2)
follower:SetFollowTarget(bare.entityId)
Test.frames(3)
Test.near(follower.transform.position.x, 3)
Test.near(follower.transform.position.y, 4)
follower:Clear()
