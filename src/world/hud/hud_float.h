#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/objects/component.h"
#include "engine/objects/held_pointer.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class CanvasGroup;
class FontAsset;
class HUDFloatRoot;
class HUDTextGroup;
class ImageGraphic;
class RectTransform;
class SpriteAsset;
class XImage;
class XRichText;

/// One floating text on the screen: the nodes of a text-object instance and the motion it is in.
/// Its root pools it and hands it out again; it never leaves that root. Main thread only.
class HUDTextObject {
 public:
  /// The sideways directions turn outwards from the screen's centre line when the group says so.
  enum class Direction { Up = 1, Down, Left, Right, LeftUp, RightUp, LeftDown, RightDown };

  HUDTextObject(Handle<SceneObject> instance, int cameraIdx);

  /// True once its node is gone; such a text is dropped, never pooled again.
  bool IsNull() const { return !rectTransform; }
  void Reset() { fllowTarget = nullptr; }

  float alpha() const { return m_Alpha; }
  /// Applied to the text, its backing and its images.
  void set_alpha(float value);
  /// The node and the followed transform, held beside their handles for the per-frame step.
  RectTransform* node() const { return m_HeldNode.Get(rectTransform); }
  Transform* followed() const { return m_HeldFollowed.Get(fllowTarget); }
  /// Start loading the text's own fields and then, once those are in, the node and target its last
  /// step read and wrote, without waiting: a group's pass asks some texts ahead. Changes nothing.
  void PrefetchFields() const;
  void PrefetchTouched() const;
  /// Keeps what a step read and wrote for `PrefetchTouched`.
  void Touched(const Transform* node, const Transform* target);

  float yquickness = 0;
  float yquicknessScaleFactor = 0;
  float startTime = 0;
  float xcountervail = 0;
  float ycountervail = 0;
  float movY = 1;
  float movX = 1;
  Vector3 startPos;
  Vector3 offset;
  Handle<Transform> fllowTarget;
  Direction direction = Direction::Up;
  Handle<RectTransform> rectTransform;
  Handle<XRichText> text;
  Handle<ImageGraphic> bgImg;
  Handle<XImage> buffImg;
  Handle<CanvasGroup> buffImgBg;
  int cameraIdx = 0;

 private:
  float m_Alpha = 0;
  HeldPointer<RectTransform> m_HeldNode;
  HeldPointer<Transform> m_HeldFollowed;
  /// Never read through, and asked for only while no object was destroyed since they were kept.
  const Transform* m_TouchedNode = nullptr;
  const Transform* m_TouchedTarget = nullptr;
  uint64_t m_TouchedAt = UINT64_MAX;
};

/// The pool of text objects that every group of one floating-text template shares, oldest first.
/// Released texts are parked far off-screen, never deactivated, so that reuse rebuilds nothing.
class HUDFloatRoot : public Component {
 public:
  using Text = std::shared_ptr<HUDTextObject>;

  Text GetTextObject();
  void RecycleTextObject(const Text& text);
  void HUDFloat_Create(const std::string& className, const std::string& text, Handle<Transform> target,
                       int direction, int cameraIdx, int count, const std::string& buffIcon, float fontRatio,
                       int stackingDir, bool isLocalPos);
  Handle<HUDTextGroup> GetTextGroup(const std::string& className) const;

  std::vector<Text> m_AllTextObjectPool;
  Handle<Transform> actives;
  Handle<SceneObject> defaultSource;
  std::vector<Handle<HUDTextGroup>> groups;
  bool isUpdate = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

/// One style of floating text: curves over the text's age for speed, scale, sideways drift and alpha,
/// a direction, fonts, colours and offsets. Texts are placed in the group's own rectangle.
class HUDTextGroup : public Component {
 public:
  using Direction = HUDTextObject::Direction;
  using Text = HUDFloatRoot::Text;

  HUDTextGroup();

  /// `direction` and `stackingDir` are accepted for the callers' sake; the group's own direction holds.
  void Create(const std::string& text, Handle<Transform> target, int direction, int cameraIdx, int count,
              const std::string& buffIcon, int stackingDir, float fontRatio, bool isLocalPos);
  void XUpdate(float dt, float now);
  Text GetTextObject();
  void RecycleTextObject(const Text& text);

  const std::vector<Text>& activedList() const { return m_ActivedList; }

  int destroyTime = 30;
  AnimationCurve speedCurve;
  AnimationCurve scaleCurve;
  AnimationCurve xOffsetCurve;
  AnimationCurve alphaCurve;
  std::string className;
  bool fllowTarget = true;
  Vector3 offsetS;
  Vector3 offsetE;
  Vector3 constantOffset;
  float floatSpeed = 20;
  float moveSpeed = 0;
  bool autoDirection = true;
  Direction direction = Direction::Up;
  int fontSize = 50;
  Color fontColor = Color::white;
  Color fontColor2 = Color::black;
  bool isGradient = false;
  int materialId = 0;
  VertexGradient colorGradient;
  float yAcceleration = 0;
  float yAccelerationScaleFactor = 0;
  float offSetmovX = 1;
  float offSetmovY = 1;
  Handle<HUDFloatRoot> hudFloatRoot;
  // Scripts and templates know these three as SpriteAsset, TextAsset and EmptyTextAsset.
  Handle<SpriteAsset> spriteAsset;
  Handle<FontAsset> textAsset;
  /// The font used together with the sprite asset.
  Handle<FontAsset> emptyTextAsset;

 protected:
  void OnWake() override;

 private:
  void Style(HUDTextObject& item, const std::string& text, const std::string& buffIcon, float fontRatio);
  bool Advance(HUDTextObject& item, float dt, float now);
  Direction TurnOutwards(Direction current, float x) const;

  Handle<RectTransform> m_RectTransform;
  std::vector<Text> m_ActivedList;
  bool m_isLocalPos = false;
};

/// Settings for trying a floating-text template by hand; it has no behaviour of its own.
class HUDFloatRootTest : public Component {
 public:
  std::string text = "+123";
  int direction = 1;
  HUDTextObject::Direction stackingDir = HUDTextObject::Direction::Up;
  std::string autoPlayName;
  float interval = 0.2f;
  int count = 1;
};

/// The entity manager's floating texts: one template loaded on request, its groups by index, a text
/// made on an entity's bone, and every group advanced once a frame. Scripts reach these as statics of
/// `GMEntityManager`. Main thread only.
class HUDFloat {
 public:
  static void HUDFloat_Initialize(Handle<Transform> parent, const std::string& assetName);
  static void HUDFloat_Create(int idx, const std::string& text, int entityId, float fontRatio, int direction,
                              int cameraIdx, int count, const std::string& buffIcon,
                              const std::optional<std::string>& boneName);
  static void HUDFloat_ChangeLayer(Handle<Transform> parent, int layer);
  static void HUDFloat_Update();
  static void Clear();

  static inline bool isInitializeHUDFloat = false;
  static inline std::vector<Handle<HUDTextGroup>> hudFloatgroups;
  static inline std::string defaultHUDFloatBoneName = "ftTextPos";
  static inline std::string fallbackHUDFloatBoneName = "xinxidian";
  static inline Handle<Transform> m_TemplateHUDFloat;
};

}  // namespace waystone
