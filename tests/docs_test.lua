-- Runs the Lua examples of the README and of every guide, each guide's in order as one script. A guide
-- whose examples stand on content of their own or a server has its test beside this one.
local guide = require "guide"
local own = {
  ["animation.md"] = true, ["avatars.md"] = true, ["cutscenes.md"] = true, ["effects.md"] = true, ["entities.md"] = true, ["interface.md"] = true,
  ["features.md"] = true, ["interaction.md"] = true,
  ["lists.md"] = true, ["navigation.md"] = true, ["platform.md"] = true, ["special_views.md"] = true, ["timeline.md"] = true,
}
local Test = Test
local function sandbox()
  local shown = { frames = Test.frames, seconds = Test.seconds, wait = Test.wait, content = Test.content }
  shown.screenshot = function(path) assert(type(path) == "string", "a screenshot names its file") end
  return setmetatable({ Test = shown }, { __index = _G })
end

local ran = 0
for name, text in pairs(Test.files("docs")) do
  if name:match("%.md$") and not own[name] and text:find("\n```lua\n", 1, true) then
    guide.run("docs", name, sandbox())
    ran = ran + 1
  end
end
guide.run(".", "README.md", sandbox())
assert(ran >= 6, "the guides with examples: " .. ran)

-- Every link from a guide into the script reference finds its page and its class there, and the
-- README names every guide.
local anchors = {}
for page, text in pairs(Test.files("docs/reference")) do
  for heading in text:gmatch("\n## ([^\n]+)") do anchors[page .. "#" .. heading:lower():gsub("[^%w_-]", "")] = true end
end
local readme = Test.files(".")["README.md"]
for name, text in pairs(Test.files("docs")) do
  if name:match("%.md$") then
    for page, anchor in text:gmatch("%]%(reference/([%w.]+%.md)#([%w_-]+)%)") do
      assert(anchors[page .. "#" .. anchor], name .. " links to " .. page .. "#" .. anchor .. ", which the reference lacks")
    end
    if name ~= "architecture.md" and name ~= "components.md" then
      assert(readme:find("(docs/" .. name .. ")", 1, true), "the README's documents do not name " .. name)
    end
  end
end
