-- A character on an interface stage, out of the sample's real bundles: the stage scene's camera draws
-- the dressed figure into the picture of a screen, which shows it inside its rectangle only. A drag
-- turns it, a click names the collider it hits, and a stage released and got again takes its root
-- and its scene from the pools. SAMPLE_PICTURES names a folder for screenshots.
local E, XGUI = Host.Engine, Host.XGUI
local queueClips = require "queue_clips"
local Vector2, Vector3, Color = E.Vector2, E.Vector3, E.Color
local XGUIAvatar = XGUI.XGUIAvatar
local pictures = os.getenv("SAMPLE_PICTURES")
local wall = Color(0x20 / 255, 0x30 / 255, 0x4a / 255)

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/stage-%s.png"):format(pictures, name)) end end
local function like(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) < 0.06 end

Test.resize(360, 640)
local gui = Host.XGUIManager.Instance
gui:AddComponent(Host.XShader)
gui:Initialize()
Test.wait(function() return Host.XShader.isInitSuccessful and gui.isInit end)
local layer = gui:LuaInitLayer(0, "Screens", 10).transform
gui:Clearunnecessary()

-- A picture of 300 x 400 canvas units (150 x 200 pixels) in the middle of the screen.
local portrait = E.SceneObject("Portrait")
portrait.transform:SetParent(layer, false)
local image = portrait:AddComponent(E.RawImage)
image.rectTransform.sizeDelta = Vector2(300, 400)
local function corner(i) return image.rectTransform:GetScreenPointCorner(i) end
local function inside(fx, fy)
  local low, high = corner(0), corner(2)
  return low.x + (high.x - low.x) * fx, low.y + (high.y - low.y) * fy
end

local function figure()
  local info = XGUIAvatar.AvatarPartInfo()
  info.partType, info.sklAssetName = XGUIAvatar.bodyType, "figure_tpose.tpl"
  info.meshAssetName, info.faceAssetName, info.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
  info.animatorController = "figure_oc.overrideController"
  return info
end

local stage, loads, placed = nil, 0, {}
case("a stage draws its dressed figure into the picture, and nothing outside it", function()
  stage = XGUIAvatar.Get()
  assert(stage.sceneObject.name:find("^UIAvatar%-%d+$") and XGUIAvatar.s_XGUIAvatars.Count == 1)
  assert(not stage.isShadows, "a new stage")
  stage.onSceneLoadFinish = function() loads = loads + 1 end
  stage.onPartLoadDone = function(type) placed[#placed + 1] = type end
  -- Turned half round, the character's light falls from behind the camera.
  stage.avatarLightDir = Vector3(30, 160, 0)
  stage.rawImage = image
  assert(stage.renderTexture.width == 300 and stage.renderTexture.height == 400)
  stage.sceneAssetName = "stage_portrait.tpl"
  stage.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return stage.isSceneLoadComplete end)
  assert(loads == 1, "one load, called back once")
  Test.near(stage.CacheTransform.position, Vector3(-5000, 0, 0))
  assert(stage.uiCamera and stage.uiCamera.targetTexture == stage.renderTexture and image.texture == stage.renderTexture)
  stage:SetAvatarInfo(figure(), "")
  Test.wait(function() return #placed == 1 end)
  assert(placed[1] == 0 and stage:Anim_GetAnimator(0, false))
  stage.cameraActive = true
  Test.frames(3)
  shot("dressed")
  shot("dressed")
  local centre, background = Test.pixel(inside(0.5, 0.62)), Test.pixel(inside(0.06, 0.94))
  assert(like(background, wall), "the stage's wall fills the picture " .. tostring(background))
  assert(not like(centre, wall), "the figure stands in the middle " .. tostring(centre))
  local beside = Test.pixel(corner(0).x - 10, (corner(0).y + corner(2).y) / 2)
  assert(not like(beside, wall), "nothing of the stage outside the picture " .. tostring(beside))
end)

case("a drag on the picture turns the figure", function()
  local pivot = stage.xAvatar.transform
  assert(stage.xTouchRotTarget.target == pivot)
  local before = pivot.eulerAngles.y
  local x, y = inside(0.3, 0.5)
  Test.drag(x, y, x + 80, y, 8)
  Test.frames(40)
  shot("turned")
  assert(math.abs(pivot.eulerAngles.y - before) > 10, "turned by " .. (pivot.eulerAngles.y - before))
end)

case("a click names the collider under it", function()
  local body = stage.xAvatar:GetPart(0).transform.sceneObject
  local collider = body:AddComponent(E.CapsuleCollider)
  collider.center, collider.height, collider.radius = Vector3(0, 0.9, 0), 1.8, 0.2
  local named = {}
  stage:SetClickAvatar(function(name) named[#named + 1] = name end, nil)
  Test.frames(1)
  -- The ray goes through the point's place on the whole screen, as if the picture filled it.
  Test.tap(inside(0.5, 0.5))
  Test.tap(inside(0.02, 0.5))
  Test.frames(1)
  assert(#named == 1 and named[1] == body.name, "named " .. table.concat(named, ","))
end)

case("the animation family reaches the parts by tag, and a queue plays its states one after another", function()
  local animator = stage:Anim_GetAnimator(0, false)
  local move = E.Animator.StringToHash("move")
  stage.runAnimationSpeed = 1.5
  stage:Anim_PlayRun(1)
  assert(animator:GetInteger(move) == 1 and animator.speed == 1.5, "running at the run speed")
  stage:Anim_PlayStand(-1)
  assert(animator:GetInteger(move) == 0 and animator.speed == 1, "standing at speed 1")
  stage:Anim_SetSpeed(2, 2)
  assert(animator.speed == 1, "tag 2 is the mount's, not the body's")
  stage:Anim_SetSpeed(2, 3)
  assert(animator.speed == 2)
  stage:Anim_SetSpeed(1, 1)

  queueClips(animator)
  Test.frames(1)
  stage:Anim_PlayQueue("hero|attack|idle", 1, false)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("attack") and not animator:IsInTransition(0))
  Test.frames(12)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("attack"), "for the length of hero_attack")
  Test.frames(6)
  local info = animator:IsInTransition(0) and animator:GetNextAnimatorStateInfo(0) or animator:GetCurrentAnimatorStateInfo(0)
  assert(info:IsName("idle"), "then idle")
  stage:Anim_PlayQueue("hero|attack", 0, false)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("idle"), "tag 0 addresses no part")
  stage:Anim_PlayStand(1)
end)

case("a released stage is got again from the pools, with its scene, and loads nothing new", function()
  local root, scene = stage.sceneObject, stage.SceneSceneObject
  XGUIAvatar.Release(stage)
  assert(XGUIAvatar.s_XGUIAvatars.Count == 0 and not root.activeSelf)
  assert(stage.renderTexture == nil and image.texture == nil, "the picture lets go of the texture before it goes")
  Test.frames(1)
  assert(image.color.a == 0 and like(Test.pixel(inside(0.5, 0.5)), Color.black), "and shows nothing, not a white card")
  assert(stage.SceneSceneObject == nil and not scene.activeSelf)
  local references = Test.references("stage_portrait.tpl")
  local again = XGUIAvatar.Get()
  assert(again == stage and again.isShadows, "the pooled stage")
  again.sceneAssetName = "stage_portrait.tpl"
  assert(again.isSceneLoadComplete and again.SceneSceneObject == scene, "the pooled scene, at once")
  assert(Test.references("stage_portrait.tpl") == references)
  again:SetAvatarInfo(figure(), "")
  again.cameraActive = false
  again.cameraActive = true
  Test.wait(function() return #placed == 2 end)
  Test.frames(2)
  assert(not like(Test.pixel(inside(0.5, 0.62)), wall), "dressed again")
end)

case("the backdrop follows the background image until the stage lets it go", function()
  local backdrop = stage.SceneSceneObject.transform:Find("BackgroundRenderer"):GetComponent(E.SpriteRenderer)
  local holder = E.SceneObject("Backdrop")
  holder.transform:SetParent(layer, false)
  local picture = holder:AddComponent(XGUI.XImage)
  local first, second = E.Sprite(E.Texture2D.black), E.Sprite(E.Texture2D.white)
  stage.backgroundXImage = picture
  picture:SetSprite(first)
  assert(backdrop.sprite == first, "a later picture reaches the backdrop")
  stage.backgroundXImage = nil
  stage.backgroundSprite = second
  assert(backdrop.sprite == second)
  stage.backgroundXImage = picture
  XGUIAvatar.Release(stage)
  assert(picture.onComplete == nil and backdrop.sprite == nil)
  picture:SetSprite(second)
  assert(backdrop.sprite == nil, "nothing reaches a backdrop the stage let go")
end)

case("two stages show only their own figures, before and after they are stacked again", function()
  local function picture(x)
    local node = E.SceneObject("Picture")
    node.transform:SetParent(layer, false)
    local raw = node:AddComponent(E.RawImage)
    raw.rectTransform.sizeDelta, raw.rectTransform.anchoredPosition = Vector2(300, 400), Vector2(x, 0)
    return raw
  end
  local function dressed(raw)
    local one = XGUIAvatar.Get()
    one.avatarLightDir, one.rawImage = Vector3(30, 160, 0), raw
    one.sceneAssetName = "stage_portrait.tpl"
    local done = false
    one.onPartLoadDone = function() done = true end
    one:SetAvatarInfo(figure(), "")
    one.cameraActive = true
    Test.wait(function() return one.isSceneLoadComplete and done end)
    return one
  end
  local paint = E.Material(E.Shader.Find("Unlit"))
  paint.color = Color.green
  local function greens(raw)
    Test.frames(1)
    local low, high, count = raw.rectTransform:GetScreenPointCorner(0), raw.rectTransform:GetScreenPointCorner(2), 0
    for x = low.x + 1, high.x - 1, 3 do
      for y = low.y + 1, high.y - 1, 3 do
        local c = Test.pixel(x, y)
        if c.g > 0.8 and c.r < 0.2 and c.b < 0.2 then count = count + 1 end
      end
    end
    return count
  end
  local left, right = picture(-190), picture(190)
  local first, between, second = dressed(left), dressed(picture(0)), dressed(right)
  local renderers = second.xAvatar.transform.sceneObject:GetComponentsInChildren(E.Renderer)
  for i = 0, renderers.Count - 1 do renderers[i].sharedMaterials = { paint } end
  local stacked = second.CacheTransform.position.y
  assert(stacked == 106, "two stage scenes of height 3 below it " .. stacked)
  shot("two")
  assert(greens(left) == 0 and greens(right) > 100, "each texture its own figure")
  XGUIAvatar.Release(between)
  assert(second.CacheTransform.position.y == 53, "restacked")
  Test.frames(2)
  shot("two-restacked")
  assert(greens(left) == 0 and greens(right) > 100, "still each its own")
  XGUIAvatar.Release(first)
  XGUIAvatar.Release(second)
end)

case("only the newest of several names installs its stage scene", function()
  local one = XGUIAvatar.Get()
  local finished = 0
  one.onSceneLoadFinish = function() finished = finished + 1 end
  one.sceneAssetName = "figure_tpose.tpl"
  one.sceneAssetName = "missing_stage.tpl"
  one.sceneAssetName = "figure_tpose.tpl"
  Test.frames(20)
  Test.wait(function() return one.isSceneLoadComplete end)
  Test.frames(10)
  assert(finished == 1 and one.SceneSceneObject.transform.parent == one.sceneRoot, "installed once " .. finished)
  assert(one.SceneSceneObject.transform.parent.childCount == 1)
  assert(Test.logged("Camera is null") >= 1, "a scene without a camera says so")
  XGUIAvatar.Release(one)
end)

case("a mount answers its tag bit, a tail none, and dyes and part scales reach the parts", function()
  local one = XGUIAvatar.Get()
  one.rawImage = image
  one.sceneAssetName = "stage_portrait.tpl"
  local loaded = {}
  one.onPartLoadDone = function(type) loaded[type] = true end
  one:SetAvatarInfo(figure(), "")
  for _, type in ipairs { XGUIAvatar.mountType, XGUIAvatar.tailType } do
    local piece = figure()
    piece.partType = type
    one:SetAvatarInfo(piece, "")
  end
  Test.wait(function() return one.isSceneLoadComplete and loaded[0] and loaded[3] and loaded[11] end)
  local body, mount = one:Anim_GetAnimator(0, false), one:Anim_GetAnimator(3, false)
  assert(body and mount and one:Anim_GetAnimator(11, false) == nil, "the tail has no tag")
  local queue = one.avatarTs.sceneObject:GetComponent(Host.XGUIAvatarAnimationQueue)
  assert(queue, "the model node carries the queue")
  local gear = E.Animator.StringToHash("move")
  for _, row in ipairs {
    { tag = 1, body = true, mount = false }, { tag = 2, body = false, mount = true },
    { tag = 3, body = true, mount = true }, { tag = -1, body = true, mount = true }, { tag = 0, body = false, mount = false },
  } do
    one:Anim_SetInteger(gear, 0, -1)
    one:Anim_SetInteger(gear, 2, row.tag)
    assert((body:GetInteger(gear) == 2) == row.body and (mount:GetInteger(gear) == 2) == row.mount, "tag " .. row.tag)
  end
  one:Anim_SetInteger(gear, 0, -1)

  one:SetMulityColors(0xFF0000FF, 0xFFFF0000, 0x8000FF00)
  one:SetPartScale(XGUIAvatar.mountType, 2)
  local part = one.xAvatar:GetPart(XGUIAvatar.mountType).transform
  Test.near(part.lossyScale.x, 2, 1e-3)
  Test.near(one.avatarTs.localScale, Vector3(1, 1, 1), 1e-5)
  one.uiScale = Vector3(2, 2, 2)
  one:SetPartScale(XGUIAvatar.mountType, 1)
  Test.near(one.avatarTs.localScale, Vector3(2, 2, 2), 1e-5)

  local clicks = 0
  local frame = E.SceneObject("ClickFrame")
  frame.transform:SetParent(layer, false)
  local graphic = frame:AddComponent(E.Image)
  local function count() clicks = clicks + 1 end
  local kept = portrait:GetComponent(XGUI.XTouchClick)
  one:SetClickAvatar(count, graphic)
  assert(frame:GetComponent(XGUI.XTouchClick) and portrait:GetComponent(XGUI.XTouchClick) == kept)
  one:SetClickAvatar(nil, graphic)
  Test.frames(1)
  assert(frame:GetComponent(XGUI.XTouchClick) == nil, "the click goes with the callback")
  one:ClearAvatar()
  Test.frames(1)
  assert(one:Anim_GetAnimator(0, false) == nil, "clearing the parts drops their animators")
  XGUIAvatar.Release(one)
end)

case("without the interface shadow a stage still places, lights and switches its figure", function()
  E.Object.DestroyImmediate(Host.XProjShadow.gui.sceneObject)
  assert(Host.XProjShadow.gui == nil)
  local one = XGUIAvatar.Get()
  local moved = 0
  one.onPosChange = function() moved = moved + 1 end
  one.rawImage = image
  one.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return one.isSceneLoadComplete end)
  one.cameraActive = true
  one.cameraActiveEx = true
  one.cameraActive = false
  one:UpdateAvatarTransform()
  assert(moved >= 2 and one.uiCamera.sceneObject.activeSelf == false)
  one.DelayRotateSecond = 1
  one.rawImage = image
  assert(not image.raycastTarget, "touches wait after the picture is set again")
  Test.frames(32)
  assert(image.raycastTarget, "and come back after the delay")
  one.DelayRotateSecond = -1

  local pivot = one.xAvatar.transform
  local children = pivot.childCount
  one.effectTemplate = "panel.tpl"
  Test.wait(function() return pivot.childCount == children + 1 end)
  local loader = pivot.sceneObject:GetComponent(Host.TemplateLoader)
  assert(loader and loader.assetName == "panel.tpl", "the effect shows on the pivot")
  XGUIAvatar.Release(one)
  Test.frames(1)
  assert(pivot.childCount == children, "and goes with the stage's clearing")
  XGUIAvatar.Release(one)
  local a, b = XGUIAvatar.Get(), XGUIAvatar.Get()
  assert(a ~= b and XGUIAvatar.s_XGUIAvatars.Count == 2, "a second release pools nothing")
  XGUIAvatar.Release(a)
  XGUIAvatar.Release(b)
end)

case("a path moves the figure to whole-unit points with the package's eases, and a release stops it", function()
  local one = XGUIAvatar.Get()
  local node = one.avatarTs
  local start = node.position
  local done = 0
  -- 99 is no ease of the package, which eases such a number as OutQuad: past three quarters of the way
  -- a little after half time, where a linear move would be little past half.
  one:Move_AddFind3DLua({
    { x = start.x + 10.9, y = start.y - 4.7, z = start.z, time = 1, ease = 99 },
    { x = start.x + 10, y = start.y + 6, z = start.z, time = 1, ease = 1 },
  }, function() done = done + 1 end)
  local function whole(v) return v < 0 and math.ceil(v) or math.floor(v) end
  local target = Vector3(whole(start.x + 10.9), whole(start.y - 4.7), whole(start.z))
  Test.seconds(0.5)
  local fraction = (node.position.x - start.x) / (target.x - start.x)
  assert(fraction > 0.72 and fraction < 0.9, "eased as OutQuad: " .. fraction)
  Test.seconds(1.7)
  assert(done == 1, "done once after the last move")
  Test.near(node.position, Vector3(whole(start.x + 10), whole(start.y + 6), whole(start.z)), 1e-3)

  one:Move_AddFind3DLua({ { x = start.x, y = start.y, z = start.z, time = 1, ease = 1 } }, function() done = done + 1 end)
  Test.seconds(0.3)
  XGUIAvatar.Release(one)
  local stopped = node.position
  Test.seconds(1)
  assert(done == 1 and node.position == stopped, "a released stage's path ends where it was, without its callback")
end)

case("the texture is the picture's size in whole pixels times the scale, and none where it cannot be", function()
  local one = XGUIAvatar.Get()
  one.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return one.isSceneLoadComplete end)
  local holder = E.SceneObject("Sized")
  holder.transform:SetParent(layer, false)
  local raw = holder:AddComponent(E.RawImage)
  for _, row in ipairs {
    { size = Vector2(300.7, 400.2), scale = 2, width = 600, height = 800 },
    { size = Vector2(300.7, 400.2), scale = 1, width = 300, height = 400 },
    { size = Vector2(0, 400), scale = 1 },
    { size = Vector2(300, 400), scale = -1 },
    { size = Vector2(-300, 400), scale = -1 },
    { size = Vector2(300, 400), scale = 1, real = true },
  } do
    raw.rectTransform.sizeDelta = row.size
    one.textureScaleBar, one.isRealScene = row.scale, row.real == true
    one.rawImage = nil
    one.rawImage = raw
    local texture = one.renderTexture
    if row.width then
      assert(texture and texture.width == row.width and texture.height == row.height, "size " .. tostring(row.size))
      assert(raw.texture == texture and one.uiCamera.targetTexture == texture and one.uiCamera.depth == 2)
      one.rawImage = nil
      one.rawImage = raw
      assert(one.renderTexture == texture, "a rebuild at the same size keeps the texture")
    else
      assert(texture == nil and raw.texture == nil, "no texture for " .. tostring(row.size) .. " x " .. row.scale)
    end
    if row.real then assert(one.uiCamera.targetTexture == nil and one.uiCamera.depth == 1, "real scene") end
  end
  one.isRealScene, one.textureScaleBar = false, 1
  XGUIAvatar.Release(one)
end)

case("a stage scene without a light gets one at the stage's angles; the camera curve puts the camera back", function()
  local bare = XGUIAvatar.Get()
  bare.sceneAssetName = "figure_tpose.tpl"
  Test.wait(function() return bare.isSceneLoadComplete end)
  local made = bare.SceneSceneObject.transform:Find("ShadowsLight")
  assert(made and made.sceneObject:GetComponent(E.Light), "a light is made")
  Test.near(made.localEulerAngles, XGUIAvatar.lightDirction, 1e-3)

  local one = XGUIAvatar.Get()
  one.rawImage = image
  one.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return one.isSceneLoadComplete end)
  local counted = XGUIAvatar.ReCalcAvatarNum()
  one.cameraActive = true
  assert(XGUIAvatar.ReCalcAvatarNum() == counted + 1, "an active stage camera counts")
  local camera = one.uiCamera.transform
  local place, angles = camera.localPosition, camera.localEulerAngles
  one:UpdateCameraCurveMotion(1, false, 1)
  camera.localPosition, camera.localEulerAngles = place + Vector3(1, 2, 3), Vector3(10, 20, 0)
  one:UpdateCameraCurveMotion(1, false, 1)
  Test.near(camera.localPosition, place, 1e-4)
  Test.near(camera.localEulerAngles, angles, 1e-3)
  XGUIAvatar.Release(one)
  XGUIAvatar.Release(bare)
end)

case("only an all -999 placement defers to the marker; a stage without a scene is not stacked", function()
  local waiting = XGUIAvatar.Get()
  waiting.CacheTransform.position = Vector3(7, 8, 9)
  local one = XGUIAvatar.Get()
  one.rawImage = image
  one.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return one.isSceneLoadComplete end)
  Test.near(waiting.CacheTransform.position, Vector3(7, 8, 9))
  Test.near(one.CacheTransform.position, Vector3(-5000, 0, 0))
  local marker = one.SceneSceneObject.transform:Find("Avatar")
  for _, row in ipairs {
    { set = Vector3(-999, -999, 0), expected = Vector3(-999, -999, 0) },
    { set = Vector3(1, 2, 3), expected = Vector3(1, 2, 3) },
    { set = Vector3(-999, -999, -999), expected = one.CacheTransform:InverseTransformPoint(marker.position) },
  } do
    one.uiPosistion = row.set
    Test.near(one.avatarTs.localPosition, row.expected, 1e-4)
  end

  -- Switched on while its camera has no texture, the stage builds one first.
  one.cameraActive = false
  one.uiCamera.targetTexture = nil
  one.cameraActive = true
  assert(one.uiCamera.targetTexture == one.renderTexture and one.renderTexture and image.texture == one.renderTexture)
  XGUIAvatar.Release(one)
  XGUIAvatar.Release(waiting)
end)

case("the stage light shadows the figure: hard or soft, at the engine's resolution, or not at all", function()
  local Quality, Ambient = Host.QualityManager, Host.CameraRendererAmbient
  -- A still figure in a large picture, lit from above its side, so that its body shadows itself.
  local large = E.SceneObject("Large")
  large.transform:SetParent(layer, false)
  local big = large:AddComponent(E.RawImage)
  big.rectTransform.sizeDelta = Vector2(700, 1240)
  local bottom, top = big.rectTransform:GetScreenPointCorner(0), big.rectTransform:GetScreenPointCorner(2)
  local stage, dressed = XGUIAvatar.Get(), false
  stage.onPartLoadDone = function() dressed = true end
  stage.avatarLightDir = Vector3(55, 130, 0)
  stage.rawImage = big
  stage.sceneAssetName = "stage_portrait.tpl"
  Test.wait(function() return stage.isSceneLoadComplete end)
  stage:SetAvatarInfo(figure(), "")
  Test.wait(function() return dressed end)
  -- A pooled stage keeps its last placement: this one stands on the marker.
  local marker = Vector3(-999, -999, -999)
  stage:SetAvatarTransform(0, marker, marker, marker)
  stage.cameraActive = true
  local animator = stage:Anim_GetAnimator(0, false)
  animator.speed = 0
  local light = stage.SceneSceneObject.transform:Find("ShadowsLight").sceneObject:GetComponent(E.Light)
  assert(light.type == E.LightType.Directional and light.cullingMask == 1 << E.Layers.NameToLayer("ShadowsCast"))
  -- The figure's pixels inside the picture, on a grid.
  local function picture(name)
    Test.frames(2)
    shot(name)
    local pixels = {}
    for fy = 0.1, 0.95, 0.01 do
      for fx = 0.2, 0.8, 0.01 do
        pixels[#pixels + 1] = Test.pixel(bottom.x + (top.x - bottom.x) * fx, bottom.y + (top.y - bottom.y) * fy)
      end
    end
    return pixels
  end
  local function darkened(a, b)
    local count = 0
    for i = 1, #a do
      if (b[i].r + b[i].g + b[i].b) < (a[i].r + a[i].g + a[i].b) - 0.06 then count = count + 1 end
    end
    return count
  end
  local function differ(a, b)
    local count = 0
    for i = 1, #a do if not like(a[i], b[i]) then count = count + 1 end end
    return count
  end

  Quality.SetQuality(Quality.QualityLevel.High, false, false)
  E.QualitySettings.shadows, E.QualitySettings.shadowResolution = E.ShadowQuality.All, E.ShadowResolution.Low
  stage.isShadows = false
  assert(light.shadows == E.LightShadows.None)
  local off = picture("shadows-off")
  stage.isShadows = true
  assert(light.shadows == E.LightShadows.Soft)
  -- The stage camera makes them hard, at a high resolution, and puts the engine's setting back.
  local hard = picture("shadows-hard-high")
  assert(darkened(off, hard) > 20, "hard shadows darken " .. darkened(off, hard) .. " pixels of the figure")
  assert(E.QualitySettings.shadows == E.ShadowQuality.All, "the stage camera restores the shadow setting")
  assert(E.QualitySettings.shadowResolution == E.ShadowResolution.High, "but keeps its resolution")
  Ambient.s_useShadows = false
  local soft = picture("shadows-soft-high")
  assert(differ(hard, soft) > 5, "soft shadows differ from hard ones in " .. differ(hard, soft) .. " pixels")
  E.QualitySettings.shadowResolution = E.ShadowResolution.Low
  local low = picture("shadows-soft-low")
  assert(differ(soft, low) > 5, "a low map differs from a high one in " .. differ(soft, low) .. " pixels")
  Ambient.s_useShadows = true
  Quality.SetQuality(Quality.QualityLevel.Low, false, false)
  local preset = E.QualitySettings.shadows
  assert(preset == E.ShadowQuality.HardOnly, "the low level's preset keeps hard shadows")
  local plain = picture("shadows-low-level")
  assert(differ(off, plain) == 0, "below the middle graphics level a stage draws no shadows")
  assert(E.QualitySettings.shadows == preset, "and puts the setting back")
  XGUIAvatar.Release(stage)
  E.Object.Destroy(large)
end)
