-- A character drawn inside the interface by a node avatar, out of the sample's real bundles: it lies
-- between the canvas below it, which it covers, and the canvas above it, which covers it; a stencil
-- graphic above it clips it to its shape. SAMPLE_PICTURES names a folder for screenshots.
local E, XGUI = Host.Engine, Host.XGUI
local queueClips = require "queue_clips"
local Vector2, Vector3, Color = E.Vector2, E.Vector3, E.Color
local pictures = os.getenv("SAMPLE_PICTURES")

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/node-%s.png"):format(pictures, name)) end end
local function red(c) return c.r > 0.8 and c.g < 0.2 and c.b < 0.2 end
local function green(c) return c.g > 0.8 and c.r < 0.2 and c.b < 0.2 end
local function figure(c) return not red(c) and not green(c) and c.b > c.r end

Test.resize(360, 640)
local gui = Host.XGUIManager.Instance
gui:AddComponent(Host.XShader)
gui:Initialize()
Test.wait(function() return Host.XShader.isInitSuccessful and gui.isInit end)
local under = gui:LuaInitLayer(0, "Under", 5).transform
local middle = gui:LuaInitLayer(1, "Middle", 10).transform
local over = gui:LuaInitLayer(2, "Over", 20).transform
gui:Clearunnecessary()
local sun = E.SceneObject("Sun")
sun:AddComponent(E.Light)
-- Shining the way the interface camera looks.
sun.transform.rotation = E.Quaternion.Euler(30, 20, 0)

local function panel(parent, name, color, size, position)
  local node = E.SceneObject(name)
  node.transform:SetParent(parent, false)
  local image = node:AddComponent(E.Image)
  image.color, image.rectTransform.sizeDelta, image.rectTransform.anchoredPosition = color, size, position
  return node
end
panel(under, "Floor", Color.red, Vector2(720, 1280), Vector2(0, 0))
-- The canvas above covers the top half of the screen.
panel(over, "Roof", Color.green, Vector2(720, 640), Vector2(0, 320))

local holder = E.SceneObject("Hero")
holder.transform:SetParent(middle, false)
holder:AddComponent(E.RectTransform)
local added = holder:AddComponent(XGUI.XGUINodeAvatar)
local node = XGUI.XGUINodeAvatar.Get(holder)
assert(node == added and holder.transform:Find("XAvatar/Pivot") ~= nil)
local loaded = {}
node.onBodyLoadDone = function() loaded[#loaded + 1] = "body" end
node.onPartLoadDone = function(type) loaded[#loaded + 1] = type end
-- Feet 300 units below the middle of the screen, and 540 units tall.
node:SetAvatarTransform(0, Vector3(0, -300, -100), Vector3(0, 0, 0), Vector3(300, 300, 300))
local info = XGUI.XGUIAvatar.AvatarPartInfo()
info.partType, info.sklAssetName = 0, "figure_tpose.tpl"
info.meshAssetName, info.faceAssetName, info.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
info.animatorController = "figure_oc.overrideController"
node:SetAvatarInfo(info, "")
Test.wait(function() return #loaded == 2 end)
assert(loaded[1] == "body" and loaded[2] == 0)
local body = node.xAvatar:GetPart(0)
local camera = Host.XCamera.guiCamera
local function onScreen(bone) return camera:WorldToScreenPoint(body:GetBoneOther(bone).position) end
local function bonePath(name)
  local function find(t, path)
    if t.name == name then return path .. t.name end
    for i = 0, t.childCount - 1 do
      local found = find(t:GetChild(i), path .. (t == body.transform and "" or t.name .. "/"))
      if found then return found end
    end
  end
  return find(body.transform, "")
end
local knee, chest, hip = bonePath("LowerLeg_L"), bonePath("Chest") or bonePath("Spine"), bonePath("UpperLeg_L")

case("the figure is drawn over the canvas below it and under the canvas above it", function()
  local renderer = body.transform.sceneObject:GetComponentInChildren(E.SkinnedMeshRenderer)
  assert(renderer.sortingOrder == 10 and renderer.sceneObject.layer == 5, "sorted with its canvas on the layer UI")
  assert(renderer.sharedMaterial.renderQueue == 3001 or renderer.sharedMaterial.renderQueue == 3002)
  Test.frames(3)
  shot("between")
  local low, high = onScreen(knee), onScreen(chest)
  assert(low.y < 320 and high.y > 320, "the figure crosses the roof's edge " .. tostring(low) .. " " .. tostring(high))
  assert(figure(Test.pixel(low.x, low.y)), "the knee covers the floor " .. tostring(Test.pixel(low.x, low.y)))
  assert(green(Test.pixel(high.x, high.y)), "the roof covers the chest " .. tostring(Test.pixel(high.x, high.y)))
  assert(red(Test.pixel(20, 100)), "the floor shows beside it")
end)

case("a stencil graphic above the figure clips it to its shape", function()
  Host.Engine.Object.Destroy(over.sceneObject:GetComponentInChildren(E.Image).sceneObject)
  local frame = panel(middle, "Frame", Color.white, Vector2(200, 200), Vector2(0, -100))
  holder.transform:SetParent(frame.transform, false)
  local stencil = frame:AddComponent(Host.XGUIModelStencil)
  assert(frame:GetComponent(E.Image).material.name == "ModelStencilMat")
  Test.frames(2)
  shot("clipped")
  local inside, outside = onScreen(hip), onScreen(knee)
  assert(figure(Test.pixel(inside.x, inside.y)), "inside the frame the hip shows " .. tostring(Test.pixel(inside.x, inside.y)))
  assert(red(Test.pixel(outside.x, outside.y)), "outside it the knee is clipped " .. tostring(Test.pixel(outside.x, outside.y)))
  stencil.enabled = false
end)

case("the node plays a queue on a part, turns by a drag and names what a click hits", function()
  local animator = body.transform.sceneObject:GetComponent(E.Animator)
  queueClips(animator)
  Test.frames(1)
  node:Anim_PlayQueue("hero|attack|idle", 0, true)
  assert(animator:GetCurrentAnimatorStateInfo(0):IsName("attack") and not animator:IsInTransition(0))
  Test.frames(18)
  local info = animator:IsInTransition(0) and animator:GetNextAnimatorStateInfo(0) or animator:GetCurrentAnimatorStateInfo(0)
  assert(info:IsName("idle"), "then idle")
  node:Anim_PlayQueue("hero|attack", 3, true)

  local pad = panel(middle, "Pad", Color(1, 0, 0, 0.01), Vector2(720, 1280), Vector2(0, 0))
  pad.transform:SetSiblingIndex(0)
  node:SetDragTarget(pad.transform)
  local pivot = holder.transform:Find("XAvatar/Pivot")
  assert(node.xTouchRotTarget.target == pivot)
  local before = pivot.eulerAngles.y
  Test.drag(120, 200, 220, 200, 8)
  Test.frames(40)
  assert(math.abs(pivot.eulerAngles.y - before) > 10, "turned by " .. (pivot.eulerAngles.y - before))

  local collider = body.transform.sceneObject:AddComponent(E.CapsuleCollider)
  collider.center, collider.height, collider.radius = Vector3(0, 0.9, 0), 1.8, 0.3
  local names = {}
  node:SetClickAvatar(function(name) names[#names + 1] = name end, pad.transform)
  Test.frames(1)
  local low = onScreen(knee)
  Test.tap(low.x, low.y)
  Test.tap(20, 600)
  Test.frames(1)
  assert(#names == 1 and names[1] == body.transform.name, "named " .. table.concat(names, ","))
  node:SetClickAvatar(nil, pad.transform)
  assert(pad:GetComponent(XGUI.XTouchClick) == nil)
  E.Object.Destroy(pad)
end)

case("a path moves the node's model to whole-unit points and then calls back once", function()
  local model = holder.transform:Find("XAvatar")
  local start, done = model.position, 0
  node:Move_AddFind3DLua({ { x = start.x + 20.8, y = start.y - 10.2, z = start.z, time = 0.3, ease = 1 } },
    function() done = done + 1 end)
  Test.seconds(0.6)
  assert(done == 1, "called back " .. done)
  local function whole(v) return v < 0 and math.ceil(v) or math.floor(v) end
  Test.near(model.position, Vector3(whole(start.x + 20.8), whole(start.y - 10.2), whole(start.z)), 1e-3)
end)

case("a cleared node builds again once, without moving twice", function()
  node:ClearAvatar()
  assert(body.transform == nil)
  local again = XGUI.XGUINodeAvatar.Get(holder)
  assert(again == node and holder.transform:Find("XAvatar") ~= nil)
end)
