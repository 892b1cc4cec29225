-- The timed material states of an avatar dressed out of the sample's real bundles, driven as scripts
-- drive them: fade, dissolve, hit rim, dye and invisibility. The pixels of the chest differ at the
-- start, middle and end of each as the state says, and then equal the plain skin again. The figure's
-- skins are put on the character shader first, as a game's content would have them.
-- SAMPLE_PICTURES names a folder for screenshots.
local E = Host.Engine
local Vector3, Quaternion, Color = E.Vector3, E.Quaternion, E.Color
local XAvatar = Host.BigWorld.XAvatar
local XShader = Host.XShader
local pictures = os.getenv("SAMPLE_PICTURES")

local function case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end
local function shot(name) if pictures then Test.screenshot(("%s/states-%s.png"):format(pictures, name:gsub(" ", "-"))) end end

local services = E.SceneObject("services")
services:MakePersistent()
services:AddComponent(XShader)
Test.wait(function() return XShader.isInitSuccessful end)

Test.resize(160, 120)
local camera = E.SceneObject("Eye"):AddComponent(E.Camera)
camera.backgroundColor, camera.fieldOfView = Color(0.1, 0.1, 0.1), 30
camera.transform.position = Vector3(0, 1.1, 4)
camera.transform:LookAt(Vector3(0, 1.1, 0))
E.SceneObject("Sun"):AddComponent(E.Light).transform.rotation = Quaternion.Euler(30, 200, 0)

local avatar = E.SceneObject("Hero"):AddComponent(XAvatar)
local completes = 0
avatar.onPartComplete = function() completes = completes + 1 end
local body
local function dress()
  body = avatar:AddPart(XAvatar.bodyType)
  body.assetName = "figure_tpose.tpl"
  body.bodyAssetName, body.faceAssetName, body.hairAssetName = "figure_body.glb", "figure_face.glb", "figure_hair.glb"
  local before = completes
  Test.wait(function() return completes > before end, 30)
  Test.frames(2)
end

local character = E.Shader.Find("Character")
local function onCharacterShader()
  for _, renderer in ipairs { body.skinnedMeshRenderer, body.faceSkinnedMeshRenderer, body.hairSkinnedMeshRenderer } do
    for i = 0, renderer.sharedMaterials.Count - 1 do renderer.sharedMaterials[i].shader = character end
  end
end

local function pixel()
  Test.frames()
  local spine, neck = body:GetBone("Spine").position, body:GetBone("Neck").position
  local screen = camera:WorldToScreenPoint((spine + neck) * 0.5 + Vector3(0, 0, 0.12))
  return Test.pixel(math.floor(screen.x), math.floor(screen.y))
end
-- The share of a patch of the torso that shows the figure, not the background.
local function coverage()
  Test.frames()
  local spine, neck = body:GetBone("Spine").position, body:GetBone("Neck").position
  local centre = camera:WorldToScreenPoint((spine + neck) * 0.5 + Vector3(0, 0, 0.12))
  local shown, count = 0, 0
  for dx = -4, 4, 2 do
    for dy = -6, 6, 2 do
      local color = Test.pixel(math.floor(centre.x) + dx, math.floor(centre.y) + dy)
      count = count + 1
      if math.abs(color.r - 0.1) + math.abs(color.g - 0.1) + math.abs(color.b - 0.1) > 0.06 then shown = shown + 1 end
    end
  end
  return shown / count
end
local function find(node, name)
  if node.name == name then return node end
  for i = 0, node.childCount - 1 do
    local found = find(node:GetChild(i), name)
    if found then return found end
  end
end
local function differs(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) > 0.06 end

dress()
onCharacterShader()
local plain = pixel()
local background = camera.backgroundColor
assert(differs(plain, background), "the chest is in view " .. tostring(plain))

local looks = {
  plain = function(color) return not differs(color, plain) end,
  background = function(color) return not differs(color, background) end,
  between = function(color) return differs(color, plain) and differs(color, background) end,
  shown = function(color) return differs(color, background) end,
  any = function() return true end,
  changed = function(color) return differs(color, plain) end,
  redder = function(color) return color.r - color.b > plain.r - plain.b + 0.1 end,
  greener = function(color) return color.g - color.b > plain.g - plain.b + 0.1 end,
}
-- Runs a state for two seconds and checks its start, middle and end; then `back` brings the plain
-- skin again.
local function play(name, start, expected, back)
  local seen = {}
  start()
  seen.start = pixel()
  Test.seconds(1)
  seen.middle = pixel()
  seen.covered = coverage()
  shot(name)
  Test.seconds(1.5)
  seen["end"] = pixel()
  if expected.partly then
    assert(seen.covered > 0.05 and seen.covered < 0.95, ("%s half way covers %.2f of the torso"):format(name, seen.covered))
  end
  for _, moment in ipairs { "start", "middle", "end" } do
    assert(looks[expected[moment]](seen[moment]),
           ("%s at its %s should be %s, is %s (plain %s)"):format(name, moment, expected[moment], tostring(seen[moment]), tostring(plain)))
  end
  back()
  Test.frames(2)
  local after = pixel()
  assert(not differs(after, plain), ("after %s the plain skin comes back, is %s"):format(name, tostring(after)))
end

case("a fade out hides the part, a fade in shows it again", function()
  local material = body.skinnedMeshRenderer.sharedMaterials[0]
  local queue = material.renderQueue
  avatar:Material_SetFade(0, 0.2, 0.3, -1, false)
  assert(material.renderQueue == 3000 and material:GetFloat("_SrcBlend") == 5, "the fade blends at once")
  Test.seconds(0.3)
  assert(material.renderQueue == 3000 and body.visible, "and waits out its time and its delay")
  Test.seconds(0.4)
  assert(material.renderQueue == queue and material:GetFloat("_SrcBlend") == 1 and not body.visible)
  avatar:Material_SetFade(1, 0.1, 0, -1, false)
  Test.seconds(0.3)
  assert(body.visible)

  play("fade out", function() avatar:Material_SetFade(0, 2, 0, -1, false) end,
       { start = "plain", middle = "between", ["end"] = "background" },
       function() avatar:Material_SetFade(1, 0.5, 0, -1, false); Test.seconds(1) end)
  assert(body.visible)
  play("fade in", function()
         avatar:Material_SetFade(0, 0.1, 0, -1, false); Test.seconds(0.5)
         avatar:Material_SetFade(1, 2, 0, -1, false)
       end, { start = "background", middle = "between", ["end"] = "plain" }, function() end)
end)

case("a dissolve burns the skin away and hides the part", function()
  play("dissolve", function() avatar:Material_SetDissolve(1, 2, 0, -1) end,
       { start = "shown", middle = "any", partly = true, ["end"] = "background" },
       function() body:SetVisible(true) end)
  play("dissolve in", function() avatar:Material_SetDissolve(0, 2, 0, -1) end,
       { start = "background", middle = "any", partly = true, ["end"] = "plain" }, function() end)
end)

case("a hit flashes the rim and dies away", function()
  play("hit rim", function() avatar:Material_SetHitRim(Color(1, 0, 0, 1), 2) end,
       { start = "redder", middle = "redder", ["end"] = "plain" }, function() end)
end)

case("a dye stays until the body block is emptied", function()
  local green = Color(0.1, 0.9, 0.1, 1)
  play("dye", function() avatar:Material_SetMulityColors(green, green, green) end,
       { start = "greener", middle = "greener", ["end"] = "greener" },
       function()
         body.bodyMaterialPropertyBlock:Clear()  -- "_MULTICOLOR" stays on, with nothing to dye by
         body:Material_RefreshMaterialPropertyBlock()
       end)
end)

case("invisibility lasts until it is switched off", function()
  play("invisible", function() avatar:Material_SetInvisible(true) end,
       { start = "background", middle = "background", ["end"] = "background" },
       function() avatar:Material_SetInvisible(false) end)
end)

-- The skeleton goes back to its pool with its material animation; the next character that takes it
-- must not get the materials recorded for the last one, nor its invisibility.
case("a pooled model serves its next character with its own materials, visible", function()
  avatar:Material_SetInvisible(true)
  assert(not differs(pixel(), background))
  local model = body.transform
  avatar:Clear()
  Test.frames(2)
  dress()
  onCharacterShader()
  assert(body.transform == model, "the skeleton came from its pool")
  assert(not differs(pixel(), plain), "the next character is not invisible")
  local own = body.skinnedMeshRenderer.sharedMaterials[0]
  avatar:Material_SetInvisible(true)
  avatar:Material_SetInvisible(false)
  assert(body.skinnedMeshRenderer.sharedMaterials[0] == own, "invisibility gives back this character's own materials")
  assert(not differs(pixel(), plain))
end)

-- An interface model shows one loaded material on every slot, and gets its own back.
case("an interface model wears one material and takes its own back", function()
  local renderer = body.skinnedMeshRenderer
  local own = renderer.sharedMaterials[0]
  body:SetUIModelMaterial("cloak.mat")
  Test.wait(function() return renderer.sharedMaterials[0] ~= own end, 10)
  local cloak = renderer.sharedMaterials[0]
  assert(cloak.name:find("cloak") and differs(pixel(), plain), "the cloak's material shows")
  body:SetUIModelMaterial("cloak.mat")
  body:SetUIModelMaterial("missing.mat")
  Test.frames(3)
  assert(renderer.sharedMaterials[0] == cloak, "a material that fails to load leaves the renderer as it was")
  assert(Test.logged("loader.Error = ") == 1)
  body:ReleaseStarMaterial()
  assert(renderer.sharedMaterials[0] == own, "a second binding kept the first capture of the model's own")
  assert(not differs(pixel(), plain))
end)

-- A dissolve of one material of several: only that slot shows the effect, and the own materials,
-- each with its own texture and no leftover texture in the body block, come back after it.
case("a dissolve of one slot leaves the others and restores all", function()
  local renderer = body.skinnedMeshRenderer
  local own = renderer.sharedMaterials[0]
  local slots = { own, E.Material(own), E.Material(own) }
  renderer.sharedMaterials = slots
  avatar:Material_SetDissolve(0, 1, 0, 1)
  local during = renderer.sharedMaterials
  assert(during[0] == slots[1] and during[2] == slots[3], "the other slots keep their materials")
  assert(during[1] ~= slots[2] and during[1].shader.name == "Character/DissolveEffect", "slot 1 dissolves")
  Test.seconds(1.5)
  for i = 0, 2 do assert(renderer.sharedMaterials[i] == slots[i + 1], "slot " .. i .. " is its own again") end
  assert(body.bodyMaterialPropertyBlock:GetTexture("_MainTex") == nil, "no texture is left to lie over every slot")
  renderer.sharedMaterials = { own }
  assert(not differs(pixel(), plain))
end)

-- A model that no avatar dresses finds its bone effect by its own name and puts the pieces on its
-- bones; clearing it gives the effect back to its pool.
case("a standalone model wears its bone effect", function()
  local model = Test.finished(Host.AssetManagement.AssetUtility.LoadAsset("figure_tpose.tpl", E.SceneObject)):Instantiate()
  assert(model.name == "figure_tpose(Clone)")
  local adder = model:AddComponent(Host.BigWorld.XAvatarAddBoneEffect)
  Test.wait(function() return adder.curBoneEffAssetName ~= nil end, 10)
  assert(adder.boneEffAssetName == "figure_tpose_BoneEffs.tpl" and adder.boneEffecTransform and adder.boneEffectComponent)
  Test.frames()
  assert(adder.loadRoutine == nil, "one load, then idle")
  local head = find(model.transform, "Head")
  local piece = find(model.transform, "Head_boneeff")
  assert(piece and piece.parent == head, "the piece rides on its bone")
  assert(find(piece, "high").sceneObject.activeSelf and find(piece, "low").sceneObject.activeSelf, "High quality shows every piece")
  assert(piece.sceneObject.layer == model.layer, "the pieces take the model's layer")
  local effect = adder.boneEffecTransform
  adder:ClearModelEffect()
  assert(not adder.boneEffecTransform and piece.parent == effect and not effect.sceneObject.activeSelf, "back in its pool")
  E.Object.DestroyImmediate(model)
end)

case("frozen and paralysis switch the character feature, a fade gives alpha testing back", function()
  local material = body.skinnedMeshRenderer.sharedMaterials[0]
  avatar:Material_SetFrozen(0, 2, 1, true)
  assert(material:IsKeywordEnabled("_USE_CHARACTER_EFFECT") and material:GetFloat("_Frozen") == 1)
  Test.seconds(1)
  assert(differs(pixel(), plain), "the ice climbs")
  avatar:Material_SetParalysis(true)
  assert(material:GetFloat("_ElectricFlow") == 1 and material:GetFloat("_Frozen") == 1)
  avatar:Material_SetFrozen(0, 2, 1, false)
  avatar:Material_SetParalysis(false)
  assert(material:GetFloat("_Frozen") == 0 and material:GetFloat("_ElectricFlow") == 0)
  assert(material:IsKeywordEnabled("_USE_CHARACTER_EFFECT"), "the feature stays on; its flags turn the looks off")
  assert(not differs(pixel(), plain))

  material:EnableKeyword("_ALPHATEST_ON")
  local queue = material.renderQueue
  avatar:Material_SetFade(1, 0.5, 0, -1, false)
  assert(not material:IsKeywordEnabled("_ALPHATEST_ON") and material.renderQueue == 3000 and material:GetFloat("_DstBlend") == 10)
  Test.seconds(1)
  assert(material:IsKeywordEnabled("_ALPHATEST_ON") and material:IsKeywordEnabled("_ALPHABLEND_ON"))
  assert(material.renderQueue == queue and material:GetFloat("_DstBlend") == 0)
  material:DisableKeyword("_ALPHATEST_ON")

  avatar:Material_SetAlpha(0.5, -1, false)
  local alpha = body.bodyMaterialPropertyBlock:GetColor("_BaseColor")
  assert(alpha.r == 0 and alpha.g == 0 and alpha.b == 0 and alpha.a == 0.5, tostring(alpha))
  body:Material_RefreshMaterialPropertyBlock()
  assert(differs(pixel(), plain), "half see-through")
  body.bodyMaterialPropertyBlock:Clear()
  body:Material_RefreshMaterialPropertyBlock()
  assert(not differs(pixel(), plain))
end)

case("a soul-out stays until the next state puts the own materials back", function()
  local renderer = body.skinnedMeshRenderer
  local own = renderer.sharedMaterials[0]
  avatar:Material_SetSoulOut(1, 1, 0)
  assert(renderer.sharedMaterials[0].shader.name == "Character/SoulOutEffect")
  Test.seconds(2)
  assert(renderer.sharedMaterials[0].shader.name == "Character/SoulOutEffect", "no routine ends it")
  avatar:Material_SetFade(1, 0.2, 0, -1, false)
  assert(renderer.sharedMaterials[0] == own)
  Test.seconds(0.5)
  assert(not differs(pixel(), plain))
end)

-- The records are taken at the first state; a hair put on later has none, and invisibility must
-- give it back its own materials rather than leave it with nothing to draw.
case("a hair put on after the first state comes back from invisibility", function()
  avatar:Clear()
  Test.frames(2)
  body = avatar:AddPart(XAvatar.bodyType)
  body.assetName = "figure_tpose.tpl"
  body.bodyAssetName, body.faceAssetName = "figure_body.glb", "figure_face.glb"
  Test.wait(function() return body.curBodyAssetName == "figure_body.glb" and body.skinnedMeshRenderer end, 30)
  Test.frames(2)
  avatar:Material_SetInvisible(false)  -- the first state: the records are taken, with no hair
  body.hairAssetName = "figure_hair.glb"
  Test.wait(function() return body.curHairAssetName == "figure_hair.glb" and body.hairSkinnedMeshRenderer end, 30)
  Test.frames(2)
  local hair = body.hairSkinnedMeshRenderer
  local own, count = hair.sharedMaterials[0], hair.sharedMaterials.Count
  avatar:Material_SetInvisible(true)
  assert(hair.sharedMaterials.Count == 1 and hair.sharedMaterials[0].shader.name == "Character/InvisibleEffect")
  avatar:Material_SetInvisible(false)
  assert(hair.sharedMaterials.Count == count and hair.sharedMaterials[0] == own,
         ("the hair wears its own materials again, has %d of %d"):format(hair.sharedMaterials.Count, count))
end)

-- With no skin, or a skin without materials, the effect looks have nothing to replace: they change
-- nothing, and a later restore puts nothing on the renderer.
case("dissolve, soul-out and their restore without a skin or a material do nothing", function()
  avatar:Clear()
  Test.frames(2)
  local sword = avatar:AddPart(4)  -- the right-hand weapon
  sword.assetName = "figure_sword.glb"
  Test.wait(function() return sword.transform ~= nil end, 30)
  Test.frames(2)
  assert(not sword.skinnedMeshRenderer, "a sword has no skin")
  sword:SetVisible(false)
  avatar:Material_SetDissolve(1, 0.1, 0, -1)
  avatar:Material_SetSoulOut(1, 0.1, 0)
  assert(not sword.visible, "a dissolve without a skin does not show the part")
  Test.seconds(0.3)
  avatar:Material_SetParalysis(false)  -- restores whatever is pending
  assert(not sword.visible)
  avatar:Clear()
  Test.frames(2)

  body = avatar:AddPart(XAvatar.bodyType)
  body.assetName = "figure_tpose.tpl"
  body.bodyAssetName = "figure_body.glb"
  Test.wait(function() return body.curBodyAssetName == "figure_body.glb" and body.skinnedMeshRenderer end, 30)
  Test.frames(2)
  local renderer = body.skinnedMeshRenderer
  avatar:Material_SetParalysis(false)  -- the records are taken while the skin has its material
  renderer.sharedMaterials = {}
  avatar:Material_SetDissolve(0, 0.1, 0, -1)
  avatar:Material_SetSoulOut(1, 0.1, 0)
  assert(renderer.sharedMaterials.Count == 0, "no effect material goes on a skin without materials")
  avatar:Material_SetFade(1, 0.1, 0, -1, false)
  Test.seconds(0.3)
  assert(renderer.sharedMaterials.Count == 0, "and the restore puts none there")
end)

-- Each interface material that is replaced or released is given back to its bundle.
case("an interface model gives back every material it wore", function()
  avatar:Clear()
  Test.frames(2)
  dress()
  local Assets = Host.AssetManagement.AssetUtility
  local function references()
    local bundle = Test.finished(Assets.LoadAsset("stone.mat", E.Material)).XAssetBundle
    return bundle.ReferenceCount .. "/" .. bundle.RawReferenceCount
  end
  local untouched = references()
  local renderer = body.skinnedMeshRenderer
  local own = renderer.sharedMaterials[0]
  body:SetUIModelMaterial("cloak.mat")
  Test.wait(function() return renderer.sharedMaterials[0].name:find("cloak") end, 10)
  body:SetUIModelMaterial("gold.mat")
  Test.wait(function() return renderer.sharedMaterials[0].name:find("gold") end, 10)
  assert(references() ~= untouched, "the shown material is held")
  body:ReleaseStarMaterial()
  Test.frames(2)
  assert(renderer.sharedMaterials[0] == own)
  assert(references() == untouched, "references " .. references() .. " against " .. untouched)
end)

-- A fade out that removes the part unloads its model once the time has passed.
case("a fade out that removes the part unloads its model", function()
  avatar:Material_SetFade(0, 0.2, 0, -1, true)
  Test.seconds(0.1)
  assert(body.assetName == "figure_tpose.tpl" and body.transform, "the part stays while it fades")
  Test.seconds(0.4)
  assert(body.assetName == nil and not body.transform, "then its model goes")
  assert(body.visible, "it is removed, not hidden")
end)
