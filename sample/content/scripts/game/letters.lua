-- The letters screen: a tree menu of channels beside a chat column of the chosen channel's lines,
-- which grows while it is open as the server's pushes arrive.
local journal, templates = require "game.journal", require "game.templates"
local Engine, XGUI = Host.Engine, Host.XGUI
local CHANNELS = '{"list":[{"title":"Letters","notclickCancel":true,"list":[{"title":"News"},{"title":"Deeds"}]}]}'
local CHANNEL_OF = { ["0_0"] = "News", ["0_1"] = "Deeds" }  -- by the menu's keys
local letters = {}

-- A column whose rows are as tall as their lines: each is measured on the template before it shows.
-- It glides down to the newest line whenever it is shown again.
local function chat(view)
  local column, rows, shown = view:Find("Chat"):GetComponent(XGUI.XFlexView), {}, {}
  local scroll = view:Find("Chat"):GetComponent(XGUI.XScrollRect)
  local measure = column.m_Template:GetComponent(Engine.Text)
  column.onRefreshRendererLua:Add(function(_, index) measure.text = shown[index + 1] end)
  column.onCreateRenderer:Add(function(row) rows[row.instanceID] = row end)
  column.onUpdateRendererLua:Add(function(id)
    rows[id].sceneObject:GetComponent(Engine.Text).text = shown[rows[id].index + 1]
  end)
  column:Init()
  return function(lines)
    shown = lines
    column.totalCount = #lines
    column:ForceRefresh()
    scroll:ScrollToBottom(0.25)
  end
end

function letters.open()
  local view = templates.create("letters.tpl")
  local show, channel = chat(view), "News"
  local menu, keys = view:Find("Channels"):GetComponent(XGUI.XListTreeView), {}
  menu.onShowItem = function(key) keys[menu:GetTreeItem(key).sceneObject.instanceId] = key end
  menu.onItemSelected = function(id, on)
    if on and CHANNEL_OF[keys[id]] then
      channel = CHANNEL_OF[keys[id]]
      show(journal.lines[channel])
    end
  end
  menu:SetData(CHANNELS)
  menu:SetSeleIndex("0_0")
  show(journal.lines[channel])
  journal.onLine = function(changed) if changed == channel then show(journal.lines[channel]) end end
  view:Find("Sheet/Close"):GetComponent(Engine.Button).onClick:Add(function()
    journal.onLine = function() end
    Engine.Object.Destroy(view.sceneObject)
  end)
  letters.menu = menu
  return view
end

return letters
