-- The first script to run. The loading bar follows `progress`, and "game.main" starts when it is 1.
local prepare = { progress = 0, progressText = "" }

function prepare.start()
  require("game.templates").preload({ "GUI_Login_View.tpl", "button.tpl", "panel.tpl", "heads.tpl", "character.tpl",
    "letters.tpl" },
    function(share) prepare.progress = share end)
end

return prepare
