local E, XGUI = Host.Engine, Host.XGUI
local XHotSpot = XGUI.XHotSpot

local template = Test.content { ["dot.tpl"] = {
  XHotSpot = { m_HotName = "M", targetImage = "Badge", targetText = "Count", m_VisableStyle = "SetActive",
               m_VisableObjs = { "On" }, m_VisableObjs_reverse = { "Off" } },
  children = { { name = "Badge", XImage = {} }, { name = "Count", XRichText = {} }, { name = "On" }, { name = "Off" } },
} }:Load("dot")
local function dot() return E.SceneObject.Instantiate(template):GetComponent(XHotSpot) end

-- The count that it shows, or nil.
local function shown(spot)
  local on = spot.targetImage.visible
  assert(spot.hotActive == on and spot.m_VisableObjs[0].activeSelf == on and spot.m_VisableObjs_reverse[0].activeSelf ~= on)
  return on and tonumber(spot.targetText.text) or nil
end

local added = 0
XHotSpot.s_OnChange = function() added = added + 1 end
XHotSpot.SetHotSpotActive("M/S", true)
local first, second = dot(), dot()
assert(added == 1 and shown(first) == 1)
for _, case in ipairs { { "M/F", true, 2 }, { "M", false, 2 }, { "M/S", false, 1 }, { "M/F", false }, { "M/F", true, 1 } } do
  XHotSpot.SetHotSpotActive(case[1], case[2])
  assert(shown(first) == case[3] and shown(second) == case[3])
end
assert(XHotSpot.GetNodeByHotName("M/S") == nil and XHotSpot.GetNodeByHotName("M"):GetActiveChildNodeName()[0] == "M/F")
assert(XHotSpot.ToStringInfo() == "hotName[M]  target:[2]  child:[2]  √\n" ..
  "        |_ hotName[M/S]  target:[0]  child:[0]  \n        |_ hotName[M/F]  target:[0]  child:[0]  √\n")

-- A listener may unbind itself and others in mid-pass, or fail.
local third = dot()
first.OnStateChange = function()
  first.hotName, second.enabled = "", false
  error("script fault")
end
XHotSpot.SetHotSpotActive("M/S", true)
assert(shown(first) == nil and shown(second) == nil and shown(third) == 2 and Test.logged("script fault") == 1)

-- A dot rebound to a node in the same state is not refreshed: it keeps the count of its old path
-- until the new one changes.
XHotSpot.SetHotSpotActive("N/A", true)
third.hotName = "N"
assert(shown(third) == 2)
XHotSpot.SetHotSpotActive("N/A", false)
assert(shown(third) == nil)
XHotSpot.SetHotSpotActive("N/A", true)
assert(shown(third) == 1)
XHotSpot.DefaultHotSpotMap()
assert(shown(third) == nil and not XHotSpot.IsShowing("M"))
