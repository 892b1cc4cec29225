local E = Host.Engine
local V3, C = E.Vector3, E.Color
Test.resize(200, 200)

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  if not ok then error(name .. ": " .. tostring(message), 0) end
end

-- The map: a red cube and a green one before its own camera, and the list content it scrolls.
Test.install {
  ["maps/ancientRelicMap.tpl"] = { children = {
    { name = "Camera", position = { 0, 0, -10 },
      Camera = { clearFlags = "SolidColor", backgroundColor = "#0000ff", orthographic = true, orthographicSize = 5 } },
    { name = "Tower", position = { 0, 0, 0 }, scale = { 4, 4, 4 },
      MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "red.mat" } }, BoxCollider = {} },
    { name = "Gate", position = { 3.5, 3.5, 0 },
      MeshRenderer = { sharedMesh = "Cube", sharedMaterials = { "green.mat" } }, BoxCollider = {} },
    { name = "Canvas", Canvas = {}, children = {
      { name = "ListView_task", children = { { name = "Viewport", children = { { name = "Content" } } } } },
    } },
  } },
  ["maps/red.mat"] = { shader = "Unlit", colors = { _Color = "#ff0000" } },
  ["maps/green.mat"] = { shader = "Unlit", colors = { _Color = "#00ff00" } },
}
E.SceneObject("Events"):AddComponent(E.EventSystem)
local gui = E.SceneObject("GUICamera"):AddComponent(E.Camera)
gui.sceneObject.tag, gui.clearFlags, gui.cullingMask = "GUICamera", E.CameraClearFlags.Nothing, 0
gui.depth = -10

local screen = E.SceneObject.Instantiate(Test.content { ["relic.tpl"] = { Canvas = {}, GraphicRaycaster = {}, children = {
  { name = "Map", anchor = "stretch", size = 0, RawImage = {}, XTouchClick = {}, XTouchDrag = {}, AncientRelicMap = {} },
} } }:Load("relic"))
local map = screen.transform:Find("Map"):GetComponent(Host.AncientRelicMap)

local loaded
case("open loads the map from its bundle and shows it in the raw image", function()
  map.loadFinish = function(scene) loaded = scene end
  E.RenderSettings.active.fog = true
  map:open()
  map:open() -- ignored while the load is pending
  assert(not E.RenderSettings.active.fog, "open leaves the fog on")
  Test.wait(function() return loaded ~= nil end, 5)
  assert(Test.references("ancientRelicMap.tpl") == 1)
  assert(loaded.transform.parent.name == "XAncientRelicMap" and map.isCanDrag)
  Test.near(loaded.transform.parent.position, V3(50000, 0, 50000))
  Test.frames(1)
  Test.near(Test.pixel(100, 100), C.red)
  Test.near(Test.pixel(5, 100), C.blue)
  if os.getenv("RELIC_SCREENSHOT") then Test.screenshot(os.getenv("RELIC_SCREENSHOT")) end
end)

case("a tap names the object under its pixel, but the click that ends a drag names nothing", function()
  local tapped = {}
  map.onClick = function(transform) tapped[#tapped + 1] = transform.name end
  Test.tap(100, 100)
  Test.tap(170, 170)
  assert(tapped[1] == "Tower" and tapped[2] == "Gate", table.concat(tapped, " "))
  Test.tap(5, 100)
  assert(#tapped == 2, "a tap on the background named something")
  -- Released inside the Tower (60 to 140 across): the release is a click of its own, over an object.
  Test.drag(100, 100, 130, 100, 4)
  assert(#tapped == 2, "the click after a drag was not swallowed")
  Test.tap(130, 100)
  assert(#tapped == 3 and tapped[3] == "Tower", "the release point is over the Tower")
  assert(Test.logged("Tower") >= 2)
end)

case("a drag moves the content by its deltas, and with inertia it glides on after release", function()
  local content = loaded.transform:Find("Canvas/ListView_task/Viewport/Content")
  local told = 0
  map.onDragLua = function(transform) assert(transform == content); told = told + 1 end
  content.localPosition = V3.zero
  Test.drag(100, 100, 100, 160, 6)
  assert(told > 0, "onDragLua was not told")
  local dragged = content.localPosition
  Test.near(dragged, V3(0, 60, 0), 0.5)
  Test.frames(5)
  Test.near(content.localPosition, dragged, 1e-4)

  map.isInertia, map.decelaerationRate = true, 600
  Test.drag(100, 100, 100, 160, 6)
  local released = content.localPosition
  Test.frames(3)
  assert(content.localPosition ~= released, "no glide after release")
  Test.wait(function()
    local before = content.localPosition
    Test.frames(1)
    return content.localPosition == before
  end, 10)
  map.isCanDrag = false
  local still = content.localPosition
  Test.drag(100, 100, 150, 100, 4)
  Test.near(content.localPosition, still, 1e-4)
  map.isCanDrag = true
  map.onDragLua = nil
end)

case("close hides the map and turns the fog on; open shows it again", function()
  E.RenderSettings.active.fog = false
  map:close()
  assert(not loaded.activeSelf and E.RenderSettings.active.fog)
  map:open()
  Test.frames(1)
  assert(loaded.activeSelf)
  Test.near(Test.pixel(100, 100), C.red)
end)

case("list items beyond the screen are reported by their instance IDs, those on it are not", function()
  local listScreen = E.SceneObject.Instantiate(Test.content { ["tasks.tpl"] = { Canvas = {}, children = {
    { name = "List", size = { 100, 300 }, XListView = { template = "Item" },
      children = { { name = "Content", size = 0 }, { name = "Item", size = { 100, 100 } } } },
  } } }:Load("tasks"))
  local list = listScreen.transform:Find("List"):GetComponent(Host.XGUI.XListView)
  list.dataCount = 3
  Test.frames(1)
  map:SetListView(list)
  local items = {}
  for index, item in pairs(list.listItems) do items[index] = item end
  -- Item 1 stands before the map's camera; the others are far from what it sees.
  items[1].transform.position = V3(50000, 0, 50000)
  items[0].transform.position, items[2].transform.position = V3(0, 0, 0), V3(60000, 0, 50000)
  local reports = {}
  map.ancientRelicoutSideFunc = function(ids) reports[#reports + 1] = ids end
  map:SetIsShowAllArrow(false)
  Test.frames(2)
  assert(#reports == 0, "reported while switched off")
  map:SetIsShowAllArrow(true)
  Test.frames(1)
  assert(reports[#reports] == items[0].instanceID .. "," .. items[2].instanceID, tostring(reports[#reports]))
  local centre = map:GetItemToScreenPos(1)
  Test.near(centre, V3(100, 100, centre.z), 0.5)
  Test.near(map:GetItemToScreenPos(7), V3.zero)
  items[0].transform.position, items[2].transform.position = V3(50001, 0, 50000), V3(49999, 1, 50000)
  local count = #reports
  Test.frames(2)
  assert(#reports == count, "a list wholly on the screen was reported")
  map:SetIsShowAllArrow(false)
  map:SetListView(nil)
  E.Object.DestroyImmediate(listScreen)
end)

case("a map whose template is unknown, or that goes while loading, shows nothing and says nothing", function()
  local function widget(name, scene)
    local holder = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = { Canvas = {}, children = {
      { name = "Map", size = 0, RawImage = {}, AncientRelicMap = { sceneName = scene } },
    } } }:Load(name))
    return holder, holder.transform:Find("Map"):GetComponent(Host.AncientRelicMap)
  end
  local holder, lost = widget("lost", "no-such-map.tpl")
  local told = false
  lost.loadFinish = function() told = true end
  lost:open()
  Test.frames(3)
  assert(not told)
  E.Object.DestroyImmediate(holder)
  local gone, early = widget("early")
  early.loadFinish = function() told = true end
  early:open()
  E.Object.DestroyImmediate(gone)
  Test.frames(5)
  assert(not told, "a load that ended after destruction went on")
  assert(Test.references("ancientRelicMap.tpl") == 1, "the late load kept an instance")
end)

case("destruction gives back the scene, the root, the texture and the callbacks", function()
  local image = screen.transform:Find("Map"):GetComponent(E.RawImage)
  assert(image.texture ~= nil)
  map:OnDestroy()
  E.Object.Destroy(map) -- tears down again, which does nothing more
  Test.frames(2)
  assert(Test.references("ancientRelicMap.tpl") == 0, "the template is still referenced")
  assert(E.SceneObject.Find("XAncientRelicMap") == nil, "the root is still there")
  assert(image.texture == nil, "the render texture was kept")
end)
