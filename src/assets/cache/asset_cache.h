#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/bundles/xasset_bundle.h"
#include "engine/base/slot_map.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// Counts the references on every asset that was taken out of a bundle, and knows the clones made of
/// templates. When a bundle's last reference comes back, its unload timer starts.
/// A misuse is logged and otherwise ignored. Main thread only.
class AssetCache {
 public:
  using Owner = std::shared_ptr<XAssetBundle>;

  struct RawObjectInfo {
    /// Null for an object of no bundle.
    Owner m_Owner;
    int m_ReferenceCount = 0;
    Ref<Object> m_Object;
    std::string m_AssetName;
  };

  struct InstanceObjectInfo {
    Handle<Object> m_InstanceObject;
    Owner m_Owner;
    std::shared_ptr<RawObjectInfo> m_RawInfo;
  };

  static bool ContainsRawObject(const std::string& assetName);
  static bool ContainsRawObject(Handle<Object> object);
  static bool ContainsInstanceObject(Handle<Object> object);
  /// Takes no reference.
  static Handle<Object> GetCacheRawObject(const std::string& assetName);

  // These take one reference, which DestroyAsset gives back.
  /// Throws, with the reference taken, when the object is no T.
  template <class T>
  static Handle<T> GetRawObject(const std::string& assetName) {
    return TakeByName(assetName, ClassOf<T>()).template As<T>();
  }
  template <class T>
  static Handle<T> InstantiateObject(const std::string& assetName, Handle<Transform> parent) {
    return InstantiateByName(assetName, parent).template As<T>();
  }
  /// A clone of a template; any other asset itself.
  static Handle<Object> InstantiateObject(const Owner& bundle, Handle<Object> object,
                                          const std::string& assetName, Handle<Transform> parent);
  static Handle<Object> AddRawObject(const Owner& bundle, Handle<Object> object,
                                     const std::string& assetName);

  static Handle<Object> AddRawObjectNotRef(const Owner& bundle, Handle<Object> object,
                                           const std::string& assetName);
  /// `bundle` becomes the owner of an object that is new to the cache; a known one keeps its own.
  static void AddReference(const Owner& bundle, Handle<Object> instanceObj, Handle<Object> rawObj,
                           const std::string& assetName, bool addRef);

  /// Gives back one reference. A clone is destroyed `time` seconds later.
  static void DestroyAsset(Handle<Object> object, float time = 0);
  /// For a holder whose instance may come from elsewhere or be gone already: one that the cache tracks
  /// is given back, even when it was destroyed, and any other is destroyed. Nothing is logged.
  static void DiscardInstance(Handle<Object> instance);
  static void UnReference(Handle<Object> object, float time);
  static void Destroy(Handle<Object> object, float time, bool isInstance);

  /// Drops the entries of a bundle that is about to be unloaded. Clones stay in their scenes.
  static void UnloadCacheByAssetBudnle(const XAssetBundle& bundle);
  /// Starts the long unload timer, unless one of its assets is referenced.
  static void CheckAssetBundleRawObjectRef(XAssetBundle& bundle);
  /// Forgets everything, destroying nothing.
  static void ClearCache();

  /// Puts a bundle on the list that the unload pass walks: one that holds no reference, as when it has
  /// just loaded or its last reference came back. The list holds every such bundle, so that a bundle
  /// whose assets are all in use costs the pass nothing; a bundle on it may be referenced again or
  /// unloaded since, which the pass finds and drops it for.
  static void AddUnloadCandidate(const Owner& bundle);
  /// In the order the bundles came onto the list.
  static inline std::vector<Owner> UnloadCandidates;

  /// By instance id.
  static inline SlotMap<int, InstanceObjectInfo> AllInstanceObjectMap;
  static inline SlotMap<Handle<Object>, std::shared_ptr<RawObjectInfo>> AllRawObjectMap;
  /// An entry may outlast its object, until the name is next tested.
  static inline std::unordered_map<std::string, std::shared_ptr<RawObjectInfo>> AllRawObjectNameMap;

 private:
  static Handle<Object> TakeByName(const std::string& assetName, const ClassInfo& type);
  static Handle<Object> InstantiateByName(const std::string& assetName, Handle<Transform> parent);
  static Handle<Object> Register(const Owner& bundle, Handle<Object> object, const std::string& assetName,
                                 bool addRef);
  using NameMap = decltype(AllRawObjectNameMap);
  /// Names the record, in a node that an earlier name left when there is one.
  static void AddName(const std::string& assetName, const std::shared_ptr<RawObjectInfo>& raw);
  static void DropName(NameMap::const_iterator name);
  static void Retain(RawObjectInfo& raw);
  static void Release(RawObjectInfo& raw);

  /// Nodes of names that left, for the next to come: an asset taken again and again after its last
  /// holder gave it back then costs no allocation for its name. They hold no record.
  static inline std::vector<NameMap::node_type> s_SpareNames;
  static constexpr size_t c_MaxSpareNames = 4096;
};

}  // namespace waystone
