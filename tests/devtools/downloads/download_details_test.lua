-- The download-details overlay over a real download queue on loopback.
local E, AM = Host.Engine, Host.AssetManagement
Test.resize(1280, 720)
E.SceneObject("Events"):AddComponent(E.EventSystem)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  assert(ok, name .. ": " .. tostring(message))
end

-- DOWNLOAD_DETAILS_SCREENSHOTS names a folder for pictures of the views.
local function shoot(name)
  local folder = os.getenv("DOWNLOAD_DETAILS_SCREENSHOTS")
  if folder then Test.screenshot(folder .. "/" .. name .. ".png") end
end

local overlay = E.SceneObject.Instantiate(E.Resources.Load("DownloadDetails"))
overlay:MakePersistent()
local details = overlay:GetComponent(Host.XProfilerDownloadDetails)
-- The overlay is laid out for 960 x 540 and scaled with the screen.
local scale = 1280 / 960
local function item_text(list, index, path)
  return list.listItems[index].transform:Find(path or "Text"):GetComponent(E.TextGraphic).text
end

case("it starts hidden on view 0, and the summary comes a second later", function()
  Test.frames(2)
  assert(not details.isShowList and details.selectIndex == 0 and details.guiEnabled)
  assert(details.toggleGroup.alpha == 0 and not details.listGroup.blocksRaycasts and not details.toggleGroup.interactable)
  assert(details.btnLabel.text == "" and details.unNum.text == "0/0 - 60")
  Test.seconds(1.1)
  assert(details.btnLabel.text:match("^0/%-?%d+  0 B/s$"), details.btnLabel.text)
  assert(details.btnLabel2.text == "0/0 B", details.btnLabel2.text)
end)

case("a click toggles the panel, a drag moves the overlay and does not", function()
  local button = { x = (100 + 120) * scale, y = 720 - (82 + 32) * scale }
  Test.tap(button.x, button.y)
  assert(details.isShowList and details.toggleGroup.alpha == 1 and details.listGroup.interactable)
  local before = details.root.position
  Test.drag(button.x, button.y, button.x + 200, button.y - 100, 5)
  Test.frames()
  Test.near(details.root.position, before + E.Vector3(200, -100, 0), 1)
  assert(details.isShowList, "the release of a drag is no click")
  Test.tap(button.x + 200, button.y - 100)
  assert(not details.isShowList)
  Test.tap(button.x + 200, button.y - 100)
  details.root.position = before
  Test.frames()
  assert(details.isShowList)
end)

-- A loopback server with two groups of background downloads; the second file of group 0 stalls.
local server = Test.server()
local folder = Test.install { ["pack.json"] = { bundles = { urgent = { builtIn = false } } }, ["urgent/note.txt"] = "now" }
server:Serve(folder)
server:UseForDownloads()
local function entry(path, tag)
  server:Answer("/" .. path, { body = "0123456789" })
  return { path = path, md5 = Host.MD5Utility.StringMd5("0123456789"), size = 10, tag = tag }
end
local queue = AM.BackgroundDownloadQueue.Instance
queue:SetFiles { entry("g0a", 0), entry("g0b", 0), entry("g1a", 1) }
server:Fail("/g0b", Test.Fault.Stall)
queue:StartAutoDownload()
Test.wait(function() return queue.currentFS and queue.currentFS.path == "g0b" end)

case("the summary counts what runs and what is done", function()
  Test.seconds(1.1)
  assert(details.btnLabel.text:match("^1/%-?%d+  %d+ B/s$"), details.btnLabel.text)
  assert(details.btnLabel2.text:match("^1/"), details.btnLabel2.text)
  local list = details.listRect
  for field, expected in pairs { x = 100, y = 82 + 192, width = 420, height = 250 } do
    Test.near(list[field], expected * scale, 0.01)
  end
  shoot("downloading")
end)

case("the group view shows each group, its bytes and the file in flight", function()
  details.toggles[4].isOn = true
  Test.frames(3)
  assert(details.selectIndex == 4 and not details.guiEnabled and details.downGroupList.sceneObject.activeSelf)
  assert(not details.detailsList.sceneObject.activeSelf)
  local list = details.downGroupList
  assert(list.dataCount == 2)
  assert(item_text(list, 0) == "分组:0 1/2" and item_text(list, 0, "Textsize") == "10 B / 20 B")
  assert(item_text(list, 0, "Textcurr") == "g0b" and item_text(list, 1, "Textcurr") == "--")
  assert(item_text(list, 1) == "分组:1 0/1")
  Test.near(list.listItems[0].transform:Find("Slider"):GetComponent(E.Slider).value, 0.5)
  Test.near(list.listItems[1].transform:Find("Slider"):GetComponent(E.Slider).value, 0)
  Test.near(list.listItems[0].transform:Find("Imagestate"):GetComponent(E.Image).color, E.Color.green)
  shoot("groups")
end)

case("the finished and aborted views are snapshots taken on selection", function()
  details.toggles[3].isOn = true
  Test.frames(3)
  assert(details.resultKeys.Count == 1 and item_text(details.detailsList, 0):find("g0a$"), item_text(details.detailsList, 0))
  details.toggles[2].isOn = true
  Test.frames(3)
  assert(details.resultKeys.Count == 0 and details.detailsList.dataCount == 0, "nothing was aborted")
  queue.currentDownloader:Abort()
  Test.frames(3)
  assert(details.detailsList.dataCount == 0, "an abort after the switch waits for the next selection")
  details:OnSelectChange(2)
  Test.frames(3)
  assert(details.detailsList.dataCount == 1 and item_text(details.detailsList, 0):find("g0b$"), "selected again")
  shoot("aborted")
  details.toggles[3].isOn = true
  Test.frames(3)
  assert(details.detailsList.dataCount == 1 and item_text(details.detailsList, 0):find("g0a$"),
    "a view of as many rows as the one before shows its own: " .. item_text(details.detailsList, 0))
end)

case("hidden or on a list view, nothing is drawn in immediate mode", function()
  details:OnSelectChange(5)
  Test.frames(2)
  assert(E.GUI.drawnCount > 0, "the loads view draws its separator at least")
  details:SetDetailsVisible(false)
  Test.frames(2)
  assert(E.GUI.drawnCount == 0)
end)
