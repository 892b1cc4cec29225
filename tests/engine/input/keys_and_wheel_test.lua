local E = Host.Engine
local Input, KeyCode = E.Input, E.KeyCode

-- The published key codes are the integers that every key-taking call accepts.
for _, case in ipairs {
  { name = "A", code = 97 }, { name = "Escape", code = 27 }, { name = "LeftControl", code = 306 },
  { name = "F5", code = 286 }, { name = "Mouse2", code = 325 },
} do
  assert(KeyCode[case.name] == case.code, case.name)
end

do -- A key goes down, is held and goes up, each in a frame of its own.
  Input.InjectKey(KeyCode.F5, true)
  Test.frames()
  assert(Input.GetKeyDown(286) and Input.GetKey(KeyCode.F5) and not Input.GetKeyUp(KeyCode.F5))
  Test.frames()
  assert(not Input.GetKeyDown(KeyCode.F5) and Input.GetKey(KeyCode.F5))
  Input.InjectKey(KeyCode.F5, false)
  Test.frames()
  assert(Input.GetKeyUp(KeyCode.F5) and not Input.GetKey(KeyCode.F5))
  assert(not pcall(Input.GetKeyUp, 100000), "a code beyond the table is an error")
end

do -- One notch of the wheel reaches the 0.2 that tools step by, and shows as a vector too.
  for _, case in ipairs { { notches = 1, axis = 0.2 }, { notches = -1, axis = -0.2 }, { notches = -3, axis = -0.6 } } do
    Test.wheel(100, 100, case.notches)
    local axis = Input.GetAxis("Mouse ScrollWheel")
    assert(math.abs(axis - case.axis) < 1e-6, ("%d notches read %f"):format(case.notches, axis))
    assert(Input.mouseScrollDelta.y == case.notches)
    Test.frames()
    assert(Input.GetAxis("Mouse ScrollWheel") == 0)
  end
end
