local E = Host.Engine

local timeline = [[{
  "tracks": [
    { "type": "ActivationTrack", "name": "Door", "postPlayback": "Active",
      "clips": [ { "displayName": "open", "start": 0.5, "duration": 1 } ] },
    { "type": "GroupTrack", "name": "talk1", "muted": true, "children": [
      { "type": "ControlTrack", "name": "spark",
        "clips": [ { "start": 0, "duration": 4, "asset": { "sourceGameObject": "fx" } } ] } ] },
    { "type": "ControlTrack", "name": "lamp",
      "clips": [ { "displayName": "glow", "start": 1, "duration": 2, "easeInDuration": 0.5,
                   "asset": { "type": "ControlClipAsset", "sourceGameObject": "fx", "updateParticle": false } } ] }
  ],
  "markers": [ { "label": "cue", "time": 1.5 }, { "label": "late", "time": 9 } ]
}]]

local content = Test.content {
  ["intro.timeline"] = timeline,
  ["story.tpl"] = {
    active = false,
    Director = { timeline = "intro.timeline", endMode = "Hold",
                 bindings = { Door = "Door" }, references = { fx = "Fx" } },
    children = { { name = "Door" }, { name = "Fx", active = false } },
  },
  ["bad.timeline"] = [[{ "tracks": [ { "type": "ControlTrack", "name": "c", "clips": [ { "start": -1 } ] } ] }]],
  ["unknown.timeline"] = [[{ "tracks": [ { "type": "GroupTrack", "name": "g", "children": [ { "type": "Nothing" } ] } ] }]],
  ["endless.timeline"] = [[{ "tracks": [ { "type": "ControlTrack", "name": "c", "clips": [ { "start": 1e308, "duration": 1e308 } ] } ] }]],
  ["unnamed.timeline"] = [[{ "tracks": [ { "type": "ControlTrack", "name": 5 } ] }]],
}

do -- The asset: nested tracks, one output for each track that is no group, clips and markers.
  local asset = content:Load("intro.timeline")
  local outputs, names = asset:outputs(), {}
  for i = 0, outputs.Count - 1 do names[#names + 1] = outputs[i].streamName end
  assert(table.concat(names, " ") == "Door spark lamp")
  assert(asset.rootTracks.Count == 3 and asset.rootTracks[1].isGroup and asset.rootTracks[1].children[0].isMutedInTimeline)
  local glow = asset.rootTracks[2].clips[0]
  assert(glow.displayName == "glow" and glow["end"] == 3 and glow.asset.updateParticle == false)
  assert(glow:WeightAt(0.25) == 1 and glow:WeightAt(2.5) == 0)  -- a control clip does not blend
  assert(asset.duration == 3 and asset:FindMarker("cue").time == 1.5 and asset:FindMarker("none") == nil)
end

-- The packer takes a timeline with what it refers to, and refuses a broken one.
Test.pack { ["story/intro.timeline"] = timeline }
Test.fails(function() Test.pack { ["story/broken.timeline"] = [[{ "tracks": [ {} ] }]] } end, "broken.timeline")

-- A malformed file names the place.
Test.fails(function() content:Load("bad.timeline") end, "tracks[0].clips[0]")
Test.fails(function() content:Load("unknown.timeline") end, "tracks[0].children[0].type")
Test.fails(function() content:Load("endless.timeline") end, "tracks[0].clips[0]: a clip needs")
Test.fails(function() content:Load("unnamed.timeline") end, "tracks[0]: type must be string")

do -- Played on activation out of the template: bindings by name, exposed references, markers, stop.
  local story = E.SceneObject.Instantiate(content:Load("story.tpl"))
  local director = story:GetComponent(E.Director)
  local door, fx = story.transform:Find("Door").sceneObject, story.transform:Find("Fx").sceneObject
  local reached, stops = {}, 0
  director.markerReached:Add(function(label, time) reached[#reached + 1] = { label, time, director.time } end)
  director.stopped:Add(function() stops = stops + 1 end)
  assert(director.state == E.DirectorState.Stopped)

  story:SetActive(true)
  assert(director.state == E.DirectorState.Playing and not door.activeSelf and not fx.activeSelf)
  for _, case in ipairs {
    { seconds = 0.6, door = true,  fx = false },
    { seconds = 0.6, door = true,  fx = true },
    { seconds = 0.6, door = false, fx = true },
  } do
    Test.seconds(case.seconds)
    assert(door.activeSelf == case.door and fx.activeSelf == case.fx, case.seconds)
  end
  assert(#reached == 1 and reached[1][1] == "cue" and reached[1][2] == 1.5)
  Test.near(reached[1][3], 1.5, 1 / 30)

  director:Stop()
  assert(stops == 1 and director.time == 0 and director.state == E.DirectorState.Stopped)
  assert(door.activeSelf and not fx.activeSelf)  -- the track's after-state, the clip's reverted one
  director:Stop()
  assert(stops == 1)
end

do -- Muted flags belong to the shared timeline: they outlast the director that changed them.
  local first = E.SceneObject.Instantiate(content:Load("story.tpl"))
  first:SetActive(true)
  first:GetComponent(E.Director).timeline.rootTracks[0].muted = true
  first:Destroy()
  local second = E.SceneObject.Instantiate(content:Load("story.tpl"))
  second:SetActive(true)
  Test.seconds(1)
  assert(second.transform:Find("Door").sceneObject.activeSelf and second:GetComponent(E.Director).duration == 3)
  content:Load("intro.timeline").rootTracks[0].muted = false
end

do -- An audio track plays through the source it is bound to, pausing and ending with the director.
  local sounds = Test.content {
    ["a.wav"] = Test.tone(440, 3),
    ["voice.timeline"] = [[{ "tracks": [ { "type": "AudioTrack", "name": "voice",
      "clips": [ { "start": 0.5, "duration": 1, "asset": { "clip": "a.wav", "volume": 0.5 } } ] } ],
      "markers": [] }]],
  }
  local speaker = E.SceneObject("speaker")
  local source = speaker:AddComponent(E.AudioSource)
  local director = speaker:AddComponent(E.Director)
  director.endMode = E.DirectorEndMode.Stop
  director:SetBinding("voice", source)
  director:Play(sounds:Load("voice.timeline"))
  assert(Test.listen(0.4).left < 0.001)
  Test.seconds(0.2)
  local heard = Test.listen(0.3)
  assert(source.isPlaying and heard.hertz == 440 and heard.left > 0.05, heard.left)
  director:Pause()
  assert(Test.listen(0.3).left < 0.001)
  director:Resume()
  assert(Test.listen(0.2).hertz == 440)
  Test.seconds(0.5)
  assert(director.state == E.DirectorState.Stopped and not source.isPlaying and Test.listen(0.2).left < 0.001)
end

do -- Clips a file puts on a track of another kind, and directors that control each other, do no harm.
  local odd = Test.content {
    ["mixed.timeline"] = [[{ "tracks": [ { "type": "AudioTrack", "name": "voice",
      "clips": [ { "start": 0, "duration": 1, "asset": { "type": "ActivationClipAsset" } } ] } ] }]],
    ["other.timeline"] = [[{ "tracks": [ { "type": "ControlTrack", "name": "c",
      "clips": [ { "start": 0, "duration": 2, "asset": { "sourceGameObject": "other" } } ] } ] }]],
  }
  local speaker = E.SceneObject("speaker")
  local source = speaker:AddComponent(E.AudioSource)
  local director = speaker:AddComponent(E.Director)
  director:SetBinding("voice", source)
  director:Play(odd:Load("mixed.timeline"))
  Test.seconds(0.2)
  assert(director.state == E.DirectorState.Playing and not source.isPlaying)
  speaker:Destroy()

  local a, b = E.SceneObject("A"), E.SceneObject("B")
  local first, second = a:AddComponent(E.Director), b:AddComponent(E.Director)
  first:SetReferenceValue("other", b)
  second:SetReferenceValue("other", a)
  second.timeline = odd:Load("other.timeline")
  first:Play(odd:Load("other.timeline"))
  Test.seconds(0.5)
  Test.near(first.time, 0.5, 1 / 30)
  Test.near(second.time, first.time, 1e-6)  -- driven by the first, at its clip's time
  a:Destroy()
  b:Destroy()
end
