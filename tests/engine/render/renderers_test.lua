local E = Host.Engine
local Color, Vector3 = E.Color, E.Vector3
local stage = require "stage"
local case, quad, expect = stage.case, stage.quad, stage.expect

local content = Test.content {
  ["sheet.png"] = require("sign").picture(),
  ["sheet.png.settings"] = { filterMode = "Point", pixelsPerUnit = 0.5, sprites = {
    { name = "top", rect = { 0, 1, 2, 1 } },
    { name = "dot", rect = { 1, 0, 1, 1 }, pivot = { 0, 0 } },
  } },
  ["spark.tpl"] = { ParticleSystem = {
    rateOverTime = 10, startLifetime = { 1, 1 }, startSpeed = { 2, 4 }, gravityModifier = 1, randomSeed = 7,
  }, children = { { name = "Puff", ParticleSystem = {
    loop = false, duration = 1, rateOverTime = 0, bursts = { { 0.5, 20 } }, startLifetime = { 1, 1 },
  } } } },
}

case("a sprite shows its part of an atlas round its pivot", function()
  local renderer = stage.object("sprite"):AddComponent(E.SpriteRenderer)
  renderer.sprite = content:Load("sheet", E.SpriteAtlas):GetSprite("top")
  expect(-1.5, 0, Color.red)
  renderer.flipX = true
  expect(-1.5, 0, Color.green)
  renderer.sprite, renderer.flipX, renderer.color = content:Load("sheet.png#dot"), false, Color.yellow
  expect(1.5, 1.5, Color.yellow)
  expect(-0.5, 1.5, Color.black)
end)

case("a sprite mask cuts the renderers in its range", function()
  local mask, renderer = stage.object("mask"):AddComponent(E.SpriteMask), quad(Color.red)
  mask.sprite = content:Load("sheet.png#dot")
  mask.isCustomRangeActive, mask.backSortingOrder, mask.frontSortingOrder = true, -1, 50
  for _, row in ipairs {
    { "VisibleInsideMask", 0, Color.red, Color.black },
    { "VisibleOutsideMask", 50, Color.black, Color.red },
    { "VisibleInsideMask", 51, Color.black, Color.black },
    { "None", 0, Color.red, Color.red },
  } do
    renderer.maskInteraction, renderer.sortingOrder = E.SpriteMaskInteraction[row[1]], row[2]
    expect(0.5, 0.5, row[3])
    expect(-0.5, 0.5, row[4])
  end
end)

case("a line changes width and colour along its length", function()
  local line = stage.object("line"):AddComponent(E.LineRenderer)
  line.positions = { Vector3(-5, 0, 0), Vector3(5, 0, 0) }
  line.startWidth, line.endWidth, line.startColor, line.endColor = 0, 4, Color.red, Color.blue
  line.sharedMaterial = stage.material(Color.white)
  expect(2.5, 1, Color(0.25, 0, 0.75))
  expect(-2.5, 1, Color.black)
  line.positionCount = 0
  expect(2.5, 1, Color.black)
end)

case("a line's colour follows its gradient: blended or fixed, with a vertex at each key", function()
  local line = stage.object("line"):AddComponent(E.LineRenderer)
  line.positions = { Vector3(-5, 0, 0), Vector3(5, 0, 0) }
  line.startWidth, line.endWidth = 2, 2
  line.sharedMaterial = stage.material(Color.white)
  local gradient = E.Gradient()
  gradient:SetKeys({ E.GradientColorKey(Color.red, 0), E.GradientColorKey(Color.green, 0.5), E.GradientColorKey(Color.blue, 1) },
    { E.GradientAlphaKey(1, 0) })
  line.colorGradient = gradient
  for _, row in ipairs {
    { "Blend", -2.5, Color(0.5, 0.5, 0) },
    { "Blend", 0, Color.green },
    { "Fixed", -2.5, Color.green },
    { "Fixed", 2.5, Color.blue },
  } do
    local changed = line.colorGradient
    changed.mode = E.GradientMode[row[1]]
    line.colorGradient = changed
    expect(row[2], 0, row[3])
  end
  assert(line.endColor == Color.blue and line.colorGradient.alphaKeys.Count == 1)
  -- Setting an end keeps the other, and gives alpha keys to a gradient that had none.
  local plain = E.Gradient()
  plain.colorKeys = { E.GradientColorKey(Color.yellow, 0) }
  line.colorGradient = plain
  assert(not pcall(function() plain:SetKeys({ E.GradientColorKey(Color.red, 0 / 0) }, {}) end))
  line.startColor = Color(1, 0, 0, 0.5)
  assert(line.endColor == Color.yellow and line.colorGradient.alphaKeys.Count == 2)
  Test.near(line.colorGradient:Evaluate(0.5), Color(1, 0.5, 0, 0.75))
end)

case("a renderer's own mesh can be bent without bending the others", function()
  local bent = quad(Color.red, 0, 3)
  quad(Color.green, 0, -3)
  local vertices = bent.mesh.vertices
  for index, vertex in pairs(vertices) do vertices[index] = vertex + Vector3(1.5, 0, 0) end
  bent.mesh.vertices = vertices
  expect(3, 3, Color.red)
  expect(0, -3, Color.green)
  bent.mesh.triangles = { 0, 1, 99 }
  expect(3, 3, Color.black)
end)

case("a mesh drawn from script lasts one frame", function()
  local block = E.MaterialPropertyBlock()
  block:SetColor("_Color", Color.green)
  local pose = E.Matrix4x4.TRS(Vector3(3, 0, 0), E.Quaternion.identity, Vector3.one)
  E.Graphics.DrawMesh(E.Resources.Load("Cube"), pose, stage.material(Color.red), 0, 0, block)
  expect(3, 0, Color.green)
  expect(3, 0, Color.black)
end)

case("a light reaches the layers of its mask", function()
  local lit = stage.material(Color.white, "Lit")
  quad(lit, -3, 0)
  quad(lit, 3, 0).sceneObject.layer = 5
  local light = stage.object("light"):AddComponent(E.Light)
  light.color, light.intensity, light.cullingMask = Color.red, 0.5, ~(1 << 5)
  expect(-3, 0, Color(0.7, 0.2, 0.2))
  expect(3, 0, Color(0.2, 0.2, 0.2))
end)

case("three-coloured ambient light follows the normal", function()
  local settings, lit = E.RenderSettings.active, quad(stage.material(Color.white, "Lit"))
  settings.ambientMode, settings.ambientLight = E.AmbientMode.Trilight, Color.red
  settings.ambientEquatorColor, settings.ambientGroundColor = Color.green, Color.blue
  for tilt, color in pairs { [0] = Color.green, [30] = Color(0.5, 0.5, 0), [-30] = Color(0, 0.5, 0.5) } do
    lit.transform.eulerAngles = Vector3(tilt, 0, 0)
    expect(0, 0, color)
  end
  settings.ambientMode = E.AmbientMode.Flat
end)

case("a panoramic sky is upright and unmirrored", function(camera)
  local sky = E.Material(E.Shader.Find("Skybox/Panoramic"))
  sky.mainTexture = content:Load("sheet")
  camera.orthographic, camera.clearFlags, E.RenderSettings.active.skybox = false, E.CameraClearFlags.Skybox, sky
  expect(-2, 2, Color.red)
  expect(2, 2, Color.green)
  expect(-2, -2, Color.blue)
  E.RenderSettings.active.skybox = nil
end)

case("a projector throws its picture on what it reaches and does not ignore", function()
  quad(Color.white).transform.localScale = Vector3(10, 10, 1)
  quad(Color.white, 1.5, 1.5, -1).sceneObject.layer = 5
  local projector = stage.object("projector"):AddComponent(E.Projector)
  projector.transform.position = Vector3(0, 0, -5)
  projector.orthographic, projector.orthographicSize, projector.ignoreLayers = true, 3, 1 << 5
  projector.material = stage.material(Color.white, "Projector/Multiply")
  projector.material.mainTexture = content:Load("sheet")
  expect(-1.5, 1.5, Color.red)
  expect(-1.5, -1.5, Color.blue)
  expect(1.5, 1.5, Color.white)
  expect(-4, 1.5, Color.white)
  projector.farClipPlane = 4
  expect(-1.5, 1.5, Color.white)
end)

case("particles follow the clock, their speed, and a simulation to any time", function()
  local function spark()
    return E.SceneObject.Instantiate(content:Load("spark"), stage.object("holder").transform):GetComponent(E.ParticleSystem)
  end
  local played, simulated = spark(), spark()
  local puff = played.transform:Find("Puff"):GetComponent(E.ParticleSystem)
  simulated:Simulate(26 / 30)
  Test.frames(26)
  assert(played.particleCount == 8 and puff.particleCount == 20 and simulated.isPaused)
  Test.near(simulated:GetComponent(E.Renderer).bounds.min, played:GetComponent(E.Renderer).bounds.min)
  played.simulationSpeed = 0.5
  Test.seconds(1)
  Test.near(played.time, 26 / 30 + 0.5)
  assert(puff.isStopped and puff.particleCount == 0)
  simulated:Simulate(1e6 + 0.25)
  assert(simulated.particleCount == 10)
  played:Stop()
  Test.seconds(2.1)
  assert(played.isStopped)
end)

case("a particle is drawn in the colour of its age", function()
  local system = stage.object("glow"):AddComponent(E.ParticleSystem)
  system.rateOverTime, system.bursts, system.radius = 0, { E.ParticleBurst(0, 1) }, 0
  system.angle, system.startSize, system.startSpeed = 0, E.FloatRange(3, 3), E.FloatRange(1, 1)
  system.colorOverLifetime = { E.ColorKey(0, Color.red), E.ColorKey(1, Color.blue) }
  system.transform.eulerAngles = Vector3(0, 90, 0)
  system:Simulate(2.5)
  expect(2.5, 0, Color(0.5, 0, 0.5))
  expect(0, 0, Color.black)
end)
