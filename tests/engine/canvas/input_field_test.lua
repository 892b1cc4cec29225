local E = Host.Engine
local Key = E.KeyCode
local gallery = require "gallery"
local find, at, listen = gallery.find, gallery.at, gallery.listen
local field, label = find("Controls/Name", E.InputField), find("Controls/Name/Text", E.Text)
local changes, ends = listen(field.onValueChanged), listen(field.onEndEdit)

Test.type("unheard")
Test.tap(at "Controls/Name")
E.Input.InjectComposition("nihao")
Test.frames()
assert(field.text == "" and label.text == "nihao" and not field.placeholder.enabled)
Test.type("你好😀")
Test.key(Key.Backspace)
Test.key(Key.LeftArrow)
Test.type("<b>")
field.text = "你<b>好"
assert(changes() == "你好😀 你好 你<b>好" and label.characterCount == 5)
Test.key(Key.Return)
assert(ends() == "你<b>好" and not field.isFocused)

-- A press places the caret and a drag selects; the selection is drawn, cut and pasted.
field.text = "one two"
Test.seconds(1)
local x, y = at("Controls/Name/Text", 0.002)
Test.drag(x, y, x + 200, y)
assert(field.selectionAnchorPosition == 0 and field.caretPosition == 7)
assert(Test.pixel(x + 3, y + 8).b > 0.3)
Test.key(Key.X, Key.LeftControl)
assert(field.text == "" and field.placeholder.enabled)
Test.key(Key.V, Key.LeftControl)
Test.key(Key.V, Key.LeftControl)
Test.key(Key.Backspace, Key.LeftControl)
assert(field.text == "one twoone ")
Test.key(Key.Escape)
assert(ends() == "one two")

-- A long text scrolls with the caret, and shows its beginning again afterwards.
field:ActivateInputField()
Test.type("A" .. ("x"):rep(80) .. "Z")
assert(label.text:find("^x+Z$") and label.preferredWidth <= 244)
Test.tap(at "Controls/Password")
assert(label.text:find("^Ax+$") and ends() == field.text)

Test.type("秘密")
Test.key(Key.A, Key.LeftControl)
Test.key(Key.C, Key.LeftControl)
assert(find("Controls/Password/Text", E.Text).text == "**" and E.Input.clipboard == "one two")

for _, case in ipairs {
  { type = "IntegerNumber", typed = "-1a2.3-", kept = "-123" },
  { type = "DecimalNumber", typed = "1.2.3", kept = "1.23" },
  { type = "Alphanumeric", typed = "a 中_1", kept = "a1" },
  { type = "Standard", limit = 3, typed = "一\n二三四", kept = "一二三" },
} do
  field.text, field.contentType, field.characterLimit = "", E.InputField.ContentType[case.type], case.limit or 0
  field:ActivateInputField()
  Test.type(case.typed)
  assert(field.text == case.kept, field.text)
end

-- Of several lines, the one with the caret is in view.
field.text, field.characterLimit, field.lineType = "ab", 0, E.InputField.LineType.MultiLineNewline
Test.key(Key.Return)
Test.type("cd")
assert(field.text == "ab\ncd" and label.text == "cd")
Test.key(Key.UpArrow)
assert(field.caretPosition == 2 and label.text == "ab")

field.onValueChanged:Add(function() E.Object.DestroyImmediate(field.sceneObject) end)
Test.type("!")
Test.type("?")
assert(Test.logs() == "", Test.logs())
