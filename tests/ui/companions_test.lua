-- The small components that templates put beside widgets.
local E, XGUI = Host.Engine, Host.XGUI
local Vector3 = E.Vector3
Test.resize(64, 64)

local root = E.SceneObject.Instantiate(Test.content { ["panel.tpl"] = { Canvas = { sortingOrder = 20 }, children = {
  { name = "Effect", XSortingOrder = { m_sortingOrder = 2, isAddOrder = true }, children = {
    { name = "Plain", SpriteRenderer = { sortingOrder = 5 } },
    { name = "fire_qiliu_1", active = false, SpriteRenderer = { sortingOrder = 1200 } } } },
  { name = "Frame", size = { 1080, 100 }, children = {
    { name = "Mask", SpriteMask = {}, XSpriteMaskOrder = { m_isSelfAdaption = true, m_curParentWidth = 720, m_curParentHight = 100 } } } },
  { name = "Late", Delay = { delayTime = 0.5 } },
  { name = "Moving", TweenMoveAndScale = { endV3 = { 10, 0, 0 }, endScale = { 2, 2, 2 }, moveCurve = 1 }, TweenDebugHelper = {} },
  { name = "Slide", size = 10, SlideTween = { forwardPoint = { 5, 0, 0 }, MoveTarget = "." } },
  { name = "Slider", XSlider = {}, SliderHelper = { targetText = "./Value" }, children = { { name = "Value", Text = {} } } },
  { name = "Choice", XDropDown = { options = { "a", "b", "c" } }, DropDownHelper = { activeObjects = { "./A", "./B" } },
    children = { { name = "A" }, { name = "B" } } },
  { name = "Preview", Camera = {}, AdaptaRawImage = { PreviewCamera = ".", PreviewImage = "Picture" } },
  { name = "Picture", size = { 32.9, 16 }, RawImage = {} },
  { name = "Talk", Camera = { clearFlags = "SolidColor", backgroundColor = "#00ff00" }, TalkBackground = { rawImage = "Backdrop" } },
  { name = "Backdrop", anchor = "stretch", RawImage = {} },
} } }:Load("panel"))
local function find(path, class) return root.transform:Find(path):GetComponent(class or E.Transform) end
Test.frames(2)

do -- Render order.
  local plain, raised = find("Effect/Plain", E.Renderer), find("Effect/fire_qiliu_1", E.Renderer)
  local mask = find("Frame/Mask", E.SpriteMask)
  assert(plain.sortingOrder == 27 and raised.sortingOrder == 25 and mask.transform.localScale.x == 1.5)
  root:GetComponent(E.Canvas).sortingOrder = 100
  root:UpdateAllChildSortingOrder()
  assert(plain.sortingOrder == 102 + 27 and mask.backSortingOrder == 99 and mask.frontSortingOrder == 150)
  find("Effect", Host.XSortingOrder).isUI = true
  assert(find("Effect", E.Canvas).sortingOrder == 102 and find("Effect", E.GraphicRaycaster))
end

do -- Tweens.
  local late, moving = find("Late").sceneObject, find("Moving")
  assert(not late.activeSelf and moving:GetComponent(Host.TweenDebugHelper):CheckActiveTween(root.transform) == "Moving")
  find("Slide", Host.SlideTween):PlayOpposite()
  find("Frame").eulerAngles = Vector3(10, 20, 30)
  find("Frame"):TweenRotateZ(90, 0.2)
  moving.sceneObject:TweenSetActive(false, 0.6)
  assert(moving.sceneObject:TweenKill() == 0)
  Test.seconds(1.2)
  assert(late.activeSelf and find("Slide").localPosition.x == 5)
  Test.near(find("Frame").eulerAngles, Vector3(10, 20, 90), 0.01)
  Test.near(moving.localPosition.x, 6.3, 0.4)
  late:SetActive(false)
  late:SetActive(true)
  assert(not late.activeSelf)
end

do -- Form controls.
  local slider, value = find("Slider", XGUI.XSlider), find("Slider/Value", E.Text)
  slider.value = 0.333
  slider.Value2 = 7
  assert(value.text == "0.33" and slider.Value2 == 1)
  local choice = find("Choice", XGUI.XDropDown)
  choice.value = 1
  choice.value = 2
  assert(not find("Choice/A").sceneObject.activeSelf and find("Choice/B").sceneObject.activeSelf)
  choice:AddOptionsLua { "x", "y" }
  assert(choice.options.Count == 2 and choice.options[1] == "y")
end

do -- Cameras that draw into pictures.
  local preview, picture = Host.AdaptaRawImage.instance, find("Picture", E.RawImage)
  local texture = picture.texture
  preview:SetRenderTexture(32, 16)
  assert(texture.width == 32 and preview.PreviewCamera.targetTexture == texture)
  preview:SetRenderTexture(0, 0)
  assert(texture:IsNull() and preview.PreviewCamera.targetTexture == nil)

  local camera, talk = find("Talk", E.Camera), find("Talk", Host.TalkBackground)
  camera.backgroundColor = E.Color.red
  Test.frames(2)
  Test.near(Test.pixel(2, 2), E.Color.green)
  talk.enabled = false
  talk.enabled = true
  Test.frames(2)
  Test.near(Test.pixel(2, 2), E.Color.red)
end
