local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Color = E.Color
local heard = screen.recorder()

screen.install {
  ["pictures/red.png"] = screen.picture(40, Color.red), ["pictures/error.png"] = screen.picture(40, Color.yellow),
  ["gui/pictures.tpl"] = { anchor = "stretch", children = {
    { name = "Bundle", size = 100, position = { -200, 450 }, XImage = { m_ErrorSprite = "error.png" } },
    { name = "Web", size = 100, position = { 200, 450 }, XImage = {} },
    { name = "File", size = 100, position = { -200, 200 }, XImageFile = {} },
    { name = "Sync", size = 100, position = { 200, 200 }, XImageFile = { async = false } },
    { name = "Picked", size = 100, position = { 0, -100 }, Image = { color = "#ffffff" }, XLoadExImage = { loadImage = "." } },
  } },
}
local root = screen.open("pictures.tpl")
local save = E.Device.saveFolder
local function near(a, b) return math.abs(a.r - b.r) + math.abs(a.g - b.g) + math.abs(a.b - b.b) < 0.05 end
Test.write(save .. "/pics/blue.png", screen.picture(20, Color.blue))
Test.write(save .. "/pics/broken.png", "not a picture")

do -- Pictures from the bundle and from a loopback server show as drawn; a bad name shows the error sprite.
  local bundle, web = screen.find(root, "Bundle", XGUI.XImage), screen.find(root, "Web", XGUI.XImage)
  local server = Test.server()
  server:Answer("/face.png", { body = screen.picture(30, Color.green) })
  bundle.spriteAssetName = "red.png"
  web.imageUrl = server.url .. "/face.png"
  Test.wait(function() return bundle.sprite and web.sprite end)
  assert(near(screen.color(bundle), Color.red) and near(screen.color(web), Color.green))
  assert(Test.references("red.png") == 1)
  bundle.spriteAssetName = "nowhere.png"
  Test.wait(function() return bundle.sprite and bundle.sprite.name ~= "red" end)
  assert(near(screen.color(bundle), Color.yellow) and Test.references("red.png") == 0)
  E.Object.Destroy(bundle.sceneObject)
  Test.frames(2)
  assert(Test.references("error.png") == 0)
end

do -- A picture file draws nothing until it is loaded; then it shows by itself, read at once or by a routine.
  for index, name in ipairs { "File", "Sync" } do
    local file = screen.find(root, name, XGUI.XImageFile)
    assert(not file.visible and near(screen.color(file), Color.black), name)
    file:LoadPersistentPath("missing.png")
    Test.frames(3)
    assert(not file.visible, name)
    file:LoadPersistentPath("pics/blue.png")
    Test.wait(function() return file.visible end)
    assert(near(screen.color(file), Color.blue), name)
    local shown = file.sprite
    file:LoadPersistentPath("pics/broken.png")
    -- The routine's read may take more than a few frames on a loaded machine.
    Test.wait(function() return Test.logged("pics/broken.png is no picture") == index end)
    assert(file.sprite == shown and near(screen.color(file), Color.blue), name)
  end
  assert(Test.logged("pics/broken.png is no picture") == 2)
end

do -- Names may not leave their folder; an absolute path inside it is allowed.
  local file = screen.find(root, "Sync", XGUI.XImageFile)
  for _, name in ipairs { "../outside.png", "pics/../../outside.png", "/etc/passwd", "" } do
    Test.fails(function() file:LoadPersistentPath(name) end, "is not inside the folder")
    Test.fails(function() file:LoadStreamingPath(name) end, "is not inside the folder")
    Test.fails(function() Host.ImageExtensionUtil.GetImagePath(name) end, "is not inside the folder")
  end
  file.sprite = nil
  file:LoadPersistentPath(save .. "/pics/blue.png")
  assert(file.sprite ~= nil)
end

do -- On Android a package file is read through a request, waited for at once.
  Test.write(E.Device.packageFolder .. "/splash.png", screen.picture(20, Color(0, 1, 1)))
  E.Device.platform = E.Platform.Android
  local file = screen.find(root, "Sync", XGUI.XImageFile)
  file:LoadStreamingPath("splash.png")
  assert(near(screen.color(file), Color(0, 1, 1)))
  file:LoadStreamingPath("not-there.png")
  assert(Test.logged("XImageFile::LoadSync . ") == 1)
  E.Device.platform = E.Platform.Desktop
end

do -- A capture is saved as a file that matches the screen it was taken of.
  local util = Host.ImageExtensionUtil.instance
  assert(util == Host.ImageExtensionUtil.instance and util:GetScreenCapturer() == nil)
  util:CacheScreenCapturer("nothing.png")
  assert(Host.ImageExtensionUtil.GetExsitImagePath("nothing.png") == "")
  util.onCaptureEvent = heard:as("captured ")
  util:ApplyScreenCapturer("first.png")
  util:ApplyScreenCapturer("shot.png")
  Test.frames(1)
  assert(heard:take() == "captured first.png captured shot.png" and util.curCapturer.name == "shot.png")
  local sprite = util:GetScreenCapturer()
  assert(sprite.rect.width == 360 and sprite.rect.height == 640)
  Test.fails(function() util:CacheScreenCapturer("../shot.png") end, "is not inside the folder")
  util:CacheScreenCapturer("shot.png")
  assert(util.curCapturer == nil)
  local path = Host.ImageExtensionUtil.GetExsitImagePath("shot.png")
  assert(path == Host.ImageExtensionUtil.PhotographsPath .. "shot.png")
  local saved = E.Texture2D(1, 1)
  local source = io.open(path, "rb")
  assert(saved:LoadImage(source:read("a")))
  source:close()
  for _, point in ipairs { { 80, 545 }, { 280, 545 }, { 80, 420 }, { 5, 5 } } do
    local x, y = point[1], point[2]
    assert(near(saved:GetPixel(x, y), Test.pixel(x, y)), x .. "," .. y)
  end
  util:ApplyScreenCapturer("dropped.png")
  Test.frames(1)
  util:ClearCapturer()
  assert(util.curCapturer == nil and util.onCaptureEvent == nil and heard:take() == "captured dropped.png")
end

do -- A picked file goes to the callback and the image; a missing path is only logged.
  local picked = screen.find(root, "Picked", Host.XLoadExImage)
  picked.loadComplete = function(texture) heard[#heard + 1] = "loaded " .. texture.width end
  picked:StartLoadImage(save .. "/pics/blue.png")
  Test.wait(function() return #heard > 0 end)
  local got = heard:take()
  assert(got == "loaded 20" and near(screen.color(picked), Color.blue), got .. tostring(screen.color(picked)))
  picked:StartLoadImage(nil)
  assert(Test.logged("地址为空") == 1)
  picked:StartLoadImage(save .. "/pics/none.png")
  Test.wait(function() return Test.logged("www加载完成") == 2 end)
  assert(heard:take() == "")
end
