#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"
#include "ui/avatars/backdrops/backdrop_stage.h"

namespace waystone {

class Material;
class XGUIPureAvatar;
class XTouchDrag;

/// A 3D carousel of four cards behind one screen, filmed into the raw image this component sits on.
/// A horizontal drag, or `MoveItByLua`, moves every card one slot along the ring on a curved path;
/// the card coming to the front slot is announced when its move starts (`onTouchStart`) and when it
/// arrives (`onTouchEnd`). One move at a time. A tap reports the scene object hit.
///
/// The scene comes from the scene pool or loads once; `close` gives it back with the cards at their
/// first places. A move needs the camera, the cards and the four middle points: without them the
/// carousel does not move. Main thread only.
class XQuorlinBackGround2 final : public Component {
 public:
  static constexpr int c_SlotCount = 4;

  int curIndex = 1;
  std::map<int, Handle<Transform>> cardsTrans;
  std::map<int, Vector3> cardsV3;
  std::map<int, Vector3> centers;
  Callback<void(Handle<Transform>)> onClick;
  Callback<void(Handle<SceneObject>)> loadFinish;
  Callback<void(int, int)> onTouchStart;
  Callback<void(int)> onTouchEnd;
  float animTime = 5;
  Ref<Material> material_1;
  Ref<Material> material_2;

  void open();
  void close();
  void MoveItByLua(bool isLeft);
  Handle<XGUIPureAvatar> GetPureAvatar(int index);
  void PureAvatarLoadDone(int index, int partType);

  const Callback<void(int, int)>& onAvatarPartLoadDone() const { return m_onAvatarPartLoadDone; }
  void set_onAvatarPartLoadDone(Callback<void(int, int)> callback) {
    m_onAvatarPartLoadDone = std::move(callback);
  }

 private:
  template <class>
  friend struct Bindings;

  void OnStart() override { MakeRoot(); }
  void OnDestroy() override;

  void MakeRoot();
  void SetUpScene(Handle<SceneObject> instance);
  void TakeCamera();
  void CollectCards();
  void PlaceCards();
  void OnDrag(PointerEventData& event);
  void OnEndDrag(PointerEventData& /*event*/) { m_drag = false; }
  void OnTap(PointerEventData& event);
  bool CanMove() const;
  void MoveAll();
  void MoveOne(Transform& card, Vector3 start, Vector3 middle, Vector3 end, int destination, int count);
  void Arrived(int destination, int count);
  void KillCardTweens();

  Handle<SceneObject> rootObj;
  Handle<SceneObject> sceneObj;
  float m_time = 1;
  float m_time2 = 0.5f;
  float move_rotationL = 4;
  float move_rotationR = -4;
  int cardCount = 0;
  Handle<RawImage> rawImage;
  Handle<Camera> mmo_camera;
  Handle<XTouchDrag> touchDrag;
  bool m_isLeft = false;
  bool m_drag = false;
  bool m_flag = false;
  std::string sceneName = "ui_yueka.tpl";
  Handle<XGUIPureAvatar> tempPureAvatar;
  std::map<int, Handle<XGUIPureAvatar>> m_avatarDic;
  Callback<void(int, int)> m_onAvatarPartLoadDone;
  /// Counts the closes: a walk over the cards that a callback closed stops.
  int m_Generation = 0;
  BackdropStage m_Stage;
};

}  // namespace waystone
