-- Head displays over entities of one type: the budget grants them a second after they are made, by
-- priority, one template loads a frame, bars drop and their tween bars trail; displays are cached,
-- revived and removed. SAMPLE_PICTURES names a folder for screenshots.
local E, BigWorld = Host.Engine, Host.BigWorld
local Manager, Define, HUD = BigWorld.GMEntityManager, BigWorld.GMEntityDefine, BigWorld.EntityHUDObject
local Area = BigWorld.BigWorldAreaUtility
local V = E.Vector3
local Monster, Hero = 5, 6
local pictures = os.getenv("SAMPLE_PICTURES")
local stage = require "stage"

local case = stage.case

local function png(color)
  local texture = E.Texture2D(4, 4)
  for x = 0, 3 do for y = 0, 3 do texture:SetPixel(x, y, color) end end
  return texture:EncodeToPNG()
end

local files = {
  ["hud/white.png"] = png(E.Color.white),
  ["hud/canvas.tpl"] = { anchor = "stretch", Canvas = { renderMode = "ScreenSpaceCamera", planeDistance = 10 } },
  ["hud/hp.tpl"] = { size = { 80, 10 }, children = {
    { name = "bar", size = { 80, 10 }, children = {
      { name = "back", anchor = "stretch", Image = { sprite = "white.png", color = "#202020" } },
      { name = "progress_tween_img", anchor = "stretch", Image = { sprite = "white.png", type = "Filled", fillMethod = "Horizontal", color = "#ffff00" } },
      { name = "progress_img", anchor = "stretch", XImage = { sprite = "white.png", type = "Filled", fillMethod = "Horizontal", color = "#ff0000" } },
    } },
    { name = "label", size = { 80, 20 }, position = { 0, 16 }, XRichText = { text = "", fontSize = 14 } },
  } },
  ["hud/text.tpl"] = { children = { { name = "HUDText", size = { 160, 40 }, children = {
    { name = "Image_skill", anchor = "stretch", Image = { sprite = "white.png", color = "#3050ff" } },
    { name = "Text", anchor = "stretch", XRichText = { text = "", fontSize = 30, alignment = "MiddleCenter" } },
  } } } },
  ["hud/float.tpl"] = { anchor = "stretch", HUDFloatRoot = { actives = "Actives", defaultSource = "text.tpl" }, children = {
    { name = "Actives", anchor = "stretch" },
    { name = "damage", anchor = "stretch", HUDTextGroup = { className = "damage", direction = "Up", yAcceleration = 3,
      fontSize = 49, fontColor = "#ff4040", destroyTime = 2, alphaCurve = { keys = { { 0, 1 }, { 1.5, 0.2 } } } } },
    { name = "crit", anchor = "stretch", HUDTextGroup = { className = "crit", direction = "Left", fontSize = 51,
      fontColor = "#ffe000", isGradient = true,
      colorGradient = { topLeft = "#fff060", topRight = "#fff060", bottomLeft = "#ff5000", bottomRight = "#ff5000" }, offsetS = { 30, 10, 0 }, offsetE = { 30, 10, 0 }, destroyTime = 2,
      scaleCurve = { keys = { { 0, 1.6 }, { 0.3, 1 } } }, alphaCurve = { keys = { { 0, 1 }, { 1.5, 0.2 } } } } },
    { name = "skill", anchor = "stretch", HUDTextGroup = { className = "skill", direction = "Up", destroyTime = 2,
      fontColor = "#ff0000", fontColor2 = "#0000ff" } },
  } },
}
stage.install(files)
local camera = stage.camera(V(0, 1, -10))
-- The interface camera, which draws the canvas of the head displays over the world.
local gui = E.SceneObject("gui"):AddComponent(E.Camera)
gui.sceneObject:MakePersistent()
gui.sceneObject.tag = "GUICamera"
gui.transform.position = V(0, 0, -1000)
gui.clearFlags, gui.depth, gui.orthographic = E.CameraClearFlags.Depth, 10, true
-- It sees the interface only: the world's drawings are the main camera's.
gui.cullingMask = 1 << E.Layers.NameToLayer("UI")

local handle = Host.AssetManagement.AssetUtility.LoadAsset("canvas.tpl", E.SceneObject)
Test.wait(function() return handle:IsDone() end)
local canvas = handle:Instantiate()
canvas:GetComponent(E.Canvas).worldCamera = gui
canvas.layer = E.Layers.NameToLayer("UI")
canvas:MakePersistent()
Test.frames(2)

Manager.Initialize()
Manager.pauseCreate = false
Manager.headHudContainer = canvas.transform
HUD.use2DLayer = true
Define.SetEntityHUDTypeVisibleNum(Monster, 2)

local function monster(x, priority, etype)
  local entity = Manager.CreateEntity(etype or Monster)
  entity:SetPosition(x, 0, 0)
  entity.visibleHUDPriority = priority
  return entity
end

local completed = {}
Manager.onHUDCompleteEvent = function(guid) completed[#completed + 1] = guid end

local a, b, c = monster(-3, 5), monster(0, 5), monster(3, 3)
local huds = {}
for i, entity in ipairs { a, b, c } do
  huds[i] = Manager.HUD_CreateHeadHUDObject(0, entity.entityId, "hp.tpl", -1, nil)
end

case("a new display waits for the budget a second later, then the two highest priorities show", function()
  Test.frames(3)
  for _, hud in ipairs(huds) do assert(not hud.isCullingVisible and hud.isNeedLoad and not hud.viewSceneObject) end
  Test.stall(1.1)
  Test.frames(1)
  assert(huds[1].isCullingVisible and huds[2].isCullingVisible and not huds[3].isCullingVisible)
end)

case("one template loads a frame, and the hidden display spends no turn", function()
  Test.wait(function() return huds[1].viewSceneObject and huds[2].viewSceneObject end)
  Test.frames(5)
  assert(huds[3].isNeedLoad and not huds[3].viewSceneObject)
  assert(#completed == 2 and completed[1] ~= completed[2])
  assert(huds[1].progressImg and huds[1].progressTweenImg, "the bar's nodes are bound")
end)

case("an entity of priority -1 shows whatever the limit, and a new limit applies at the next frame", function()
  local boss = monster(6, -1)
  local bossHud = Manager.HUD_CreateHeadHUDObject(0, boss.entityId, "hp.tpl", -1, "")
  Test.frames(1)
  Test.stall(1.1)
  Test.frames(2)
  assert(bossHud.isCullingVisible and not huds[3].isCullingVisible)
  Define.SetEntityHUDTypeVisibleNum(Monster, 3)
  Test.frames(1)
  assert(huds[3].isCullingVisible)
  Manager.HUD_RemoveHeadHUDObject(0, boss.entityId)
  assert(not Manager.HUD_GetHeadHUDObject(0, boss.entityId) and not bossHud.sceneObject)
  Manager.DeleteEntity(boss.entityId)
  Test.frames(3)
end)

case("the displays follow their entities' roots raised by two, over the screen", function()
  Test.wait(function() return huds[3].viewSceneObject ~= nil end)
  Test.frames(30)
  for i, entity in ipairs { a, b, c } do
    local screen = camera:WorldToScreenPoint(entity.transform.position + V(0, 2, 0))
    local local_ = canvas.transform:GetScreenToLocalPoint(V(screen.x, screen.y, 0))
    Test.near(huds[i].transform.localPosition, V(local_.x, local_.y, 0), 0.5)
    assert(huds[i].canvasGroup.alpha > 0.9, "faded in")
  end
end)

case("a canvas drawn by another camera than the interface camera is said once", function()
  local painter = E.SceneObject("painter"):AddComponent(E.Camera)
  painter.enabled = false
  local drawn = canvas:GetComponent(E.Canvas)
  drawn.worldCamera = painter
  Test.frames(3)
  assert(Test.logged("drawn by the camera painter, but they are placed through the interface camera gui") == 1)
  drawn.worldCamera = gui
  Test.frames(1)
  E.Object.Destroy(painter.sceneObject)
  assert(Test.logged("drawn by the camera") == 1, "the interface camera itself is not reported")
end)

case("bars drop at once and their tween bars trail after half a second", function()
  for i, value in ipairs { 0.25, 0.5, 0.75 } do huds[i]:SethpBarValue(value, true) end
  Test.frames(1)
  for i, value in ipairs { 0.25, 0.5, 0.75 } do
    Test.near(huds[i].progressImg.fillAmount, value)
    Test.near(huds[i].progressTweenImg.fillAmount, 1)
  end
  if pictures then Test.screenshot(pictures .. "/heads-1-hit.png") end
  Test.seconds(0.4)
  Test.near(huds[1].progressTweenImg.fillAmount, 1)
  Test.seconds(0.4)
  local trailing = huds[1].progressTweenImg.fillAmount
  assert(trailing < 1 and trailing > 0.25, "trailing at " .. trailing)
  if pictures then Test.screenshot(pictures .. "/heads-2-trail.png") end
  Test.seconds(3)
  Test.near(huds[1].progressTweenImg.fillAmount, 0.25, 0.02)
  if pictures then Test.screenshot(pictures .. "/heads-3-settled.png") end
end)

case("a negative value empties the bar, and the same value again changes nothing", function()
  huds[2]:SethpBarValue(-3, false)
  assert(huds[2].hpValue == 0 and huds[2].progressImg.fillAmount == 0 and huds[2].progressTweenImg.fillAmount == 0)
  huds[2]:SethpBarValue(0, false)
  assert(huds[2].hpValue == 0)
end)

case("creating again for the same pair returns the same display with its binding", function()
  local again = Manager.HUD_CreateHeadHUDObject(0, a.entityId, "other.tpl", -1, "elsewhere")
  assert(again == huds[1] and again.targetBoneName == "xinxidian" and again.assetName == "hp.tpl")
  assert(not Manager.HUD_CreateHeadHUDObject(0, 9999, "hp.tpl", -1, ""), "no display without an entity")
  local speech = Manager.HUD_CreateHeadHUDObject(1, a.entityId, "hp.tpl", -1, "")
  assert(speech ~= huds[1] and speech.targetBoneName == "" and not speech.enabledNullOffset)
  assert(speech.target == a.transform, "an empty bone name follows the root")
  Manager.HUD_RemoveHeadHUDObject(1, a.entityId)
end)

case("a cached display keeps its view and comes back under its id, filed under the asked type", function()
  local cached = huds[3]
  local guid, view = cached.guid, cached.viewSceneObject
  assert(Manager.HUD_CacheHeadHUDObject(0, c.entityId))
  assert(not Manager.HUD_CacheHeadHUDObject(0, c.entityId), "nothing left to cache")
  assert(cached.entityId == -1 and cached.hpValue == -1 and not cached.sceneObject.activeSelf)
  local other = monster(1, 1)
  local revived = Manager.HUD_CreateHeadHUDObject(1, other.entityId, "bubble.tpl", guid, "")
  assert(revived == cached and revived.viewSceneObject == view and revived.type == 0 and revived.assetName == "hp.tpl")
  assert(Manager.HUD_GetHeadHUDObject(1, other.entityId) == cached and revived.entityId == other.entityId)
  assert(revived.sceneObject.activeSelf and revived.transform.parent == canvas.transform)
end)

-- The slots are indexed as the displays name them, from 0.
case("camera slots: a null camera changes nothing, an index outside the slots is ignored", function()
  Manager.HUD_SetCamera(nil, 2)
  Manager.HUD_SetCamera(camera, 12)
  assert(Manager.camerasHUD[2] == nil)
  Manager.HUD_DelCamera(4)
  Manager.HUD_SetCamera(camera, 2)
  assert(Manager.camerasHUD[2] == camera)
  -- An empty slot parks a 2D display; an index outside the slots uses the main camera.
  huds[1]:SetCameraIdx(5)
  Test.frames(1)
  assert(huds[1].transform.localPosition.x == -9999)
  huds[1]:SetCameraIdx(10)
  Test.frames(1)
  assert(huds[1].transform.localPosition.x ~= -9999)
  huds[1]:SetCameraIdx(2)
  Test.frames(1)
  assert(huds[1].transform.localPosition.x ~= -9999)
  Manager.HUD_DelCamera(2)
  assert(Manager.camerasHUD[2] == nil)
  huds[1]:SetCameraIdx(-1)
end)

case("node alpha and fades, and a fade anim that hides the display at its end", function()
  local hud = huds[2]
  hud:SetNodeAlpha("label", 3)
  local group = hud.viewTransform:Find("label"):GetComponent(E.CanvasGroup)
  assert(group.alpha == 1)
  hud:SetNodeFade("label", 0, 0.5)
  Test.seconds(0.7)
  assert(group.alpha == 0 and not group.sceneObject.activeSelf)
  hud:SetNodeFade("missing", 1, 1)
  hud:SetFadeAnim(0.2, 1)
  Test.seconds(0.5)
  assert(not hud.isVisible and hud.transform.localPosition.x == -5000)
  hud:SetVisible(true)
  hud:SetDistancetxt("")
  hud:SetDistancetxt("label")
  assert(hud.distanceTxt)
end)

case("a script error in the completion callback is logged and the frame goes on", function()
  Manager.onHUDCompleteEvent = function() error("boom in the callback") end
  local fresh = monster(-1, 9)
  local hud = Manager.HUD_CreateHeadHUDObject(0, fresh.entityId, "hp.tpl", -1, "")
  Define.SetEntityHUDTypeVisibleNum(Monster, 10)
  Test.wait(function() return hud.viewSceneObject ~= nil end)
  assert(Test.logged("boom in the callback") == 1)
  Manager.onHUDCompleteEvent = nil
end)

case("the pass run again from inside a completion callback is refused, and the frame goes on", function()
  local manager = Manager.entityHUDVisibleComponet.sceneObject:GetComponent(Manager)
  Manager.onHUDCompleteEvent = function() manager:HUD_Update() end
  local fresh = monster(-2, 9)
  local hud = Manager.HUD_CreateHeadHUDObject(0, fresh.entityId, "hp.tpl", -1, "")
  Test.wait(function() return hud.viewSceneObject ~= nil end)
  assert(Test.logged("HUD_Update called from inside its own pass") == 1)
  Manager.onHUDCompleteEvent = nil
  Test.frames(2)
  manager:HUD_Update()
  Manager.HUD_RemoveHeadHUDObject(0, fresh.entityId)
end)

local Float, Direction = Manager, BigWorld.HUDTextGroup.Direction
local Damage, Crit, Skill = 0, 1, 2
local function texts(group) return Manager.hudFloatgroups[group].activedList end

case("floating texts wait for their template, then load once under the given parent", function()
  Float.HUDFloat_Create(Damage, "123", a.entityId, 1, 1, 0, 0, "", nil)
  assert(not Manager.isInitializeHUDFloat)
  Float.HUDFloat_Initialize(canvas.transform, "float.tpl")
  Test.wait(function() return Manager.isInitializeHUDFloat end)
  assert(#Manager.hudFloatgroups == 3, "three groups, counted from 0")
  Float.HUDFloat_Create(9, "lost", a.entityId, 1, 1, 0, 0, "", nil)
  Float.HUDFloat_Create(Damage, "lost", 9999, 1, 1, 0, 0, "", nil)
  assert(#texts(Damage) == 0)
end)

case("a fan query hits three monsters: bars drop and trail, numbers rise in their fonts and curves, the outline fades", function()
  -- Seen from above and behind, so that the fan's outline on the ground shows under the bars.
  camera.transform.position = V(0, 9, -10)
  camera.transform:LookAt(V(0, 0, -1))
  for i in ipairs { a, b, c } do
    huds[i]:SetCullingVisible(true)
    huds[i]:SethpBarValue(1, false)
  end
  local caster = Manager.CreateEntity(Hero)
  caster:SetPosition(0, 0, -6)
  Test.frames(2)
  Area.GetAreaFanEntitys(0, 0, -6, 0, 10, 90, 0)
  local found = {}
  for i = 0, Area.entityIds.Count - 1 do found[Area.entityIds[i]] = true end
  for _, entity in ipairs { a, b, c } do assert(found[entity.entityId], "the fan covers monster " .. entity.entityId) end
  local outline = caster.entityTargetDraw
  outline:Draw()
  assert(outline.lineRenderer.enabled and outline.lineRenderer.positionCount == 90)
  for i, entity in ipairs { a, b, c } do
    huds[i]:SethpBarValue(0.6 - i * 0.15, true)
    Float.HUDFloat_Create(Damage, tostring(100 * i + 23), entity.entityId, 0.5, 4, 0, i, "", nil)
    Float.HUDFloat_Create(Crit, "暴击 " .. (900 + i), entity.entityId, 0.5, 1, 0, 0, "", "")
  end
  local damage, crit = texts(Damage), texts(Crit)
  assert(#damage == 3 and #crit == 3)
  assert(damage[0].text.fontSize == 24, "24.5 goes to the even 24")
  assert(crit[0].text.fontSize == 26, "25.5 goes to 26")
  assert(crit[0].text.enableVertexGradient and not crit[0].text.m_UseSpriteGradient)
  assert(damage[0].direction == Direction.Up, "the call's direction changes nothing")
  Test.frames(6)
  if pictures then Test.screenshot(pictures .. "/fan-1-hit.png") end
  local y0 = damage[0].rectTransform.localPosition.y
  -- Left of the centre a Left text stays Left with its offset mirrored; right of it, it turns Right.
  local left, right = crit[0], crit[2]
  assert(left.direction == Direction.Left and right.direction == Direction.Right)
  local hudA = huds[1].transform.localPosition
  Test.seconds(0.6)
  if pictures then Test.screenshot(pictures .. "/fan-2-rise.png") end
  assert(damage[0].rectTransform.localPosition.y > y0 + 5, "the damage number rises")
  assert(left.rectTransform.localPosition.x < hudA.x - 30, "the mirrored offset and the drift go left")
  assert(damage[0].alpha < 1 and damage[0].alpha > 0.2)
  Test.near(huds[1].progressImg.fillAmount, 0.45)
  assert(huds[1].progressTweenImg.fillAmount < 1, "the tween bar trails")
  Test.seconds(0.9)
  if pictures then Test.screenshot(pictures .. "/fan-3-fade.png") end
  assert(outline.alpha < 0.25 and outline.alpha > 0 and outline.lineRenderer.enabled, "the outline fades")
  Test.seconds(0.7)
  assert(#texts(Damage) == 0 and #texts(Crit) == 0, "gone once older than their life time")
  Test.seconds(1)
  assert(not outline.lineRenderer.enabled, "the outline is gone after about 2.5 seconds")
  Manager.DeleteEntity(caster.entityId)
end)

case("texts are reused oldest first, and one whose node was destroyed is dropped, not reused", function()
  local root = Manager.hudFloatgroups[0].hudFloatRoot
  local pooled = #root.m_AllTextObjectPool
  assert(pooled == 6, "six texts back in the pool, parked")
  local oldest = root.m_AllTextObjectPool[0]
  Float.HUDFloat_Create(Skill, "Strike", b.entityId, 1, 1, 0, 0, "", nil)
  local made = texts(Skill)[0]
  assert(made == oldest and made.bgImg.sceneObject.activeSelf, "the skill group shows its backing")
  assert(made.text.m_UseSpriteGradient and made.text.m_SpriteBottomColor == E.Color.blue, "a second colour grades the sprites")
  Test.near(made.text.color.r + made.text.color.g + made.text.color.b, 3)
  E.Object.Destroy(made.rectTransform.sceneObject)
  Test.frames(2)
  assert(#texts(Skill) == 0 and #root.m_AllTextObjectPool == pooled - 1)
  for _ = 1, pooled do Float.HUDFloat_Create(Skill, "again", b.entityId, 1, 1, 0, 0, "", nil) end
  local again = texts(Skill)
  assert(#again == pooled)
  for i = 0, #again - 1 do assert(not again[i]:IsNull()) end
end)

case("a text's camera slot past the ten slots converts with the main camera, as an empty slot does", function()
  Float.HUDFloat_Create(Skill, "slot 0", b.entityId, 1, 1, 0, 0, "", nil)
  Float.HUDFloat_Create(Skill, "slot 42", b.entityId, 1, 1, 42, 0, "", nil)
  Test.frames(1)
  local made = texts(Skill)
  local first, last = made[#made - 2], made[#made - 1]
  assert(last.cameraIdx == 42)
  Test.near(first.rectTransform.localPosition, last.rectTransform.localPosition, 0.01)
end)
