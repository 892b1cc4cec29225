-- Behaviour graphs exported into Lua files that the scripts require.
local EntityNodeGraph = Host.EntityNodeGraph

local function case(name, body)
  local ok, message = xpcall(body, debug.traceback)
  assert(ok, name .. ": " .. tostring(message))
end

-- A graph from rows { kind, members = 'raw JSON members', children = { 2, 3 } } (1-based places).
local function graph(rows)
  local parents = {}
  for place, row in ipairs(rows) do
    for _, child in ipairs(row.children or {}) do
      parents[child] = parents[child] or {}
      table.insert(parents[child], place)
    end
  end
  local function links(places, port)
    local out = {}
    for _, place in ipairs(places or {}) do out[#out + 1] = ('{"node": %d, "port": "%s"}'):format(place - 1, port) end
    return "[" .. table.concat(out, ",") .. "]"
  end
  local nodes = {}
  for place, row in ipairs(rows) do
    nodes[#nodes + 1] = ('{"kind": "%s", "members": {%s}, "ports": ['
      .. '{"name": "parentIdxs", "output": false, "connections": %s},'
      .. '{"name": "childIdxs", "output": true, "connections": %s}]}')
      :format(row[1], row.members or "", links(parents[place], "childIdxs"), links(row.children, "parentIdxs"))
  end
  return EntityNodeGraph.Parse('{"nodes": [' .. table.concat(nodes, ",") .. "]}")
end

local function export(g, name)
  g.fileName = "graphs/" .. name .. ".graph"
  assert(g:ExportLua(), "exported " .. name)
  local file = assert(io.open(EntityNodeGraph.Outpath .. name .. ".lua", "rb"))
  local text = file:read("a")
  file:close()
  return text
end

case("a root and a sleep export to the exact text", function()
  local text = export(graph { { "RootNode", children = { 2 } }, { "SleepNode", members = '"time": 1.5' } }, "sleep")
  assert(text == table.concat({
    "local tab = ", "{", "\tnodes = ", "\t{",
    "\t\t[2] = ", "\t\t{", '\t\t\tnodeType = "SleepNode",', "\t\t\ttime = 1.5,", "\t\t\tinput = {1},", "\t\t\toutput = {},", "\t\t},",
    "\t\t[1] = ", "\t\t{", '\t\t\tnodeType = "RootNode",', "\t\t\tinput = {},", "\t\t\toutput = {2},", "\t\t},",
    "\t}", "}", "return tab", "" }, "\n"), text)
end)

case("a diamond, a cycle and a quoted text are required back", function()
  -- 1 root -> 2, 3; 2 -> 4; 3 -> 4 (diamond); 4 -> 2 (cycle); 5 unreached.
  local g = graph {
    { "RootNode", children = { 2, 3 } },
    { "LoopNode", members = '"times": 3', children = { 4 } },
    { "EntityBubbleNode", members = '"content": "he said \\"run\\"\\nthen \\\\ left \\\\n", "targetType": 1', children = { 4 } },
    { "EntityPlayActNode", members = '"actName": "it\'s", "actDatas": [{"lauStr": "1", "str2": "a"}, {"lauStr": "", "str2": "b\'"}]',
      children = { 2 } },
    { "SleepNode" },
  }
  local text = export(g, "diamond")
  local tab = require("game.config.other.bt.diamond")
  local nodes = tab.nodes
  assert(#nodes == 4, "the unreached node is left out")
  -- Numbers go depth first: root 1, loop 2, act 3, bubble 4.
  for index, row in ipairs {
    { kind = "RootNode", input = "", output = "2,4" },
    { kind = "LoopNode", input = "1,3", output = "3" },
    { kind = "EntityPlayActNode", input = "2", output = "2" },
    { kind = "EntityBubbleNode", input = "1", output = "3" },
  } do
    local node = nodes[index]
    assert(node.nodeType == row.kind, index .. " is " .. tostring(node.nodeType))
    assert(table.concat(node.input, ",") == row.input, index .. " input " .. table.concat(node.input, ","))
    assert(table.concat(node.output, ",") == row.output, index .. " output " .. table.concat(node.output, ","))
  end
  assert(nodes[2].times == 3)
  assert(nodes[4].content == 'he said "run"\nthen \\ left \n', nodes[4].content)
  assert(nodes[4].targetType == 1 and nodes[4].time == 2)
  assert(nodes[3].actName == "it's" and nodes[3].actDatas[1][1] == 1 and nodes[3].actDatas[1][2] == "a")
  assert(nodes[3].actDatas[2][1] == nil and nodes[3].actDatas[2][2] == "b'")
  assert(text:find("actDatas = {{1,'a'},{nil,'b\\''}},", 1, true), text)
  assert(text:find("\\\\ left \\n", 1, true), "a valid escape stays as written")
  -- Blocks are written children first: the root's is last, the act's before the loop's.
  assert(text:find("[3] = ", 1, true) < text:find("[2] = ", 1, true) and text:find("[1] = ", 1, true) > text:find("[4] = ", 1, true))
  assert(export(g, "diamond") == text, "the same graph exports the same bytes")
end)

case("members are written in the kinds' order with their initial values", function()
  local text = export(graph {
    { "RootNode", children = { 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
    { "EntityMoveNode" },
    { "EntityTriggerNode", members = '"distance": 4.0' },
    { "EntityShowNode", members = '"eventType": ' .. Host.EntityShowNode.EventType.ShowHUD },
    { "EntityRobotNode", members = '"bornV3": [1.5, -2.0, 0.00001], "moveSpeed": 15000000.0' },
    { "EntityPlayAnimationNode", members = '"animationName": "run\\\\"' },
    { "EntityPlayActNode", members = '"actDatas": [{"str1": "x", "str2": "y\'"}, {"other": "z"}]' },
    { "EntityBubbleNode", members = '"content": null, "time": 3.0' },
    { "EntityPlayActNode", members = '"actName": null, "actDatas": null' },
    { "EntityPlayActNode", members = '"actName": "nulls", "actDatas": [null, {"lauStr": "2", "str2": "b"}, null]' },
  }, "kinds")
  for _, line in ipairs {
    "\t\t\tspeed = 0,\n\t\t\tisNotAbsolute = false,\n\t\t\tpoint = {0,0,0},\n\t\t\tangleY = -9999,\n\t\t\tanimScale = 1,\n"
      .. "\t\t\tis3D = false,\n\t\t\tisStickGround = true,\n\t\t\tisImmediatelySet = false,\n",
    '\t\t\tnodeType = "EntityTriggerNode",\n\t\t\tinput = {1},\n',
    "\t\t\teventType = 2,\n",
    "\t\t\tmoveSpeed = 1.5E+07,\n\t\t\tbornV3 = {1.5,-2,1E-05},\n",
    "\t\t\tnames = '',\n",
    '\t\t\tanimationName = "run\\\\",\n',
    "\t\t\tactDatas = {{'x','y\\''},},\n",
    "\t\t\tcontent = '',\n\t\t\ttime = 3,\n",
    "\t\t\tactName = '',\n\t\t\tplayName = '',\n\t\t\tactDatas = {},\n",
    "\t\t\tactName = \"nulls\",\n\t\t\tplayName = '',\n\t\t\tactDatas = {nil,{2,'b'},},\n",
  } do
    assert(text:find(line, 1, true), line .. " in\n" .. text)
  end
  local act
  for _, node in pairs(require("game.config.other.bt.kinds").nodes) do
    if node.actName == "nulls" then act = node end
  end
  assert(act and act.actDatas[1] == nil and act.actDatas[2][1] == 2 and act.actDatas[2][2] == "b",
    "an empty item before another keeps the places of those after it")
end)

case("a backslash before a line break is a valid escape and stays; a bare line break is escaped", function()
  for place, row in ipairs {
    { json = [["a\\\nb"]], written = '"a\\\nb"', read = "a\nb" },
    { json = [["a\\\r\nb"]], written = '"a\\\r\nb"', read = "a\nb" },
    { json = [["a\nb\r"]], written = '"a\\nb\\r"', read = "a\nb\r" },
  } do
    local name = "breaks" .. place
    local text = export(graph { { "RootNode", children = { 2 } },
      { "EntityPlayAnimationNode", members = '"animationName": ' .. row.json } }, name)
    assert(text:find("\t\t\tanimationName = " .. row.written .. ",\n", 1, true), name .. " wrote\n" .. text)
    assert(require("game.config.other.bt." .. name).nodes[2].animationName == row.read, name .. " read back")
  end
end)

case("a graph without one root writes nothing", function()
  for _, row in ipairs {
    { rows = { { "RootNode" }, { "RootNode" } }, name = "two", logged = "不能有两个root" },
    { rows = { { "SleepNode" } }, name = "none", logged = "has no RootNode" },
  } do
    local before = Test.logged(row.logged)
    local g = graph(row.rows)
    g.fileName = row.name
    assert(g:ExportLua() == false)
    assert(Test.logged(row.logged) == before + 1, row.name .. " logged once")
    assert(io.open(EntityNodeGraph.Outpath .. row.name .. ".lua") == nil, row.name .. " wrote a file")
  end
end)

case("the file name loses its folders and an extension per read", function()
  local g = graph { { "RootNode" } }
  g.fileName = "a/b/guard.bt.graph"
  assert(g.FileName == "guard.bt" and g.FileName == "guard" and g.fileName == "guard")
  assert(EntityNodeGraph.Parse('{"nodes": []}').FileName == "unknow")
  assert(g.GUID == 1 and g.GUID == 2, "each read counts on")
  assert(g:GetGenRootPath() == EntityNodeGraph.Outpath and EntityNodeGraph.Outpath:find("/game/config/other/bt/$"))
end)

case("a broken graph file is an error that names its place", function()
  local ok, message = pcall(EntityNodeGraph.Parse, '{"nodes": [{"kind": "RootNode", "ports": [{"name": "childIdxs", "output": true, "connections": [{"node": 7, "port": "parentIdxs"}]}]}]}', "guard.graph")
  assert(not ok and message:find("guard.graph", 1, true), message)
  local unknown = graph { { "RootNode", children = { 2 } }, { "FlyNode" } }
  ok, message = pcall(unknown.ExportLua, unknown)
  assert(not ok and message:find("FlyNode", 1, true), message)
end)
