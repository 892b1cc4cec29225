local E, Files, XLogger, XConfig = Host.Engine, Host.XFileUtility, Host.XLogger, Host.XConfig
local package, save = E.Device.packageFolder, E.Device.saveFolder

do -- Logging.
  Test.frames(3)
  XLogger.INFO_Format("{0:D3} {1:F1} {2} {3}|{4}", 7, 2.25, true, nil, E.Vector2(1, 2))
  assert(Test.logged(" 〈3〉] INFO 007 2.3 True |(1, 2)") == 1)
  XLogger.s_DebugLevel = XLogger.DebugLevel.WARNING
  XLogger.INFO_Format("{9} is never formatted")
  XLogger.WARNING(42)
  XLogger.s_DebugLevel = XLogger.DebugLevel.NOLOG
  XLogger.ERROR("unseen")
  XLogger.s_DebugLevel = XLogger.DebugLevel.DEBUG
  assert(Test.logged("WARNING 42") == 1 and Test.logged("unseen") == 0)

  local file = save .. "/logs/a.log"
  XLogger.RecordLog(file, "one", "LOG ")
  XLogger.RecordLog(file, "", "LOG ")
  assert(Files.ReadStreamingFile(file):find("〉%] LOG one\n\n$"))
  XLogger.ClearRecordLog(file)
  assert(Files.ReadStreamingFile(file) == "")
end

do -- A configuration that is missing or malformed is reported; a good one is read once.
  local file = package .. "/default.xcfg"
  assert(XConfig.ReadConfigAtFile() == nil and Test.logged("file not exists path=" .. file) == 1)
  for _, text in ipairs { "", "{", "[1]", '{ "m_CodeVer": {} }' } do
    Files.WriteText(file, text)
    assert(XConfig.ReadConfigAtFile() == nil, text)
  end
  assert(Test.logged("file is malformed") == 4)

  Files.WriteText(file, '{ "m_CodeVer": "7", "m_SDKPattern": true, "later": 1, "m_CrashReporterAppIDs": ["i", "a", "t"] }')
  local config = XConfig.ReadConfigAtFile()
  assert(config.codeVer == "7" and config.isSDKPattern and config.initDownloadTag == -1 and config.overseas == nil)
  config.isEditorModel = true
  XConfig.CreateConfig(config)
  local written = XConfig.ReadConfig(file)
  assert(written ~= config and written.isEditorModel and written.overseas == nil and XConfig.ReadConfigAtFile() == config)

  local root = E.SceneObject("vundo").transform
  local plugs = Host.PlugManager.Instance
  assert(plugs.transform.parent == root and #plugs.CrashReporterAppIDForAndroid == 10)
  plugs:InitCrashReporter()
  reportException("name", "message", "stack")
  local report = io.popen("cat " .. save .. "/crash_reports/*"):read("a")
  -- A development build reports under the development id, what players get under the Android one.
  local application = Test.developmentBuild and "t" or "a"
  assert(report:find("application: " .. application .. "\n.*name: message\nstack"), report)
end

do -- Files.
  assert(Host.MD5Utility.StringMd5("a") == "0cc175b9c0f1b6a831c399e269772661")
  Files.WriteText(save .. "/new/a.txt", "older and longer")
  Files.WriteBytes(save .. "/new/a.txt", "a")
  assert(Files.FileMd5(save .. "/new/a.txt") == Host.MD5Utility.ByteMd5("a"))
  Test.fails(function() Files.FileMd5(save .. "/none") end, "md5file() fail, error:")
  Test.fails(function() Files.WriteText(save .. "/new/a.txt/b", "") end, "cannot")
  assert(Files.ExistResource(save .. "/new/a.txt") and not Files.ExistResource(save .. "/none"))
  assert(select(2, Files.ReadStreamingFile(save .. "/new")):find("is a folder") and not Files.ExistResource(save .. "/new"))

  Test.resize(8, 4)
  Test.screenshot(package .. "/logo.png")
  local sprite, problem = Files.ReadStreamingImgEx("logo.png")
  assert(problem == "" and sprite.rect.width == 8 and sprite.pivot == E.Vector2.zero)
  Test.pack { ["words/a.txt"] = "hello" }
  assert(Files.ReadStreamingAssetBundleEx("A_AssetBundles/words.asset"):Load("a").text == "hello")

  Files.WriteText(save .. "/A_AssetBundles/junk", "junk")
  for _, case in ipairs {
    { "ReadStreamingImgEx", "", "^path is error$" },
    { "ReadStreamingTexture", "default.xcfg", "." },
    { "ReadStreamingAssetBundleEx", "logo.png", "." },
    { "ReadPersistentAssetBundle", "none", "^file not exist!  /.*/A_AssetBundles/none$" },
    { "ReadPersistentAssetBundle", "junk", ".+/A_AssetBundles/junk$" },
  } do
    local result, text = Files[case[1]](case[2])
    assert(result == nil and text:find(case[3]), case[1] .. ": " .. text)
  end
end

do -- Entries that expire.
  local Cache = Host.LocalCacheUtility
  Cache.SaveDay("three", 3)
  Cache.SaveDay("one", 1)
  Cache.SaveDay("for ever", 100000)
  Test.near(Cache.GetTimeData("three").time - os.time(), 2 * 86400, 5)
  assert(Cache.GetDay("three") and not Cache.GetDay("one") and not Cache.GetSameDay("three"))
  assert(Cache.GetDay("for ever") and Cache.GetString("for ever") == '{"time":2147483647,"data":""}')

  for _, case in ipairs { { 0, true }, { 12, false }, { 2, false } } do
    local date = os.date("*t")
    date.month = date.month - case[1]
    Cache.SaveString("seen", ('{"time":%d}'):format(os.time(date)))
    assert(Cache.GetSameDay("seen") == case[2] or os.date("*t").day ~= date.day)
  end
  Cache.SaveString("junk", "junk")
  assert(Cache.GetTimeData("junk") == nil and Cache.HasKey("junk") and Test.logged("LocalCacheUtility::GetTimeData() ") == 1)
end

do -- The debug console shows the log, errors in red.
  Test.resize(480, 60)
  Host.XOptimizeUtility.InitDebug()
  Host.XOptimizeUtility.InitDebug()
  XLogger.ERROR("<b>shown")
  Test.frames(2)
  local red = 0
  for x = 8, 200 do
    local pixel = Test.pixel(x, 44)
    if pixel.r > 0.5 and pixel.g < 0.3 then red = red + 1 end
  end
  assert(red > 10)
end
