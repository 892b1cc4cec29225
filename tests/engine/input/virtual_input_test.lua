local E = Host.Engine
local VirtualInput = E.VirtualInput

-- Axes that a joystick on the screen or a script sets; one that nobody set reads as at rest.
for _, name in ipairs { "Horizontal", "Vertical", "VectorZ" } do
  assert(VirtualInput.GetAxis(name) == 0 and not VirtualInput.AxisExists(name), name)
end
VirtualInput.SetAxis("VectorZ", -0.5)
assert(VirtualInput.GetAxis("VectorZ") == -0.5 and VirtualInput.AxisExists("VectorZ"))
VirtualInput.UnregisterAxis("VectorZ")
assert(VirtualInput.GetAxis("VectorZ") == 0)

-- Buttons go down and up in the frame of the change only.
VirtualInput.SetButton("Jump", true)
assert(VirtualInput.GetButton("Jump") and VirtualInput.GetButtonDown("Jump") and not VirtualInput.GetButtonUp("Jump"))
Test.frames()
assert(VirtualInput.GetButton("Jump") and not VirtualInput.GetButtonDown("Jump"))
VirtualInput.SetButton("Jump", false)
assert(not VirtualInput.GetButton("Jump") and VirtualInput.GetButtonUp("Jump"))
assert(not VirtualInput.GetButton("Missing") and not VirtualInput.ButtonExists("Missing"))

-- The desktop's keys drive the input axes of the same names, apart from the virtual ones.
E.Input.InjectKey(E.KeyCode.D, true)
E.Input.InjectKey(E.KeyCode.UpArrow, true)
Test.frames()
assert(E.Input.GetAxisRaw("Horizontal") == 1 and E.Input.GetAxisRaw("Vertical") == 1)
assert(VirtualInput.GetAxis("Horizontal") == 0)
