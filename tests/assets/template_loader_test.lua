local E = Host.Engine
local Assets = Host.AssetManagement.AssetUtility
local TemplateLoader = Host.TemplateLoader

Test.install {
  ["fx/spark.tpl"] = { scale = 3, children = { { name = "Glow", ParticleSystem = {} }, { name = "Eye", Camera = {} } } },
  ["fx/smoke.tpl"] = "{}",
  ["gui/panel.tpl"] = { TemplateLoader = { assetName = "smoke.tpl", prab_position = { 1, 2, 3 } } },
  ["gui/GUI_CommonLoad_View.tpl"] = "{}",
  ["slow/shop.tpl"] = "{}",
}
local function settle() Test.frames(8) end
local function new_loader() return E.SceneObject("holder"):AddComponent(TemplateLoader) end

-- It sets the instance up as its fields say.
Test.resize(108, 234)
local loader, placed = new_loader(), 0
loader.onComplete:Add(function() placed = placed + 1 end)
loader.assetName, loader.isPool = "spark.tpl", true
loader.layer, loader.setChildLayer = TemplateLoader.Layer.UIEffect, true
loader.isSrollMask, loader.isSetDepth, loader.m_CameraDepth = true, true, 7
loader.isVerticalScreenAdaptation = true
loader.sortingOrder = 4
settle()
local spark = loader.loadSceneObject
local glow = spark.transform:Find("Glow")
assert(placed == 1 and spark.transform.parent == loader.transform)
Test.near(spark.transform.localScale, E.Vector3.one)
Test.near(loader.transform.localScale, E.Vector3(1, 1.22, 1))
assert(E.Layers.LayerToName(glow.sceneObject.layer) == "UIEffect")
assert(glow:GetComponent(E.ParticleSystemRenderer).maskInteraction == 1)
assert(spark:GetComponentInChildren(E.Camera).depth == 7)
assert(loader:GetComponent(Host.XSortingOrder) and glow:GetComponent(E.ParticleSystemRenderer).sortingOrder == 4)
loader:SetEffectPlaySpeed(2)
assert(glow:GetComponent(E.ParticleSystem).simulationSpeed == 2)

-- A pooled instance outlives its loader, and the next gets it in the same call.
local other = new_loader()
other.isPool = true
Test.frames()
E.Object.DestroyImmediate(loader.sceneObject)
assert(not spark.activeSelf)
other.assetName = "spark.tpl"
assert(other.loadSceneObject == spark and spark.activeInHierarchy)

-- Only the last name counts, and an inactive loader waits.
other.assetName = "panel.tpl"
other.sceneObject:SetActive(false)
other.assetName = "smoke.tpl"
settle()
assert(other.loadSceneObject == nil and other.lastAssetName == "panel.tpl")
other.sceneObject:SetActive(true)
settle()
assert(other.loadSceneObject.name == "smoke(Clone)" and other.transform.childCount == 1)

-- A loader that is authored in a template, and one that is named while that very load completes.
local late = new_loader()
local handle = Assets.LoadAsset("panel.tpl")
handle.onComplete = function() late.assetName = "panel.tpl" end
settle(); settle()
local smoke = late.loadSceneObject:GetComponent(TemplateLoader).loadSceneObject
Test.near(smoke.transform.localPosition, E.Vector3(1, 2, 3))

-- The view loader shows the script's view while the target loads, and holds its template once.
local calls = {}
function G_FUNC_CREATE_VIEW(name, instance)
  calls[#calls + 1] = instance.name
  return {
    on_open_refresh = function(view) calls[#calls + 1] = view.targetViewName .. ":" .. view.asyncLoader.assetName end,
    dispose = function() calls[#calls + 1] = "dispose" end,
  }
end
local viewer = E.SceneObject("viewport"):AddComponent(Host.ViewLoader)
viewer:ReStart()
assert(Test.logged("ViewLoader::Start loader is null") == 1)
local record = Test.finished(Assets.PreLoadAsset(viewer.loadtemplate)).XAssetBundle
local before = record.RawReferenceCount
viewer.targetViewName = "Shop"

viewer.loader = Assets.LoadAsset("shop.tpl")
viewer:ReStart()
settle()
assert(#calls == 0, "nothing was downloaded")

viewer.checkDownload = false
for _ = 1, 3 do
  calls = {}
  viewer.loader = Assets.LoadAsset("shop.tpl")
  viewer:ReStart()
  viewer:ReStart()
  settle()
  assert(table.concat(calls, " ") == "GUI_CommonLoad_View(Clone) Shop:shop.tpl Shop:shop.tpl dispose")
  assert(viewer.transform.childCount == 0 and record.RawReferenceCount == before + 1)
end
E.Object.DestroyImmediate(viewer)
assert(record.RawReferenceCount == before)
