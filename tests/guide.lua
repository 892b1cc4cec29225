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

return guide
