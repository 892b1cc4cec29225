local E = Host.Engine

local folder = Test.pack {
  ["words/Game.Require.txt"] = "return 1",
  ["gui/row.tpl"] = [[{ "size": [200, 40], "children": [{ "name": "Label" }] }]],
  ["scenes/town.scene"] = { objects = { { name = "Gate", template = "row" }, { name = "Well", position = { 1, 2, 3 } } } },
}

-- Names are blind to case and need no extension.
local words = E.Bundle.OpenFile(folder .. "/words.asset")
assert(words:Load("game.require", E.TextAsset).text == "return 1")
assert(words:Load("GAME.REQUIRE.TXT") == words:Load("game.require"))
assert(words:Load("game.require", E.SceneObject) == nil and words:Load("game") == nil)

-- A scene that uses a template of another bundle.
local gui = E.Bundle.OpenFileAsync(folder .. "/gui.asset")
assert(not gui.isDone)
assert(E.Bundle.OpenFile(folder .. "/scenes/town.scene.asset").isSceneBundle)
Test.frames()
assert(gui.bundle.assetNames[0] == "row.tpl")

local loaded
E.SceneLoader.onSceneLoaded:Add(function(scene, mode) loaded = scene.name .. mode end)
local town = E.SceneLoader.LoadAsync("town")
Test.frames()
assert(loaded == "town0" and E.Scene.active == town.scene)
assert(E.SceneObject.Find("/Gate/Label"))
Test.near(E.SceneObject.Find("Well").transform.position, E.Vector3(1, 2, 3))

-- Loose files, without packing.
local row = Test.content { ["card.tpl"] = { anchor = "top-left", size = { 30, 20 } } }:Load("card")
assert(E.SceneObject.Instantiate(row).name == "card(Clone)" and row.transform.rect.width == 30)
