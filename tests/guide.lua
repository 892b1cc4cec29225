-- A guide's Lua examples as one script, in the order the guide gives them: an example goes on from
-- the ones above it, and every other line of the guide is left blank, so that an error names the
-- guide's own line. A block fenced as "lua fragment" shows a piece of something larger and is not run.
local guide = {}

function guide.script(text)
  local lines, inside = {}, false
  for line in (text .. "\n"):gmatch("(.-)\r?\n") do
    if inside and line:match("^```%s*$") then
      inside = false
      line = ""
    elseif inside then
    elseif line:match("^```lua%s*$") then
      inside, line = true, ""
    else
      line = ""
    end
    lines[#lines + 1] = line
  end
  return table.concat(lines, "\n")
end

-- Runs the guide `name` of the folder `folder` in `sandbox`, and gives back what its last example
-- returns.
function guide.run(folder, name, sandbox)
  local script = guide.script(Test.files(folder)[name])
  assert(script:find("%S"), name .. " has no example to run")
  return assert(load(script, "=" .. name, "t", sandbox))()
end

-- A WAV file of a tone: `seconds` of `hertz`, one 16-bit channel at 8000 samples a second.
function guide.tone(seconds, hertz)
  local rate, samples = 8000, {}
  for i = 0, math.floor(seconds * rate) - 1 do
    samples[#samples + 1] = string.pack("<i2", math.floor(math.sin(i * 2 * math.pi * hertz / rate) * 12000))
  end
  local data = table.concat(samples)
  return "RIFF" .. string.pack("<I4", 36 + #data) .. "WAVEfmt "
    .. string.pack("<I4I2I2I4I4I2I2", 16, 1, 1, rate, rate * 2, 2, 16) .. "data" .. string.pack("<I4", #data) .. data
end

return guide
