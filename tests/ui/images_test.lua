local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color
local heard = screen.recorder()

screen.install {
  ["pictures/red.png"] = screen.picture(40, Color.red), ["pictures/red_winter.png"] = screen.picture(40, Color.white),
  ["pictures/green.png"] = screen.picture(60, Color.green), ["pictures/error.png"] = screen.picture(40, Color.yellow),
  ["pictures/sheet.png"] = screen.picture(40, Color.red, Color.blue),
  ["gui/images.tpl"] = { anchor = "stretch", XImageGroup = {}, children = {
    { name = "Plain", position = { 0, 400 }, XImage = { m_ErrorSprite = "error.png", m_Sprites = { "green.png" } } },
    { name = "Skinned", position = { 0, 300 }, XImage = {}, XImageNode = { imageGroup = "..", imageName = "red" } },
    { name = "Sheet", position = { 0, 200 }, XImageSequence = { sprite = "sheet.png", groupName = "fire" } },
    { name = "Book", position = { 0, 100 }, Image = {},
      XImageFrameAnimator = { SpriteFrames = { "red.png", "green.png", "error.png" }, FPS = 1000, Loop = true } },
    { name = "Fading", Image = { sprite = "green.png" }, XImageFadeAnime = {} },
    { name = "Shining", position = { 0, -100 }, XImageEffect = { sprite = "red.png", m_effectType = "LiuGuang" } },
    { name = "Looks", position = { 0, -200 }, size = { 200, 80 }, Image = { sprite = "sheet.png" } },
    { name = "Window", position = { 0, -400 }, size = 40, RectMask = {}, children = {
      { name = "Sorted", layer = "UI", Canvas = { overrideSorting = true, sortingOrder = 20 }, children = {
        { name = "Clipped", XImage = { sprite = "red.png", m_IgnoreAttachingCanvas = true } } } } } },
  } },
}
local root = screen.open("images.tpl")
local image = screen.find(root, "Plain", XGUI.XImage)
local function show(name)
  image.spriteAssetName = name
  Test.wait(function() return image.sprite end)
end

do -- A name or an address that was never set, or has been cleared, reads nil.
  local fresh = E.SceneObject("fresh"):AddComponent(XGUI.XImage)
  assert(fresh.spriteAssetName == nil and fresh.imageUrl == nil)
  fresh.imageUrl = ""
  assert(fresh.imageUrl == nil)
  fresh.spriteAssetName = "red.png"
  fresh:ClearSprite()
  assert(fresh.spriteAssetName == nil)
  fresh.spriteAssetName = ""
  assert(fresh.spriteAssetName == nil)
end

do -- Only the last name shows, and holds a reference.
  Test.near(screen.color(image), Color.black)
  image.onComplete = heard:as("complete")
  image.spriteAssetName = "red.png"
  show("green.png")
  Test.near(screen.color(image), Color.green)
  assert(heard:take() == "complete" and image.transform.rect.width == 60)
  assert(Test.references("red.png") == 0 and Test.references("green.png") == 1)
  image.enabled = false
  image.enabled = true
  assert(heard:take() == "complete" and Test.references("green.png") == 1)
  show("unknown.png")
  Test.near(screen.color(image), Color.yellow)
  assert(image.spriteAssetName == "unknown.png" and Test.references("green.png") == 0)
end

do -- The error sprite does not give back a reference that another image took.
  local other = E.SceneObject("other"):AddComponent(XGUI.XImage)
  other.spriteAssetName = "error.png"
  Test.wait(function() return other.sprite end)
  image:ClearSprite()
  assert(Test.references("error.png") == 1)
end

do -- Hiding in the middle of a load's wait does not block later loads; a clone keeps the real colour.
  image.m_WaitFrame = true
  image.spriteAssetName = "red.png"
  image:SetActive(false)
  image:ClearSprite()
  image:SetActive(true)
  local clone = E.SceneObject.Instantiate(image.sceneObject):GetComponent(XGUI.XImage)
  clone:SetSpriteByIndex(0)
  assert(clone.color == Color.white)
  show("green.png")
  image.visible = false
  Test.near(screen.color(image), Color.black)
  assert(image.raycastTarget)
  image.visible = true
  image:SetSpriteByIndex(1)
  assert(Test.logged("XImage.SetSpriteByIndex  idx out range (1) Plain") == 1 and not image.sprite)
end

do -- From the web.
  local server = Test.server()
  server:Answer("/face.png", { body = screen.picture(30, Color.blue) })
  image.imageUrl = server.url .. "/face.png"
  Test.wait(function() return image.sprite end)
  Test.near(screen.color(image), Color.blue)
  assert(image.sprite.name == "ximage www texture" and image.imageUrl == server.url .. "/face.png")
  image.spriteAssetName = "green.png"
  image:SetError()
  assert(image.spriteAssetName == nil)
end

do -- It can be clipped through a canvas that sorts by itself.
  local clipped = screen.find(root, "Window/Sorted/Clipped", XGUI.XImage)
  Test.near(screen.color(clipped), Color.red)
  Test.near(screen.color(clipped, 40, 0), Color.black)
end

for _, case in ipairs { { "winter", Color.white }, { "summer", Color.red } } do
  local skinned = screen.find(root, "Skinned", XGUI.XImage)
  root:GetComponent(XGUI.XImageGroup).nameSuffix = case[1]
  Test.wait(function() return skinned.sprite end)
  Test.near(screen.color(skinned), case[2])
end

do -- Flip-books.
  local sheet = screen.find(root, "Sheet", XGUI.XImageSequence)
  sheet:SetSeqData(2, 1, 4, 1)
  Test.near(screen.color(sheet), Color.red)
  Test.stall(0.3)
  Test.near(screen.color(sheet), Color.blue)

  local book = screen.find(root, "Book", XGUI.XImageFrameAnimator)
  book:Play()
  for _, color in ipairs { Color.yellow, Color.green, Color.red } do Test.near(screen.color(book), color) end
  book.Loop = false
  Test.near(screen.color(book), Color.red)
  assert(not book.IsPlaying)
  Test.fails(function() book:SetSprite(3) end, "out of range")
end

do -- A fade wipes from the left.
  local fade = screen.find(root, "Fading", XGUI.XImageFadeAnime)
  heard:take()
  fade.onComplete:Add(heard:as("faded"))
  assert(fade:PlayWithCompleleCallBack(0.4, 0.1, false))
  Test.seconds(0.3)
  assert(screen.color(fade, -40, 0).g < 0.1 and screen.color(fade, 45, 0).g > 0.9 and heard:take() == "")
  Test.seconds(0.3)
  assert(screen.color(fade, 45, 0).g < 0.1 and heard:take() == "faded")
  fade:ModifyMesh(E.VertexBuffer())
end

do -- The looks.
  local shining, brightest = screen.find(root, "Shining", XGUI.XImageEffect), 0
  for _ = 1, 20 do
    Test.stall(0.1)
    brightest = math.max(brightest, screen.color(shining).g)
  end
  assert(brightest > 0.3)

  local looks = screen.find(root, "Looks", E.Image)
  Test.near(screen.color(looks, -5, 0), Color.red)
  looks:SetDim(true)
  assert(screen.color(looks, -5, 0).b > 0.1)
  looks.material = E.Material(Host.XShader.GetShader("X_Shader/G_GUI/MaskGray"))
  looks:SetGray(true, 0.5)
  Test.near(screen.color(looks, -50, 0), Color(0.3, 0.3, 0.3))
  looks:SetDissolve(true)
  Test.stall(0.5)
  local left = screen.count(looks, Color.red)
  assert(left > 200 and left < 1600)
  Test.stall(0.6)
  assert(screen.count(looks, Color.red) == 0)
  looks:SetDissolve(false)
  Test.near(screen.color(looks, -50, 0), Color.red)
end
