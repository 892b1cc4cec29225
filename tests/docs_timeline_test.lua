-- The timeline guide's director example, run as written on the timeline the guide shows: a story
-- whose director plays it once against a door and a spark, heard at its marker and at its end.
local guide = require "guide"
local E = Host.Engine

local timeline = assert(Test.files("docs")["timeline.md"]:match("```json\n(.-)```"), "the guide shows a timeline")
Test.install {
  ["story/guide.timeline"] = timeline,
  ["story/hello.wav"] = guide.tone(2, 440),
  ["story/story.tpl"] = { Director = { timeline = "guide.timeline", playOnActivation = false, endMode = "Stop" } },
}
local story = Test.finished(Host.AssetManagement.AssetUtility.LoadAsset("story.tpl", E.SceneObject)):Instantiate()
local door, sparks = E.SceneObject("Door"), E.SceneObject("Sparks")
door:SetActive(false)

local printed = {}
local sandbox = setmetatable({
  story = story, door = door, sparks = sparks,
  print = function(first) printed[#printed + 1] = tostring(first) end,
}, { __index = _G })
guide.run("docs", "timeline.md", sandbox)
local director = story:GetComponent(E.Director)
Test.wait(function() return director.state == E.DirectorState.Stopped end, 10)
assert(door.activeSelf, "the door track left its object active")
assert(printed[1] == "cue" and printed[2] == "over at", table.concat(printed, "; "))
E.Object.Destroy(story)
Test.frames(1)
