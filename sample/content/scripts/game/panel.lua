-- The settings, the server's news, and the way to the other screens.
local session, templates = require "game.session", require "game.templates"
local character, letters, skills = require "game.character", require "game.letters", require "game.skills"
local Engine = Host.Engine
local Level, Weather = Host.QualityManager.QualityLevel, Host.XEnvironmentSetting.WeatherType
local panel = {}

-- Makes a button step through `choices`, each a label and a value, and applies the first.
local function cycle(button, choices, apply)
  local index = 0
  local function advance()
    index = index % #choices + 1
    button:Find("Label"):GetComponent(Engine.Text).text = button.name .. ": " .. choices[index][1]
    apply(choices[index][2])
  end
  button:GetComponent(Engine.Button).onClick:Add(advance)
  advance()
end

function panel.open(scene)
  local view = templates.create("panel.tpl")
  cycle(view:Find("Settings/Graphics"), { { "high", Level.High }, { "low", Level.Low }, { "middle", Level.Middle } },
    Host.QualityManager.SetQuality)
  cycle(view:Find("Settings/Weather"), { { "fair", Weather.NONE }, { "rain", Weather.WATER }, { "snow", Weather.SNOW } },
    function(weather) scene.environmentSetting.weatherType = weather end)
  view:Find("Settings/Volume"):GetComponent(Engine.Slider).onValueChanged:Add(function(share)
    Host.AudioManager.SetVolume("MASTER_Volume", 20 * math.log(math.max(share, 1e-4), 10), false)
  end)

  view:Find("Character"):GetComponent(Engine.Button).onClick:Add(character.open)
  view:Find("Letters"):GetComponent(Engine.Button).onClick:Add(letters.open)
  skills.bind(view:Find("Skill"), Host.BigWorld.GMEntityManager.heroEntity)

  local news = view:Find("News/Label"):GetComponent(Engine.Text)
  local function show(text) news.text = text end
  session.onNews, session.onTrouble = show, show
  show(session.news)
end

-- The panel goes with its scene; the session's news and troubles are heard by the next one.
function panel.close() session.onNews, session.onTrouble = function() end, function() end end

return panel
