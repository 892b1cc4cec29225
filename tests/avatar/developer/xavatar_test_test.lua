-- The developers' avatar panels: four buttons that dress a test avatar, and keys that switch its
-- quality, effects and controller variant.
local E = Host.Engine
local XAvatar = Host.BigWorld.XAvatar

Test.resize(800, 600)
local bench = E.SceneObject("bench")
local panel = bench:AddComponent(Host.XAvatarTest)
Test.frames(2)
local avatar = panel.xavatar
assert(avatar and avatar.sceneObject.name == "Avatar" and avatar.transform.parent == bench.transform)
for type = 0, 3 do assert(avatar:GetPart(type), "part " .. type) end

-- The buttons stand 100 pixels apart from the top left, in their order; y counts from the bottom.
local function press(row) Test.tap(100, 600 - 50 - 100 * row); Test.frames(2) end
press(2)
local body = avatar:GetPart(XAvatar.bodyType)
-- Names carry the template extension.
local ext = body.assetName:match("%.%w+$")
local function t(name) return name .. ext end
assert(body.assetName == t "z_zs_skl" and body.bodyAssetName == t "z_zs_skin" and body.faceAssetName == t "z_zs_lian_skin")
assert(body.animationAssetName == "Temp_oc.overrideController")
for _, hair in ipairs { "z_zs_tou_skin", "z_qs_yysz_tou_skin", "z_qs_wlsz_tou_skin", "z_zs_tou_skin" } do
  press(3)
  assert(body.hairAssetName == t(hair), hair .. " expected, not " .. body.hairAssetName)
end
for _, model in ipairs { "n_bh_tpose", "n_blxr_tpose", "n_ce_tpose", "m_1jzq_tpose", "n_bh_tpose" } do
  press(0)
  assert(avatar:GetPart(1).assetName == t(model))
end
avatar.sceneObject:SetActive(false)
press(1)
assert(avatar.sceneObject.activeSelf, "activates the avatar's object")

local keys = avatar.sceneObject:AddComponent(Host.XAvatarTestQuality)
Test.frames()
Test.key(E.KeyCode.I)
Test.frames(2)
assert(avatar.skinQuality == XAvatar.SkinQuality.Low)
Test.key(E.KeyCode.U)
Test.frames(2)
assert(avatar.skinQuality == XAvatar.SkinQuality.Normal)
Test.key(E.KeyCode.O)
Test.frames(2)
assert(not keys.effectVisible and Test.logged("---->False") == 1)
Test.key(E.KeyCode.K)
Test.frames(2)
assert(keys.isexName and body.animationExName == "zuijiu")
Test.key(E.KeyCode.K)
Test.frames(2)
assert(body.animationExName == nil)

assert(Host.HeroPlayerLibrary.GetHeroPlayerLibrary(bench) == nil, "nothing sets the library at run time")
