#pragma once

#include <map>

#include "ui/framework/lists/item_pool.h"
#include "ui/framework/views/xview.h"

namespace waystone {

class XListView;
class XSortingOrder;

/// Beside a list: plays effect templates over chosen items, one item after another, each instance taken
/// back into its effect's pool when its life ends. Templates load once a name, or all at the start when
/// preloading, and are given back when the component goes.
class XListViewEffect : public XView {
 public:
  /// One effect instance, reused first in first out.
  class EffectItem : public std::enable_shared_from_this<EffectItem> {
   public:
    using Recycler = Callback<void(std::shared_ptr<EffectItem>)>;

    Handle<SceneObject> go() const { return m_SceneObject; }
    Handle<SceneObject> sceneObject() const { return m_SceneObject; }
    Handle<RectTransform> trans() const { return m_Transform; }
    float TimeLife() const { return m_TimeLife; }

    /// Centres the instance and draws it above the canvas of the list.
    void Init(SceneObject& object);
    /// Over the middle of an item, whose pivot is its top-left corner, for `lifeTime` real seconds.
    void PlayAnim(float lifeTime, RectTransform& target, Transform& root, Recycler recycle);
    void Recycle();
    /// Ends its life timer first.
    void StopAnim();
    void Destroy();

    Recycler m_OnDelayRecycle;
    int m_TimeId = -1;
    Handle<XSortingOrder> xOrder;

   private:
    void EndTimer();

    Handle<SceneObject> m_SceneObject;
    Handle<RectTransform> m_Transform;
    float m_TimeLife = 0;
  };
  using Item = std::shared_ptr<EffectItem>;

  /// Over the items whose indexes are the table's values, `timeStep` game seconds apart (0: all at
  /// once), each for `lifeStep` real seconds. A play that starts stops the one before from going on.
  void PlayAnim(const std::string& EffectName, LuaValue idxTable, float lifeStep, float timeStep);
  /// Stops the play and the loads, and takes every effect back.
  void StopAnim();

  void OnStart() override;
  void OnDestroy() override;

  std::vector<std::string> m_EffectNameList;
  bool isPrestrain = false;
  /// Destroyed with the component.
  Handle<SceneObject> m_Template;

 private:
  template <class>
  friend struct Bindings;

  struct Play {
    std::string name;
    LuaValue indexes;
    float lifeStep = 0;
    float timeStep = 0;
  };

  XListView* listView();
  Transform& EffectRoot();
  /// Requests for a name that is loading are merged: the last follow-up stands.
  void LoadTemplateAsset(const std::string& name, std::optional<Play> then);
  Routine LoadRoutine(std::string name);
  void PlayAnimEffect(Play play);
  Routine playRoutineFunc(Play play);
  void CreateItemAndPlay(const std::string& name, int index, float lifeStep);
  void TakeBack(const std::string& name, const Item& item);
  void ClearAll();

  Handle<XListView> m_ListView;
  Handle<Transform> m_EffectRoot;
  std::map<std::string, Handle<SceneObject>> m_DicEffect;
  std::map<std::string, std::vector<Item>> m_EffectListItems;
  RecyclePool<std::string, Item> m_RecyclePool;
  Item m_EffectItem;
  Routine playRoutine;
  std::vector<int> tempList;
  /// Names that are loading, with what to play once they are there.
  std::map<std::string, std::optional<Play>> m_Loading;
};

}  // namespace waystone
