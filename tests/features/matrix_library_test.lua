-- The fight-test binding against the test build of the native library, which it loads by name.
local Matrix = Host.FightTestMatrix

do -- Cantor folds the array and InvCantor unfolds it again.
  local folded = Matrix.Cantor({ 3, 1, 2 })
  assert(folded == 93, "folded to " .. folded)
  local values = Matrix.InvCantor(folded, 3, 0)
  assert(values.Count == 3 and values[0] == 3 and values[1] == 1 and values[2] == 2)
  assert(Matrix.InvCantor(folded, 0, 0).Count == 0, "a length of 0 gives an empty array")
  local wrapped = Matrix.InvCantor(folded, 3, 2)
  assert(wrapped[0] == 1 and wrapped[1] == 1 and wrapped[2] == 0, "values are taken modulo m")
end

do -- GetScore gives one value a column, copied out of the library's array.
  local scores = Matrix.GetScore({ 1, 2, 3, 4 }, { 10, 10, 1, 1 }, { 0, 0, 0.5, 0.5 }, 2, 2)
  assert(scores.Count == 2 and scores[0] == 13.5 and scores[1] == 24.5)
end

do -- Arrays that do not fit rows x cols, and negative sizes, are script errors before the library runs.
  for _, case in ipairs {
    { a = { 1, 2, 3 }, rows = 2, cols = 2, says = "a holds 3 values" },
    { a = { 1, 2, 3, 4 }, rows = 2, cols = 3, says = "a holds 4 values" },
    { a = {}, rows = -1, cols = 0, says = "is no matrix" },
  } do
    local ok, message = pcall(Matrix.GetScore, case.a, { 1, 1, 1, 1 }, { 1, 1, 1, 1 }, case.rows, case.cols)
    assert(not ok and message:find(case.says, 1, true), tostring(message))
  end
  local ok, message = pcall(Matrix.InvCantor, 5, -2, 0)
  assert(not ok and message:find("not a length", 1, true), tostring(message))
end
