local E = Host.Engine
local Assets = Host.AssetManagement.AssetUtility

local paint = E.Texture2D(1, 1)
paint:SetPixel(0, 0, E.Color.green)
Test.install {
  ["props/sign.tpl"] = { MeshRenderer = { sharedMesh = "Quad", sharedMaterials = { "sign.mat" } } },
  ["materials/sign.mat"] = { shader = "Unlit", textures = { _MainTex = "paint.png" } },
  ["pictures/paint.png"] = paint:EncodeToPNG(),
  ["words/a.txt"] = "A", ["words/b.txt"] = "B", ["words/c.txt"] = "C",
  ["town.scene"] = { objects = { { name = "Well", template = "sign" } } },
}

local function open_bundles()
  local names = {}
  for _, bundle in pairs(E.Bundle.opened) do names[#names + 1] = bundle.name:match("([^/]+)%.asset$") end
  table.sort(names)
  return table.concat(names, " ")
end

-- A template whose material and texture lie in other bundles is shared by two holders, and draws.
Test.resize(100, 100)
local camera = E.SceneObject("Eye"):AddComponent(E.Camera)
camera.transform.position, camera.backgroundColor = E.Vector3(0, 0, -2), E.Color.black
local handle = Assets.LoadAsset("sign.tpl", E.SceneObject)
assert(Assets.LoadAsset("sign.tpl") == handle)
local progress, first, second = {}, nil, nil
handle.onProgress = function(share) progress[#progress + 1] = share end
handle.onComplete = function() error("replaced") end
handle.onComplete = function(done) first = done:Instantiate() end
handle.onComplete:Add(function(done) second = done:Instantiate() end)
Test.finished(handle)
assert(handle.Error == nil and first ~= second and Test.logged("replaced") == 0)
assert(progress[1] < 1 and progress[#progress - 1] == 1 and progress[#progress] == 1)
assert(first:GetComponent(E.MeshRenderer).sharedMaterial == second:GetComponent(E.MeshRenderer).sharedMaterial)
Test.frames()
Test.near(Test.pixel(50, 50), E.Color.green)
assert(open_bundles() == "materials pictures props")

-- The bundles stay while one holds on, and go one a frame, 5 seconds after the last gives it back.
Assets.DestroyAsset(first)
Test.seconds(40)
assert(open_bundles() == "materials pictures props")
Assets.DestroyAsset(second)
local due = math.floor(E.Time.time) + 5
assert(handle.XAssetBundle.BeginDestoryTime == due)
repeat Test.frames() until open_bundles() ~= "materials pictures props"
Test.near(E.Time.time, due, 0.04)
assert(open_bundles() == "materials pictures")
Test.frames()
assert(open_bundles() == "pictures")
Test.frames()
assert(open_bundles() == "" and handle:GetRawObject() == nil and handle:IsDone())
Test.near(Test.pixel(50, 50), E.Color.black)

-- A preload is cached without a reference, and its bundle lasts 30 seconds.
Assets.PreLoadAssetGroup("a.txt,,b.txt")
assert(Test.logged("LoadBundleAsset is IsNullOrEmpty") == 1)
Test.seconds(28)
local cached = Assets.LoadAsset("a.txt")
Test.frames()
assert(cached:IsDone() and cached.asyncOperation == nil and cached:GetRawObject().text == "A")
Test.seconds(28)
assert(open_bundles() == "words", "a request starts the wait over")
Test.seconds(4)
assert(open_bundles() == "")

-- Callbacks that fail, or that start loads, hold up no other load.
local a, b = Assets.LoadAsset("a.txt"), Assets.LoadAsset("b.txt")
local later
a.onProgress = function() error("in progress") end
a.onComplete = function() later = Assets.LoadAsset("c.txt"); error("in completion") end
Test.finished(b)
assert(Test.logged("in progress") == 1 and Test.logged("in completion") == 1)
assert(Test.finished(later):GetRawObject().text == "C")

-- A cached asset is still there for a handle when its last holder lets go in between.
local text = a:GetRawObject(E.TextAsset)
local again = Test.finished(Assets.LoadAsset("a.txt"))
Assets.DestroyAsset(text)
assert(again:GetRawObject() == text)
Assets.DestroyAsset(text)
assert(Test.logged("Object Cache not exist") == 1)

-- A reference counts on the bundle that has the asset now, whichever handle it is taken through:
-- one from before the bundle was reloaded, or one that has not reached the bundle yet.
local holder = Test.finished(Assets.LoadAsset("sign.tpl"))
local kept = holder:Instantiate()
for _, other in ipairs { handle, Assets.LoadAsset("sign.tpl") } do
  local clone = other:Instantiate()
  assert(holder.XAssetBundle.RawReferenceCount == 2)
  Assets.DestroyAsset(clone)
end
Test.seconds(10)
assert(open_bundles():find("props"), "it is still held")
Assets.DestroyAsset(kept)

assert(Test.finished(Assets.LoadAsset("nothing.txt")).Error ==
  "AssetInternalLoader::Update  m_AssetBundleName IsNullOrEmpty nothing.txt")
assert(Test.finished(Assets.LoadAsset("b.txt", E.SceneObject)).Error == "b.txt holds no SceneObject")

-- Preloading a scene only opens its bundle.
Test.finished(Assets.PreLoadAsset("town.scene"))
assert(not E.SceneObject.Find("Well"))
Test.finished(Assets.LoadScene("town.scene", E.LoadSceneMode.Additive))
assert(E.SceneObject.Find("Well") and E.SceneObject.Find("Eye"))

-- Queries.
assert(Assets.Contains("a.txt") and not Assets.Contains("") and not Assets.Contains("a"))
assert(Assets.FindAssets([[^sign\.]]).Count == 2 and Assets.FindAssets("zzz") == nil)
assert(Assets.FindAssets("(") == nil and Test.logged("AssetUtility.FindAssets") == 1)
local _, rows = Assets.GetAssetConcernInfo("sign.tpl"):gsub("\n", "")
assert(rows == 4 and Assets.GetAssetConcernInfo("sign.tpl"):find(Assets.GetAssetMD5("paint.png"), 1, true))
assert(Assets.GetNeedDownloadBundleCount("sign.tpl") == 0)
Assets.ResetUnloadTime(7.3)
assert(Assets.CheckUnloadTime(7.3) and not Assets.CheckUnloadTime(8.3))
