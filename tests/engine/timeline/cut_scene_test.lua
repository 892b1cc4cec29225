-- A cut-scene out of a bundle: the camera rides two clips that cross-fade, a character walks.
local E = Host.Engine

local scene = Test.content {
  -- x from 0 to 10 over 2 s, then y from 0 to 4 over 2 s at x = 10.
  ["pan.anim"] = { tracks = { { property = "localPosition", keys = { { 0, 0, 0, 0 }, { 2, 10, 0, 0 } } } } },
  ["rise.anim"] = { tracks = { { property = "localPosition", keys = { { 0, 10, 0, 0 }, { 2, 10, 4, 0 } } } } },
  ["walk.anim"] = { wrapMode = "Loop", tracks = { { path = "LegL", property = "localEulerAngles",
    keys = { { 0, 0, 0, 0 }, { 0.5, 30, 0, 0 }, { 1, 0, 0, 0 } } } } },
  ["intro.timeline"] = [[{
    "tracks": [
      { "type": "AnimationTrackAsset", "name": "Camera", "clips": [
        { "displayName": "pan", "start": 0, "duration": 2, "easeOutDuration": 0.5, "asset": { "clip": "pan.anim" } },
        { "displayName": "rise", "start": 1.5, "duration": 2, "easeInDuration": 0.5, "asset": { "clip": "rise.anim" } } ] },
      { "type": "AnimationTrackAsset", "name": "Hero", "clips": [
        { "displayName": "walk", "start": 0, "duration": 3.5, "asset": { "clip": "walk.anim" } } ] }
    ],
    "markers": [ { "label": "cue", "time": 2 } ]
  }]],
  ["story.tpl"] = {
    active = false,
    Director = { timeline = "intro.timeline", endMode = "Stop", bindings = { Camera = "Camera", Hero = "Hero" } },
    children = {
      { name = "Camera", Camera = {}, Animator = {} },
      { name = "Hero", Animator = {}, children = { { name = "LegL" } } },
    },
  },
}

local story = E.SceneObject.Instantiate(scene:Load("story.tpl"))
local director = story:GetComponent(E.Director)
local camera = story.transform:Find("Camera")
local leg = story.transform:Find("Hero/LegL")
local cues, stops = {}, 0
director.markerReached:Add(function(label, time) cues[#cues + 1] = { label = label, time = time, at = director.time } end)
director.stopped:Add(function() stops = stops + 1 end)
story:SetActive(true)

-- Frames from the start, and where the ease settings put the camera then, by hand:
-- at 1.8 s pan weighs (2 - 1.8) / 0.5 = 0.4 at x = 9, and rise 0.3 / 0.5 = 0.6 at (10, 0.6);
-- the walk loops each second, 30 degrees at its half.
local frame = 0
for _, case in ipairs {
  { frames = 30, camera = E.Vector3(5, 0, 0),                         leg = 0 },
  { frames = 45, camera = E.Vector3(7.5, 0, 0),                       leg = 30 },
  { frames = 54, camera = E.Vector3(0.4 * 9 + 0.6 * 10, 0.6 * 0.6, 0), leg = 12 },
  { frames = 75, camera = E.Vector3(10, 2, 0),                        leg = 30 },
} do
  Test.frames(case.frames - frame)
  frame = case.frames
  Test.near(director.time, case.frames / 30)
  Test.near(camera.localPosition, case.camera)
  Test.near(leg.localEulerAngles.x, case.leg, 0.01)
end
assert(#cues == 1 and cues[1].label == "cue" and cues[1].time == 2)
assert(cues[1].at >= 2 and cues[1].at < 2 + 1 / 30)

-- Stopping in mid-clip reports once and leaves everything where it stood.
local where, angle = camera.localPosition, leg.localEulerAngles.x
director:Stop()
Test.frames(10)
assert(stops == 1 and director.state == E.DirectorState.Stopped and director.time == 0)
Test.near(camera.localPosition, where)
Test.near(leg.localEulerAngles.x, angle)

-- A clip's animation is the shared asset's, and may be swapped while it plays.
local hero = story.transform:Find("Hero")
director:Play()
Test.frames(15)
director.timeline.rootTracks[1].clips[0].asset.clip = scene:Load("rise.anim")
Test.frames(15)
Test.near(hero.localPosition, E.Vector3(10, 2, 0))
