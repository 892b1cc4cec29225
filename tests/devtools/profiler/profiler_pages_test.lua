-- The table pages over real services: a loopback game server, bundles on disk and the object pools.
local screen = load(Test.files("tests/ui")["screen.lua"], "@screen.lua")()
local panel = require "panel"
local tap, shot = panel.tap, panel.shot
local E, Net = Host.Engine, Host.Network
local AssetUtility = Host.AssetManagement.AssetUtility
screen.install {
  ["gui/alpha.tpl"] = { size = 10, Image = { color = "#ff0000" } },
  ["gui/beta.tpl"] = { size = 10, Image = { color = "#00ff00" } },
  ["gui/gamma.tpl"] = { size = 10, Image = { color = "#0000ff" } },
}
Test.resize(960, 540)

-- The texts of a list's shown rows, top first, each row's columns joined by "|".
local function rows(list, columns)
  local shown = {}
  for index = 0, list.dataCount - 1 do
    local item = list.listItems[index]
    if item then
      local texts = {}
      for _, column in ipairs(columns) do
        texts[#texts + 1] = item.transform:Find("Horizontal Layout/" .. column):GetComponent(E.TextGraphic).text
      end
      shown[#shown + 1] = table.concat(texts, "|")
    end
  end
  return shown
end
local function head(page, list, name) return page.transform:Find("Horizontal Layout/" .. list .. "/Head/" .. name) end

-- Requests before the network page opens are not counted; those after are.
local wire = load(Test.files("tests/network")["wire.lua"], "@wire.lua")()
local manager, stream = wire.manager, wire.stream
local server
server = Test.gameServer(function(request)
  server:Send(request.client, wire.Frame(wire.Response(request.sendId, 0, "")))
end)
wire.connect(server)
local answered = 0
manager.onMessageInvoke = function() answered = answered + 1 end
local function call(operation, times)
  for _ = 1, times do
    stream.WriteString(operation)
    stream.Send("IShop", operation)
  end
end
call("early", 2)
Test.wait(function() return answered == 2 end)

-- Assets: two loaded templates, three instances of one of them.
local loads = {}
for _, name in ipairs { "alpha.tpl", "beta.tpl" } do
  loads[name] = AssetUtility.LoadAsset(name, E.SceneObject)
  Test.wait(function() return loads[name]:IsDone() end)
end
local instances = {}
for i = 1, 3 do instances[i] = loads["alpha.tpl"]:Instantiate(screen.layer) end
instances[1].name = "zeta"

Host.XProfiler.ActivedProfiler(true)
local profiler = E.SceneObject.Find("XProfiler"):GetComponent(Host.XProfiler)
profiler:Show()
Test.frames(2)
local menu = profiler.m_UISceneObject.transform:Find("Canvas/Root"):GetComponent(Host.XProfilerMainView)
local function open(port, index, view, list) return panel.open(port, list, index, view) end

do -- Network: the page switches the collector on, then counts, sorts and re-sorts on a head.
  local page = open(menu.m_Viewport, 3, "NetworkPage", menu.m_ListViewMenu)
  local network = page:GetComponent(Host.XProfilerNetworkPage)
  assert(Net.NetworkProfiler.Enabled and network.m_EnableNetworkProfiler.isOn)
  call("buy", 3)
  call("sell", 1)
  call("inspect", 2)
  Test.wait(function() return answered == 8 end)
  tap(head(page, "ListView", "Button_num"))
  local columns = { "Text_name", "Text_num", "Text_bytes" }
  -- The shop's requests, in the order shown; the heartbeat may have been counted among them.
  local function shop()
    local found = {}
    for _, row in ipairs(rows(network.m_InvokeList, columns)) do
      if row:find("^IShop::") then found[#found + 1] = row elseif not row:find("^IKeepActive::") then error(row) end
    end
    return found
  end
  local shown = shop()
  assert(#shown == 3 and network.m_InvokeSortIdx == 1, #shown)
  assert(shown[1]:find("^IShop::buy|3|") and shown[2]:find("^IShop::inspect|2|") and shown[3]:find("^IShop::sell|1|"), shown[1])
  assert(shown[2]:find("|%d+ B / %d+ B$"), shown[2])
  tap(head(page, "ListView", "Button_name"))
  shown = shop()
  assert(shown[1]:find("^IShop::sell") and shown[3]:find("^IShop::buy"), shown[1])
  tap(head(page, "ListView", "Button_bytes"))
  shown = shop()
  assert(shown[1]:find("^IShop::buy") and shown[3]:find("^IShop::sell"), shown[1])
  assert(network.m_TotalText.text:find("^Total Sender/Receiver：%d+ B / 0 B$"), network.m_TotalText.text)
  -- Switched off, nothing new is counted.
  tap(page.transform:Find("Toggle"))
  assert(not Net.NetworkProfiler.Enabled)
  call("buy", 1)
  Test.wait(function() return answered == 9 end)
  tap(head(page, "ListView", "Button_num"))
  assert(shop()[1]:find("^IShop::buy|3|"))
  shot("network_rows")
end

local assetPage = open(menu.m_Viewport, 4, "AssetPage", menu.m_ListViewMenu):GetComponent(Host.XProfilerAssetPage)
do -- The asset cache: what was loaded, with its references, and the instances by name.
  Test.wait(function() return assetPage.m_Viewport:GetViewInfo("AssetCachePage") and assetPage.m_Viewport:GetViewInfo("AssetCachePage").SceneObject end, 5)
  local page = assetPage.m_Viewport:GetViewInfo("AssetCachePage").SceneObject
  local cache = page:GetComponent(Host.XProfilerAssetCachePage)
  Test.frames(2)
  local raws = table.concat(rows(cache.m_RawObjectList, { "Text_name", "Text_num", "Text_type", "Text_owner" }), "\n")
  -- A template only loaded is in no cache; one instantiated is, with a reference per instance.
  assert(raws:find("alpha.tpl|3|SceneObject|AssetBundle", 1, true) and not raws:find("beta.tpl", 1, true), raws)
  tap(head(page, "ListView", "Button_num"))
  assert(rows(cache.m_RawObjectList, { "Text_name" })[1] == "alpha.tpl")
  local names = rows(cache.m_InstanceObjectList, { "Text_name" })
  assert(names[1] == "zeta" and names[2] == "alpha(Clone)", names[1])
  -- A destroyed instance keeps its row's old texts and sorts last.
  E.Object.Destroy(instances[1])
  Test.frames(2)
  tap(head(page, "ListView_2", "Button_id"))
  shot("AssetCachePage_rows")
end

do -- Bundles: each loaded bundle with its users.
  local page = open(assetPage.m_Viewport, 1, "AssetBundlePage", assetPage.m_ListView)
  local bundles = page:GetComponent(Host.XProfilerAssetBundlePage)
  tap(head(page, "ListView", "Button_name"))
  local shown = rows(bundles.m_AssetBundleList, { "Text_name", "Text_num", "Text_time" })
  -- By name, from the last in the alphabet; the gui bundle holds the references of its cached template.
  assert(#shown == 2 and shown[1]:find("^shaders%.asset|") and shown[2]:find("^gui%.asset|0 / [1-9]|%d+ / 20$"),
    table.concat(shown, "\n"))
  shot("AssetBundlePage_rows")
end

local poolPage = open(menu.m_Viewport, 5, "ObjectPoolPage", menu.m_ListViewMenu):GetComponent(Host.XProfilerObjectPoolPage)
Host.XLogger.WARNING("the log store makes its pool")
Test.frames(1)
do -- Host pools: the log store's own pool is listed; selecting it lists its free records.
  Test.wait(function() return poolPage.m_Viewport:GetViewInfo("ObjectPoolHostPage") and poolPage.m_Viewport:GetViewInfo("ObjectPoolHostPage").SceneObject end, 5)
  local page = poolPage.m_Viewport:GetViewInfo("ObjectPoolHostPage").SceneObject
  local pools = page:GetComponent(Host.XProfilerObjectPoolHostPage)
  Test.frames(2)
  tap(head(page, "ListView", "Button_name"))
  local shown = rows(pools.m_AllObjectPoolList, { "Text_name", "Text_type", "Text_num" })
  local found
  for index, row in ipairs(shown) do
    assert(row:find("^waystone::ObjectPool<.*>|.*|%d+/%d+$"), row)
    if row:find("LoggerInfo>|", 1, true) then found = index - 1 end
  end
  assert(found and shown[found + 1]:find("|1/0$"), table.concat(shown, "\n"))
  -- A full store reuses the record that it evicts: its pool stops growing at the store's size.
  Host.XProfilerLoggerPage.m_MaxLogNum = 5
  for i = 1, 15 do Host.XLogger.WARNING("filler " .. i) end
  Test.frames(2)
  tap(head(page, "ListView", "Button_type"))
  tap(head(page, "ListView", "Button_name"))
  shown = rows(pools.m_AllObjectPoolList, { "Text_name", "Text_type", "Text_num" })
  assert(shown[found + 1]:find("LoggerInfo>|.*|5/0$"), shown[found + 1])
  tap(pools.m_AllObjectPoolList.listItems[found].transform)
  assert(pools.m_ObjectListDatas.Count == 0 and pools.m_PoolObjectList.dataCount == 0)
  -- The viewports' pool holds free maps: selecting it lists them.
  local other = found == 0 and 1 or 0
  local free = tonumber(shown[other + 1]:match("/(%d+)$"))
  tap(pools.m_AllObjectPoolList.listItems[other].transform)
  assert(pools.m_ObjectListDatas.Count == free and pools.m_PoolObjectList.dataCount == free)
  shot("ObjectPoolHostPage_rows")
end

do -- Scene-object pools: a template loader's pooled instances show under its pool and template.
  local holder = E.SceneObject("holder", screen.layer)
  local loader = holder:AddComponent(Host.TemplateLoader)
  loader.isPool = true
  Test.frames(1)
  for _, name in ipairs { "gamma.tpl", "beta.tpl", "gamma.tpl" } do
    loader.assetName = name
    Test.wait(function() return loader.loadSceneObject end, 5)
  end
  loader:Clear()
  Test.frames(1)
  local page = open(poolPage.m_Viewport, 1, "ObjectPoolGOPPage", poolPage.m_ListView)
  local gop = page:GetComponent(Host.XProfilerObjectPoolGOPPage)
  tap(head(page, "ListView", "Button_num"))
  local shown = rows(gop.m_AllObjectPoolList, { "Text_name", "Text_num" })
  local found
  for index, row in ipairs(shown) do if row == "TemplateLoader|2" then found = index - 1 end end
  assert(found, table.concat(shown, "\n"))
  tap(gop.m_AllObjectPoolList.listItems[found].transform)
  local types = rows(gop.m_PoolObjectTypeList, { "Text_name", "Text_num" })
  table.sort(types)
  -- The second gamma came out of the pool again: one instance waits under each name.
  assert(table.concat(types, " ") == "beta.tpl|1 gamma.tpl|1", table.concat(types, " "))
  shot("ObjectPoolGOPPage_rows")
end

do -- The asset snapshot goes to a file named by the time, and reads back.
  local page = open(menu.m_Viewport, 7, "DebugPage", menu.m_ListViewMenu)
  tap(page.transform:Find("AssetProfiler"))
  local line
  local records = Host.XProfilerLoggerPage.s_RecordLogs
  for i = 0, records.Count - 1 do line = records[i].p_Message:match("sava path: (%S+)") or line end
  assert(line and line:find("AssetCacheProfiler/%d%d%d%d%d%d%d%d%d%d%d%d%d%d%.assetcache$"), line)
  local file = assert(io.open(line, "r"))
  local snapshot = file:read("a")
  file:close()
  assert(snapshot:find('"p_XAssetBundleInfos"', 1, true) and snapshot:find("alpha.tpl", 1, true), snapshot:sub(1, 200))
end

manager.onMessageInvoke = nil
