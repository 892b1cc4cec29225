-- A story out of a bundle, played as the scripts play one: load with progress, show, answer, skip.
local E = Host.Engine

Test.install {
  ["story/intro.timeline"] = [[{
    "tracks": [
      { "type": "XStoryActionTrack", "name": "actions", "clips": [
        { "start": 0.2, "duration": 0.2, "asset": { "storyAction": "Pause", "condition": "WaitCallBack",
          "luaActionCode": "1", "messageName": "ASK" } },
        { "start": 0.5, "duration": 0.2, "asset": { "storyAction": "Marker", "markerLabel": "loop" } },
        { "start": 0.9, "duration": 0.1, "asset": { "storyAction": "JumpToMaker", "condition": "WaitCallBack",
          "markerToJumpTo": "loop", "luaActionCode": "2" } },
        { "start": 1.2, "duration": 0.1, "asset": { "storyAction": "Play", "luaActionCode": "3",
          "messageName": "LAST", "breakNeedSendMsg": true } },
        { "start": 1.3, "duration": 0.1, "asset": { "storyAction": "Play", "breakNeedSendMsg": true } }
      ] }
    ]
  }]],
  ["story/intro.tpl"] = {
    Director = { timeline = "intro.timeline", endMode = "Stop", playOnActivation = true },
    children = { { name = "Voice", AudioSource = {} } },
  },
  ["sound/VundoAudioMixer.mixer"] = { name = "Master", children = { { name = "Say_Story" } } },
}
Host.TimerManager.AddRoutine(Host.AudioManager.Init())
Test.wait(function() return Host.AudioManager.isInitSuccessful end)

EventDefine = { ASK = 1, DO_ACTION = 2, LAST = 3, FINISH_TOTALTIMELINE = 9 }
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

local function load(name)
  local story = E.SceneObject("stories"):AddComponent(Host.StoryComponent)
  local progress, completes, shownAtEnd = {}, 0, nil
  story.onProgress = function(p) progress[#progress + 1] = p end
  story.onComplete = function()
    completes = completes + 1
    shownAtEnd = story.curObj and story.curObj.activeSelf
  end
  story:LoadAsset(name)
  return story, progress, function() return completes end, function() return shownAtEnd end
end

do -- A fresh load reports progress each frame, then 1 once, then completes with the instance hidden.
  local story, progress, completes, shown = load("intro.tpl")
  assert(completes() == 0 and story.assetLoader ~= nil)
  Test.wait(function() return completes() == 1 end)
  assert(#progress >= 2 and progress[#progress] == 1, #progress)
  for i = 1, #progress - 1 do assert(progress[i] < 1) end
  assert(shown() == false and story.error == nil and story.isDestroyAsset)
  local instance = story.curObj
  assert(instance.name == "intro" and instance.transform.parent == story.transform)
  assert(Test.references("intro.tpl") == 1)
  -- The voice group exists, but the sources are looked for with the search that skips the inactive
  -- instance: the voice keeps the template's own output.
  local voice = instance.transform:Find("Voice").sceneObject:GetComponent(E.AudioSource)
  assert(Host.AudioManager.GetMixerGroup("Say_Story") ~= nil and voice.outputGroup == nil)

  -- Shown, it plays, and waits at the pause clip for the scripts' answer.
  story:ActiveStorySceneObject()
  local director = instance:GetComponent(E.Director)
  local control = instance:GetComponent(Host.StoryActionControl)
  Test.seconds(0.5)
  assert(director.state == E.DirectorState.Paused and take() == "1:1")
  control:ActionFinish(1)
  assert(director.state == E.DirectorState.Playing)

  -- The jump clip loops until it is answered, and speaks once.
  Test.seconds(2)
  assert(director.time < 1 and take() == "2:2", director.time)
  control:ActionFinish(2)
  Test.seconds(1.5)
  local said = take()
  assert(said == "3:3 2:-1 9:-1", said)
  assert(director.state == E.DirectorState.Stopped)

  story:Destory()
  Test.frames(2)
  Test.frames(2)
  assert(Test.references("intro.tpl") == 0)
end

do -- A skip in mid-story: the break messages, then the end.
  local story, _, completes = load("intro.tpl")
  Test.wait(function() return completes() == 1 end)
  story:ActiveStorySceneObject()
  local instance = story.curObj
  local control = instance:GetComponent(Host.StoryActionControl)
  Test.seconds(0.3)
  assert(take() == "1:1")
  control:SetMessageName("DO_ACTION")
  control:SendBreakMsg()
  instance:GetComponent(E.Director):Stop()
  assert(take() == "3:3 2:-1 2:-1 9:-1", table.concat(heard, " "))
  story:Destory()
  Test.frames(3)
end

do -- A template that is already cached completes at once and is destroyed without the facade.
  local held = Host.AssetManagement.AssetUtility.LoadAsset("intro.tpl", E.SceneObject)
  Test.wait(function() return held:IsDone() end)
  local template = held:GetRawObject(E.SceneObject)
  assert(Test.references("intro.tpl") == 1)
  local story, progress, completes = load("intro.tpl")
  assert(completes() == 1 and #progress == 1 and story.assetLoader == nil and not story.isDestroyAsset)
  assert(Test.logged("剧情已经被预加载了assetNameintro.tpl") == 1)
  local before = Test.references("intro.tpl")
  story:Destory()
  Test.frames(2)
  assert(Test.references("intro.tpl") == before - 1, "the cached template's reference goes back")
  Host.AssetManagement.AssetUtility.DestroyAsset(template)
end

do -- Failures: an empty name and an unknown one set the error and complete; a later success keeps it.
  local story, progress, completes = load("")
  assert(story.error == "m_AssetName is null " and completes() == 1 and #progress == 0)
  story:ActiveStorySceneObject()
  story.onComplete = function() end
  story:LoadAsset("missing.tpl")
  Test.frames(5)
  assert(story.error ~= "m_AssetName is null ", story.error)
  story:Destory()
  Test.frames(2)
end
