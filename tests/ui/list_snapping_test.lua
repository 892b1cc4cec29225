local E, XGUI = Host.Engine, Host.XGUI
local V = E.Vector2
Test.resize(400, 600)
E.SceneObject("Events"):AddComponent(E.EventSystem)

-- A list of 300 by 460 in the middle of the screen, with the components it is given.
local made, shown = 0, nil
local function open(components, settings, item)
  if shown then shown:SetActive(false) end
  made = made + 1
  local name = "snap" .. made
  local list = { name = "List", size = { 300, 460 }, RectMask = {}, Image = { color = "#0000ff" },
    XScrollRect = settings.scroll or { content = "Content", horizontal = false },
    children = { { name = "Content", size = 0 },
                 item or { name = "Item", size = { 300, 100 }, Image = {}, XButton = {} } } }
  for class, fields in pairs(components) do list[class] = fields end
  local root = E.SceneObject.Instantiate(Test.content { [name .. ".tpl"] = {
    Canvas = {}, GraphicRaycaster = {}, children = { list } } }:Load(name))
  Test.frames(1)
  shown = root
  return root.transform:Find("List").sceneObject
end

do -- A drag ends with the item nearest the middle glided there and reported.
  local object = open({ XListView = { template = "Item", m_Spacing = { 0, 10 } }, XListViewCenter = { isInertia = false } }, {})
  local list, center = object:GetComponent(XGUI.XListView), object:GetComponent(XGUI.XListViewCenter)
  local centred = {}
  center.OnCenterCallBack = function(index) centred[#centred + 1] = index end
  list.dataCount = 30
  Test.frames(2)
  centred = {}
  Test.drag(200, 300, 200, 340)
  Test.seconds(2)
  assert(#centred == 1 and centred[1] == 2 and center:Getm_ToIndex() == 2, table.concat(centred, " "))
  Test.near(list.content.anchoredPosition.y, 2 * 110 - 180, 0.5)

  -- With inertia, once the fling has nearly stopped, and only then.
  center.isInertia, centred = true, {}
  Test.drag(200, 200, 200, 420, 3)
  assert(#centred == 0)
  Test.seconds(6)
  assert(#centred == 1, #centred)
  Test.near(list.content.anchoredPosition.y, centred[1] * 110 - 180, 0.5)
end

do -- A slow drag snaps to the item at the distance reached; items without length give index 0.
  local object = open({ XListView = { template = "Item", m_ListLayout = "Horizontal", m_Spacing = { 20, 0 } },
                        XListViewAutoSub = { scrollType = "horizontal" } },
    { scroll = { content = "Content", vertical = false } }, { name = "Item", size = { 200, 460 } })
  local list, snap = object:GetComponent(XGUI.XListView), object:GetComponent(Host.XListViewAutoSub)
  local snapped = {}
  snap.onFinishCallBack = function(index) snapped[#snapped + 1] = index end
  list.dataCount = 20
  Test.frames(2)
  list.content.anchoredPosition = V(-650, 0)
  assert(snap:GetIndex() == 3)
  snap:ScrollToIndex(snap:GetIndex())
  Test.seconds(1)
  assert(snapped[1] == 3 and snap:Getm_ToIndex() == 3)
  Test.near(list.content.anchoredPosition.x, -660, 0.5)

  Test.drag(300, 300, 180, 300, 20)
  Test.seconds(1)
  assert(#snapped == 2 and snapped[2] >= 3, #snapped)
  Test.near(list.content.anchoredPosition.x, -220 * snapped[2], 0.5)

  list.template.transform.sizeDelta = V(0, 460)
  list.horizontalSpacing = 0
  assert(snap:GetIndex() == 0)
end

do -- The sweep slows from a tenth of a second a step and rests before the index it was given.
  local object = open({ XSlipListView = { template = "Item" } }, {})
  local list, finished = object:GetComponent(XGUI.XSlipListView), 0
  list.onFinishFun = function() finished = finished + 1 end
  list.dataCount = 10
  Test.frames(2)
  local function selected()
    local on = {}
    for index, item in pairs(list.listItems) do
      if item.sceneObject:GetComponent(XGUI.XButton).isSelected then on[#on + 1] = index end
    end
    table.sort(on)
    return table.concat(on, " ")
  end
  list:PlayCheckAnim(23, 0.1)
  for _, step in ipairs { { 0.05, "0" }, { 0.1, "1" }, { 0.9, "2" }, { 0.9, "2", finished = 1 } } do
    Test.seconds(step[1])
    assert(selected() == step[2] and finished == (step.finished or 0), selected())
  end
  assert(list.selIdx == 3)

  -- No time at all is the slowest sweep from the start; a stopped one never finishes.
  list:PlayCheckAnim(1, 0)
  Test.seconds(0.95)
  assert(finished == 2)
  list:PlayCheckAnim(5, 10)
  list:CloseCheckAnim()
  Test.seconds(30)
  assert(finished == 2)
  list.onFinishFun = nil
end

do -- A tree node shows the look of a node with children or of a leaf, and its label.
  local node = E.SceneObject.Instantiate(Test.content { ["node.tpl"] = {
    size = { 200, 40 }, Image = {},
    XButton = {}, XTreeNode = { m_XButton = ".#XButton", m_Normal = "Normal", m_NormalSelect = "NormalOn",
      m_NormalLabel = "NormalText", m_ChildNormal = "Leaf", m_ChildNormalSelect = "LeafOn", m_ChildLabel = "LeafText" },
    children = { { name = "Normal", XImage = {} }, { name = "NormalOn", XImage = {} }, { name = "Leaf", XImage = {} },
                 { name = "LeafOn", XImage = {} }, { name = "NormalText", XRichText = { text = "Bag" } },
                 { name = "LeafText", XRichText = { text = "Sword" } } } } }:Load("node"))
  local tree, button = node:GetComponent(XGUI.XTreeNode), node:GetComponent(XGUI.XButton)
  local function looks()
    local on = {}
    for _, name in ipairs { "Normal", "NormalOn", "Leaf", "LeafOn" } do
      if node.transform:Find(name):GetComponent(XGUI.XImage).visible then on[#on + 1] = name end
    end
    return table.concat(on, " ")
  end
  assert(looks() == "Leaf LeafOn" and button.labelText == tree.m_ChildLabel and tree.m_NormalLabel.text == "")
  assert(button.selectedGraphic == tree.m_ChildNormalSelect)
  tree.m_NormalLabel.text = "Bag"
  tree:ChangeState(true)
  assert(looks() == "Normal NormalOn" and button.labelText == tree.m_NormalLabel and tree.m_ChildLabel.text == "")
  assert(button.selectedGraphic == tree.m_NormalSelect and tree.m_NormalLabel.text == "Bag")

  tree.m_ChildLabel = nil
  tree:ChangeState(false)
  assert(button.labelText == tree.m_NormalLabel and tree.m_NormalLabel.text == "")
end
