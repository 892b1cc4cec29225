local E = Host.Engine
local Color, Vector3 = E.Color, E.Vector3
local stage = require "stage"
local case, quad, expect = stage.case, stage.quad, stage.expect

Test.frames(3)
assert(Test.glObjects() == 0, "frames with nothing to draw need no graphics device")

case("right is right, up is up, and the nearer hides the farther", function()
  quad(Color.red, 3, 0)
  quad(Color.green, 0, 3, -1)
  quad(Color.blue, 0, 3, 1)
  expect(3, 0, Color.red)
  expect(0, 3, Color.green)
  expect(-3, 0, Color.black)
end)

case("back faces are culled, also under a mirroring scale", function()
  quad(Color.red, -3, 0).transform.eulerAngles = Vector3(0, 180, 0)
  quad(Color.green, 3, 0).transform.localScale = Vector3(-2, 2, 2)
  expect(-3, 0, Color.black)
  expect(3, 0, Color.green)
end)

case("cameras draw by depth, each its own layers, and clear as told", function(first)
  quad(Color.red, 0, 0, -1)
  quad(Color.red, 3, 0)
  quad(Color.green, 0, 0, 1).sceneObject.layer = 9
  local second = stage.camera()
  first.cullingMask, second.cullingMask, second.depth = 1, 1 << 9, 1
  for _, row in ipairs {
    { "SolidColor", Color.green, Color.black },
    { "Depth", Color.green, Color.red },
    { "Nothing", Color.red, Color.red },
  } do
    second.clearFlags = E.CameraClearFlags[row[1]]
    expect(0, 0, row[2])
    expect(3, 0, row[3])
  end
  second.depth = -1
  first.cullingMask = 0
  expect(0, 0, Color.black)
end)

case("sorting order comes before queue, and queue before distance", function()
  local near = quad(stage.material(Color.red, "Unlit/Transparent"), 0, 0, -1)
  local far = quad(stage.material(Color.green, "Unlit/Transparent"), 0, 0, 1)
  expect(0, 0, Color.red)
  far.sharedMaterial.renderQueue = 3001
  expect(0, 0, Color.green)
  near.sortingOrder = 1
  expect(0, 0, Color.red)
  far.sortingLayerName = "HighLight"
  expect(0, 0, Color.green)
end)

case("what lies outside the view is not drawn", function()
  local seen, unseen = quad(Color.red), quad(Color.red, 7, 0)
  Test.frames()
  assert(E.Graphics.drawCalls == 1 and seen.isVisible and not unseen.isVisible)
end)

case("a camera renders on demand into its target, between its callbacks", function(camera)
  local renderer, calls = quad(Color.red, 3, 3), {}
  local function announce(which) calls[#calls + 1] = which == camera and "any" end
  camera.enabled = false
  camera.targetTexture = E.RenderTexture(20, 20, 24)
  E.Camera.onAnyPreRender:Add(announce)
  camera.onPreRender:Add(function()
    calls[#calls + 1] = "pre"
    renderer.sharedMaterial.color = Color.green
    Test.fails(function() camera:Render() end, "already rendering")
  end)
  camera.onPostRender:Add(function() calls[#calls + 1] = "post" end)
  camera:Render()
  E.Camera.onAnyPreRender:Remove(announce)
  assert(table.concat(calls, " ") == "any pre post")
  Test.near(camera.targetTexture:GetPixel(16, 16), Color.green)
  Test.near(camera:WorldToScreenPoint(Vector3(3, 3, 0)), Vector3(16, 16, 10))
  expect(3, 3, Color.black)
end)

case("conversions agree with the picture and with each other", function(camera)
  camera.transform.position = Vector3(2, 3, -8)
  camera.transform:LookAt(Vector3.zero)
  local point = quad(Color.red, 2, -2).transform.position
  for _, orthographic in ipairs { true, false } do
    camera.orthographic = orthographic
    local onScreen = camera:WorldToScreenPoint(point)
    Test.frames()
    Test.near(Test.pixel(onScreen.x, onScreen.y), Color.red)
    Test.near(camera:ScreenToWorldPoint(onScreen), point)
    local ray = camera:ScreenPointToRay(onScreen)
    Test.near(ray:GetPoint(Vector3.Distance(ray.origin, point)), point)
    Test.near(camera:WorldToViewportPoint(ray.origin).z, camera.nearClipPlane)
  end
end)

case("the picture is the same far from the origin", function(camera)
  local shot = function()
    Test.frames()
    local texture = E.Texture2D(100, 100)
    texture:ReadPixels(E.Rect(0, 0, 100, 100))
    return texture:EncodeToPNG()
  end
  local transform = quad(Color.red).transform
  transform.eulerAngles = Vector3(0, 0, 30)
  camera.orthographic = false
  camera.transform.eulerAngles = Vector3(3, 7, 0)
  local atHome, away = shot(), Vector3(4e6, 0, 4e6)
  transform.position = away
  camera.transform.position = camera.transform.position + away
  assert(shot() == atHome)
end)

case("a replacement shader draws the tags that it serves, with their properties", function(camera)
  quad(Color.red, -3, 0)
  quad(stage.material(Color.red, "Unlit/Transparent"), 3, 0)
  local swap = E.Shader.Create [[
    @shader "Swap"
    @tag RenderType Opaque
    #include "surface.glsl"
    @fragment
    void main() { fragColor = SurfaceColor().grba; }]]
  camera:SetReplacementShader(swap, "RenderType")
  expect(-3, 0, Color.green)
  expect(3, 0, Color.black)
  camera:SetReplacementShader(swap, "")
  expect(3, 0, Color.green)
  camera:ResetReplacementShader()
  expect(3, 0, Color.red)
end)

case("multisampling softens an edge", function()
  quad(Color.white, 0.05, 0)
  E.QualitySettings.antiAliasing = 4
  expect(1, 0, Color.gray)
  E.QualitySettings.antiAliasing = 0
end)

-- As an interface stage draws: into a multisampled texture of its own, depth tested.
case("a multisampled target texture keeps the nearer in front", function(camera)
  camera.enabled = false
  camera.targetTexture = E.RenderTexture(20, 20, 24, E.RenderTextureFormat.ARGB32, 4)
  quad(Color.red, 0, 0, -1)
  quad(Color.green, 0, 0, 1)
  camera:Render()
  Test.near(camera.targetTexture:GetPixel(10, 10), Color.red)
end)

case("transparent objects can read the depth of the opaque ones", function(camera)
  camera.depthTextureMode = E.DepthTextureMode.Depth
  quad(Color.red, 0, 0, 5)
  quad(E.Material(E.Shader.Create [[
    @shader "ShowDepth"
    #include "transparent.glsl"
    #include "surface.glsl"
    @fragment
    uniform highp sampler2D _CameraDepthTexture;
    void main() { fragColor = vec4(vec3(EyeDepth(texture(_CameraDepthTexture, ScreenUV()).r) / 30.0), 1.0); }]]))
  expect(0, 0, Color.gray)
end)

case("the screen tells of a new size and draws at it", function()
  local told
  E.Screen.onResized:Add(function() told = E.Screen.width end)
  quad(Color.red, 8, 0)
  Test.resize(200, 100)
  expect(13, 0, Color.red)
  assert(told == 200)
end)

case("a culling group reports each change of visibility and band once", function(camera)
  local group, events = E.CullingGroup(), {}
  group.targetCamera, group.boundingDistances = camera, { 12, 20 }
  group.spheres = { E.BoundingSphere(Vector3.zero, 1) }
  group.onStateChanged = function(event) events[#events + 1] = event end
  for count, row in ipairs {
    { Vector3(0, 0, 2.5), true, 0 },
    { Vector3(5.5, 0, 5), true, 1 },
    { Vector3(7, 0, 5), false, 1 },
    { Vector3(0, 0, 30), false, 2 },
  } do
    group.spheres[0] = E.BoundingSphere(row[1], 1)
    Test.frames(2)
    assert(#events == count and events[count].isVisible == row[2] and group:GetDistance(0) == row[3])
  end
  assert(events[1].hasBecomeVisible and events[3].hasBecomeInvisible and events[4].previousDistance == 1)
end)
