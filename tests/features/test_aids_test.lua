local E = Host.Engine

do -- Without the native library every call is a script error that names it, and the script goes on.
  for _, call in ipairs {
    function() return Host.FightTestMatrix.Cantor({ 1, 2 }) end,
    function() return Host.FightTestMatrix.InvCantor(1, 2, 0) end,
    function() return Host.FightTestMatrix.GetScore({ 1 }, { 1 }, { 1 }, 1, 1) end,
  } do
    local ok, message = pcall(call)
    assert(not ok and message:find('native library "matrix"', 1, true), tostring(message))
  end
end

do -- The load test runs only with callbacks: each batch makes 1000 to 1999 objects and calls back five times.
  local holder = E.SceneObject("goods")
  local goods = holder:AddComponent(Host.CreateRandomGoods)
  Test.frames(3)
  assert(goods.objs.Count == 0 and holder.transform:Find("MyGoods") == nil, "no callbacks, no batch")

  local calls = { 0, 0 }
  goods.functionList = { function() calls[1] = calls[1] + 1 end, function() calls[2] = calls[2] + 1 end }
  goods.holeTime = 2
  Test.wait(function() return not goods.isStart end, 10)
  local made = goods.objs.Count
  assert(made >= 2000 and made <= 3998, "made " .. made)
  assert(calls[1] == 10 and calls[2] == 0, "the last callback is never picked: " .. calls[1] .. "/" .. calls[2])
  local node = holder.transform:Find("MyGoods")
  assert(node.childCount == made)

  E.Object.Destroy(goods)
  Test.frames()
  assert(holder.transform:Find("MyGoods") == nil, "destroying the test takes its objects along")
end
