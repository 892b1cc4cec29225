local AudioManager = Host.AudioManager

Test.install {
  ["sound/VundoAudioMixer.mixer"] = Test.files("sample/content/sound")["VundoAudioMixer.mixer"],
  ["sound/x.wav"] = Test.tone(400, 1), ["sound/y.wav"] = Test.tone(800, 1), ["short/z.wav"] = Test.tone(600, 0.1),
  ["sound/noise.txt"] = "no sound",
}
Host.TimerManager.AddRoutine(AudioManager.Init())
Test.wait(function() return AudioManager.isInitSuccessful end)
assert(AudioManager.AddGroup("a", "Nowhere", Host.XAudioGroup) == nil)

local function sounding(group, name)
  Test.wait(function()
    local sound = group:GetAuidoByName(name)
    return sound and sound.audioSource.isPlaying
  end)
  return Test.listen(0.3)
end

do -- A cycle plays its tones in order, and more quietly after SetVolume.
  local music = AudioManager.AddGroup("Music", "Music", Host.XAudioRepCycleGroup)
  assert(AudioManager.AddGroup("Music", "Music", Host.XAudioGroup) == nil)
  music:PlayAudio { "x.wav", "", "y.wav" }
  assert(music:GetAuidoByName("x.wav").playId == 2)
  local loud = sounding(music, "x.wav")
  assert(loud.hertz == 400 and sounding(music, "y.wav").hertz == 800)
  AudioManager.SetVolume("MUSIC_Volume", -26)
  Test.near(sounding(music, "x.wav").left / loud.left, 0.1, 0.02)
  assert(AudioManager.GetSaveVolume("MUSIC_Volume") == -26 and AudioManager.GetVolume("Unknown") == -999)
  music:PlayAudio { "", "" }
  Test.wait(function() return music.AudioCount == 0 end)
end

local finished = {}
local function group(name, isMulti, isOnly)
  local made = AudioManager.AddGroup(name, "Effect", Host.XAudioGroup, isMulti, isOnly)
  made.onAudioFinish = function(asset) table.insert(finished, asset) end
  finished = {}
  return made
end

do -- One at a time: what is replaced is not reported, nor does its failure mark the next.
  local single, length = group("single"), nil
  assert(single:PlayAudio("missing.wav") == -1)
  single:PlayAudio("noise.txt")
  single:PlayAudio("z.wav", 1, 1, function(seconds) length = seconds end)
  Test.wait(function() return #finished > 0 end)
  Test.near(length, 0.1)
  assert(table.concat(finished) == "z.wav")

  -- A sound started from the callback lives on.
  single.onAudioFinish = function(asset) return asset == "z.wav" and single:PlayAudio("x.wav") end
  single:PlayAudio("z.wav")
  assert(sounding(single, "x.wav").hertz == 400 and single.AudioCount == 1)
  single:Clear()
end

do -- Several at once; Clear by name keeps a clip that was played directly.
  local multi = group("multi", true, true)
  multi.groupVolume = 0.5
  assert(multi:PlayAudio("x.wav", 0.8) == multi:PlayAudio("x.wav"))
  sounding(multi, "x.wav")
  local sound = multi:GetAuidoByName("x.wav")
  multi:PlayAudio(sound.audioSource.clip)
  assert(sound.volume == 0.5 and multi.AudioCount == 2)
  multi:Clear("y.wav,x.wav")
  multi:RemoveAuidoByName("")
  assert(multi.AudioCount == 1)
  Test.fails(function() multi:RemoveAuido(2) end, "out of range")
end
