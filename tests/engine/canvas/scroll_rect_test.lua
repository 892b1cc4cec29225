local E = Host.Engine
local gallery = require "gallery"
local scroll, content = gallery.find("Lists/Scroll", E.ScrollRect), gallery.find("Lists/Scroll/Content")
local x, y = gallery.at "Lists/Scroll"
local RANGE = 30 * 40 - 4 - 380
local function offset() return content.anchoredPosition.y end

assert(scroll.verticalNormalizedPosition == 1)
gallery.add_rows(30)
scroll.verticalNormalizedPosition = 0
assert(offset() == RANGE and scroll.verticalNormalizedPosition == 0, "rows that were just added count")
gallery.expect(0x232b3b, gallery.at("Lists/Title", 0.9)) -- rows that have left the view are clipped

-- It reports once, late, after the content was moved directly.
local reports = {}
scroll.onValueChanged:Add(function(position) reports[#reports + 1] = position.y end)
content.anchoredPosition = E.Vector2(0, RANGE / 2)
assert(#reports == 0)
Test.frames(3)
assert(#reports == 1 and reports[1] == 0.5)

Test.wheel(x, y, 2)
assert(offset() == RANGE / 2 - 80)
Test.wheel(x, y, 100)
assert(scroll.verticalNormalizedPosition == 1)

-- A drag follows the pointer along its one axis, coasts on, and a press stops it.
Test.drag(x, y, x + 50, y + 100, 5)
assert(content.anchoredPosition.x == 0 and offset() > 80 and scroll.velocity.y > 300)
Test.frames(5)
assert(offset() > 140)
Test.tap(x, y)
assert(scroll.velocity.y == 0)

-- Beyond the end it stretches, and springs back to exactly the end.
scroll.verticalNormalizedPosition = 1
Test.press(x, y)
Test.move(x, y - 20)
Test.move(x, y - 220)
assert(offset() < -50 and offset() > -150)
Test.release()
Test.seconds(2)
assert(reports[#reports] == 1 and scroll.velocity.y == 0)
Test.near(offset(), 0)

scroll.movementType = E.ScrollRect.MovementType.Clamped
scroll.velocity = E.Vector2(0, 100000)
Test.frames()
assert(scroll.verticalNormalizedPosition == 0 and scroll.velocity.y == 0)

-- A button in the list is clicked by a tap, but not by a drag.
local clicks = gallery.listen(content:Find("Row29").sceneObject:AddComponent(E.Button).onClick)
x, y = gallery.at "Lists/Scroll/Content/Row29"
Test.drag(x, y, x, y + 15)
Test.tap(x, y)
assert(clicks() == "nil")
