-- The login screen and its list of realms.
local session, templates = require "game.session", require "game.templates"
local Engine = Host.Engine
local login = {}

function login.open(onEntered)
  local view = templates.create("GUI_Login_View.tpl")
  local status, button = view:Find("Status"):GetComponent(Engine.Text), view:Find("Login")
  view:Find("Version"):GetComponent(Engine.Text).text = "Version " .. require "game.version"
  local isEntering = false
  function session.onTrouble(reason) status.text, isEntering = reason, false end

  -- Loading the meadow destroys this screen, with the rest of the old scene.
  local function enter(realm)
    if isEntering then return end
    status.text, isEntering = "On the road to " .. realm.name, true
    session.enter(realm, onEntered)
  end

  local function showRealms(realms)
    status.text = "Choose a realm"
    button.sceneObject:SetActive(false)
    for _, realm in ipairs(realms) do
      local row = templates.create("button.tpl", view:Find("Realms"))
      row.name = realm.name
      row:Find("Label"):GetComponent(Engine.Text).text = realm.name
      row:GetComponent(Engine.Button).onClick:Add(function() enter(realm) end)
    end
  end
  button:GetComponent(Engine.Button).onClick:Add(function() session.logIn(showRealms) end)
end

return login
