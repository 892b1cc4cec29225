local Engine = Host.Engine
local SceneObject, Object, Vector3 = Engine.SceneObject, Engine.Object, Engine.Vector3

do -- A component destroys its own object from inside its callback; using either is then an error.
  local object = SceneObject("doomed")
  local listener = object:AddComponent(Host.XFPSListener)
  listener.triggerFrameCount, listener.triggerDuration, listener.calculateFrame = 1000, 0, 1
  listener.onLowFrame = function() Object.DestroyImmediate(object) end
  listener:StartListen()
  Test.frames(5)
  Test.fails(function() listener:StartListen() end, "XFPSListener.StartListen: the XFPSListener has been destroyed")
  Test.fails(function() return object.name end, "the SceneObject has been destroyed")
  assert(tostring(object) == "destroyed (SceneObject)" and SceneObject.Find("doomed") == nil)
end

do -- Deferred and timed destruction; get-or-add passes over what is about to go.
  local object, later = SceneObject(), SceneObject()
  local old = object:AddComponent(Host.XFPSListener)
  Object.Destroy(old)
  Object.Destroy(later, 1)
  assert(object:GetComponent(Host.XFPSListener) == old and object:TryGetComponent(Host.XFPSListener) ~= old)
  Test.seconds(0.9)
  assert(old:IsNull() and not later:IsNull())
  Test.seconds(0.2)
  assert(later:IsNull())
end

do -- Re-parenting keeps the world pose, survives zero scale and refuses cycles.
  local parent, child = SceneObject("parent").transform, SceneObject("child").transform
  parent.position, parent.eulerAngles, parent.localScale = Vector3(1, 0, 0), Vector3(0, 90, 0), Vector3(2, 2, 2)
  child.position = Vector3(3, 0, 0)
  child:SetParent(parent)
  Test.near(child.localPosition, Vector3(0, 0, 1))
  Test.near(child.localEulerAngles, Vector3(0, 270, 0))
  Test.near(child.lossyScale, Vector3.one)
  assert(SceneObject.Find("/parent/child") == child.sceneObject and SceneObject.Find("/child") == nil)
  Test.fails(function() parent:SetParent(child) end, "below itself")

  local other = SceneObject("other").transform
  parent.localScale = Vector3.zero
  other:SetParent(parent)
  Test.near(other.localScale, Vector3.one)
  other:SetSiblingIndex(-5)
  assert(parent:GetChild(0) == other and child:GetSiblingIndex() == 1)
  Test.fails(function() other.position = Vector3(0 / 0, 0, 0) end, "not finite")
end

do -- Anchors, offsets, size and local position are views of one state.
  local panel = SceneObject("panel"):AddComponent(Engine.RectTransform)
  local bar = SceneObject("bar", panel):AddComponent(Engine.RectTransform)
  bar.anchorMin, bar.anchorMax = { 0, 0 }, { 1, 0 }
  bar.offsetMin, bar.offsetMax = { 10, 5 }, { -10, 25 }
  panel.sizeDelta = { 200, 100 }
  assert(bar.rect.size == Engine.Vector2(180, 20))
  Test.near(bar:GetWorldCorners()[1], Vector3(-90, -25, 0))
  bar.localPosition = Vector3.zero
  assert(bar.anchoredPosition == Engine.Vector2(0, 50))
end
