-- A multi-model stage out of the sample's rigged figure: three slots dressed in one stage scene, a
-- sword on a bone, an animation queue, a time line that moves the hero and the camera and ends in
-- "stand", a bloom profile, the effect objects, clicks, and giving everything back on release.
-- SAMPLE_PICTURES names a folder for screenshots.
local E = Host.Engine
local V3, C = E.Vector3, E.Color
local XGUI = Host.XGUI
local Multi, Pure = XGUI.XGUIMultiAvatar, XGUI.XGUIPureAvatar
local pictures = os.getenv("SAMPLE_PICTURES")

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/multi-%s.png"):format(pictures, name)) end end
local function near(a, b, tolerance) return (a - b).magnitude <= (tolerance or 0.03) end

Test.resize(400, 400)
local files = {
  -- The stage scene: a camera two units before three figures standing a unit apart, a grey backdrop.
  ["stages/stage.tpl"] = { children = {
    { name = "Camera", position = { 0, 1, 4 }, rotation = { 0, 180, 0 },
      Camera = { clearFlags = "SolidColor", backgroundColor = "#202020", fieldOfView = 50 },
      PostProcessVolume = {}, PostProcessLayer = {} },
    { name = "Directional Light", Light = {} },
    { name = "Lamp", position = { 0, 2.2, 0 }, scale = { 0.4, 0.4, 0.4 },
      MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "white.mat" } }, BoxCollider = {} },
    { name = "EffectObj", children = { { name = "Spark" } } },
    { name = "Glow_load" },
    { name = "touying" },
  } },
  ["stages/Glow.tpl"] = { children = { { name = "FxCamera", Camera = { clearFlags = "Nothing", cullingMask = 0 } } } },
  ["stages/white.mat"] = { shader = "Unlit", colors = { _Color = "#ffffff" } },
  -- The hero bows: its hips tip forward over the time line's 1.5 s.
  ["stages/bow.anim"] = { tracks = { { path = "Hips", property = "localEulerAngles",
    keys = { { 0, 0, 0, 0 }, { 1.5, 40, 0, 0 } } } } },
  ["stages/pan.anim"] = { tracks = { { property = "localPosition", keys = { { 0, 0, 1, 4 }, { 1.5, 1, 1, 3 } } } } },
  ["stages/hero.timeline"] = [[{ "tracks": [
    { "type": "AnimationTrackAsset", "name": "Hero", "clips": [
      { "start": 0, "duration": 1.5, "asset": { "clip": "bow.anim" } } ] },
    { "type": "AnimationTrackAsset", "name": "Camera", "clips": [
      { "start": 0, "duration": 1.5, "asset": { "clip": "pan.anim" } } ] } ] }]],
  ["stages/glow.asset"] = [[{ "Engine.PostProcessProfile": { "bloomThreshold": 0.0, "bloomIntensity": 3.0,
                                                            "bloomBlurIterations": 2 } }]],
  ["gui/stage_view.tpl"] = { Canvas = { renderMode = "ScreenSpaceOverlay" }, GraphicRaycaster = {}, children = {
    { name = "Stage", anchor = "stretch", size = 0, RawImage = {} } } },
}
-- The sample's figure and shaders go along: installing packs a package of these files alone.
local generated = E.Device.packageFolder .. "/../content"
for name, text in pairs(Test.files(generated .. "/figure")) do
  if not name:find("BoneEff") then files["figure/" .. name] = text end
end
for name, text in pairs(Test.files("sample/content/shaders")) do files["shaders/" .. name] = text end
Test.install(files)
E.SceneObject("Events"):AddComponent(E.EventSystem)
local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(Host.XShader)
Test.wait(function() return Host.XShader.isInitSuccessful end)

local view = Test.finished(Host.AssetManagement.AssetUtility.LoadAsset("stage_view.tpl", E.SceneObject)):Instantiate()
local image = view.transform:Find("Stage"):GetComponent(E.RawImage)

local function bodyInfo()
  local info = XGUI.XGUIAvatar.AvatarPartInfo()
  info.partType, info.sklAssetName, info.animatorController = 0, "figure_tpose.tpl", "figure_oc.overrideController"
  info.meshAssetName, info.faceAssetName, info.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
  return info
end

local stage = Multi.Get()
local finishes, loaded = 0, {}
local starts, ends = 0, 0
stage.onSceneLoadFinish = function() finishes = finishes + 1 end
stage.onAvatarPartLoadDone = function(index, partType) loaded[#loaded + 1] = index .. ":" .. partType end
stage.onStartTimeLineCallBack = function() starts = starts + 1 end
stage.onEndTimeLineCallBack = function() ends = ends + 1 end
assert(stage.standStr == "stand")

case("a stage takes its scene, its camera draws into the raw image's texture", function()
  assert(Multi.s_XGUIAvatars.Count == 1 and stage.sceneObject.name:find("^UIAvatar%-"))
  stage.rawImage = image
  stage.sceneAssetName = "stage.tpl"
  Test.wait(function() return stage.isSceneLoadComplete end, 10)
  assert(finishes == 1 and stage.uiCamera ~= nil and stage.SceneCameraObj.name == "Camera")
  assert(stage.renderTexture.width == 400 and stage.renderTexture.height == 400)
  Test.near(stage.transform.position, V3(-5000, 0, 0))
  assert(stage.SceneSceneObject.transform:Find("ShadowsLight") ~= nil, "a shadow light is made when missing")
  stage.cameraActive = true
  Test.frames(2)
  assert(image.texture == stage.renderTexture and image.color.a == 1)
  Test.near(Test.pixel(200, 20), C(0x20 / 255, 0x20 / 255, 0x20 / 255), 0.05)
  -- The same name again calls back at once, without loading.
  stage.sceneAssetName = "stage.tpl"
  assert(finishes == 2)
end)

case("three slots dress three figures, each reported with its index", function()
  for index = 1, 3 do
    stage:SetPureAvatarInfo(bodyInfo(), index)
    stage:SetAvatarTransform(index, V3(index - 2, 0, 0), V3(0, 0, 0), V3(1, 1, 1))
  end
  Test.wait(function() return #loaded == 3 end, 30)
  table.sort(loaded)
  assert(table.concat(loaded, " ") == "1:0 2:0 3:0", table.concat(loaded, " "))
  assert(Pure.s_XGUIPureAvatars.Count == 3 and stage.tempPureAvatar == stage:GetPureAvatar(3))
  local slot = stage:GetPureAvatar(2)
  assert(slot.sceneObject.name == "PureAvatar-2" and slot.xGUIMultiAvatar == stage and slot.pivotTs.name == "Pivot")
  assert(slot:Anim_GetAnimator(0, true) ~= nil, "the body's animator is registered under tag 1")
  Test.frames(3)
  shot("three")
  -- Each figure's body is blue under the camera; the gaps between them are not.
  local camera = stage.uiCamera
  for index = 1, 3 do
    local chest = camera:WorldToScreenPoint(stage:GetPureAvatar(index).transform.position + V3(0, 1.1, 0))
    local pixel = Test.pixel(chest.x, chest.y)
    assert(pixel.b > pixel.r + 0.04 and pixel.b > 0.15, "figure " .. index .. " is drawn: " .. tostring(pixel))
  end
end)

case("an object hangs on a bone and follows it; a missing bone names itself", function()
  local sword = E.SceneObject("sword")
  sword.transform.localScale = V3(0.1, 0.1, 0.6)
  local hips = "Hips"
  stage:SetObjAttatch(sword, hips, 1, 0)
  local bone = stage:GetAvatarAttatch(hips, 1, 0)
  assert(bone ~= nil and sword.transform.parent == bone)
  local lone = E.SceneObject("lone")
  stage:SetObjAttatch(lone, "NoSuchBone", 1, 0)
  assert(lone.transform.parent == nil and Test.logged("bone is null  NoSuchBone") == 1)
  stage:SetObjAttatch(nil, hips, 1, 0)
  assert(Test.logged("obj is null") == 1)
  assert(stage:GetAnimClipLength(9, "hero_walk", 1) == 0 and stage.tempPureAvatar == nil)
end)

case("the animation queue plays its states in turn on the slot's body", function()
  -- The clips named as the queue looks for them: prefix, "_", state.
  local animator = stage:GetPureAvatar(1):Anim_GetAnimator(0, true)
  local clips = animator.runtimeAnimatorController.animationClips
  for i = 0, clips.Count - 1 do
    if not clips[i].name:find("^hero_") then clips[i].name = "hero_" .. clips[i].name:match("[^#]*$") end
  end
  stage:SetAvatarPlayQueue(1, "hero|walk|attack", 1, false)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("walk"), "the first state plays at once")
  Test.seconds(1.2)
  local info = animator:GetCurrentAnimatorStateInfo(0)
  assert(info:IsName("attack") or animator:GetNextAnimatorStateInfo(0):IsName("attack"), "then the next one")
  Test.near(stage:GetAnimClipLength(1, "hero_walk", 1), 1)
end)

case("a time line moves hero and camera, then the hero stands and both callbacks fire", function()
  local camera = stage.SceneCameraObj.transform
  local hero = stage:GetPureAvatar(2)
  local animator = hero:Anim_GetAnimator(0, true)
  stage.avatarTimeLineName = "hero.timeline"
  Test.wait(function() return starts == 1 end, 10)
  assert(ends == 0)
  Test.seconds(0.75)
  assert(camera.localPosition.x > 0.2 and camera.localPosition.x < 0.8, "the camera rides its track " .. tostring(camera.localPosition))
  local hips = hero.xAvatar:GetPart(0):GetBoneOther("Hips")
  assert(hips.localEulerAngles.x > 10 and hips.localEulerAngles.x < 30, "the hero bows " .. tostring(hips.localEulerAngles))
  shot("timeline")
  Test.wait(function() return ends == 1 end, 5)
  Test.frames(1)
  local body = hero.xAvatar:GetPart(0)
  -- Reactivating the model resets it to "idle": only the replay puts it in "stand".
  assert(body.transform:GetComponent(E.Animator):GetCurrentAnimatorStateInfo(0):IsName("stand"))
  -- A second name ends the first time line (it has ended: one more end) before the next starts.
  stage.avatarTimeLineName = "hero.timeline"
  assert(ends == 2)
  Test.wait(function() return starts == 2 end, 5)
  stage:StopTimeLine()
  assert(ends == 3 and stage.avatarTimeLineName == nil)
  -- The stop ends the time line where it is; clearing the name puts the camera back.
  stage.avatarTimeLineName = nil
  assert(ends == 5)
  Test.near(camera.localPosition, V3(0, 1, 4))
  -- A slot named in the start callback is the one that stands at the end.
  local first = stage:GetPureAvatar(1).xAvatar:GetPart(0).transform:GetComponent(E.Animator)
  assert(not first:GetCurrentAnimatorStateInfo(0):IsName("stand"))
  stage.onStartTimeLineCallBack = function() starts = starts + 1; stage:GetPureAvatar(1) end
  stage:GetPureAvatar(2)
  stage.avatarTimeLineName = "hero.timeline"
  assert(ends == 6, "the cleared time line ends once more")
  Test.wait(function() return ends == 7 end, 10)
  Test.frames(1)
  assert(first:GetCurrentAnimatorStateInfo(0):IsName("stand"), "the slot named last stands")
  stage.onStartTimeLineCallBack = function() starts = starts + 1 end
end)

case("a bloom profile changes the stage's pixels", function()
  local camera = stage.uiCamera
  local lamp = stage.SceneSceneObject.transform:Find("Lamp")
  local beside = camera:WorldToScreenPoint(lamp.position + V3(0.45, 0, 0))
  Test.frames(2)
  local before = Test.pixel(beside.x, beside.y)
  assert(stage.postProcessVolume ~= nil and stage.postProcessLayer ~= nil)
  stage.PostProcessProfileName = "glow.asset"
  Test.wait(function() return stage.postProcessVolume.profile ~= nil end, 5)
  Test.frames(2)
  local after = Test.pixel(beside.x, beside.y)
  shot("bloom")
  assert(after.r > before.r + 0.05, "the glow spreads beside the lamp: " .. tostring(before) .. " " .. tostring(after))
  assert(Test.references("glow.asset") == 1)
end)

case("effect objects hide at the start, load their templates and show by name", function()
  local scene = stage.SceneSceneObject.transform
  stage.effectObjNameStr = "EffectObj,,Glow_load,Missing"
  stage:LoadSceneEffect()
  local effect, glow = scene:Find("EffectObj").sceneObject, scene:Find("Glow_load").sceneObject
  assert(not effect.activeSelf)
  local loader = glow:GetComponent(Host.TemplateLoader)
  assert(loader.assetName == "Glow.tpl" and loader.isSetDepth and loader.m_CameraDepth == 3 and loader.completeDisabled)
  Test.wait(function() return not glow.activeSelf end, 5)
  local fx = loader.loadSceneObject.transform:Find("FxCamera").sceneObject:GetComponent(E.Camera)
  assert(fx.depth == 3, "the loaded template's camera draws at the effect depth, not at " .. fx.depth)
  stage:SetSceneEffectState(true, "EffectObj")
  assert(effect.activeSelf)
  stage:SetSceneEffectState(false, "EffectObj,Missing")
  assert(not effect.activeSelf)
  assert(scene:Find("touying").sceneObject.layer == E.Layers.NameToLayer("ShadowsReceive"))
end)

case("a click names the collider under it, only while the camera is on", function()
  local named = {}
  stage:SetClickAvatar(function(name) named[#named + 1] = name end, nil)
  local lamp = stage.uiCamera:WorldToScreenPoint(stage.SceneSceneObject.transform:Find("Lamp").position)
  Test.tap(lamp.x, lamp.y)
  Test.tap(5, 395)
  assert(table.concat(named, " ") == "Lamp", table.concat(named, " "))
  stage.cameraActive = false
  Test.tap(lamp.x, lamp.y)
  assert(#named == 1)
  stage.cameraActive = true
end)

case("release gives back slots, texture, time line and profile; a stage from the pool loads nothing", function()
  local texture = stage.renderTexture
  Multi.Release(stage)
  assert(Multi.s_XGUIAvatars.Count == 0 and Pure.s_XGUIPureAvatars.Count == 0)
  assert(image.texture == nil, "the image no longer shows the texture")
  assert(stage.renderTexture == nil and texture ~= nil, "the texture goes back to the pool")
  assert(stage.isShadows and stage.tempPureAvatar == nil and stage.rawImage == image)
  Test.frames(2)
  assert(Test.references("glow.asset") == 0 and Test.references("hero.timeline") == 0,
         Test.references("glow.asset") .. " " .. Test.references("hero.timeline"))
  local again = Multi.Get()
  assert(again == stage, "the pooled root comes back")
  again.sceneAssetName = "stage.tpl"
  Test.wait(function() return again.isSceneLoadComplete end, 5)
  assert(Test.references("stage.tpl") <= 1, "the pooled scene is taken again")
  local slot = again:GetPureAvatar(1)
  assert(slot.xGUIMultiAvatar == again and slot.xAvatar:GetPart(0) == nil or slot.xAvatar:GetPart(0).transform == nil)
  Multi.Release(again)
end)
