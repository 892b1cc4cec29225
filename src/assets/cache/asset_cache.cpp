/*
 * Keeps two levels of count: the references on each asset's record, and their total on the bundle
 * that owns it. AddReference is where records, names and clones enter the maps, and Retain and
 * Release change both counts together. A reference comes back through DestroyAsset or
 * DiscardInstance, passes UnReference, which resolves a clone to its asset's record, and ends in
 * Release. When the bundle's total reaches zero, Release sets its unload time and lists it for the
 * unload pass.
 */
#include "assets/cache/asset_cache.h"

#include <utility>

#include "engine/base/recycling_allocator.h"
#include "engine/render/shading/material.h"

namespace waystone {
namespace {

// Seconds until a bundle may be unloaded: after its last reference came back, and when it never had one.
constexpr int c_ReleasedDelay = 5;
constexpr int c_UnreferencedDelay = 30;

std::string Describe(const Object& object) { return Format("{0} ({1})", object.name(), object.type()); }

/// Null when there is none. Good until the map next changes.
AssetCache::RawObjectInfo* FindByName(const std::string& assetName) {
  const auto found = AssetCache::AllRawObjectNameMap.find(assetName);
  return found == AssetCache::AllRawObjectNameMap.end() ? nullptr : found->second.get();
}

}  // namespace

// Also tidies: a name whose record has lost its object is dropped here. After a true result the
// name is sure to lead to a live record, and TakeByName and InstantiateByName dereference it on
// the strength of that.
bool AssetCache::ContainsRawObject(const std::string& assetName) {
  const auto found = AllRawObjectNameMap.find(assetName);
  if (found == AllRawObjectNameMap.end()) return false;
  if (found->second && found->second->m_Object) return true;
  DropName(found);
  return false;
}

bool AssetCache::ContainsRawObject(Handle<Object> object) {
  return object && AllRawObjectMap.contains(object);
}

bool AssetCache::ContainsInstanceObject(Handle<Object> object) {
  return object && AllInstanceObjectMap.contains(object.instanceId());
}

Handle<Object> AssetCache::GetCacheRawObject(const std::string& assetName) {
  const auto raw = FindByName(assetName);
  return raw ? Handle<Object>(raw->m_Object) : nullptr;
}

Handle<Object> AssetCache::TakeByName(const std::string& assetName, const ClassInfo& type) {
  if (!ContainsRawObject(assetName)) return nullptr;
  const auto raw = FindByName(assetName);
  Retain(*raw);
  if (!raw->m_Object->type().IsA(type))
    throw Error("invalid cast: {0} is no {1}", Describe(*raw->m_Object), type);
  return raw->m_Object;
}

Handle<Object> AssetCache::InstantiateByName(const std::string& assetName, Handle<Transform> parent) {
  if (!ContainsRawObject(assetName)) return nullptr;
  // Held, as the clone's waking may give back what keeps the record.
  const std::shared_ptr<RawObjectInfo> raw = AllRawObjectNameMap.at(assetName);
  return InstantiateObject(raw->m_Owner, raw->m_Object, assetName, parent);
}

Handle<Object> AssetCache::InstantiateObject(const Owner& bundle, Handle<Object> object,
                                             const std::string& assetName, Handle<Transform> parent) {
  if (!object) {
    Log::Error("XAssetBundle::Instantiate obj == null");
    return nullptr;
  }
  // Null for an asset that is no scene object. Such an asset is handed out itself, and
  // AddReference then sees equal handles and records no clone.
  const Handle<SceneObject> original = object.As<SceneObject>();
  const Handle<Object> instance =
      original ? Handle<Object>(SceneObject::Instantiate(*original, parent)) : object;
  // It may have destroyed itself on waking, and then nobody could give the reference back.
  if (instance) AddReference(bundle, instance, object, assetName, true);
  return instance;
}

Handle<Object> AssetCache::AddRawObject(const Owner& bundle, Handle<Object> object,
                                        const std::string& assetName) {
  return Register(bundle, object, assetName, true);
}

Handle<Object> AssetCache::AddRawObjectNotRef(const Owner& bundle, Handle<Object> object,
                                              const std::string& assetName) {
  return Register(bundle, object, assetName, false);
}

Handle<Object> AssetCache::Register(const Owner& bundle, Handle<Object> object, const std::string& assetName,
                                    bool addRef) {
  if (!object) {
    Log::Error("XAssetBundle::AddRawObject obj == null");
    return nullptr;
  }
  AddReference(bundle, object, object, assetName, addRef);
  return object;
}

void AssetCache::AddReference(const Owner& bundle, Handle<Object> instanceObj, Handle<Object> rawObj,
                              const std::string& assetName, bool addRef) {
  const auto* known = AllRawObjectMap.Find(rawObj);
  const auto raw = known ? *known
                         : std::allocate_shared<RawObjectInfo>(RecyclingAllocator<RawObjectInfo>(), bundle, 0,
                                                               rawObj, assetName);
  if (!known) AllRawObjectMap.Add(rawObj, raw);
  if (!assetName.empty()) AddName(assetName, raw);
  // A clone is entered by its id before the count goes up. An id already there is logged and
  // returns without Retain, so one clone entry stands for one reference.
  if (instanceObj != rawObj &&
      !AllInstanceObjectMap.TryAdd(instanceObj.instanceId(), {instanceObj, raw->m_Owner, raw})) {
    return Log::Error(
        Format("XAssetBundle::AddReference AllInstanceObjectMap exist {0}", Describe(*instanceObj)));
  }
  if (addRef) Retain(*raw);
}

// One look-up of the name: when it is there already, inserting gives the spare node back.
void AssetCache::AddName(const std::string& assetName, const std::shared_ptr<RawObjectInfo>& raw) {
  const auto keepLive = [&](NameMap::iterator named) {
    if (!named->second || !named->second->m_Object) named->second = raw;
  };
  if (s_SpareNames.empty()) {
    const auto [named, isNew] = AllRawObjectNameMap.try_emplace(assetName, raw);
    if (!isNew) keepLive(named);
    return;
  }
  NameMap::node_type& node = s_SpareNames.back();
  node.key() = assetName;
  node.mapped() = raw;
  auto inserted = AllRawObjectNameMap.insert(std::move(node));
  if (inserted.inserted) return s_SpareNames.pop_back();
  // The insert failed and handed the node back still holding the record, which a spare must not
  // keep alive.
  inserted.node.mapped() = nullptr;
  node = std::move(inserted.node);
  keepLive(inserted.position);
}

void AssetCache::DropName(NameMap::const_iterator name) {
  NameMap::node_type node = AllRawObjectNameMap.extract(name);
  if (s_SpareNames.size() >= c_MaxSpareNames) return;
  node.mapped() = nullptr;
  s_SpareNames.push_back(std::move(node));
}

// On the asset's owner, where Release counts too. The taker's record may be missing, or one long unloaded.
void AssetCache::Retain(RawObjectInfo& raw) {
  // An asset enters the owner's m_ReferencedAssets at its first reference, while RawReferenceCount
  // grows with each one: an asset taken twice and another taken once make 2 and 3.
  if (++raw.m_ReferenceCount == 1 && raw.m_Owner) ++raw.m_Owner->m_ReferencedAssets;
  if (raw.m_Owner) ++raw.m_Owner->RawReferenceCount;
}

void AssetCache::DestroyAsset(Handle<Object> object, float time) {
  if (!object) {
    Log::Error("AssetsCache::DestroyObject obj == null ");
    if (object.instanceId() != 0) Log::Error("AssetsCache::DestroyObject obj.Equals(null)");
  } else if (ContainsInstanceObject(object) || ContainsRawObject(object)) {
    UnReference(object, time);
  } else {
    Log::Error(Format("AssetsCache:DestroyAsset Object Cache not exist {0}", Describe(*object)));
  }
}

void AssetCache::DiscardInstance(Handle<Object> instance) {
  // Looked up by id alone, since ContainsInstanceObject says no for an instance that is already
  // destroyed.
  if (AllInstanceObjectMap.contains(instance.instanceId())) {
    UnReference(instance, 0);
  } else {
    waystone::Destroy(instance);
  }
}

void AssetCache::UnReference(Handle<Object> object, float time) {
  // Held by value, because Release erases the map entries that may be the last to own the record
  // and goes on using it.
  std::shared_ptr<RawObjectInfo> raw;
  if (const InstanceObjectInfo* instance = AllInstanceObjectMap.Find(object.instanceId())) {
    raw = instance->m_RawInfo;
    AllInstanceObjectMap.erase(object.instanceId());
    Destroy(object, time, true);
  } else if (const auto* known = AllRawObjectMap.Find(object)) {
    raw = *known;
  }
  if (raw) Release(*raw);
}

// The mirror of Retain. At zero the asset leaves the maps, but one owned by a bundle is not
// destroyed here, and a later request has to register it afresh.
void AssetCache::Release(RawObjectInfo& raw) {
  if (--raw.m_ReferenceCount == 0 && raw.m_Owner) --raw.m_Owner->m_ReferencedAssets;
  if (raw.m_ReferenceCount <= 0) {
    AllRawObjectMap.erase(raw.m_Object);
    if (const auto name = AllRawObjectNameMap.find(raw.m_AssetName); name != AllRawObjectNameMap.end())
      DropName(name);
    if (!raw.m_Owner) Destroy(raw.m_Object, 0, false);
  }
  // Two assets with 2 and 1 references need three releases before this reaches zero. If the third
  // comes at second 100, the bundle may be unloaded from second 105.
  if (raw.m_Owner && --raw.m_Owner->RawReferenceCount <= 0) {
    raw.m_Owner->BeginDestoryTime = XAssetBundle::Now() + c_ReleasedDelay;
    AddUnloadCandidate(raw.m_Owner);
  }
}

void AssetCache::AddUnloadCandidate(const Owner& bundle) {
  if (std::exchange(bundle->m_UnloadCandidate, true)) return;
  UnloadCandidates.push_back(bundle);
}

// The delay applies to scene objects, which are destroyed here just as clones: a template passes
// through untouched. Other objects go at once, materials when they are instances and assets when
// they are not.
void AssetCache::Destroy(Handle<Object> object, float time, bool isInstance) {
  if (object.As<SceneObject>()) {
    if (isInstance) waystone::Destroy(object, time);
  } else if (isInstance ? object.As<Material>() != nullptr : object.As<Asset>() != nullptr) {
    object->DestroyImmediate();
  }
}

// Entries may leave a SlotMap during the walk.
void AssetCache::UnloadCacheByAssetBudnle(const XAssetBundle& bundle) {
  // The names are left alone and fall away when ContainsRawObject next finds their object gone. A
  // clone whose entry goes here is unknown to DestroyAsset from then on, while DiscardInstance
  // still destroys it.
  for (const auto& [object, raw] : AllRawObjectMap) {
    if (raw->m_Owner.get() == &bundle) AllRawObjectMap.erase(Handle<Object>(object));
  }
  for (const auto& [id, instance] : AllInstanceObjectMap) {
    if (instance.m_Owner.get() == &bundle) AllInstanceObjectMap.erase(int{id});
  }
}

// Sets the time alone and, unlike Release, does not list the bundle. With no referenced asset at
// second 100 the time becomes 130.
void AssetCache::CheckAssetBundleRawObjectRef(XAssetBundle& bundle) {
  if (bundle.m_ReferencedAssets <= 0) bundle.BeginDestoryTime = XAssetBundle::Now() + c_UnreferencedDelay;
}

void AssetCache::ClearCache() {
  // The owners are reached through the records, so their m_ReferencedAssets is reset before the
  // maps are cleared.
  for (const auto& [object, raw] : AllRawObjectMap) {
    if (raw->m_Owner) raw->m_Owner->m_ReferencedAssets = 0;
  }
  AllInstanceObjectMap.clear();
  AllRawObjectMap.clear();
  AllRawObjectNameMap.clear();
}

}  // namespace waystone
