-- The cut-scene guide's examples, run as written: its timeline in a story out of a bundle, played and
-- skipped by its two script examples.
local E = Host.Engine

local guide = Test.files("docs")["cutscenes.md"]
local timeline = guide:match("```json\n(.-)```")
local examples = {}
for code in guide:gmatch("```lua\n(.-)```") do examples[#examples + 1] = code end
assert(timeline and #examples >= 2, "the guide opens with a timeline and two script examples")

Test.install {
  ["story/intro.timeline"] = timeline,
  ["story/intro.tpl"] = {
    Director = { timeline = "intro.timeline", endMode = "Stop", playOnActivation = true,
      bindings = { Camera = "Camera" }, references = { ["Marks/A"] = "Marks/A" } },
    children = {
      { name = "Camera" },
      { name = "Marks", children = { { name = "A", position = { 10, 0, 0 } } } },
    },
  },
}
EventDefine = { ASK = 1, DO_ACTION = 2, FINISH_TOTALTIMELINE = 9 }
local heard = {}
Dispatcher = {
  dispatchEvent = function(event, data) heard[#heard + 1] = ("%d:%g"):format(event, data.actionCode) end,
}
local function take()
  local text = table.concat(heard, " ")
  heard = {}
  return text
end
Host.XSInterfaceImpl.Install()

local printed = {}
local sandbox = setmetatable({ print = function(text) printed[#printed + 1] = text end }, { __index = _G })
local function run(index, ending)
  return assert(load(examples[index] .. (ending or ""), "=cutscenes.md, example " .. index, "t", sandbox))()
end

-- The first example loads the story with progress and shows it once loaded.
local story = run(1, "\nreturn story")
Test.wait(function() return story.curObj ~= nil and story.curObj.activeSelf end)
assert(printed[#printed] == "loading 100%", printed[#printed])
local director = story.curObj:GetComponent(E.Director)
local camera = story.curObj.transform:Find("Camera")

-- It pauses at the asking clip; the camera eases towards its mark, on the harmonic curve, x only. The
-- pause ends the frame's evaluation after the action track, so the camera keeps the frame before.
Test.wait(function() return director.state == E.DirectorState.Paused end)
assert(take() == "1:1")
local share = (director.time - 1 / 30) / 2
Test.near(camera.position, E.Vector3(10 * (3 * share ^ 2 - 2 * share ^ 3), 0, 0), 1e-3)

-- The second example answers, skips with the break message of the looping jump, and ends.
sandbox.story = story
Test.frames()
run(2)
assert(take() == "2:2 9:-1", "break message, then the end")
assert(director.state == E.DirectorState.Stopped)
Test.frames(2)
assert(Test.references("intro.tpl") == 0, "the instance is released")
