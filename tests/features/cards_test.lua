local E, shaders = Host.Engine, require "shaders"
local V3, V4, C = E.Vector3, E.Vector4, E.Color

local function picture(size, ...)
  local colors = { ... }
  local texture = E.Texture2D(size * #colors, size)
  for x = 0, texture.width - 1 do
    for y = 0, size - 1 do texture:SetPixel(x, y, colors[x // size + 1]) end
  end
  return texture
end

shaders.install {
  ["icons/red.png"] = picture(8, C.red):EncodeToPNG(),
  ["icons/yellow.png"] = picture(8, C.yellow):EncodeToPNG(),
}
Test.resize(200, 100)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

local function material(shader, name)
  local made = E.Material(Host.XShader.GetShader(shader))
  made.name = name
  return made
end

-- The materials every card shares. The face is known by the name its renderers' copies carry.
local shared = {
  face = material("X_Shader/UI/CardFace", "ui_kp01 (Instance)"),
  band = material("X_Shader/UI/CardCareerColor", "ui_kp02"),
  element = material("X_Shader/UI/CardEmblem", "ui_kp03"),
}
shared.element.mainTexture = picture(4, C.red, C.green, C.blue, C.white)
shared.element.mainTexture.filterMode = E.FilterMode.Point

-- A card of three quads: the face above, the career band and the element emblem below.
local function card(x)
  local root = E.SceneObject("card")
  root.transform.position = V3(x, 0, 0)
  root:AddComponent(E.SkinnedMeshRenderer)
  local function quad(name, mat, position, scale)
    local part = E.SceneObject(name, root.transform)
    local renderer = part:AddComponent(E.MeshRenderer)
    renderer.sharedMesh, renderer.sharedMaterial = E.Resources.Load("Quad"), mat
    part.transform.localPosition, part.transform.localScale = position, scale
    return renderer
  end
  local parts = {
    face = quad("face", shared.face, V3(0, 0.35, 0), V3(1, 0.7, 1)),
    band = quad("band", shared.band, V3(-0.25, -0.4, 0), V3(0.5, 0.4, 1)),
    element = quad("element", shared.element, V3(0.25, -0.4, 0), V3(0.5, 0.4, 1)),
  }
  return root:AddComponent(Host.CardTransformItem), parts
end

local eye = E.SceneObject("eye"):AddComponent(E.Camera)
eye.clearFlags, eye.backgroundColor = E.CameraClearFlags.SolidColor, C.black
eye.orthographic, eye.orthographicSize = true, 1
eye.transform.position = V3(0, 0, -5)

local function near4(actual, expected)
  for _, axis in ipairs { "x", "y", "z", "w" } do
    assert(math.abs(actual[axis] - expected[axis]) < 1e-5, tostring(actual) .. " is not " .. tostring(expected))
  end
end

local function block(item, renderer) return item:GetMaterialPropertyBlock(renderer, 0) end
local function at(point)
  Test.frames(1)
  local screen = eye:WorldToScreenPoint(point)
  return Test.pixel(math.floor(screen.x), math.floor(screen.y))
end

case("the writers put their values into the slot's block, per role", function()
  local item, parts = card(10)
  item:SetElement(3, 4)
  near4(block(item, parts.element):GetVector("_MainTex_ST"), V4(0.25, 1, 0.5, 0))
  near4(block(item, parts.element):GetVector("_NormalMap_ST"), V4(0.25, 1, 0.5, 0))
  assert(block(item, parts.face):GetVector("_MainTex_ST") == V4(0, 0, 0, 0), "another role was written")
  item:SetElement(2, 0)
  near4(block(item, parts.element):GetVector("_MainTex_ST"), V4(0.25, 1, 0.5, 0))
  item:SetCareerColor(0x80FF0000)
  local colour = block(item, parts.band):GetColor("_MultiColorR")
  assert(colour.r == 1 and colour.g == 0 and colour.b == 0 and math.abs(colour.a - 128 / 255) < 1e-6)
  local now = E.Time.realTime
  item:TweenFade(-1, 3, 0.5, 0.2)
  local fade = block(item, parts.face):GetVector("_FadeParameter")
  Test.near(V3(fade.x, fade.y, 0), V3(now + 0.2, now + 0.7, 0), 0.05)
  assert(fade.z == 1 and fade.w == 0, "from and to are clamped")
  assert(shared.face:GetFloat("_SrcBlend") == 5 and shared.face:GetFloat("_DstBlend") == 10)
  assert(shared.face:IsKeywordEnabled("_ALPHABLEND_ON") and not shared.face:IsKeywordEnabled("_ALPHATEST_ON"))
  E.Object.DestroyImmediate(item.sceneObject)
end)

case("material swaps take the named entry of materialArr on the card and its back", function()
  local item, parts = card(20)
  local back = E.SceneObject("back"):AddComponent(E.MeshRenderer)
  back.sharedMaterial = shared.band
  item.kabei = back
  local gold = material("X_Shader/UI/CardCareerColor", "gold")
  item.materialArr = { material("X_Shader/UI/CardCareerColor", "gold"), gold }
  item:SetCareerMaterial("gold", "gold")
  assert(parts.band.sharedMaterial == shared.band, "equal names changed something")
  item:SetCareerMaterial("silver", "ui_kp02")
  assert(parts.band.sharedMaterial.name == "ui_kp02 (Instance)", "a missing name replaced the material")
  item:SetCareerMaterial("gold", "ui_kp02")
  assert(parts.band.sharedMaterial == gold and back.sharedMaterial == gold, "the last match is taken, on the back too")
  E.Object.DestroyImmediate(item.sceneObject)
  E.Object.DestroyImmediate(back.sceneObject)
end)

case("the latest icon wins, and destruction gives the icon back", function()
  local item, parts = card(30)
  item:SetHeroIcon("red.png")
  item:SetHeroIcon("yellow.png")
  Test.wait(function() return item.sprite ~= nil end, 5)
  Test.frames(3)
  assert(item.sprite.texture == block(item, parts.face):GetTexture("_MainTex"))
  assert(item.sprite.texture:GetPixel(0, 0) == C.yellow, "the earlier icon won")
  item:SetHeroIcon("no-such-icon.png")
  Test.frames(2)
  assert(item.sprite == nil, "the held icon was not released")
  E.Object.DestroyImmediate(item.sceneObject)
end)

case("two cards on the same materials show their own icon, emblem, grey and fade", function()
  local left, leftParts = card(-0.5)
  local right = card(0.5)
  left:SetHeroIcon("red.png")
  right:SetHeroIcon("yellow.png")
  Test.wait(function() return left.sprite ~= nil and right.sprite ~= nil end, 5)
  left:SetElement(1, 4)
  right:SetElement(3, 4)
  left:SetCareerColor(0xFF00FF00)
  right:SetCareerColor(0xFFFF00FF)
  right:SetGray(0xFFFFFFFF, 1)
  assert(leftParts.face.sharedMaterial == shared.face, "the cards no longer share their face")
  Test.near(at(V3(-0.5, 0.35, 0)), C.red)
  local grey = at(V3(0.5, 0.35, 0))
  assert(math.abs(grey.r - grey.g) < 0.02 and math.abs(grey.g - grey.b) < 0.02 and grey.r > 0.5, tostring(grey))
  Test.near(at(V3(-0.25, -0.4, 0)), C.red)
  Test.near(at(V3(0.75, -0.4, 0)), C.blue)
  Test.near(at(V3(-0.75, -0.4, 0)), C.green)
  Test.near(at(V3(0.25, -0.4, 0)), C(1, 0, 1, 1))
  left:TweenFade(0, 1, 2, 0)
  Test.seconds(1)
  local fading = at(V3(-0.5, 0.35, 0))
  assert(fading.r > 0.3 and fading.r < 0.7, "mid-fade red is " .. tostring(fading))
  Test.near(at(V3(0.25, -0.4, 0)), C(1, 0, 1, 1))
  if os.getenv("CARDS_SCREENSHOT") then Test.screenshot(os.getenv("CARDS_SCREENSHOT")) end
end)
