local Engine = Host.Engine
local Vector3 = Engine.Vector3

local content = Test.content {
  ["a.wav"] = Test.tone(440, 1),
  ["broken.wav"] = "RIFF",
  ["game.mixer"] = {
    exposed = { volume = "Master" },
    children = { { name = "Music", volume = -6, exposed = { pitch = "Speed", pitchShift = "Shift" } } },
  },
}
Test.fails(function() content:Load("broken.wav") end, "broken.wav")
local mixer = content:Load("game.mixer")
local source = Engine.SceneObject("source"):AddComponent(Engine.AudioSource)
source.clip = content:Load("a.wav")

-- A sound ends on time without a sound card.
source:Play()
local plain = Test.listen(0.9)
assert(source.isPlaying and plain.hertz == 440 and plain.left > 0.1)
Test.seconds(0.2)
assert(not source.isPlaying and Test.listen(0.2).left < 0.001)

local function settle()
  Test.seconds(0.3)
  return Test.listen(0.3)
end

source.loop, source.outputGroup = true, content:Load("game.mixer#Music")
source:Play()
for _, case in ipairs {
  { set = { Master = -6 },                       level = 0.25, hertz = 440 },
  { set = { Master = 6, Speed = 1.5 },           level = 1,    hertz = 660 },
  { set = { Speed = 2, Shift = 0.5 },            hertz = 440 },
  { set = { Speed = 1, Shift = 1, Master = -80 }, level = 0 },
} do
  for name, value in pairs(case.set) do assert(mixer:SetFloat(name, value)) end
  local heard = settle()
  if case.level then Test.near(heard.left / plain.left, case.level, 0.03) end
  if case.hertz then Test.near(heard.hertz, case.hertz, 10) end
end
assert(not mixer:SetFloat("Unknown", 0) and mixer:GetFloat("Unknown") == nil)

-- A 3D sound comes from its side, and fades with distance.
local ears = Engine.SceneObject("ears"):AddComponent(Engine.AudioListener).transform
source.outputGroup, source.spatialBlend, source.transform.position = nil, 1, Vector3(2, 0, 0)
local near = settle()
assert(near.right > 2 * near.left)
ears.position, ears.eulerAngles = Vector3(-6, 0, 0), Vector3(0, 180, 0)
Test.near(settle().left / near.right, 0.25, 0.03)
