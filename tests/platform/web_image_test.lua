-- A picture from the web is cached, drawn, and read back from the screen the right way up.
local E = Host.Engine
local Web = Host.WebSCRequest
Test.resize(100, 100)

-- 8 by 8: red above, blue below.
local picture = E.Texture2D(8, 8)
for y = 0, 7 do
  for x = 0, 7 do picture:SetPixel(x, y, y >= 4 and E.Color.red or E.Color.blue) end
end
local server = Test.server()
server:Answer("/pic.png", { body = picture:EncodeToPNG() })
local url = server.url .. "/pic.png"

local function texture_of(name, address)
  local got, done = nil, false
  Web.QeGetTexture(name, function(texture) got, done = texture, true end, address)
  Test.wait(function() return done end, 10)
  return got
end

local function show(texture)
  local screen = E.SceneObject.Instantiate(Test.content { ["screen.tpl"] = {
    Canvas = { sortingOrder = 0 },
    children = { { name = "Raw", anchor = "bottom-left", position = { 10, 10 }, size = 80, RawImage = {} } },
  } }:Load("screen"))
  screen.transform:Find("Raw"):GetComponent(E.RawImage).texture = texture
  Test.frames(2)
  return screen
end

-- Fetched once, drawn, captured.
local texture = texture_of("", url)
assert(texture and texture.width == 8, "no texture came")
local screen = show(texture)
local shot = Host.ScreenShotCompoents.Capture()
assert(shot.width == 100 and shot.height == 100 and shot.format == E.TextureFormat.RGB24)
Test.near(shot:GetPixel(50, 70), E.Color.red)
Test.near(shot:GetPixel(50, 30), E.Color.blue)
Test.near(shot:GetPixel(5, 5), Test.pixel(5, 5))
screen:SetActive(false)

-- What is cached needs no request, under its hash or the URL, even with the server gone quiet.
local requests = #server.requests
server:Answer("/pic.png", { body = "", status = 404 })
assert(texture_of("", url).width == 8)
assert(#server.requests == requests, "a cached picture was fetched again")

-- Names that are no plain file name, and nothing to go on, give nil.
for _, case in ipairs {
  { name = "../pic", url = "" }, { name = "a/b", url = "" }, { name = "..", url = "" }, { name = "", url = "" },
} do
  assert(texture_of(case.name, case.url) == nil, case.name)
end

-- Only web addresses are fetched.
local code
Web.QeImageDownload("file:///etc/hostname", function(c) code = c end, true, 0)
assert(code == -1, "a file address was fetched")
