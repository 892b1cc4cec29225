-- The client calls `main` once it is up to date and "game.require" has finished.
local login, meadow, panel = require "game.login", require "game.meadow", require "game.panel"
local game = {}

function game.main()
  Host.DefaultLoaderGUI.Close()
  Host.Engine.Object.Destroy(Host.Engine.SceneObject.Find("TempCamera"))
  login.open(function() meadow.enter(panel.open) end)
end

return game
