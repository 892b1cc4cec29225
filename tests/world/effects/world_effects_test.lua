-- World effects on moving entities: on bones, on rings, along lines and curve flights; their
-- callbacks, the reuse cache, the visible-entity limit and quality. SAMPLE_PICTURES names a folder
-- for screenshots.
local E, BigWorld = Host.Engine, Host.BigWorld
local V, Color = E.Vector3, E.Color
local Manager, Effects, XAvatar = BigWorld.GMEntityManager, BigWorld.PEffectManager, BigWorld.XAvatar
local Quality = Host.QualityManager
local pictures = os.getenv("SAMPLE_PICTURES")
local stage = require "stage"

local case = stage.case
local function shoot(name)
  Test.frames(1)
  if pictures then Test.screenshot(pictures .. "/" .. name .. ".png") end
end
local function cube(name, material, position, scale, extra)
  local node = { name = name, position = position, scale = scale or { 0.4, 0.4, 0.4 },
                 MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { material } } }
  for key, value in pairs(extra or {}) do node[key] = value end
  return node
end

local files = {
  ["fx/white.mat"] = { shader = "Unlit", colors = { _Color = "#c0c0c0" } },
  ["fx/red.mat"] = { shader = "Unlit", colors = { _Color = "#ff2020" } },
  ["fx/blue.mat"] = { shader = "Unlit", colors = { _Color = "#3060ff" } },
  ["fx/green.mat"] = { shader = "Unlit", colors = { _Color = "#20ff40" } },
  ["fx/yellow.mat"] = { shader = "Unlit", colors = { _Color = "#ffe020" } },
  ["fx/line.mat"] = { shader = "Unlit", colors = { _Color = "#ffffff", _TintColor = "#ffffff" } },
  ["fx/body.tpl"] = {
    CapsuleCollider = { radius = 0.4, height = 1.8, center = { 0, 1, 0 } },
    children = { cube("torso", "white.mat", { 0, 0.9, 0 }, { 0.8, 1.8, 0.5 }),
                 { name = "Bip001 Head", position = { 0, 2.2, 0 } }, { name = "Hand", position = { 0.8, 1.2, 0 } } } },
  ["fx/tall.tpl"] = { children = { cube("torso", "white.mat", { 0, 1.2, 0 }, { 0.8, 2.4, 0.5 }),
                                    { name = "Bip001 Head", position = { 0, 3, 0 } }, { name = "Hand", position = { 0.8, 1.6, 0 } } } },
  ["fx/orb.tpl"] = { children = {
    cube("high", "yellow.mat", { 0, 0, 0 }, { 0.5, 0.5, 0.5 }, { layer = "Particle_High" }),
    cube("mid", "red.mat", { 0, 0.5, 0 }, { 0.3, 0.3, 0.3 }, { layer = "Particle_Mid" }),
    cube("low", "blue.mat", { 0, 1, 0 }, { 0.2, 0.2, 0.2 }, { layer = "Particle_Low" }),
    { name = "plain" },
  } },
  ["fx/orb_low.tpl"] = { children = { cube("only_low", "blue.mat") } },
  ["fx/bones.tpl"] = { children = {
    cube("Bip001 Head_boneeff", "red.mat"), cube("_boneeff", "blue.mat"),
    cube("Hand_boneeff", "green.mat", nil, nil, { active = false }), cube("Bip001 Head_boneeff", "yellow.mat"),
  } },
  ["fx/beam.tpl"] = { children = {
    cube("start_eff", "green.mat", nil, { 0.3, 0.3, 0.3 }), cube("target_eff", "green.mat", nil, { 0.3, 0.3, 0.3 }),
    { name = "line_eff", children = {
      { name = "ray", LineRenderer = { startWidth = 0.15, endWidth = 0.15, sharedMaterials = { "line.mat" },
        colorGradient = { colorKeys = { { color = "#ffffff", time = 0 } }, alphaKeys = { { alpha = 1, time = 0 } } } } },
      -- Without alpha keys, the length does not fade it.
      { name = "glow", LineRenderer = { startWidth = 0.3, endWidth = 0.3, sharedMaterials = { "line.mat" },
        colorGradient = { colorKeys = { { color = "#ff8000", time = 0 }, { color = "#ffff00", time = 1 } } } } },
    } },
  } },
  ["fx/ray.tpl"] = { children = {
    cube("start_eff", "green.mat"), cube("target_eff", "green.mat"),
    { name = "line_eff", children = { { name = "ray", LineRenderer = { sharedMaterials = { "line.mat" },
      colorGradient = { colorKeys = { { color = "#ffffff", time = 0 } }, alphaKeys = { { alpha = 1, time = 0 } } } } } } },
  } },
  ["fx/bare_beam.tpl"] = { children = { cube("start_eff", "green.mat"), cube("target_eff", "green.mat") } },
  ["fx/twice.tpl"] = { children = { cube("only", "red.mat") } },
  ["fx/arrow.tpl"] = { children = { cube("head", "yellow.mat", nil, { 0.2, 0.2, 0.6 }) } },
}
-- The gauge: two source renderers lend their textures to five segments, each with a glow.
local function swatch(color)
  local texture = E.Texture2D(1, 1)
  texture:SetPixel(0, 0, color)
  return texture:EncodeToPNG()
end
files["fx/lv.png"], files["fx/huang.png"] = swatch(Color.green), swatch(Color.yellow)
files["fx/lv.mat"] = { shader = "Unlit", textures = { _MainTex = "lv.png" } }
files["fx/huang.mat"] = { shader = "Unlit", textures = { _MainTex = "huang.png" } }
do
  local gauge = { cube("cj_nuqizhi_lv", "white.mat", nil, nil, { children = { cube("cj_nuqizhi", "lv.mat") } }),
                  cube("cj_nuqizhi_huang", "white.mat", nil, nil, { children = { cube("cj_nuqizhi", "huang.mat") } }) }
  local glows = { name = "cj_nuqizhi0001_guang01", children = {} }
  for k = 1, 5 do
    gauge[#gauge + 1] = { name = "cj_nuqizhi_uv00" .. k,
                          children = { cube("cj_nuqizhi0" .. k, "white.mat", { k - 3, 0, 0 }) } }
    glows.children[k] = { name = "cj_nuqizhi000" .. (k + 5), active = k % 2 == 0 }
  end
  gauge[#gauge + 1] = glows
  files["fx/gauge.tpl"] = { children = gauge }
end
files["fx/sons.tpl"] = { children = { { name = "arm", children = { cube("tip", "red.mat") } } } }
stage.install(files)
local camera = stage.camera(V(0, 4, -12), V(12, 0, 0))
camera.backgroundColor = Color(0.05, 0.05, 0.1)

Quality.SetQuality(Quality.QualityLevel.High, false, false)
Manager.Initialize()
Manager.pauseCreate = false
Effects.Initialize()
Effects.Initialize()

local created, finished = {}, {}
local order = {}
Effects.onEffectCreate = function(id) created[#created + 1] = id order[#order + 1] = "create " .. id end
Effects.onEffectFinish = function(id) finished[#finished + 1] = id order[#order + 1] = "finish " .. id end

local attachedBodies = {}
BigWorld.GMEntity.onPartChangeEvent = function(id, type, attach) if attach then attachedBodies[id] = true end end
local function dressed(x)
  local e = Manager.CreateEntity(3)
  e:SetPosition(x, 0, 0)
  e:SetVisible(2, false)
  e:SetVisible(2, true)
  e:WaitCreate()
  e:Skin_SetAvatarPart(XAvatar.bodyType, "body.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return attachedBodies[e.entityId] end, 10)
  Test.frames(2)
  return e
end
local function loaded(fx) Test.wait(function() return fx:Loader_IsComplete() end, 10) return fx end
local function head(e) return e:Utility_GetBoneByPart(XAvatar.bodyType, "Bip001 Head", true) end

local hero, foe = dressed(-3), dressed(3)

case("the manager builds its root once and issues ids from 1", function()
  assert(E.SceneObject.Find("PEffectManager/PEffect_Actives") and E.SceneObject.Find("PEffectManager/PEffect_Cache"))
  local fx = Effects.PlayEffect("orb.tpl", hero.entityId)
  assert(fx.effectId == 1 and fx.entityId == hero.entityId and fx.assetName == "orb.tpl")
  assert(Effects.effectMap.Count == 1)
  Effects.effectId2AssetName = { [77] = "orb.tpl" }
  local mapped = Effects.PlayEffect(77, hero.entityId)
  assert(mapped.effectId == 2 and mapped.assetName == "orb.tpl")
  assert(Effects.PlayEffect(78, 9) == nil)
  assert(Test.logs():find("effectId = 78  entityId = 9", 1, true), "the missing id is logged with both ids")
  assert(Effects.effectMap.Count == 2)
  loaded(fx)
  loaded(mapped)
  assert(Effects.DeleteEffect(1) and Effects.DeleteEffect(2) and not Effects.DeleteEffect(2))
  assert(#finished == 0, "deleting calls no finish")
end)

case("created and finished are told in order, and a replay loads nothing", function()
  created, finished, order = {}, {}, {}
  local fx = Effects.PlayEffect("orb.tpl", hero.entityId)
  local id = fx.effectId
  assert(fx:Loader_IsComplete(), "the cached effect comes with its instance")
  assert(#created == 0, "a kept instance sends no create event")
  fx:DelayDestroy(0.5)
  local fresh = Effects.PlayEffect("arrow.tpl", 1)
  loaded(fresh)
  fresh:DelayDestroy(0.2)
  Test.seconds(0.7)
  assert(table.concat(order, ", ") == ("create %d, finish %d, finish %d"):format(id + 1, id + 1, id), table.concat(order, ", "))
  assert(not Effects.DeleteEffect(id), "a finished effect is no longer playing")
  local again = Effects.PlayEffect("arrow.tpl", 1)
  assert(again == fresh and again:Loader_IsComplete() and again.effectId == id + 2)
  Effects.DeleteEffect(again.effectId)
end)

case("an effect on a bone follows the moving entity with the position constraint, and stays without", function()
  local follow = loaded(Effects.PlayEffect("orb.tpl", hero.entityId))
  follow:SetBoneName("Bip001 Head")
  follow:Location_SetPosition(0, 0.5, 0)
  follow:Location_SetConstraint(true, false, false)
  local still = loaded(Effects.PlayEffect("arrow.tpl", hero.entityId))
  still.LocationIsFirst = true
  still:Location_SetPosition(0, 2, 0)
  Test.frames(1)
  local start = still.transform.position
  Test.near(start, hero.transform.position + V(0, 2, 0))
  for _ = 1, 20 do
    hero:SetPosition(hero.transform.position.x + 0.05, 0, 0)
    Test.frames(1)
  end
  Test.near(follow.transform.position, head(hero).position + V(0, 0.5, 0))
  Test.near(still.transform.position, start)
  shoot("effect_on_bone")
  local oldHead = head(hero)
  attachedBodies[hero.entityId] = nil
  hero:Skin_SetAvatarPart(XAvatar.bodyType, "tall.tpl", nil, nil, nil, 255, nil, true)
  Test.wait(function() return attachedBodies[hero.entityId] and head(hero) ~= oldHead end, 10)
  Test.frames(1)
  Test.near(follow.transform.position, head(hero).position + V(0, 0.5, 0))
  assert(math.abs(head(hero).position.y - 3) < 1e-3, "the new body's head is followed")
  Effects.DeleteEffect(follow.effectId)
  Effects.DeleteEffect(still.effectId)
end)

case("bone pieces ride their bones; a replayed template builds its bone map at the first bone step", function()
  local fx = loaded(Effects.PlayEffect("bones.tpl", foe.entityId))
  fx:SetIsBoneEffectSign(true)
  Test.frames(1)
  local instance = fx.transform:GetChild(0)
  local onHead, onRoot = instance:GetChild(0), instance:GetChild(1)
  Test.near(onHead.position, head(foe).position)
  Test.near(onRoot.position, foe.transform.position)
  foe:SetPosition(2, 0, 1)
  Test.frames(1)
  Test.near(onHead.position, head(foe).position)
  assert(instance:GetChild(3).position ~= head(foe).position, "the second piece of a key is left alone")
  Effects.DeleteEffect(fx.effectId)
  local again = Effects.PlayEffect("bones.tpl", foe.entityId)
  assert(again == fx)
  again:Bone_Release()
  again:SetIsBoneEffectSign(true)
  foe:SetPosition(3, 0, 0)
  Test.frames(1)
  Test.near(onHead.position, head(foe).position)
  Effects.DeleteEffect(again.effectId)
end)

case("effects on a ring spread evenly, circle their moving centre, and close up when one leaves", function()
  local ring = {}
  for i = 1, 3 do
    ring[i] = loaded(Effects.PlayEffect("orb.tpl", foe.entityId))
    ring[i]:SetRotationalInfo(2, 0, foe.entityId)
  end
  local centre = foe.transform.position
  local function angleOf(fx)
    local d = fx.transform.position - centre
    return math.deg(math.atan(d.z, d.x)) % 360
  end
  Test.frames(1)
  for i, expected in ipairs { 0, 120, 240 } do Test.near(angleOf(ring[i]), expected, 0.05) end
  ring[2]:SetIsRotationalEffect(false, true)
  Test.near(angleOf(ring[1]), 0, 0.05)
  Test.near(angleOf(ring[3]), 180, 0.05)
  for _, fx in ipairs { ring[1], ring[3] } do fx.m_rotationalSpeed = 90 end
  foe:SetPosition(0, 0, 2)
  centre = foe.transform.position
  Test.frames(10)
  for _, fx in ipairs { ring[1], ring[3] } do
    Test.near(V.Distance(fx.transform.position, centre), 2, 1e-3)
  end
  shoot("effects_on_ring")
  for _, fx in ipairs(ring) do Effects.DeleteEffect(fx.effectId) end
end)

case("a line stretches between the bones of two moving entities and fades; it lets go when an end goes", function()
  hero:SetPosition(-3, 0, 0)
  foe:SetPosition(3, 0, 0)
  local fx = Effects.PlayLineEffect("beam.tpl", hero.entityId, foe.entityId, "Hand", "Bip001 Head", 3, true, hero.entityId)
  assert(fx.isLineEffect and not fx.sceneObject.activeSelf, "a line waits hidden for its ends")
  loaded(fx)
  Test.frames(3)
  assert(fx.sceneObject.activeSelf)
  local ray = fx.transform:GetChild(0):Find("line_eff/ray"):GetComponent(E.LineRenderer)
  local from, to = hero:Utility_GetBoneByPart(0, "Hand", true).position, head(foe).position
  Test.near(ray:GetPosition(0), from)
  Test.near(ray:GetPosition(1), to)
  Test.near(ray.startColor.a, 3 / V.Distance(from, to))
  local glow = fx.transform:GetChild(0):Find("line_eff/glow"):GetComponent(E.LineRenderer)
  assert(glow.startColor.a == 1 and glow.endColor.a == 1 and glow.colorGradient.alphaKeys.Count == 0,
    "a line without alpha keys keeps its colours")
  Test.near(glow.endColor, E.Color(1, 1, 0))
  Test.near(glow:GetPosition(1), to)
  foe:SetPosition(4, 0, 2)
  Test.frames(1)
  Test.near(ray:GetPosition(1), head(foe).position)
  fx:SetLineFadeInOrOut(2, 0)
  Test.seconds(1)
  local material = ray.material
  Test.near(material:GetColor("_TintColor").a, 0.5, 0.05)
  shoot("line_between_entities")
  fx:ReleaseFadeLine()
  Test.near(material:GetColor("_TintColor").a, 1)
  Effects.DeleteEffect(fx.effectId)

  local bare = loaded(Effects.PlayLineEffect("bare_beam.tpl", hero.entityId, foe.entityId, "Hand", "Hand", 3, true, 1))
  Test.frames(3)
  assert(bare.sceneObject.activeSelf, "a line without renderers still places its ends")
  local cut = loaded(Effects.PlayLineEffect("beam.tpl", hero.entityId, foe.entityId, "Hand", "", 3, false, 1))
  local cutId = cut.effectId
  Test.frames(2)
  assert(cut.assetName == nil and not cut:Loader_IsComplete(), "an end without a bone name releases the line")
  assert(Effects.effectMap:ContainsKey(cutId), "a released effect stays registered until deleted")
  assert(Effects.DeleteEffect(cutId))
  Effects.DeleteEffect(bare.effectId)
end)

local function line(from, to) return { keys = { { 0, from, to - from, to - from }, { 1, to, to - from, to - from } } } end
Host.SportLibrary.sl = Test.content { ["SportLibrary.asset"] = { SportLibrary = { list = {
  { curveId = 5, sportCurve = { curveFoward = line(0, 1), curveUp = { keys = { { 0, 0, 8, 8 }, { 0.5, 2, 0, 0 }, { 1, 0, -8, -8 } } } } },
} } } }:Load("SportLibrary")

case("a curve flight arcs to a moving target, faces it, and ends on arrival", function()
  finished = {}
  local fx = loaded(Effects.PlayEffect("arrow.tpl", 1))
  fx:Location_SetWorldSpace(true)
  fx:Location_SetPosition(-3, 1, 0)
  fx:SetIsFollowEffectSign(true)
  fx:SetFollowingMoveTime(1)
  fx:SetSportData(5)
  fx:SetFollowTarget(head(foe))
  Test.near(fx.transform.position, V(-3, 1, 0))
  Test.frames(15)
  local mid = fx.transform.position
  assert(mid.y > 2.5, "the flight arcs above the line: " .. tostring(mid))
  shoot("curve_flight")
  foe:SetPosition(2, 0, 0)
  Test.wait(function() return #finished == 1 end, 3)
  assert(finished[1] == fx.effectId or #Effects.cacheEffectList > 0)
  fx = Effects.PlayEffect("arrow.tpl", 1)
  fx:SetSportData(404)
  assert(Test.logs():find("曲线数据不存在！ curveId=404", 1, true))
  Effects.DeleteEffect(fx.effectId)
end)

case("a homing tween and a timed move bring the effect onto their targets", function()
  finished = {}
  local fx = loaded(Effects.PlayEffect("arrow.tpl", hero.entityId))
  fx:Tween_SetStartPos(hero.transform.position.x + 10, 0, 0)
  fx:Tween_SetSpeed(2)
  Test.seconds(0.4)
  assert(#finished == 0)
  Test.seconds(0.2)
  assert(#finished == 1, "the homing tween ends the effect after 1 / speed seconds")
  local mover = loaded(Effects.PlayEffect("arrow.tpl", 1))
  mover:Location_SetWorldSpace(true)
  mover:Move_lerp(foe.transform, 0)
  Test.frames(1)
  Test.near(mover.transform.position, foe.transform.position)
  assert(not mover.m_isMoving)
  mover:Tween_Move(1, 2, 3, 0.5, 1, 0, false)
  mover:Tween_Move(4, 0, 0, 0.5, 1, 0, false)
  Test.seconds(0.6)
  Test.near(mover.transform.localPosition, V(4, 0, 0))
  assert(not pcall(mover.Tween_Move, mover, 0, 0, 0, 1, 999, 0, false), "an unknown ease is refused")
  mover:Tween_PosAndRotation(V(0, 5, 0), V(0, 90, 0), 1, 1, 1, 1, 0, 0, true)
  Effects.DeleteEffect(mover.effectId)
  Effects.ClearCache()
  assert(not mover.sceneObject and not mover.transform, "disposing destroys the root")
end)

case("disposed effects leave their ring, so a new ring starts alone", function()
  local first = loaded(Effects.PlayEffect("orb.tpl", foe.entityId))
  first:SetRotationalInfo(1.5, 0, foe.entityId)
  local d = first.transform.position - foe.transform.position
  Test.near(math.deg(math.atan(d.z, d.x)) % 360, 0, 0.05)
  local second = loaded(Effects.PlayEffect("arrow.tpl", foe.entityId))
  second:SetRotationalInfo(1.5, 0, foe.entityId)
  d = second.transform.position - foe.transform.position
  Test.near(math.deg(math.atan(d.z, d.x)) % 360, 180, 0.05)
  Effects.DeleteEffect(first.effectId)
  Effects.DeleteEffect(second.effectId)
  Effects.ClearCache()
end)

case("the visible-entity limit culls effects of new entities, keeps those that show, and exempts 1", function()
  Effects.maxEntityVisibleCount = 2
  local a = Effects.PlayEffect("orb.tpl", 5)
  local b = Effects.PlayEffect("orb.tpl", 6)
  Test.frames(1)
  assert(not Effects.IsCullingVisible(7) and Effects.IsCullingVisible(5) and Effects.IsCullingVisible(1))
  local culled = Effects.PlayEffect("orb.tpl", 7)
  assert(not culled.isCullingVisible and not culled:Loader_IsComplete())
  culled:DelayDestroy(0.1)
  Test.seconds(0.2)
  assert(not Effects.effectMap:ContainsKey(culled.effectId), "a culled effect still ends by its lifetime")
  Effects.maxEntityVisibleCount = -1
  Effects.DeleteEffect(a.effectId)
  Effects.DeleteEffect(b.effectId)
end)

case("the visible-entity limit counts the entities still showing after most stopped", function()
  local many = {}
  for id = 100, 299 do many[#many + 1] = Effects.PlayEffect("orb.tpl", id) end
  Test.frames(2)
  for i = 11, #many do Effects.DeleteEffect(many[i].effectId) end
  -- The stale counts are swept in these frames; the ten that still show are counted on.
  Test.frames(3)
  Effects.maxEntityVisibleCount = 10
  assert(Effects.IsCullingVisible(100) and Effects.IsCullingVisible(109), "a showing entity lost its count")
  assert(not Effects.IsCullingVisible(150), "a stopped entity is still counted")
  Effects.maxEntityVisibleCount = -1
  for i = 1, 10 do Effects.DeleteEffect(many[i].effectId) end
  Effects.ClearCache()
end)

case("quality switches children by particle layer, and a split template loads its variant", function()
  Effects.ClearCache()
  local fx = loaded(Effects.PlayEffect("orb.tpl", 1))
  local instance = fx.transform:GetChild(0)
  local function shown() return { instance:Find("high").sceneObject.activeSelf, instance:Find("mid").sceneObject.activeSelf,
                                  instance:Find("low").sceneObject.activeSelf } end
  local Level = Quality.QualityLevel
  for _, row in ipairs {
    { Level.Low, { false, false, true } }, { Level.Middle, { false, true, true } },
    { Level.High, { true, true, true } }, { Level.None, { false, false, false } },
  } do
    Quality.SetQuality(row[1], true, false)
    local got = shown()
    for i = 1, 3 do assert(got[i] == row[2][i], ("level %d: %s"):format(row[1], table.concat({ tostring(got[1]), tostring(got[2]), tostring(got[3]) }, " "))) end
  end
  assert(instance:Find("plain").sceneObject.layer == E.Layers.NameToLayer("Particle_High"))
  local split = loaded(Effects.PlayEffect("orb.tpl", 1))
  split.useSplitTemplate = true
  Effects.DeleteEffect(split.effectId)
  Quality.SetQuality(Level.Low, true, false)
  assert(not split:Loader_IsComplete(), "a level change drops a split template's instance")
  local low = Effects.PlayEffect("orb.tpl", 1)
  assert(low == split)
  loaded(low)
  assert(low.transform:GetChild(0):Find("only_low"), "the low variant is loaded")
  Quality.SetQuality(Level.High, true, false)
  Effects.DeleteEffect(fx.effectId)
  Effects.DeleteEffect(low.effectId)
end)

case("a second start during a load leaves one instance and one create event", function()
  created = {}
  local fx = Effects.PlayEffect("twice.tpl", 1)
  assert(not fx:Loader_IsComplete())
  fx:Init()
  loaded(fx)
  Test.frames(3)
  assert(fx.transform.childCount == 1 and #created == 1 and created[1] == fx.effectId)
  Effects.DeleteEffect(fx.effectId)
end)

case("a ring round a bone the centre lacks turns round its root; flights of no time stay finite", function()
  local fx = loaded(Effects.PlayEffect("orb.tpl", foe.entityId))
  fx:SetBoneName("NoSuchBone")
  fx:SetRotationalInfo(1, 0, foe.entityId)
  Test.frames(1)
  Test.near(fx.m_centerPos, foe.transform.position)
  Test.near(V.Distance(fx.transform.position, foe.transform.position), 1)
  fx:SetIsRotationalEffect(false, true)
  Effects.DeleteEffect(fx.effectId)
  local flight = loaded(Effects.PlayEffect("arrow.tpl", 1))
  flight:SetIsFollowEffectSign(true)
  flight:SetFollowingMoveTime(0)
  flight:SetFollowTarget(head(foe))
  Test.frames(2)
  local p = flight.transform.position
  assert(p.x == p.x and p.y == p.y and p.z == p.z, "no NaN: " .. tostring(p))
  Effects.DeleteEffect(flight.effectId)
end)

case("a curve move plays a library curve toward its point on the root's own motion", function()
  local fx = loaded(Effects.PlayEffect("arrow.tpl", 1))
  fx:Location_SetWorldSpace(true)
  fx:Location_SetPosition(0, 0, 0)
  fx:Curve_Move(4, 0, 0, 1, 5, false, false, 0, 1)
  assert(fx.curveMotion and fx.curveMotion.enabled)
  Test.frames(15)
  assert(fx.transform.localPosition.y > 1, "the curve lifts it on the way: " .. tostring(fx.transform.localPosition))
  Test.seconds(1)
  Test.near(fx.transform.localPosition, V(4, 0, 0))
  assert(not pcall(fx.Curve_Move, fx, 0, 0, 0, 1, 5, false, false, 7, 1), "an unknown curve type is refused")
  Effects.DeleteEffect(fx.effectId)
end)

case("an unknown asset is a failed load: the effect plays empty, stays registered and ends", function()
  finished = {}
  local fx = Effects.PlayEffect("missing.tpl", 1)
  assert(Effects.effectMap:ContainsKey(fx.effectId) and fx.sceneObject)
  fx:DelayDestroy(0.1)
  Test.seconds(0.2)
  assert(#finished == 1 and not fx:Loader_IsComplete())
end)

case("a throwing finish callback is logged and the other ended effects still retire", function()
  local a, b = Effects.PlayEffect("arrow.tpl", 1), Effects.PlayEffect("arrow.tpl", 1)
  a:DelayDestroy(0.05)
  b:DelayDestroy(0.05)
  local heard = {}
  Effects.onEffectFinish = function(id) heard[#heard + 1] = id error("finish handler broke") end
  Test.seconds(0.2)
  assert(#heard == 2 and Test.logs():find("finish handler broke", 1, true))
  -- An effect that ended is told of, even when the callback of one before it deleted it first.
  local told = {}
  Effects.onEffectFinish = function(id) told[#told + 1] = id Effects.DeleteEffect(id + 1) end
  local c, d = Effects.PlayEffect("arrow.tpl", 1), Effects.PlayEffect("arrow.tpl", 1)
  local cId, dId = c.effectId, d.effectId
  c:DelayDestroy(0.05)
  d:DelayDestroy(0.05)
  Test.seconds(0.2)
  assert(not Effects.effectMap:ContainsKey(cId) and not Effects.effectMap:ContainsKey(dId))
  assert(#told == 2 and told[1] == cId and told[2] == dId, table.concat(told, " "))
end)

case("the gauge shows the first segments full, with their glow, and the rest empty", function()
  local fx = loaded(Effects.PlayEffect("gauge.tpl", 1))
  local instance = fx.transform:GetChild(0)
  local function texture(path) return instance:Find(path):GetComponent(E.MeshRenderer).material.mainTexture end
  local empty, full = texture("cj_nuqizhi_lv/cj_nuqizhi"), texture("cj_nuqizhi_huang/cj_nuqizhi")
  assert(empty and full and empty ~= full)
  for _, number in ipairs { 0, 3, 5, 9 } do
    fx:Tween_SpecialColorChange(number)
    for k = 1, 5 do
      local shown = texture(("cj_nuqizhi_uv00%d/cj_nuqizhi0%d"):format(k, k))
      local glow = instance:Find(("cj_nuqizhi0001_guang01/cj_nuqizhi000%d"):format(k + 5))
      assert(shown == (number >= k and full or empty), ("segment %d at %d"):format(k, number))
      assert(glow.sceneObject.activeSelf == (number >= k), ("glow %d at %d"):format(k, number))
    end
  end
  Effects.DeleteEffect(fx.effectId)
  local bare = loaded(Effects.PlayEffect("orb.tpl", 1))
  bare:Tween_SpecialColorChange(3)
  Effects.DeleteEffect(bare.effectId)
end)

case("a named child of the root takes its local position, or the world position of a bone", function()
  local fx = loaded(Effects.PlayEffect("sons.tpl", hero.entityId))
  local path = fx.transform:GetChild(0).name .. "/arm/tip"
  local tip = fx.transform:Find(path)
  fx:Location_SetSonData(path, 0.5, 1, 0, "")
  Test.near(tip.localPosition, V(0.5, 1, 0))
  fx:Location_SetSonData(path, 0.5, 1, 0, "Bip001 Head")
  Test.near(tip.position, head(hero).position)
  fx:Location_SetSonData(path, 2, 2, 2, "no such bone")
  Test.near(tip.localPosition, V(2, 2, 2))
  fx:Location_SetSonData("", 7, 7, 7, "Bip001 Head")
  fx:Location_SetSonData("no/such/child", 7, 7, 7, "Bip001 Head")
  Test.near(tip.localPosition, V(2, 2, 2))
  local loose = loaded(Effects.PlayEffect("sons.tpl", -1))
  local looseTip = loose.transform:GetChild(0):Find("arm/tip")
  loose:Location_SetSonData(loose.transform:GetChild(0).name .. "/arm/tip", 1, 0, 0, "Bip001 Head")
  Test.near(looseTip.localPosition, V(1, 0, 0))
  Effects.DeleteEffect(fx.effectId)
  Effects.DeleteEffect(loose.effectId)
end)

case("a failing step is logged once, naming its effect, and the other effects go on", function()
  finished = {}
  Effects.onEffectFinish = function(id) finished[#finished + 1] = id end
  local broken = loaded(Effects.PlayEffect("arrow.tpl", 1))
  local id = broken.effectId
  broken:SetIsFollowEffectSign(true)
  -- Without a target it moves on by this each frame, and soon stands beyond every finite place.
  broken:SetFollowingMoveDirWhenNoTarget(3e38, 0, 0)
  local other = Effects.PlayEffect("arrow.tpl", 1)
  local otherId = other.effectId
  other:DelayDestroy(0.1)
  Test.seconds(0.3)
  local named = Test.logged(('PEffectManager: the effect %d "arrow.tpl" failed a step'):format(id))
  assert(named >= 2 and Test.logged("is not finite") == named, named .. " " .. Test.logged("is not finite"))
  assert(#finished == 1 and finished[1] == otherId, "the other effect ends and retires")
  broken:SetIsFollowEffectSign(false)
  broken:SetFollowingMoveDirWhenNoTarget(0, 0, 0)
  Effects.DeleteEffect(id)
end)

case("an effect lets go of an owner or ring centre in the frame it leaves the world", function()
  local gone = dressed(0)
  local follow = loaded(Effects.PlayEffect("orb.tpl", gone.entityId))
  -- A reused effect keeps the bone name of its last use.
  follow:SetBoneName("")
  follow:Location_SetRTS(0, 0.5, 0, 0, 0, 0, 1, 1, 1)
  follow:Location_SetConstraint(true, false, false)
  local circling = loaded(Effects.PlayEffect("orb.tpl", gone.entityId))
  circling:SetBoneName("")
  circling:SetRotationalInfo(1, 90, gone.entityId)
  Test.frames(2)
  Test.near(follow.transform.position, gone.transform.position + V(0, 0.5, 0))
  assert(circling.assetName == "orb.tpl")
  assert(Manager.DeleteEntity(gone.entityId))
  Test.frames(1)
  -- With no owner the offset is placed in the frame the offset itself makes.
  Test.near(follow.transform.position, V(0, 1, 0))
  assert(circling.assetName == nil, "a ring whose centre left releases itself")
  Effects.DeleteEffect(follow.effectId)
  Effects.DeleteEffect(circling.effectId)
end)

case("an effect played from inside another's start steps, retires and deletes like the rest", function()
  Effects.ClearCache()
  local playing = Effects.effectMap.Count
  -- While one plays, a second of its asset is made from the loaded template at once.
  local first = loaded(Effects.PlayEffect("orb.tpl", hero.entityId))
  local inner, nesting
  Effects.onEffectCreate = function()
    if nesting then return end
    nesting = true
    inner = Effects.PlayEffect("arrow.tpl", 1)
  end
  local outer = Effects.PlayEffect("orb.tpl", hero.entityId)
  Effects.onEffectCreate = nil
  assert(inner and inner.effectId == outer.effectId + 1, "the create event came inside the outer start")
  assert(Effects.DeleteEffect(first.effectId))
  -- Enough others that deleting some closes the gaps they leave in the step order.
  local others = {}
  for i = 1, 40 do others[i] = Effects.PlayEffect("arrow.tpl", 1) end
  for i = 1, 40, 2 do assert(Effects.DeleteEffect(others[i].effectId)) end
  local told = {}
  Effects.onEffectFinish = function(id) told[#told + 1] = id end
  local outerId = outer.effectId
  assert(Effects.DeleteEffect(outerId) and not Effects.DeleteEffect(outerId))
  -- A retired effect is stepped no more, even when timed after it retired.
  outer:DelayDestroy(0.05)
  inner:DelayDestroy(0.05)
  others[2]:DelayDestroy(0.05)
  local innerId, otherId = inner.effectId, others[2].effectId
  Test.seconds(0.2)
  assert(#told == 2 and told[1] == innerId and told[2] == otherId, table.concat(told, " "))
  for i = 4, 40, 2 do assert(Effects.DeleteEffect(others[i].effectId)) end
  assert(Effects.effectMap.Count == playing, Effects.effectMap.Count)
  Effects.onEffectFinish = nil
end)

case("a released effect that joins a ring is swept from it at once", function()
  local lost = Effects.PlayEffect("orb.tpl", 1)
  lost:SetRotationalInfo(2, 0, 987654)
  assert(lost.assetName == nil, "a ring round no entity releases its effect")
  local kept = loaded(Effects.PlayEffect("orb.tpl", foe.entityId))
  kept:SetRotationalInfo(2, 0, foe.entityId)
  lost:SetRotationalInfo(2, 0, foe.entityId)
  local next = loaded(Effects.PlayEffect("arrow.tpl", foe.entityId))
  next:SetRotationalInfo(2, 0, foe.entityId)
  Test.near(kept.transform.position, foe.transform.position + V(2, 0, 0), 1e-3)
  Test.near(next.transform.position, foe.transform.position + V(-2, 0, 0), 1e-3)
  for _, fx in ipairs { kept, lost, next } do Effects.DeleteEffect(fx.effectId) end
end)

case("a following effect and a ring take up what the scripts name next: a bone, a part, a target, a centre", function()
  local function hand(e) return e:Utility_GetBoneByPart(XAvatar.bodyType, "Hand", true) end
  -- A reused effect keeps the ring it turned on in its last use.
  local follow = loaded(Effects.PlayEffect("orb.tpl", hero.entityId))
  follow:SetIsRotationalEffect(false, false)
  follow:SetBoneName("Bip001 Head")
  follow:Location_SetRTS(0, 0.5, 0, 0, 0, 0, 1, 1, 1)
  follow:Location_SetConstraint(true, false, false)
  local ring = loaded(Effects.PlayEffect("orb.tpl", hero.entityId))
  ring:SetBoneName("")
  ring:SetRotationalInfo(2, 90, hero.entityId)
  local function moved(x)
    hero:SetPosition(x, 0, 0)
    foe:SetPosition(-x, 0, 1)
    Test.frames(3)
  end
  moved(-2)
  Test.near(follow.transform.position, head(hero).position + V(0, 0.5, 0))
  follow:SetBoneName("Hand")
  moved(-2.5)
  Test.near(follow.transform.position, hand(hero).position + V(0, 0.5, 0))
  -- A part the entity does not wear has no bones: the offset is placed in its own frame.
  BigWorld.PEffect.defaultBonePart = XAvatar.wingsType
  moved(-3)
  Test.near(follow.transform.position, V(0, 1, 0))
  BigWorld.PEffect.defaultBonePart = XAvatar.bodyType
  moved(-2)
  Test.near(follow.transform.position, hand(hero).position + V(0, 0.5, 0))

  ring.m_centerEntityId = foe.entityId
  moved(-2.5)
  local offset = ring.transform.position - foe.transform.position
  Test.near(V(offset.x, 0, offset.z).magnitude, 2, 1e-3)
  Test.near(offset.y, 0, 1e-4)
  ring:SetBoneName("Bip001 Head")
  moved(-2)
  Test.near(ring.transform.position.y, head(foe).position.y, 1e-4)

  local lone = loaded(Effects.PlayEffect("orb.tpl", 987654))
  lone:SetIsRotationalEffect(false, false)
  lone:Location_SetRTS(0, 0.5, 0, 0, 0, 0, 1, 1, 1)
  lone:Location_SetConstraint(true, false, false)
  local first, second = E.SceneObject("first target"), E.SceneObject("second target")
  first.transform.position, second.transform.position = V(4, 0, 0), V(0, 0, 4)
  lone:SetOwnerTarget(first.transform)
  Test.frames(2)
  first.transform.position = V(5, 0, 0)
  Test.frames(1)
  Test.near(lone.transform.position, V(5, 0.5, 0))
  lone:SetOwnerTarget(second.transform)
  Test.frames(1)
  Test.near(lone.transform.position, V(0, 0.5, 4))
  E.Object.Destroy(second)
  Test.frames(2)
  Test.near(lone.transform.position, V(0, 1, 0))
  E.Object.Destroy(first)
  for _, fx in ipairs { follow, ring, lone } do Effects.DeleteEffect(fx.effectId) end
end)

case("a line of one renderer follows an end the scripts set, shows again when hidden, and finds its bone when the end goes", function()
  local fx = loaded(Effects.PlayLineEffect("ray.tpl", hero.entityId, foe.entityId, "Hand", "Bip001 Head", 3, true, hero.entityId))
  Test.frames(3)
  local ray = fx.transform:GetChild(0):Find("line_eff/ray"):GetComponent(E.LineRenderer)
  local targetPiece = fx.transform:GetChild(0):Find("target_eff")
  local function ends(to)
    Test.near(ray:GetPosition(0), hero:Utility_GetBoneByPart(0, "Hand", true).position)
    Test.near(ray:GetPosition(1), to)
    Test.near(targetPiece.position, to)
  end
  foe:SetPosition(4, 0, 1)
  Test.frames(2)
  ends(head(foe).position)
  local post = E.SceneObject("post")
  post.transform.position = V(0, 1, 6)
  fx:SetEndTargetTransform(post.transform)
  Test.frames(1)
  ends(V(0, 1, 6))
  fx.sceneObject:SetActive(false)
  Test.frames(1)
  assert(fx.sceneObject.activeSelf, "a stretched line shows its root again")
  E.Object.Destroy(post)
  Test.frames(2)
  ends(head(foe).position)
  Effects.DeleteEffect(fx.effectId)
end)
