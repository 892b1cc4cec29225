local E = Host.Engine
local Strings, XUtility, Base, Optimize = Host.Vundo.Utils.StringUtils, Host.XUtility, Host.XBaseUtility, Host.XOptimizeUtility
E.Device.applicationVersion = "1.23.9"

for row, case in ipairs {
  { true, Strings.VldInt, " 12 " },
  { true, Strings.VldInt },
  { false, Strings.VldInt, "2147483648" },
  { "a b\nc''", Strings.InputText, "  a   b<br/><i>c</i>'", 50 },
  { "你好", Strings.InputText, "\u{3000}你好吗 ", 2 },
  { "a b", Strings.VldString, "a &nbsp; &NBSP;b" },
  { "''，％a", Strings.GetHtmlEditReplace, "',%scripta.js" },
  { "你好a...", Strings.GetSubString, "你好abc", 4, true },
  { "abcd", Strings.GetSubString, "abcdef", 3, false },
  { "Ａ\u{FF00}你", Strings.GetQuanJiao, "A 你" },
  { "A \n\u{3000}", Strings.GetBanJiao, Strings.GetQuanJiao("A \n\u{3000}") },
  { false, Strings.IsChina, "你a" },
  { "99999", Strings.FormattingNumber, 99999 },
  { "10万", Strings.FormattingNumber, 100000 },
  { "1亿", Strings.FormattingNumber, 123456789 },
  { "1,234.5", Strings.FormattingFloat, 1234.5 },
  { "1234", Strings.FormattingFloat, 1234 },
  { "1023 B", XUtility.FormatBytes, 1023.9 },
  { "1024.00 KB", XUtility.FormatBytes, 1048575 },
  { "1.00 MB", XUtility.FormatBytes, 1048576 },
  { 0x1FE00, XUtility.ColorToUint, E.Color(0, 2, 0, 0) },
  { 7, XUtility.AddMask, 1, { 1, 34 } },
  { 5, XUtility.SubMask, 7, { 1 } },
  { true, XUtility.IsCompareVersion, "1.100.0" },
  { false, XUtility.IsCompareVersion, "1.23.9.1" },
  { false, XUtility.IsCompareVersion, "1.3" },
  { "1.23.9", XUtility.GetGameVerion },
  { false, XUtility.IsNeedScriptPatchClient, "9" },
  { 4, XUtility.StrToInt, "1.5", 4 },
  { 1 << 40, XUtility.StrToLong, tostring(1 << 40) },
  { E.Vector3(1, 0, 2.5), XUtility.StrToVector3, "1,x, 2.5" },
  { E.Vector3.zero, XUtility.StrToVector3, "1,2" },
  { E.Vector2(1, 0), XUtility.StrToVector2, "1,2,3" },
  { 1, XUtility.ToLuaFuncSuppy, "RestartApp" },
  { nil, XUtility.ToLuaGetOrAddComp, E.SceneObject("a"), "XFPSListener" },
  { true, Base.StartsWithEx, "ab", "abc" },
  { false, Base.EndsWithEx, "abc", "ab" },
  { 3, Optimize.GetSubStringLen, "你好a" },
  { "a&b", Optimize.GetGsubString, "a[u]b" },
  { "12345", Optimize.FormatFightModulus, "12345" },
  { "12345,678,9", Optimize.FormatFightModulus, "123456789" },
  { "123456800", Optimize.FloatToString, 123456789 },
} do
  local result = case[2](table.unpack(case, 3, case[5] ~= nil and 5 or case[4] and 4 or case[3] and 3 or 2))
  assert(result == case[1], ("row %d gave %s"):format(row, result))
end

for byte = 0, 255 do assert(XUtility.ColorToUint(XUtility.UintToColor(byte * 0x01010001)) == byte * 0x01010001) end

local pieces = {}
for _, piece in pairs(Strings.AnalysisRtf("a[b]{}c{d}[e")) do pieces[#pieces + 1] = piece.Key .. ":" .. piece.Value end
assert(table.concat(pieces, " ") == "normal:a param:b normal:c item:d normal:[e")
local groups = Strings.AnalysisToArray("[1,2][3]")
assert(groups.Count == 2 and groups[0][1] == "2" and groups[1][0] == "3")
assert(Base.ToLuaTable({ user = { id = 7 } }).user.id == 7 and Base.ToLuaTable(nil) == nil)

Test.fails(function() Strings.AnalysisToArray("]a[") end, "out of range")
Test.fails(function() XUtility.IsCompareVersion("1.beta") end, "not a number")
-- Loading code is a developer's aid: what players get loads nothing, even a library that exists.
for line in io.lines("/proc/self/maps") do
  local library = line:match("/%S*/libm%.so%S*$")
  if library and Test.developmentBuild then
    assert(XUtility.LoadAssembly(library).location == library)
  elseif library then
    assert(XUtility.LoadAssembly(library) == nil)
  end
end
if Test.developmentBuild then Test.fails(function() XUtility.LoadAssembly("libm.so.6") end, "cannot load") end

E.Device.reachability = E.Reachability.Carrier
assert(XUtility.IsNetworkValid() and XUtility.IsNetwork4G() and not XUtility.IsNetworkWifi())

do -- Masks, and picking through the main camera.
  local camera = E.SceneObject("eye"):AddComponent(E.Camera)
  camera.sceneObject.tag = "MainCamera"
  camera:SetMask { "UI", "UIHide" }
  camera:OpenMask { 0, 1 }
  camera:CloseMask { "UI" }
  assert(camera.cullingMask == 3 | 1 << Host.XDefine.s_HideLayer)

  local floor = E.SceneObject("floor"):AddComponent(E.BoxCollider)
  floor.transform:PositionEx(0, 0, 5)
  floor.transform:SetLayer("Floor")
  local found, hit = XUtility.ScreenPointToScene(480, 270, 0, nil, { "Floor" })
  assert(found and hit.collider == floor and not XUtility.ScreenPointToScene(E.Vector3(480, 270, 0), camera, { "Wall" }))
end
