-- What the world tests share: the scene tests' shader bundle and camera on a screen of 640 x 360, and
-- named cases.
local scene = require "scene.stage"
local stage = setmetatable({}, { __index = scene })

function stage.install(files) return scene.install(files, 640, 360) end

function stage.case(name, run)
  local ok, failure = xpcall(run, debug.traceback)
  if not ok then error(name .. ": " .. tostring(failure), 0) end
end

return stage
