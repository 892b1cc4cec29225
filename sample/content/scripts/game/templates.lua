-- The templates that the game keeps for as long as it runs.
local AssetUtility = Host.AssetManagement.AssetUtility
local templates, loaded = {}, {}

function templates.preload(names, onProgress)
  local done = 0
  for _, name in ipairs(names) do
    AssetUtility.LoadAsset(name).onComplete:Add(function(handle)
      -- Taking it with a type counts a reference, which keeps its bundle loaded.
      loaded[name] = assert(handle:GetRawObject(Host.Engine.SceneObject), handle.Error)
      done = done + 1
      onProgress(done / #names)
    end)
  end
end

-- Returns the transform of a new copy.
function templates.create(name, parent)
  return Host.Engine.SceneObject.Instantiate(loaded[name], parent).transform
end

return templates
