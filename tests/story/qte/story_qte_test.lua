local E = Host.Engine
local Time = E.Time

local content = Test.content {
  ["bar.anim"] = { tracks = { { path = "Fill", property = "localPosition.x", keys = { { 0, 0 }, { 1, 10 } } } } },
}

-- The event's visual: a progress frame whose clip moves "Fill" from 0 to 10.
local visual = E.SceneObject("QteVisual")
local fill = E.SceneObject("Fill", visual.transform)
local frame = visual:AddComponent(E.Animation)
local clip = content:Load("bar.anim")
frame.clip = clip
frame:AddClip(clip, clip.name)
visual:SetActive(false)

local holder = E.SceneObject("Qte")
holder:SetActive(false)
local qte = holder:AddComponent(Host.XSQteStory)
qte.m_QteUIEffect = visual
local results = {}
qte.onQteCallBack = function(ok) results[#results + 1] = ok end

-- A tap half a real second in reports true once; the time-out after it reports nothing more.
holder:SetActive(true)
Test.near(Time.timeScale, 0.02)
assert(qte.m_KuangAnim ~= nil and qte.m_KuangAnim.sceneObject.activeSelf)
Test.seconds(0.5)
assert(#results == 0)
Test.tap(10, 10)
Test.frames()
assert(#results == 1 and results[1] == true and qte.isSuceess)
Test.near(Time.timeScale, 1)
assert(not qte.m_KuangAnim.sceneObject.activeSelf)
Test.seconds(3)
assert(#results == 1)

-- Without a tap the event fails after two real seconds, while game time crawls, and the progress frame
-- is at its end just then.
holder:SetActive(false)
results = {}
holder:SetActive(true)
local startGame = Time.time
Test.seconds(1)
assert(#results == 0)
local fillNode = qte.m_KuangAnim.transform:Find("Fill")
Test.near(fillNode.localPosition.x, 5, 0.3)
Test.seconds(0.9)
assert(#results == 0)
Test.near(Time.time - startGame, 1.9 * 0.02, 0.005)
Test.seconds(0.2)
assert(#results == 1 and results[1] == false and not qte.isSuceess)
Test.near(Time.timeScale, 1)
Test.near(fillNode.localPosition.x, 10, 0.01)

-- Without a visual: still slows time and decides, and warns of the missing progress frame.
local bare = E.SceneObject("Bare")
bare:SetActive(false)
local plain = bare:AddComponent(Host.XSQteStory)
local heard
plain.onQteCallBack = function(ok) heard = ok end
bare:SetActive(true)
assert(Test.logged("XSQteStory::OnEnable  m_KuangAnim is null") == 1)
Test.near(Time.timeScale, 0.02)
Test.seconds(2.1)
assert(heard == false)
bare:SetActive(false)

-- The simple slow motion: its scale while enabled, 1 after.
local slow = E.SceneObject("Slow")
slow:SetActive(false)
slow:AddComponent(Host.XSQte).scale = 0.3
slow:SetActive(true)
Test.near(Time.timeScale, 0.3)
slow:SetActive(false)
Test.near(Time.timeScale, 1)

-- A talk bubble 20 units away is opaque at 1.8 times its size; at 35.6 it fades towards half.
local eye = E.SceneObject("Eye")
local speaker = E.SceneObject("Speaker")
local bubbleObject = E.SceneObject("Bubble")
local group = bubbleObject:AddComponent(E.CanvasGroup)
local bubble = bubbleObject:AddComponent(Host.XSStoryTalkBuble)
bubble.camera, bubble.target, bubble.canvasGroup, bubble.fadeSpeed = eye.transform, speaker.transform, group, 0
speaker.transform.position = E.Vector3(0, -2, 20)
Test.frames()
Test.near(bubbleObject.transform.position, E.Vector3(0, 0, 20))
Test.near(bubbleObject.transform.localScale, E.Vector3(1.8, 1.8, 1.8))
Test.near(group.alpha, 1)
speaker.transform.position = E.Vector3(0, -2, 35.6)
Test.frames()
Test.near(group.alpha, 0.5)
bubble.fadeSpeed = 7
group.alpha = 1
Test.frames()
assert(group.alpha < 1 and group.alpha > 0.5)
-- No canvas group: placed and sized, nothing else.
bubble.canvasGroup = nil
Test.frames()
Test.near(bubbleObject.transform.localScale, E.Vector3(1.8, 1.8, 1.8))
qte.onQteCallBack, plain.onQteCallBack = nil, nil

-- The scrub bar: a press at three quarters of its width moves the marker there and shows the slider's value.
local E2 = Host.Engine
local ui = E2.SceneObject("ScrubUi")
ui:AddComponent(E2.Canvas)
local bar = E2.SceneObject("Bar", ui.transform)
bar:AddComponent(E2.RectTransform)
bar.transform.sizeDelta = E2.Vector2(200, 20)
bar.transform.pivot = E2.Vector2(0, 0.5)
local helper = bar:AddComponent(Host.TimeLineHelper)
local marker = E2.SceneObject("Marker", bar.transform)
marker:AddComponent(E2.RectTransform)
marker.transform.anchoredPosition = E2.Vector2(0, 7)
local label = E2.SceneObject("Label", ui.transform)
label:AddComponent(E2.RectTransform)
local text = label:AddComponent(E2.Text)
local sliderObject = E2.SceneObject("Slider", ui.transform)
sliderObject:AddComponent(E2.RectTransform)
local slider = sliderObject:AddComponent(E2.Slider)
slider.minValue, slider.maxValue = 0, 10
helper.target, helper.text, helper.slider = marker.transform, text, slider
Test.frames()
local press = E2.PointerEventData()
local corners = bar.transform.position
press.position = E2.Vector2(corners.x + 150, corners.y)
helper:CalclPos(press)
assert(text.text == "7.50", text.text)
Test.near(marker.transform.anchoredPosition.x, 150, 0.5)
Test.near(marker.transform.anchoredPosition.y, 7)
-- Outside the bar nothing changes.
press.position = E2.Vector2(corners.x - 20, corners.y)
helper:CalclPos(press)
assert(text.text == "7.50")
