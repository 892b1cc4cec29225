-- Pictures from the web and from files are compressed into what the device samples, and look as before;
-- on a device without S3TC or ASTC they stay as they were decoded.
local screen = require "screen"
local E, XGUI = Host.Engine, Host.XGUI
local Format = E.TextureFormat

local colors = { E.Color(0.3, 0.6, 0.9), E.Color(0.9, 0.2, 0.1), E.Color(1, 1, 1) }
local picture = screen.picture(24, table.unpack(colors))
screen.install {
  ["gui/compressed.tpl"] = { anchor = "stretch", children = {
    { name = "Web", size = 100, position = { 0, 300 }, XImage = {} },
    { name = "File", size = 100, position = { 0, 0 }, XImageFile = {} },
  } },
}
Test.write(E.Device.saveFolder .. "/pictures/row.png", picture)
local server = Test.server()
server:Answer("/row.png", { body = picture })

local s3tc = { "GL_EXT_texture_compression_s3tc", "GL_EXT_texture_compression_dxt1", "GL_ANGLE_texture_compression_dxt5" }
local astc = { "GL_KHR_texture_compression_astc_ldr", "GL_OES_texture_compression_astc" }
local neither = { table.unpack(s3tc) }
for _, name in ipairs(astc) do neither[#neither + 1] = name end

-- Each square of the row, in the middle, on the screen.
local function shows_the_row(node, case)
  local width = node.transform.rect.width
  for index, color in ipairs(colors) do
    Test.near(screen.color(node, (index - 0.5) / #colors * width - width / 2, 0), color)
  end
  local format = node.sprite.texture.format
  assert(format == case.format, case.name .. ": " .. format)
end

for _, case in ipairs {
  { name = "S3TC and ASTC", hidden = {}, format = Format.DXT1 },
  { name = "ASTC alone", hidden = s3tc, format = Format.ASTC_RGB_6x6 },
  { name = "neither", hidden = neither, format = Format.RGBA32 },
} do
  E.Device.hiddenGraphicsExtensions = case.hidden
  local root = screen.open("compressed.tpl")

  local web = screen.find(root, "Web", XGUI.XImage)
  web.imageUrl = server.url .. "/row.png"
  Test.wait(function() return web.sprite end)
  assert(web.sprite.texture.name == "ximage www texture")
  shows_the_row(web, case)

  local file = screen.find(root, "File", XGUI.XImageFile)
  file:LoadPersistentPath("pictures/row.png")
  Test.wait(function() return file.visible end)
  shows_the_row(file, case)

  E.Object.Destroy(root)
end

-- The launcher's report on ASTC: -1 when the device has every format, else the first it lacks.
E.Device.hiddenGraphicsExtensions = {}
assert(Host.XUtility.IsSupportsASTC() == -1)
E.Device.hiddenGraphicsExtensions = astc
assert(Host.XUtility.IsSupportsASTC() == Format.ASTC_RGB_4x4 and Format.ASTC_RGB_4x4 == 48)
assert(Format.ASTC_RGBA_12x12 == 59)
