local AssetManagement = Host.AssetManagement
local queue = AssetManagement.BackgroundDownloadQueue.Instance

-- A package whose one bundle the player's copy lacks.
local server = Test.server()
local folder = Test.install { ["pack.json"] = { bundles = { urgent = { builtIn = false } } }, ["urgent/note.txt"] = "now" }
server:Serve(folder)
server:UseForDownloads()

local function entry(path, tag, priority)
  server:Answer("/" .. path, { body = "0123456789" })
  return { path = path, md5 = Host.MD5Utility.StringMd5("0123456789"), size = 10, tag = tag, priority = priority }
end

local function until_done()
  Test.wait(function() return queue.isDone end)
end

local ended = {}
queue.onEndStep = function(downloader) ended[#ended + 1] = downloader.WebUrl:match("[^/]+$") end

-- Groups up to 0 run by themselves, the untagged one last; within a group the priority decides.
queue:SetFiles { entry("later", 2), entry("p0", 0, 0), entry("p5", 0, 5), entry("p3", 0, 3), entry("untagged"), entry("first", -3) }
assert(queue.allGroups.Count == 4 and queue.allGroups[0].donwloadtag == -3)
server:Fail("/p3", Test.Fault.Stall)
queue:StartAutoDownload()

-- A pause aborts the download in flight; resuming fetches it again and counts it once.
Test.wait(function() return queue.currentFS and queue.currentFS.path == "p3" and queue:GetSignalProgress() == 0.5 end)
local interrupted = queue.currentDownloader
queue:Pause()
Test.frames(30)
assert(interrupted.IsAbort and queue.isPause and queue:GetDownloadGroup(0).donwloadedFileCount == 1)
server:Fail("/p3", Test.Fault.None)
queue:StartAutoDownload()
until_done()
assert(table.concat(ended, " ") == "first p5 p3 p0 untagged", table.concat(ended, " "))
assert(queue:GetDownloadGroup(0).donwloadedBtyes == 30 and queue.totalNeedDownload.Count == 1)

queue:StartLimitDownload(9)
assert(not queue.isRuning and queue:GetDownloadGroup(9) == nil)
queue:StartLimitDownload(2)
until_done()
assert(ended[#ended] == "later" and queue.totalNeedDownload.Count == 0)

-- A load that the game waits for overtakes the entries that wait for a free line.
local files = {}
for i = 1, 6 do
  files[i] = entry("bulk" .. i, 0)
  server:Fail("/bulk" .. i, Test.Fault.Stall)
end
server:ForgetRequests()
queue.maxDownLoaderCount = 6
queue:SetFiles(files):StartAutoDownload()
Test.wait(function() return server.paths.Count >= 3 end)
local load = AssetManagement.AssetUtility.LoadAsset("note.txt", Host.Engine.TextAsset)
Test.frames(5)
-- Just after a step of the queue, which would otherwise take the freed line back at once.
Test.wait(function() return Host.Engine.Time.frameCount % 10 == 1 end)
queue.curDownloaderMap["bulk1"]:Abort()
Test.wait(function() return load:IsDone() end)
assert(load:GetRawObject().text == "now")
for _, path in pairs(server.paths) do
  if path == "/urgent.asset" then break end
  assert(path < "/bulk4", path)
end
Test.wait(function() return server:Release() or queue.isDone end)
assert(queue:GetDownloadGroup(0).donwloadedFileCount == 6 and queue.progress == 1)

Test.fails(function() queue:SetFiles { { path = "../x" } } end, "not inside the resource folder")
Test.fails(function() queue:SetFiles { { path = "code", options = 4 } } end, "no md5")
