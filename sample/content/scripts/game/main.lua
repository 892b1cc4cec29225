-- The client calls `main` once it is up to date and "game.require" has finished.
local login, meadow, panel = require "game.login", require "game.meadow", require "game.panel"
local cutscene = require "game.cutscene"
local game = {}

function game.main()
  Host.DefaultLoaderGUI.Close()
  Host.Engine.Object.Destroy(Host.Engine.SceneObject.Find("TempCamera"))
  local tips = Host.Engine.SceneObject.Find("SystemTipGUI")  -- the update's notes, in development builds
  if tips then tips:SetActive(false) end
  -- The panel comes once the opening cut-scene is over, so that the player watches it or skips it.
  login.open(function()
    meadow.enter(function(scene) cutscene.play(function() panel.open(scene) end) end, panel.close)
  end)
end

return game
