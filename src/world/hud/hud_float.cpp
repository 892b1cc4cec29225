/*
 * Shows short texts that drift away from an entity and fade. HUDFloat loads one template and keeps
 * its groups; a create call picks a group by index and a bone of the entity to start from. The
 * group takes a text from the pool of the HUDFloatRoot above it, sets its start, motion and look,
 * and holds it in its active list. XUpdate then moves the active texts until their lifetime is
 * over and gives them back, so a text is in the pool or in one active list, not both. Create calls
 * on HUDFloat do nothing until the template has loaded.
 */
#include "world/hud/hud_float.h"

#include <cmath>

#include "assets/asset_utility.h"
#include "core/logging/xlogger.h"
#include "engine/base/prefetch.h"
#include "engine/base/random.h"
#include "engine/canvas/canvas_group.h"
#include "engine/objects/rect_transform.h"
#include "engine/objects/time.h"
#include "engine/render/cameras/camera.h"
#include "ui/controls/images/ximage.h"
#include "ui/controls/texts/xrich_text.h"
#include "ui/framework/extension/ui_extension.h"
#include "world/entity/gm_entity.h"
#include "world/hud/head_hud_registry.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// Where a released text waits, still active, so that its next use rebuilds nothing.
constexpr Vector3 c_ParkedPos{-30000, 0, 0};
/// Share of the frame's speed a text moves by.
constexpr float c_StepShare = 0.25f;

template <class T>
Handle<T> ComponentAt(Transform& root, std::string_view path) {
  const Handle<Transform> node = root.Find(path);
  return node ? node->sceneObject().GetComponent<T>() : nullptr;
}

template <class T>
std::vector<Handle<T>> ActiveIn(SceneObject& root) {
  std::vector<Handle<T>> found;
  for (const Handle<T>& each : root.GetComponentsInChildren<T>()) found.push_back(each);
  return found;
}

}  // namespace

// --- HUDTextObject ---

HUDTextObject::HUDTextObject(Handle<SceneObject> instance, int cameraIdx) : cameraIdx(cameraIdx) {
  if (!instance) return;
  Transform& root = instance->transform();
  const Handle<Transform> node = root.Find("HUDText");
  if (node) rectTransform = node.As<RectTransform>();
  text = ComponentAt<XRichText>(root, "HUDText/Text");
  bgImg = ComponentAt<ImageGraphic>(root, "HUDText/Image_skill");
  buffImg = ComponentAt<XImage>(root, "HUDText/Image_buff");
  buffImgBg = ComponentAt<CanvasGroup>(root, "HUDText/Image");
  if (bgImg) bgImg->sceneObject().SetActive(false);
  if (buffImgBg) buffImgBg->sceneObject().SetActive(false);
  if (text) {
    text->set_maskable(false);
    text->set_tintAllSprites(true);
  }
}

// Skips the widgets when the value is unchanged, so their alpha should be changed through here, or
// m_Alpha no longer tells what they show. The images are tinted white, which drops any colour of
// their own.
void HUDTextObject::set_alpha(float value) {
  if (value == m_Alpha) return;
  m_Alpha = value;
  const Color tint{1, 1, 1, value};
  if (text) text->set_alpha(value);
  if (buffImgBg) buffImgBg->set_alpha(value);
  if (bgImg) bgImg->set_color(tint);
  if (buffImg && buffImg->sprite()) buffImg->set_color(tint);
}

void HUDTextObject::PrefetchFields() const { PrefetchBytes(this, sizeof(*this)); }

void HUDTextObject::PrefetchTouched() const {
  // The raw pointers may dangle once an object has been destroyed, so a changed count drops the
  // request.
  if (m_TouchedAt != Object::destroyedCount()) return;
  PrefetchBytes(m_TouchedNode, sizeof(RectTransform));
  PrefetchBytes(m_TouchedTarget, sizeof(Transform));
}

void HUDTextObject::Touched(const Transform* node, const Transform* target) {
  m_TouchedNode = node;
  m_TouchedTarget = target;
  m_TouchedAt = Object::destroyedCount();
}

// --- HUDFloatRoot ---

HUDFloatRoot::Text HUDFloatRoot::GetTextObject() {
  while (!m_AllTextObjectPool.empty()) {
    // Oldest first; the shift moves pointers only, and the list never gives its room back.
    Text text = std::move(m_AllTextObjectPool.front());
    m_AllTextObjectPool.erase(m_AllTextObjectPool.begin());
    // A node can be destroyed while its text is parked; such a text is dropped and the next one
    // tried.
    if (!text->IsNull()) return text;
  }
  if (!defaultSource) return nullptr;
  SceneObject& made =
      SceneObject::Instantiate(*defaultSource, actives ? actives : Handle<Transform>(transform()));
  return std::make_shared<HUDTextObject>(made, 0);
}

void HUDFloatRoot::RecycleTextObject(const Text& text) {
  // A text whose node is gone could only fail again when handed out: it is dropped.
  if (!text || text->IsNull()) return;
  // The text must have left, or be about to leave, its active list: from here on GetTextObject can
  // hand it to another group.
  text->Reset();
  text->rectTransform->set_localPosition(c_ParkedPos);
  m_AllTextObjectPool.push_back(text);
}

void HUDFloatRoot::HUDFloat_Create(const std::string& className, const std::string& text,
                                   Handle<Transform> target, int direction, int cameraIdx, int count,
                                   const std::string& buffIcon, float fontRatio, int stackingDir,
                                   bool isLocalPos) {
  // The first group of that name takes the text, and an unknown name drops it. The group's Create
  // takes stackingDir before fontRatio, the reverse of this method.
  if (const Handle<HUDTextGroup> group = GetTextGroup(className)) {
    group->Create(text, std::move(target), direction, cameraIdx, count, buffIcon, stackingDir, fontRatio,
                  isLocalPos);
  }
}

Handle<HUDTextGroup> HUDFloatRoot::GetTextGroup(const std::string& className) const {
  for (const Handle<HUDTextGroup>& group : groups) {
    if (group && group->className == className) return group;
  }
  return nullptr;
}

void HUDFloatRoot::OnStart() { groups = ActiveIn<HUDTextGroup>(sceneObject()); }

void HUDFloatRoot::OnUpdate() {
  // HUDFloat_Update steps groups too. A group driven from both places would move its texts twice a
  // frame.
  if (!isUpdate) return;
  for (const Handle<HUDTextGroup>& group : groups) {
    if (group) group->XUpdate(Time::deltaTime(), Time::time());
  }
}

// --- HUDTextGroup ---

HUDTextGroup::HUDTextGroup()
    : speedCurve(AnimationCurve::Linear(0, 0, 3, 40)),
      scaleCurve(AnimationCurve::Linear(0, 1, 1, 1)),
      xOffsetCurve(AnimationCurve::Linear(0, 0, 1, 0)),
      alphaCurve(AnimationCurve::Linear(0, 1, 1, 0)) {}

void HUDTextGroup::OnWake() {
  m_RectTransform = Handle<Transform>(transform()).As<RectTransform>();
  // A root set beforehand is kept. Otherwise the nearest one above this node is used; without one,
  // GetTextObject returns null and Create does nothing.
  if (hudFloatRoot) return;
  for (Transform* up = transform().parent().Get(); up && !hudFloatRoot; up = up->parent().Get()) {
    hudFloatRoot = up->sceneObject().GetComponent<HUDFloatRoot>();
  }
}

HUDTextGroup::Text HUDTextGroup::GetTextObject() {
  return hudFloatRoot ? hudFloatRoot->GetTextObject() : nullptr;
}

void HUDTextGroup::RecycleTextObject(const Text& text) {
  if (hudFloatRoot) hudFloatRoot->RecycleTextObject(text);
}

void HUDTextGroup::Create(const std::string& text, Handle<Transform> target, int /*direction*/, int cameraIdx,
                          int count, const std::string& buffIcon, int /*stackingDir*/, float fontRatio,
                          bool isLocalPos) {
  if (!isActiveAndEnabled()) return;
  const Text item = GetTextObject();
  if (!item || item->IsNull()) return;
  item->rectTransform->SetAsLastSibling();
  item->fllowTarget = target;
  m_isLocalPos = isLocalPos;
  item->startPos = !target ? Vector3::zero : isLocalPos ? target->localPosition() : target->position();
  // The group's own field: the direction argument is unnamed and ignored.
  item->direction = direction;
  // Copied to each text because Advance changes it there as the text ages.
  item->yquickness = yAcceleration;
  item->yquicknessScaleFactor = yAccelerationScaleFactor;
  item->cameraIdx = cameraIdx;
  // A random point in the box from offsetS to offsetE, moved by constantOffset for each count, so
  // that texts of one burst spread out: with a constantOffset of 10 in y, a count of 2 adds 20.
  item->offset = Vector3(Random::Range(offsetS.x, offsetE.x), Random::Range(offsetS.y, offsetE.y),
                         Random::Range(offsetS.z, offsetE.z)) +
                 constantOffset * static_cast<float>(count);
  item->xcountervail = item->ycountervail = 0;
  item->movX = offSetmovX;
  item->movY = offSetmovY;
  item->startTime = Time::time();
  Style(*item, text, buffIcon, fontRatio);
  m_ActivedList.push_back(item);
}

// The text may have served another group before, so the parts are switched both on and off. At
// fontSize 25 and ratio 0.5 the size 12.5 becomes 12.
void HUDTextGroup::Style(HUDTextObject& item, const std::string& text, const std::string& buffIcon,
                         float fontRatio) {
  XRichText* label = item.text.Get();
  if (label) {
    // Single precision, and halves to the even neighbour: the rounding the templates were tuned with.
    label->set_fontSize(std::nearbyint(static_cast<float>(fontSize) * fontRatio));
    label->set_text(text);
  }
  // Comes before the colours, which take over the label's current alpha.
  item.set_alpha(1);
  if (label) {
    label->set_enableVertexGradient(isGradient);
    if (isGradient) label->set_colorGradient(colorGradient);
    if (textAsset) label->set_font(textAsset);
    if (spriteAsset) {
      label->set_font(emptyTextAsset);
      label->set_spriteAsset(spriteAsset);
    }
  }
  if (item.bgImg) item.bgImg->sceneObject().SetActive(className == "skill");
  if (item.buffImgBg)
    item.buffImgBg->sceneObject().SetActive(className == "goodbuff" || className == "badbuff");
  // An icon stands in for the text: the label is emptied, and the background that the class may
  // have switched on above goes off again, so this must stay below that step.
  if (!buffIcon.empty()) {
    if (label) label->set_text({});
    if (item.buffImg) {
      item.buffImg->set_spriteAssetName(buffIcon);
      item.buffImg->sceneObject().SetActive(true);
    }
    if (item.buffImgBg) item.buffImgBg->sceneObject().SetActive(false);
  } else if (item.buffImg) {
    item.buffImg->sceneObject().SetActive(false);
  }
  if (!label) return;
  const bool spriteGradient = fontColor2 != Color::black;
  label->m_UseSpriteGradient = spriteGradient;
  if (spriteGradient) {
    label->set_color(Color::white.WithAlpha(label->color().a));
    label->m_SpriteTopColor = fontColor;
    label->m_SpriteBottomColor = fontColor2;
  } else {
    label->set_color(fontColor.WithAlpha(label->color().a));
  }
}

// The texts lie apart on the heap: the walk asks for the fields of those a few ahead, and then for
// the nodes they moved last frame, so that those loads overlap with this text's work.
void HUDTextGroup::XUpdate(float dt, float now) {
  constexpr int c_FieldsAhead = 8;
  constexpr int c_TouchedAhead = 4;
  // Texts of an inactive group stand still but go on ageing, as their age is measured from
  // startTime.
  if (!isActiveAndEnabled() || m_ActivedList.empty()) return;
  const int last = static_cast<int>(m_ActivedList.size()) - 1;
  for (int i = last; i >= 0 && i > last - c_FieldsAhead; --i) m_ActivedList[i]->PrefetchFields();
  // Runs backwards so that an erase shifts just the texts already visited: of five, erasing index
  // 2 moves 3 and 4 down and the walk goes on at 1.
  for (int i = last; i >= 0; --i) {
    if (i >= c_FieldsAhead) m_ActivedList[i - c_FieldsAhead]->PrefetchFields();
    // Asked for later than the fields, since PrefetchTouched has to read them first.
    if (i >= c_TouchedAhead) m_ActivedList[i - c_TouchedAhead]->PrefetchTouched();
    const Text& item = m_ActivedList[i];
    if (item->IsNull() || now - item->startTime > static_cast<float>(destroyTime)) {
      // Recycled before the erase, because `item` refers to the list's own element.
      RecycleTextObject(item);
      m_ActivedList.erase(m_ActivedList.begin() + i);
      continue;
    }
    Advance(*item, dt, now);
  }
}

// `x` is measured in the group's own space. At 120, LeftUp becomes RightUp; zero counts as the
// left side, and Up and Down stay as they are.
HUDTextGroup::Direction HUDTextGroup::TurnOutwards(Direction current, float x) const {
  if (x > 0) {
    if (current == Direction::Left) return Direction::Right;
    if (current == Direction::LeftUp) return Direction::RightUp;
    if (current == Direction::LeftDown) return Direction::RightDown;
  } else {
    if (current == Direction::Right) return Direction::Left;
    if (current == Direction::RightUp) return Direction::LeftUp;
    if (current == Direction::RightDown) return Direction::LeftDown;
  }
  return current;
}

// Returns false when nothing was moved: the start lies ahead or the node is gone.
bool HUDTextGroup::Advance(HUDTextObject& item, float dt, float now) {
  if (item.startTime > now) return false;
  item.yquickness += item.yquicknessScaleFactor * dt;
  const float age = now - item.startTime;
  // The curves are read at the age in seconds. The default speed curve runs from 0 to 40 over 3
  // seconds, so at 1.5 s this is 20 times floatSpeed.
  moveSpeed = speedCurve.Evaluate(age) * floatSpeed;
  const float scale = scaleCurve.Evaluate(age);
  const float xo = xOffsetCurve.Evaluate(age);
  RectTransform* const node = item.node();
  if (!node) return false;
  const Transform* const followed = item.followed();
  item.Touched(node, followed);
  // The anchor is found anew each frame, so the text stays with its target as the camera moves;
  // with nothing to follow it uses startPos.
  const Vector3 world = fllowTarget && followed ? followed->position() : item.startPos;
  const Vector2 p2 = m_RectTransform ? UiExtension::GetWorldPointToLocalPoint(
                                           *m_RectTransform, world, HeadHUDRegistry::CameraAt(item.cameraIdx))
                                     : Vector2(world.x, world.y);
  if (autoDirection) item.direction = TurnOutwards(item.direction, p2.x);
  Vector3 o = item.offset;
  const bool leftward = item.direction == Direction::Left || item.direction == Direction::LeftUp ||
                        item.direction == Direction::LeftDown;
  if (autoDirection && leftward) o.x = -o.x;
  const Vector3 base = Vector3(p2.x, p2.y, 0) + o;
  const float s = moveSpeed * dt * c_StepShare;
  // At moveSpeed 40 and dt 0.02, `s` is 0.2; with yquickness 1.5 and movY 2 the rise of this frame
  // is 0.6.
  const float rise = item.yquickness * item.movY * s;
  const float side = item.movX * s;
  switch (item.direction) {
    case Direction::Up:
      item.ycountervail += rise;
      break;
    case Direction::Down:
      item.ycountervail -= rise;
      break;
    case Direction::Left:
      item.xcountervail -= xo + side;
      break;
    // Kept as the templates were tuned: rising at a steady rate, without the vertical acceleration.
    case Direction::Right:
      item.xcountervail += xo;
      item.ycountervail += item.movY * s;
      break;
    case Direction::LeftUp:
      item.xcountervail -= xo + side;
      item.ycountervail += rise;
      break;
    case Direction::RightUp:
      item.xcountervail += xo + side;
      item.ycountervail += rise;
      break;
    case Direction::LeftDown:
      item.xcountervail -= xo + side;
      item.ycountervail -= rise;
      break;
    case Direction::RightDown:
      item.xcountervail += xo + side;
      item.ycountervail -= rise;
      break;
  }
  // In local mode the running totals are left out: the text holds its offset from the target, and
  // scale and alpha alone animate.
  if (m_isLocalPos && followed) {
    node->set_localPosition(followed->localPosition() + o);
  } else {
    node->set_localPosition({base.x + item.xcountervail, base.y + item.ycountervail, 0});
  }
  node->set_localScale({scale, scale, scale});
  item.set_alpha(alphaCurve.Evaluate(age));
  return true;
}

// --- HUDFloat ---

void HUDFloat::HUDFloat_Initialize(Handle<Transform> parent, const std::string& assetName) {
  // The flag is set at the end of a successful load, so a failed one can be tried again.
  if (isInitializeHUDFloat) return;
  const LoadHandle handle = AssetUtility::LoadAsset(assetName);
  if (!handle) return;
  // `parent` is captured by value, since the callback may run after this call has returned.
  const auto done = [parent](const LoadHandle& loaded) {
    if (!loaded->Error().empty()) {
      XLogger::ERROR_Format("GMEntityManager.InitializeHUDFloat 实体飘字初始化失败 {0}", loaded->Error());
      return;
    }
    const Handle<SceneObject> instance = loaded->Instantiate<SceneObject>(parent);
    if (!instance) return;
    const Handle<Transform> root = instance->transform();
    hudFloatgroups = ActiveIn<HUDTextGroup>(*instance);
    m_TemplateHUDFloat = root;
    isInitializeHUDFloat = true;
  };
  if (handle->isCompleting()) return done(handle);
  handle->onComplete.Add(done);
}

void HUDFloat::HUDFloat_Create(int idx, const std::string& text, int entityId, float fontRatio, int direction,
                               int cameraIdx, int count, const std::string& buffIcon,
                               const std::optional<std::string>& boneName) {
  if (!isInitializeHUDFloat || idx < 0 || idx >= static_cast<int>(hudFloatgroups.size())) return;
  const GMEntityRegistry::Entity entity = GMEntityRegistry::GetEntity(entityId);
  if (!entity) return;
  // An empty name counts as none. When no bone is found the text starts from the entity's own
  // transform.
  const std::optional<std::string> fallback =
      boneName && !boneName->empty() ? boneName : std::optional<std::string>();
  Handle<Transform> bone = entity->Utility_GetBoneByPartEx(-1, defaultHUDFloatBoneName, fallback, true);
  if (!bone) bone = entity->transform();
  if (const Handle<HUDTextGroup>& group = hudFloatgroups[idx]) {
    group->Create(text, bone, direction, cameraIdx, count, buffIcon,
                  static_cast<int>(HUDTextObject::Direction::Up), fontRatio, false);
  }
}

void HUDFloat::HUDFloat_ChangeLayer(Handle<Transform> parent, int /*layer*/) {
  if (!isInitializeHUDFloat || !m_TemplateHUDFloat) return;
  m_TemplateHUDFloat->SetParent(parent, true);
  // Zeroed after the change of parent, so the template sits at the new parent's origin whatever
  // offset it had.
  m_TemplateHUDFloat->set_localPosition(Vector3::zero);
}

void HUDFloat::HUDFloat_Update() {
  if (!isInitializeHUDFloat || hudFloatgroups.empty()) return;
  const int count = static_cast<int>(hudFloatgroups.size());
  const float dt = Time::deltaTime();
  const float now = Time::time();
  for (int i = 0; i < count; ++i) {
    if (const Handle<HUDTextGroup>& group = hudFloatgroups[i]) group->XUpdate(dt, now);
  }
}

// Drops the handles and destroys nothing. With the flag down, a later HUDFloat_Initialize loads
// again.
void HUDFloat::Clear() {
  isInitializeHUDFloat = false;
  hudFloatgroups.clear();
  m_TemplateHUDFloat = nullptr;
}

}  // namespace waystone
