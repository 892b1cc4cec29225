-- The client calls `main` once it is up to date and "game.require" has finished.
local login, meadow, panel = require "game.login", require "game.meadow", require "game.panel"
local game = {}

function game.main()
  Host.DefaultLoaderGUI.Close()
  Host.Engine.Object.Destroy(Host.Engine.SceneObject.Find("TempCamera"))
  local tips = Host.Engine.SceneObject.Find("SystemTipGUI")  -- the update's notes, in development builds
  if tips then tips:SetActive(false) end
  login.open(function() meadow.enter(panel.open) end)
end

return game
