-- The guide to characters on screens, its examples run as written on the sample's packed bundles: the
-- stage scene and the rigged figure. The interface is set up first, as the game's start does.
local guide = require "guide"

Test.resize(360, 640)
local gui = Host.XGUIManager.Instance
gui:AddComponent(Host.XShader)
gui:Initialize()
Test.wait(function() return Host.XShader.isInitSuccessful and gui.isInit end)
gui:Clearunnecessary()

guide.run("docs", "avatars.md", setmetatable({}, { __index = _G }))
assert(Host.XGUI.XGUIAvatar.s_XGUIAvatars.Count == 0, "every stage the guide got was given back")
