-- What the camera tests share.
local E = Host.Engine
local props = {}

function props.box(name, position, layer)
  local object = E.SceneObject(name)
  object.transform.position = position
  object.layer = layer and E.Layers.NameToLayer(layer) or 0
  object:AddComponent(E.BoxCollider)
  return object
end

-- Two fingers at the same height, `apart` pixels from each other round (480, 270), in one frame.
function props.fingers(phase, apart)
  E.Input.InjectTouch(0, E.TouchPhase[phase], E.Vector2(480 - apart / 2, 270))
  E.Input.InjectTouch(1, E.TouchPhase[phase], E.Vector2(480 + apart / 2, 270))
  Test.frames()
end

function props.destroy(component) E.Object.DestroyImmediate(component.sceneObject) end

return props
