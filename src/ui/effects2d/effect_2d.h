#pragma once

#include <memory>
#include <optional>

#include "assets/templates/template_loader.h"
#include "engine/objects/rect_transform.h"

namespace waystone {

class Effect2DManager;

/// One interface effect over the items of a list: a template instance that sits on an item, follows
/// it, or flies to another one, for a lifetime. Its manager runs it once a frame and, when it ends,
/// keeps it with its instance for the next effect of the same asset. Main thread only.
class Effect2D {
 public:
  Effect2D() = default;
  Effect2D(const Effect2D&) = delete;
  Effect2D& operator=(const Effect2D&) = delete;

  /// Keeps the object it has when `go` is null.
  void SetBaseData(Handle<Effect2DManager> effectManager, int effectId, int itemId, std::string assetName,
                   Handle<SceneObject> go);
  /// Starts it on its item and names the template; only a new effect loads, and says so when it has.
  void Init();
  /// The lifetime first; then following the item, or else flying.
  void Update(float deltaTime);
  /// Flies from where it is to the target item at `speed` units a second, when that item is shown.
  /// The caller sets isBullet.
  void PlayBulletEffect(int targetItemId, float speed, Callback<void()> onComplete);
  void SetlocalScale(Vector3 scale);
  void Location_SetPosition(float x, float y, float z);
  /// Moves it once; the `offset` that following uses stays.
  void SetOffset(Vector3 offset);

  /// Makes it ready for reuse under the same asset name.
  void ReleaseCache();
  void Release();
  /// Releases it and destroys its object.
  void Dispose();

  const std::optional<std::string>& assetName() const { return m_AssetName; }
  void set_assetName(std::optional<std::string> name) { m_AssetName = std::move(name); }
  int itemId = -1;
  int effectId = -1;
  Handle<SceneObject> sceneObject() const { return m_SceneObject; }
  Handle<RectTransform> rectTransform() const { return m_RectTransform; }
  float stime() const { return m_Stime; }
  /// Seconds; 0 or less lives until it is deleted.
  float lifeTime = 0;
  bool isEnd() const { return m_IsEnd; }
  bool isDontDestroy() const { return m_IsDontDestroy; }
  bool isBone = false;
  bool isBullet = false;
  int targetItemId = -1;
  Vector3 offset;

  float m_startTime = 0;
  float m_bulletEffectTime = 0;
  Vector2 m_bulletEffectStartPos;
  Callback<void()> m_bulletEffectOnComplete;
  /// When the lifetime runs out.
  Callback<void()> onEnd;
  Handle<TemplateLoader> m_templateLoader;
  Handle<Effect2DManager> m_effectManager;

 private:
  void ResetState();
  void End();
  void PlaceOnItem();
  void Follow();
  void Fly();
  void Land();
  std::optional<Vector3> ItemPosition(int id) const;

  std::optional<std::string> m_AssetName;
  Handle<SceneObject> m_SceneObject;
  Handle<RectTransform> m_RectTransform;
  float m_Stime = 0;
  bool m_IsEnd = false;
  bool m_IsDontDestroy = false;
};

using Effect2DPtr = std::shared_ptr<Effect2D>;

}  // namespace waystone
