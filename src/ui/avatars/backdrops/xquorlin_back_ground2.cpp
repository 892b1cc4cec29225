/*
 * Turns a ring of four cards by reading their places from the scene and tweening them between
 * those places. Every scene, pooled or loaded, goes through SetUpScene, which takes the camera,
 * records the card positions as slots and deals the cards out from curIndex. A drag or script call
 * must pass the m_time gate, 1 at rest and 0 during a move. MoveAll then works out each card's
 * slot from where it stands, MoveOne sends it on, and Arrived opens the gate again.
 */
#include "ui/avatars/backdrops/xquorlin_back_ground2.h"

#include <cmath>

#include "assets/asset_utility.h"
#include "assets/templates/gop_manager.h"
#include "engine/base/log.h"
#include "engine/objects/destruction.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "ui/avatars/pure/xgui_pure_avatar.h"
#include "ui/controls/touch/touch_forwarders.h"
#include "ui/controls/tweens/repeating_tweens.h"
#include "ui/controls/tweens/tween_x_extension.h"

namespace waystone {
namespace {

constexpr std::string_view c_ScenePool = "GUIAvatarScene";
constexpr std::string_view c_CardsChild = "cards";
constexpr std::string_view c_CenterPrefix = "center";
constexpr float c_PlaceTurnTime = 0.1f;
// How far, in local units, a card may stand from a slot's coordinate and still count as being
// there.
constexpr float c_Tolerance = 0.2f;
constexpr int c_PathSubdivisions = 10;

bool Near(float a, float b) { return std::abs(a - b) < c_Tolerance; }

/// The card number in slot `i + 1` when card `first` stands in slot 1: wrapping after four.
int CardInSlot(int i, int first) {
  constexpr int c_Count = XQuorlinBackGround2::c_SlotCount;
  // Reduced first, so that no script's index overflows the sum.
  const int card = ((i % c_Count + first % c_Count) % c_Count + c_Count) % c_Count;
  // Remainder 0 stands for card 4. With first = 3, i = 0 to 3 gives cards 3, 4, 1, 2. With first =
  // -1 and i = 0 the sum is -1, which the added 4 lifts to card 3.
  return card == 0 ? c_Count : card;
}

/// One row of the ring: where a card in this slot goes next, either way round.
struct Step {
  // Both count from 1: middle is a key of centers, end a key of cardsV3.
  int middle, end;
};
struct SlotRoute {
  // From slot 4, left passes centre 4 to slot 1; from slot 2, right passes centre 1 to slot 1. Row
  // 0 of the table is empty so that slot numbers index it directly.
  Step left, right;
};
// By slot: left sends 1 to 2 to 3 to 4 to 1, right the other way; middles are the centres between.
constexpr SlotRoute c_Routes[] = {
    {}, {{1, 2}, {4, 4}}, {{2, 3}, {1, 1}}, {{3, 4}, {2, 2}}, {{4, 1}, {3, 3}},
};

}  // namespace

void XQuorlinBackGround2::MakeRoot() {
  // OnStart, open and GetPureAvatar may each come first; the later calls find the root and change
  // nothing.
  if (rootObj) return;
  rootObj = BackdropStage::MakeRoot();
  rawImage = GetComponent<RawImage>();
  touchDrag = GetComponent<XTouchDrag>();
  if (const Handle<XTouchClick> click = GetComponent<XTouchClick>())
    click->onClick = {this, &XQuorlinBackGround2::OnTap};
}

void XQuorlinBackGround2::open() {
  MakeRoot();
  // One scene at a time: a pending load brings it, and no pooled one is taken beside it.
  if (!sceneObj && !m_Stage.isLoading()) {
    // A pooled scene is set up within this call, while a loaded one reaches SetUpScene through the
    // callback.
    const Handle<SceneObjectPool> pool = GopManager::TryGet(std::string(c_ScenePool));
    if (const Handle<SceneObject> pooled = pool ? pool->Get(sceneName, false) : nullptr)
      SetUpScene(pooled);
    else
      m_Stage.Load(sceneName, {this, &XQuorlinBackGround2::SetUpScene});
  }
  BackdropStage::SetFog(false);
}

void XQuorlinBackGround2::SetUpScene(Handle<SceneObject> instance) {
  if (!instance) return;
  sceneObj = instance;
  TakeCamera();
  if (!rootObj) rootObj = SceneObject::Find(BackdropStage::c_RootName);
  if (!rootObj) rootObj = BackdropStage::MakeRoot();
  Transform& scene = sceneObj->transform();
  scene.SetParent(&rootObj->transform(), true);
  sceneObj->SetActive(true);
  // Set after parenting, so the scene sits at the root's origin wherever it stood before.
  scene.set_localPosition(Vector3::zero);
  // CollectCards takes the cards' present positions as the slots, so it has to run before
  // PlaceCards moves them.
  if (!m_flag) CollectCards();
  PlaceCards();
  loadFinish(sceneObj);
  if (touchDrag) {
    touchDrag->onDrag = {this, &XQuorlinBackGround2::OnDrag};
    touchDrag->onEndDrag = {this, &XQuorlinBackGround2::OnEndDrag};
  }
}

void XQuorlinBackGround2::TakeCamera() {
  mmo_camera = sceneObj->GetComponentInChildren<Camera>(true);
  // With no camera in the scene mmo_camera stays null, and CanMove and OnTap then refuse their
  // work.
  if (!mmo_camera) return;
  mmo_camera->sceneObject().SetActive(true);
  mmo_camera->depth = 1;
  m_Stage.MakeTexture(*mmo_camera, rawImage);
  if (rawImage) rawImage->set_color(rawImage->color().WithAlpha(1));
}

void XQuorlinBackGround2::CollectCards() {
  const Handle<Transform> cards = sceneObj->transform().Find(c_CardsChild);
  if (!cards) return;
  const std::vector<Handle<XCyclicRotation>> found = cards->GetComponentsInChildren<XCyclicRotation>(true);
  cardCount = cards->childCount();
  // The k-th component found becomes card k and its position slot k, so the numbering follows the
  // search order. A missing centre leaves a gap in the map, which stops all moves in CanMove.
  for (int k = 1; k <= cardCount && k <= static_cast<int>(found.size()); ++k) {
    Transform& card = found[k - 1]->transform();
    cardsTrans[k] = &card;
    cardsV3[k] = card.localPosition();
    if (const Handle<Transform> center =
            sceneObj->transform().Find(std::string(c_CenterPrefix) + std::to_string(k)))
      centers[k] = center->localPosition();
  }
  m_flag = true;
}

// Puts a card straight into each slot and tweens just its tilt. With curIndex = 2, slots 1 to 4
// take cards 2, 3, 4, 1.
void XQuorlinBackGround2::PlaceCards() {
  for (int i = 0; i < cardCount; ++i) {
    const int card = CardInSlot(i, curIndex);
    const auto moving = cardsTrans.find(card);
    const auto slot = cardsV3.find(i + 1);
    if (moving == cardsTrans.end() || !moving->second || !cardsTrans.contains(i + 1) || slot == cardsV3.end())
      continue;
    Transform& transform = *moving->second;
    transform.set_localPosition(slot->second);
    // Slots 2 and 4 lean opposite ways, by 4 and -4 at first, and the others stand upright.
    // MoveOne tilts cards by the same rule, so the two must stay in step.
    const float tilt = i + 1 == 2 ? move_rotationL : i + 1 == 4 ? move_rotationR : 0;
    TweenXExtension::TweenLocalRotateZ(transform, tilt, c_PlaceTurnTime);
  }
}

// --- Moves ---

void XQuorlinBackGround2::OnDrag(PointerEventData& event) {
  // One drag can bring many events; those that come during a move are dropped here.
  if (m_time < 1 || !CanMove()) return;
  m_time = 0;
  m_drag = true;
  // A purely vertical event keeps the direction of the last move.
  if (event.delta.x != 0) m_isLeft = event.delta.x > 0;
  MoveAll();
}

void XQuorlinBackGround2::MoveItByLua(bool isLeft) {
  if (m_time < 1 || !CanMove()) return;
  m_time = 0;
  m_isLeft = isLeft;
  MoveAll();
}

// MoveAll reads the maps with at(), which throws on a missing key, so all four numbers must be
// present in each map first.
bool XQuorlinBackGround2::CanMove() const {
  if (!mmo_camera || !sceneObj) return false;
  for (int k = 1; k <= c_SlotCount; ++k) {
    const auto card = cardsTrans.find(k);
    if (card == cardsTrans.end() || !card->second || !cardsV3.contains(k) || !centers.contains(k))
      return false;
  }
  return true;
}

void XQuorlinBackGround2::MoveAll() {
  const Vector3 s1 = cardsV3.at(1), s2 = cardsV3.at(2), s3 = cardsV3.at(3), s4 = cardsV3.at(4);
  // A callback may close the carousel, which empties the maps: walk a copy, and stop once closed.
  const std::map<int, Handle<Transform>> cards = cardsTrans;
  const std::map<int, Vector3> slots = cardsV3, middles = centers;
  const int generation = m_Generation;
  bool started = false;
  int count = 0;
  for (const auto& [number, card] : cards) {
    ++count;
    if (!card) continue;
    const Vector3 p = card->localPosition();
    // Slots 1 and 3 are expected to share an x, so z separates them, while 2 and 4 are told by x
    // alone. If slot 1 is at x 0, z -2 and slot 3 at z 2, a card at x 0.1, z 1.9 fails the first
    // test on z and gets slot 3.
    int slot = 0;
    if (Near(p.x, s1.x) && Near(p.z, s1.z))
      slot = 1;
    else if (Near(p.x, s1.x) && Near(p.z, s3.z))
      slot = 3;
    else if (Near(p.x, s2.x))
      slot = 2;
    else if (Near(p.x, s4.x))
      slot = 4;
    if (slot == 0) continue;
    const Step step = m_isLeft ? c_Routes[slot].left : c_Routes[slot].right;
    // count is the card's position in this walk, while number is its key in the map.
    MoveOne(*card, slots.at(slot), middles.at(step.middle), slots.at(step.end), step.end, count);
    started = true;
    if (step.end == 1) onTouchStart(count, number);
    if (generation != m_Generation) return;
  }
  // With no tween started, no Arrived will follow to open the gate, so it is opened here.
  if (!started) m_time = 1;
}

void XQuorlinBackGround2::MoveOne(Transform& card, Vector3 start, Vector3 middle, Vector3 end,
                                  int destination, int count) {
  // Snaps away the offset that the slot test tolerates, so small errors do not add up over many
  // moves.
  card.set_localPosition(start);
  const TweenPtr path = TransformTweens::LocalPath(card, {middle, end}, m_time2, c_PathSubdivisions);
  path->SetEase(Ease::InCubic);
  path->OnComplete({this, [this, destination, count] { Arrived(destination, count); }});
  if (destination == 4) {
    TweenXExtension::TweenLocalRotateZ(card, move_rotationR, m_time2)->SetEase(Ease::InQuart);
  } else if (destination == 2) {
    TweenXExtension::TweenLocalRotateZ(card, move_rotationL, m_time2)->SetEase(Ease::InQuart);
  } else {
    TweenXExtension::TweenLocalRotateZ(card, 0, m_time2);
  }
}

void XQuorlinBackGround2::Arrived(int destination, int count) {
  // The cards of one move share the duration m_time2, so the first arrival opens the gate and the
  // rest find it open.
  if (m_time < 1) m_time = 1;
  if (destination == 1) onTouchEnd(count);
}

// --- Taps ---

void XQuorlinBackGround2::OnTap(PointerEventData& event) {
  if (!mmo_camera || !sceneObj) return;
  const std::optional<Vector2> point = BackdropStage::ScenePoint(*mmo_camera, event);
  if (!point) return;
  const std::optional<RaycastHit> hit = BackdropStage::Tap(*mmo_camera, *point);
  if (!hit || !hit->collider) return;
  Transform& tapped = hit->collider->transform();
  onClick(&tapped);
  Log::Info(tapped.name());
}

// --- Slots ---

Handle<XGUIPureAvatar> XQuorlinBackGround2::GetPureAvatar(int index) {
  // An entry whose handle is null counts as missing and is replaced under the same index.
  if (const auto found = m_avatarDic.find(index); found != m_avatarDic.end() && found->second) {
    tempPureAvatar = found->second;
    return tempPureAvatar;
  }
  MakeRoot();
  // Slots hang from the root and not from the scene, so they outlast close and go when OnDestroy
  // destroys the root.
  const Handle<XGUIPureAvatar> slot = XGUIPureAvatar::Get(&rootObj->transform(), index);
  slot->onPartLoadDone = {this, &XQuorlinBackGround2::PureAvatarLoadDone};
  m_avatarDic[index] = slot;
  tempPureAvatar = slot;
  return slot;
}

void XQuorlinBackGround2::PureAvatarLoadDone(int index, int partType) {
  m_onAvatarPartLoadDone(index, partType);
}

// --- Closing ---

void XQuorlinBackGround2::KillCardTweens() {
  for (const auto& [number, card] : cardsTrans)
    if (card) Tweens::Kill(card);
  // Opens the gate even if a move was cut short, so the next open starts at rest.
  m_time = 1;
}

void XQuorlinBackGround2::close() {
  // Raised first, so that a MoveAll whose callback led here sees the change and stops walking.
  ++m_Generation;
  m_Stage.CancelLoad();
  if (mmo_camera) {
    Tweens::Kill(&mmo_camera->transform());
    mmo_camera->sceneObject().SetActive(false);
    mmo_camera = nullptr;
  }
  if (sceneObj) {
    // The tweens must end before the scene is handed back, or they would go on moving cards that
    // this component has let go.
    KillCardTweens();
    const Handle<SceneObjectPool> pool = GopManager::TryGet(std::string(c_ScenePool));
    if (pool)
      pool->Release(sceneObj, sceneName);
    else
      AssetUtility::DestroyAsset(sceneObj);
    sceneObj = nullptr;
    // The next CollectCards reads slots from wherever the cards stand. Left in a turned ring, card
    // 1 could stand in slot 2 and the slot numbering would shift with it.
    for (const auto& [number, card] : cardsTrans)
      if (const auto first = cardsV3.find(number); card && first != cardsV3.end())
        card->set_localPosition(first->second);
    cardsTrans.clear();
    cardsV3.clear();
    centers.clear();
    m_flag = false;
  }
  BackdropStage::SetFog(true);
}

void XQuorlinBackGround2::OnDestroy() {
  // Runs while the root still exists: the scene is its child and would otherwise be destroyed with
  // it instead of returning to the pool.
  close();
  cardCount = 0;
  onTouchEnd = nullptr;
  m_onAvatarPartLoadDone = nullptr;
  onClick = nullptr;
  loadFinish = nullptr;
  m_Stage.FreeTexture();
  m_avatarDic.clear();
  tempPureAvatar = nullptr;
  if (rootObj) Destroy(std::exchange(rootObj, nullptr));
}

}  // namespace waystone
