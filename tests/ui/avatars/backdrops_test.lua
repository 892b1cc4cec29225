-- The two screen backdrops: the talent scene whose rig flies in and names a tapped node, and the card
-- carousel that turns one slot a move, announces the front card, and comes back to its start.
local E = Host.Engine
local V3, C = E.Vector3, E.Color
local XGUI = Host.XGUI
Test.resize(200, 200)
local pictures = os.getenv("SAMPLE_PICTURES")
local function shot(name) if pictures then Test.screenshot(("%s/backdrop-%s.png"):format(pictures, name)) end end

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

local function card(name, x, z, material)
  -- The card's own sway turns its face, not the card that the carousel tilts.
  return { name = name, position = { x, 0, z }, scale = { 1, 1.4, 0.1 },
           XCyclicRotation = { m_cycleCount = 0, m_rotationTarget = "cards/" .. name .. "/face" },
           MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { material } }, BoxCollider = {},
           children = { { name = "face" } } }
end
local function point(name, x, z) return { name = name, position = { x, 0, z } } end

Test.install {
  -- The talent scene: a red node on the model's axis, and the talent canvas; the rig is made for it.
  ["backdrops/ui_septquorlinbeijing.tpl"] = { children = {
    { name = "Avatar", position = { 0, 0, 0 } },
    { name = "Node", position = { 0, 0, 0 }, scale = { 3, 3, 3 },
      MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "red.mat" } }, BoxCollider = {} },
    { name = "Canvas", Canvas = { renderMode = "WorldSpace" }, children = { { name = "mainTalent" } } },
  } },
  -- The carousel: a camera before four cards on a ring, slot 1 at the front, and the four middles.
  ["backdrops/ui_yueka.tpl"] = { children = {
    { name = "Camera", position = { 0, 0, -7 }, active = false,
      Camera = { clearFlags = "SolidColor", backgroundColor = "#0000ff" } },
    { name = "cards", children = {
      card("one", 0, -1, "red.mat"), card("two", 2, 0, "green.mat"), card("three", 0, 1, "green.mat"),
      card("four", -2, 0, "green.mat") } },
    point("center1", 1.4, -0.7), point("center2", 1.4, 0.7), point("center3", -1.4, 0.7), point("center4", -1.4, -0.7),
  } },
  ["backdrops/red.mat"] = { shader = "Unlit", colors = { _Color = "#ff0000" } },
  ["backdrops/green.mat"] = { shader = "Unlit", colors = { _Color = "#00ff00" } },
}
E.SceneObject("Events"):AddComponent(E.EventSystem)
local gui = E.SceneObject("GUICamera"):AddComponent(E.Camera)
gui.sceneObject.tag, gui.clearFlags, gui.cullingMask = "GUICamera", E.CameraClearFlags.Nothing, 0
gui.depth = -10

local function screen(class)
  return E.SceneObject.Instantiate(Test.content { ["screen.tpl"] = { Canvas = {}, GraphicRaycaster = {}, children = {
    { name = "Backdrop", anchor = "stretch", size = 0, RawImage = {}, XTouchClick = {}, XTouchDrag = {}, [class] = {} },
  } } }:Load("screen")).transform:Find("Backdrop")
end

case("an unknown scene is a failed load; a load left by close or destruction sets nothing up", function()
  local node = screen("XQuorlinBackGround")
  local probe = node:GetComponent(XGUI.XQuorlinBackGround)
  local loaded = 0
  probe.loadFinish = function() loaded = loaded + 1 end
  probe:SetSceneName("no_such_scene.tpl")
  probe:open()
  Test.frames(5)
  assert(loaded == 0, "nothing to set up")
  probe:SetSceneName("ui_septquorlinbeijing.tpl")
  probe:open()
  probe:close()
  Test.frames(5)
  assert(loaded == 0, "a closed backdrop takes no late scene")
  probe:open()
  E.Object.DestroyImmediate(node.parent.sceneObject)
  Test.frames(5)
  assert(loaded == 0)
end)

local talentNode = screen("XQuorlinBackGround")
local talent = talentNode:GetComponent(XGUI.XQuorlinBackGround)
local drag = talentNode:GetComponent(XGUI.XTouchDrag)

case("the talent backdrop flies in, then follows its model and takes drags", function()
  local loaded
  talent.loadFinish = function(scene) loaded = scene end
  talent.animTime = 1
  talent.cameraPos = V3(0, 0, -8)
  E.RenderSettings.active.fog = true
  talent:open()
  talent:open() -- one load at a time
  assert(not E.RenderSettings.active.fog)
  Test.wait(function() return loaded ~= nil end, 5)
  assert(Test.references("ui_septquorlinbeijing.tpl") == 1)
  assert(loaded.transform.parent.name == "XQuorlinRenderer")
  Test.near(loaded.transform.parent.position, V3(5000, 0, 5000))
  assert(drag.onDrag == nil, "no drag while the rig flies")
  Test.seconds(0.5)
  assert(drag.onDrag == nil)
  Test.seconds(0.7)
  assert(drag.onDrag ~= nil, "the drag is on once the rig arrived")
end)

case("a tap on the talent backdrop names the node under it", function()
  local tapped = {}
  talent.onClick = function(transform) tapped[#tapped + 1] = transform.name end
  Test.frames(1)
  Test.near(Test.pixel(100, 100), C.red)
  shot("talent")
  Test.tap(100, 100)
  Test.tap(2, 2)
  assert(table.concat(tapped, " ") == "Node", table.concat(tapped, " "))
end)

case("closing keeps the talent scene; opening again shows it without a load", function()
  local scene
  talent.loadFinish = function(s) scene = s end
  talent:close()
  assert(E.RenderSettings.active.fog and drag.onDrag == nil)
  local tapped = 0
  talent.onClick = function() tapped = tapped + 1 end
  Test.tap(100, 100)
  assert(tapped == 0, "a tap while closed names nothing")
  talent:open()
  assert(scene ~= nil and scene.activeSelf, "the kept scene is set up at once")
  assert(Test.references("ui_septquorlinbeijing.tpl") == 1)
  talent:close()
end)

E.Object.DestroyImmediate(talentNode.parent.sceneObject)
Test.frames(1)

local carouselNode = screen("XQuorlinBackGround2")
local carousel = carouselNode:GetComponent(XGUI.XQuorlinBackGround2)
local names = { "one", "two", "three", "four" }

-- Which card stands in which slot, as a text: the card numbers of slots 1 to 4.
local function ring()
  local order = {}
  for slot = 1, 4 do
    for number = 1, 4 do
      local card = carousel.cardsTrans[number]
      if (card.localPosition - carousel.cardsV3[slot]).magnitude < 0.01 then order[slot] = number end
    end
  end
  return table.concat(order, "")
end

case("the carousel sets its cards up with the chosen card in front", function()
  local loaded
  carousel.loadFinish = function(scene) loaded = scene end
  carousel.curIndex = 3
  carousel:open()
  Test.wait(function() return loaded ~= nil end, 5)
  Test.frames(4)
  shot("carousel")
  assert(ring() == "3412", ring())
  Test.near(carousel.cardsTrans[4].localEulerAngles.z, 4, 0.01)
  Test.near(carousel.cardsTrans[2].localEulerAngles.z, 356, 0.01)
end)

case("four moves to the right turn the ring back to its start, announcing each front card", function()
  local starts, ends = {}, {}
  carousel.onTouchStart = function(count, number) starts[#starts + 1] = count .. ":" .. number end
  carousel.onTouchEnd = function(count) ends[#ends + 1] = count end
  local seen = { ring() }
  for move = 1, 4 do
    carousel:MoveItByLua(false)
    carousel:MoveItByLua(false) -- ignored while the move runs
    Test.seconds(0.25)
    assert(#ends == move - 1, "the card arrives after the whole move")
    Test.seconds(0.4)
    assert(#ends == move)
    seen[#seen + 1] = ring()
  end
  assert(table.concat(seen, " ") == "3412 4123 1234 2341 3412", table.concat(seen, " "))
  assert(table.concat(starts, " ") == "4:4 1:1 2:2 3:3", table.concat(starts, " "))
  assert(table.concat(ends, " ") == "4 1 2 3")
  Test.frames(1)
  Test.near(Test.pixel(100, 100), C.green)
end)

case("a drag moves the ring by one slot whatever its length, each way", function()
  -- To the left: the card in slot 2 comes to the front; its later drag events fall inside the move.
  Test.drag(100, 100, 20, 100, 4)
  Test.seconds(0.7)
  assert(ring() == "4123", ring())
  Test.drag(60, 100, 140, 100, 2)
  Test.seconds(0.7)
  assert(ring() == "3412", ring())
end)

case("closing during a move frees the gate and puts the cards back; a start callback may close", function()
  carousel:MoveItByLua(true)
  Test.frames(3)
  carousel:close()
  assert(E.RenderSettings.active.fog and carousel.cardsTrans.Count == 0)
  local loaded
  carousel.loadFinish = function(scene) loaded = scene end
  carousel.curIndex = 1
  carousel:open()
  assert(loaded ~= nil, "the pooled scene is set up at once")
  assert(Test.references("ui_yueka.tpl") == 1)
  Test.frames(4)
  assert(ring() == "1234", ring())
  carousel.onTouchStart = function() carousel:close() end
  carousel:MoveItByLua(true)
  assert(carousel.cardsTrans.Count == 0)
  carousel.onTouchStart = nil
  carousel:open()
  Test.frames(4)
  carousel:MoveItByLua(false)
  Test.seconds(0.7)
  assert(ring() == "2341", "the carousel moves again after a close in its walk: " .. ring())
end)

case("a tap names the card under it", function()
  local tapped = {}
  carousel.onClick = function(transform) tapped[#tapped + 1] = transform.name end
  Test.tap(100, 100)
  Test.tap(2, 198)
  assert(table.concat(tapped, " ") == names[2], table.concat(tapped, " "))
end)

case("a ring short of its fourth card or a middle point does not move", function()
  local scene
  carousel:close()
  carousel.loadFinish = function(s) scene = s end
  carousel:open()
  for _, broken in ipairs { "cards/four", "center3" } do
    local found = scene.transform:Find(broken)
    local cyclic = found:GetComponent(Host.XCyclicRotation)
    if cyclic then E.Object.DestroyImmediate(cyclic) else found.name = "elsewhere" end
    carousel:close()
    carousel:open()
    local starts = 0
    carousel.onTouchStart = function() starts = starts + 1 end
    local function places()
      local text = {}
      for number = 1, 4 do
        local card = carousel.cardsTrans[number]
        text[number] = card and tostring(card.localPosition) or "-"
      end
      return table.concat(text, " ")
    end
    local before = places()
    carousel:MoveItByLua(true)
    Test.seconds(0.7)
    assert(starts == 0 and places() == before, "no move without " .. broken .. ": " .. places())
  end
  carousel.onTouchStart = nil
end)

case("a carousel waiting for its scene takes no pooled one beside it", function()
  local otherNode = screen("XQuorlinBackGround2")
  local other = otherNode:GetComponent(XGUI.XQuorlinBackGround2)
  carousel:close()
  other:open() -- takes the pooled scene
  local loads = 0
  carousel.loadFinish = function() loads = loads + 1 end
  carousel:open() -- the pool is empty: a load
  other:close() -- the pool has a scene again
  carousel:open() -- still waiting for its own
  Test.wait(function() return loads > 0 end, 5)
  Test.frames(3)
  assert(loads == 1, "one scene at a time, set up " .. loads .. " times")
  E.Object.DestroyImmediate(otherNode.parent.sceneObject)
  Test.frames(1)
end)

E.Object.DestroyImmediate(carouselNode.parent.sceneObject)
Test.frames(2)
assert(E.SceneObject.Find("XQuorlinRenderer") == nil, "the roots go with their backdrops")
