-- Runs the examples of the README and of the scripting guide.
local sandbox = setmetatable({ Test = { frames = Test.frames, seconds = Test.seconds, screenshot = print } }, { __index = _G })
for folder, name in pairs { ["."] = "README.md", docs = "scripting.md" } do
  local examples = 0
  for code in Test.files(folder)[name]:gmatch("```lua\n(.-)```") do
    examples = examples + 1
    assert(load(code, ("=%s, example %d"):format(name, examples), "t", sandbox))()
  end
  assert(examples > 0, name)
end
