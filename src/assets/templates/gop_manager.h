#pragma once

#include <string>
#include <vector>

#include "assets/templates/scene_object_pool.h"

namespace waystone {

/// The scene-object pools, by name. Once it is destroyed it never comes back. Main thread only.
class GopManager final : public Component {
 public:
  static constexpr const char* Empty = "Empty";
  static constexpr const char* FightText = "FightText";
  static constexpr const char* Effect = "EffectGmObj";
  static constexpr const char* RoleEffect = "RoleEffectGmObj";
  static constexpr const char* HPBar = "EntityHPPool";
  static constexpr const char* Avatar = "AvatarPartPool";
  static constexpr const char* AvatarEffect = "AvatarEffect";
  static constexpr const char* GUIAvatarScene = "GUIAvatarScene";
  static constexpr const char* GUIAvatarRoot = "GUIAvatarRoot";
  static constexpr const char* GUIPureAvatarRoot = "GUIPureAvatarRoot";
  static constexpr const char* SkinPreview = "SkinPreview";
  static constexpr const char* MirrorScence = "MirrorScence";
  static constexpr const char* NpcGameScence = "NpcGameScence";
  static constexpr const char* UITemplateLoader = "TemplateLoader";

  /// Empty once it has been destroyed.
  static Handle<GopManager> Instance();
  /// The pool of that name, made when there is none. Empty once the manager has been destroyed.
  static Handle<SceneObjectPool> TryGet(const std::string& poolName);

  Handle<SceneObjectPool> Get(const std::string& poolName) const;
  /// Logs an error and gives nothing for a name that is empty or taken.
  Handle<SceneObjectPool> Create(const std::string& poolName);
  /// Empties every pool but those named. The pools stay.
  void ClearAll(const std::vector<std::string>& ignores = {});
  /// In the order of creation.
  const SlotMap<std::string, Handle<SceneObjectPool>>& allPool() const { return m_AllPool; }

 private:
  void OnDestroy() override { s_IsOnDestroy = true; }

  static inline Handle<GopManager> m_Instance;
  static inline bool s_IsOnDestroy = false;
  SlotMap<std::string, Handle<SceneObjectPool>> m_AllPool;
};

}  // namespace waystone
