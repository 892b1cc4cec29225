/*
 * Moves a PEffect in several separate ways: along curves to a target, as a line stretched between
 * two ends, homing on its owner, or through tweens, a CurveMotion component and a timed lerp.
 * Setters fill the fields of one way, its update method reads them at each step, and release
 * methods reset them for the next use. A line first resolves its ends and pieces, is drawn from a
 * later step on, and may leave raw pointers in a HeldPlace that spare later steps the lookups.
 * Arrival is reported through isEnd, while a line that cannot resolve an end calls Release itself.
 */
#include "core/logging/xlogger.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/objects/time.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/shading/material.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "scene/motion/curve_motion.h"
#include "world/effects/p_effect.h"
#include "world/entity/gm_entity.h"
#include "world/registry/gm_entity_registry.h"

namespace waystone {
namespace {

/// A following effect closer than this to its target has arrived.
constexpr float c_ArrivalDistance = 0.1f;
/// The gauge template's five segments are numbered from 6 to 10 among its glows.
constexpr int c_GaugeFirst = 6;
constexpr int c_GaugeLast = 10;

// The fade reads, blends and restores colours under this one property, so the three stay in step.
const PropertyId& TintColor() { return PEffect::shaderTintColor; }

// Checks the range before the cast, with Ease::Zero as the highest number accepted; -1 throws.
// Callers convert before they stop a running tween, so a bad number leaves the current motion
// alone.
Ease EaseOf(int number) {
  if (number < 0 || number > static_cast<int>(Ease::Zero))
    throw Error("PEffect: {0} is no ease preset (0 to {1})", number, static_cast<int>(Ease::Zero));
  return static_cast<Ease>(number);
}

// Written as a test for greater than zero, so that NaN, for which the comparison is false, becomes
// 0 just as a negative duration or delay does.
float Positive(float value) { return value > 0 ? value : 0; }

/// The line renderers on `node` and below it, into a list that keeps its storage between uses.
void CollectLines(Transform& node, std::vector<Handle<LineRenderer>>& lines) {
  // Appends only, a parent before its children, so the caller has to start from an empty list or a
  // renderer could be listed twice.
  if (const Handle<LineRenderer> line = node.sceneObject().GetComponent<LineRenderer>())
    lines.push_back(line);
  for (Transform* child : node.children()) CollectLines(*child, lines);
}

}  // namespace

// --- Following ---

void PEffect::SetFollowTarget(Handle<Transform> target) {
  m_FollowTarget = target;
  // The root is placed first and its position read afterwards, so that m_StartPos, from which the
  // curves are measured, is where the placement put it.
  Location_Update_Position();
  if (transform) m_StartPos = transform->position();
}

void PEffect::Following_Update(float deltaTime) {
  // The curves are read at the share of totalTime that has passed: with totalTime 2 and 0.5 on the
  // timer, that is 0.25.
  m_CurveMoveTimer += deltaTime;
  Following_Update_Position(InverseLerp(0, totalTime, m_CurveMoveTimer));
}

void PEffect::Following_Update_Position(float time) {
  if (!transform) return;
  if (!m_FollowTarget) {
    // Without a target the effect either ends here or drifts on; m_MoveDir is a distance per call,
    // not per second.
    if (m_isHideWhenNoTarget) {
      isEnd = true;
    } else {
      transform->set_position(transform->position() + m_MoveDir);
    }
    return;
  }
  // The position is set before the angles, because GetTargetEulerAngles measures the direction
  // from where the root stands at that moment. The arrival test uses the new position as well.
  transform->set_position(GetMotionPos(time));
  const Vector3 target = m_FollowTarget->position();
  float x, y, z;
  GetTargetEulerAngles(target.x, target.y, target.z, x, y, z);
  transform->set_localEulerAngles(Vector3(x, y, z));
  if (Distance(transform->position(), target) < c_ArrivalDistance) isEnd = true;
}

// Sums the contributions of the curves, all read at the same v: progress along the line to the
// target, an offset sideways and a height. The target's position is read anew at each call, so the
// path bends after a target that moves.
Vector3 PEffect::GetMotionPos(float v) const {
  if (!m_FollowTarget) return m_StartPos;
  const Vector3 target = m_FollowTarget->position();
  Vector3 p;
  // Unclamped, so a curve may overshoot the target: from x = 0 to x = 10, a curve value of 1.2
  // gives x = 12.
  if (m_CurveForward && m_CurveForward->length() > 0)
    p = LerpUnclamped(m_StartPos, target, m_CurveForward->Evaluate(v));
  if (m_CurveRight && m_CurveRight->length() > 0) {
    const Vector3 along = (target - m_StartPos).normalized();
    // With start and target at one point there is no direction to look along, so identity is used
    // and sideways means the world's right.
    const Quaternion facing = along == Vector3::zero ? Quaternion::identity : Quaternion::LookRotation(along);
    p += (facing * Vector3::right) * m_CurveRight->Evaluate(v);
  }
  // Height is measured along the world's up, even when the flight itself climbs or falls.
  if (m_CurveUp && m_CurveUp->length() > 0) p += Vector3::up * m_CurveUp->Evaluate(v);
  return p;
}

// Finds the angles that face the given point from the root's position, or from the origin when
// there is no root. A point equal to that position has no direction and gives zero angles.
void PEffect::GetTargetEulerAngles(float tx, float ty, float tz, float& x, float& y, float& z) const {
  const Vector3 from = transform ? transform->position() : Vector3::zero;
  const Vector3 d = (Vector3(tx, ty, tz) - from).normalized();
  const Vector3 angles = d == Vector3::zero ? Vector3::zero : Quaternion::LookRotation(d).eulerAngles();
  x = angles.x;
  y = angles.y;
  z = angles.z;
}

void PEffect::SetSportData(int curveId) {
  // Stored ahead of the lookups, so it holds the requested id even when one of them fails. Both
  // failures are logged and return before the curve fields are touched.
  m_CurveId = curveId;
  const Handle<SportLibrary> library = SportLibrary::GetCurvelibrary();
  if (!library) return XLogger::ERROR_Format("PEffect.PlaySport 曲线运动库不存在！ curveId={0}", curveId);
  const SportLibrary::Entry entry = library->GetCurve(curveId);
  if (!entry || !entry->sportCurve)
    return XLogger::ERROR_Format("PEffect.PlaySport 曲线数据不存在！ curveId={0}", curveId);
  m_CurveForward = entry->sportCurve->curveFoward;
  m_CurveRight = entry->sportCurve->curveRight;
  m_CurveUp = entry->sportCurve->curveUp;
}

void PEffect::Following_ReleaseCache() {
  m_FollowTarget = {};
  m_isHideWhenNoTarget = false;
  m_CurveId = -1;
  // SetFollowTarget does not reset the timer; without this a reused effect would begin its next
  // flight partway along the curves.
  m_CurveMoveTimer = 0;
  m_StartPos = Vector3::zero;
}

// --- Lines ---

void PEffect::SetLineRenderData(int Enitiy1, int Enitiy2, const std::string& BoneName1,
                                const std::string& BoneName2, float originalL_, bool alpha) {
  // Hidden until Line_Update has stretched the line once, so it does not show between its former
  // ends.
  if (sceneObject) sceneObject->SetActive(false);
  isLineEffect = true;
  m_Touched.Forget();
  startEnitiy = Enitiy1;
  tagertEnitiy = Enitiy2;
  startBoneName = BoneName1;
  targetBoneName = BoneName2;
  originalL = originalL_;
  alphaTween = alpha;
  // Line_Stretch reads this list without a null check, so it has to exist before the first
  // stretch; Line_FindChildren makes sure of the same.
  if (!lineEff) lineEff = std::make_shared<std::vector<Handle<LineRenderer>>>();
  ForgetPlace();
}

void PEffect::SetStartTargetTransform(Handle<Transform> startTrans) {
  startTargetTransform = startTrans;
  ForgetPlace();
}

void PEffect::SetEndTargetTransform(Handle<Transform> endTrans) {
  endTargetTransform = endTrans;
  ForgetPlace();
}

// The ends and pieces found before are taken as they are; the searches run only for one missing.
void PEffect::Line_Update(float deltaTime) {
  if (!m_HeldInstance.Get(m_Loader_assetObject)) return;
  const Transform* start = m_HeldStartTarget.Get(startTargetTransform);
  const Transform* end = m_HeldEndTarget.Get(endTargetTransform);
  // Ends that still resolve are used as they are, and a missing one is looked up from its entity
  // and bone. If that fails too, the line has nothing to hang on and the effect is released.
  if (!start || !end) {
    if (!Line_FindEnds()) return Release();
    // Line_FindEnds may have replaced the handles, so the pointers read above are out of date.
    start = m_HeldStartTarget.Get(startTargetTransform);
    end = m_HeldEndTarget.Get(endTargetTransform);
  }
  Transform* const startPiece = m_HeldStartEff.Get(startEff);
  Transform* const endPiece = m_HeldTargetEff.Get(targetEff);
  // The step that searches draws nothing; what it finds is used from the next step on. While
  // start_eff or target_eff is missing, the search is repeated at each step and the line is not
  // stretched.
  if (!m_Line_Searched || !startPiece || !endPiece) return (void)Line_FindChildren();
  Line_Stretch(*start, *end, *startPiece, *endPiece);
  SceneObject* const root = m_HeldObject.Get(sceneObject);
  Touch(root);
  // Has to follow Line_Stretch, which sizes m_HeldLines to the list; Line_Take reads its first
  // entry without a check of its own.
  if (m_Taking) Line_Take(*start, *end, *startPiece, *endPiece, root);
  // Shown only now that the pieces and the line have their new positions.
  if (root && !root->activeSelf()) root->SetActive(true);
  if (m_isInFading) Line_Fade(deltaTime);
}

// Only a line of one renderer, with its root, is kept.
void PEffect::Line_Take(const Transform& start, const Transform& end, Transform& startPiece,
                        Transform& endPiece, SceneObject* root) {
  // A place that already has a mode is left as it is.
  if (!root || lineEff->size() != 1 || m_Taking->mode() != HeldPlace::Mode::None) return;
  LineRenderer* const line = m_HeldLines[0].Get((*lineEff)[0]);
  if (!line) return;
  HeldPlace& place = *m_Taking;
  place.m_Mode = HeldPlace::Mode::Line;
  // Stored beside the raw pointers so that a later step can tell whether objects were destroyed,
  // settings changed or the instance replaced since they were taken.
  place.m_Destroyed = Object::destroyedCount();
  place.m_Settings = m_PlaceSettings;
  place.m_InstanceId = m_Loader_assetObject.instanceId();
  place.m_Line = {{&start, &end}, {&startPiece, &endPiece}, line, root};
}

bool PEffect::Line_UpdateHeld(const HeldPlace& place, float deltaTime) {
  // This check has to come first, as the place holds raw pointers that are not resolved again
  // below. When it fails nothing has been moved yet, so a full Line_Update can still follow.
  if (!place.Holds(*this, HeldPlace::Mode::Line)) return false;
  const HeldPlace::Line& held = place.m_Line;
  // From here on this repeats, for a single renderer, the work of Line_Stretch and the end of
  // Line_Update; a change to either has to be made here too.
  const Vector3 from = held.ends[0]->position();
  const Vector3 to = held.ends[1]->position();
  held.pieces[0]->set_position(from);
  held.pieces[1]->set_position(to);
  Line_Draw(*held.renderer, from, to, Line_Alpha(from, to));
  if (!held.object->activeSelf()) held.object->SetActive(true);
  if (m_isInFading) Line_Fade(deltaTime);
  return true;
}

bool PEffect::Line_FindEnds() {
  const auto resolve = [](Handle<Transform>& end, const HeldPointer<Transform>& held, int id,
                          const std::optional<std::string>& bone) {
    // A handle that still resolves is kept, even if the entity would by now give another bone.
    if (held.Get(end)) return true;
    const GMEntity* entity = EntityOf(id);
    // An empty bone name does not stand for the entity's root here: the end stays missing and the
    // line is released.
    if (entity && bone && !bone->empty()) end = entity->Utility_GetBoneByPart(defaultBonePart, *bone, true);
    return held.Get(end) != nullptr;
  };
  const bool start = resolve(startTargetTransform, m_HeldStartTarget, startEnitiy, startBoneName);
  // Resolved on its own line rather than inside one condition, so a missing start does not keep
  // the target from being looked up.
  const bool target = resolve(endTargetTransform, m_HeldEndTarget, tagertEnitiy, targetBoneName);
  return start && target;
}

// Looked up once per use; a template without "line_eff" draws no line but still places its ends.
bool PEffect::Line_FindChildren() {
  // True only if an earlier call found both pieces; a call that has to search returns false
  // whatever it finds.
  if (m_Line_Searched && m_HeldStartEff.Get(startEff) && m_HeldTargetEff.Get(targetEff)) return true;
  m_Line_Searched = true;
  if (!startEff) startEff = m_Loader_assetObject->Find("start_eff");
  if (!targetEff) targetEff = m_Loader_assetObject->Find("target_eff");
  if (!lineEff) lineEff = std::make_shared<std::vector<Handle<LineRenderer>>>();
  if (lineEff->empty()) {
    if (const Handle<Transform> lines = m_Loader_assetObject->Find("line_eff"))
      CollectLines(*lines, *lineEff);
  }
  return false;
}

void PEffect::Line_Stretch(const Transform& start, const Transform& end, Transform& startPiece,
                           Transform& endPiece) {
  if (m_Recording) {
    for (const Transform* each :
         {&start, &end, static_cast<const Transform*>(&startPiece), static_cast<const Transform*>(&endPiece)})
      m_Touched.Add(each);
    m_Touched.Add(m_HeldLines.data(), m_HeldLines.size() * sizeof(m_HeldLines[0]));
    m_Touched.Add(lineEff.get());
    m_Touched.Add(lineEff->data(), lineEff->size() * sizeof(Handle<LineRenderer>));
  }
  // Both ends are read before a piece moves, so the line is drawn between the same two points even
  // if an end hangs below a piece.
  const Vector3 from = start.position();
  const Vector3 to = end.position();
  startPiece.set_position(from);
  endPiece.set_position(to);
  const float alpha = Line_Alpha(from, to);
  // The two lists are paired by index in the loop below, so their sizes have to agree first.
  if (m_HeldLines.size() != lineEff->size()) m_HeldLines.resize(lineEff->size());
  for (size_t i = 0; i < lineEff->size(); ++i) {
    LineRenderer* const line = m_HeldLines[i].Get((*lineEff)[i]);
    // A renderer that no longer resolves is passed over and the others are still drawn.
    if (!line) continue;
    Touch(line);
    Line_Draw(*line, from, to, alpha);
  }
}

// Ends at one point show the line at its full alpha rather than dividing by zero.
float PEffect::Line_Alpha(Vector3 from, Vector3 to) const {
  const float length = Distance(from, to);
  // A line longer than originalL grows fainter: with originalL 5, a length of 10 gives 0.5, and a
  // length of 4 gives 1.25, which is clamped to 1.
  return length > 0 ? Clamp01(originalL / length) : 1;
}

// A line whose gradient has no alpha keys keeps its colours.
void PEffect::Line_Draw(LineRenderer& line, Vector3 from, Vector3 to, float alpha) const {
  // With alphaTween on, both ends become white with the same alpha, so the gradient's own end
  // colours are given up.
  if (alphaTween && line.colorGradient.hasAlphaKeys()) {
    line.set_startColor(Color(1, 1, 1, alpha));
    line.set_endColor(Color(1, 1, 1, alpha));
  }
  // The count comes before the positions, because points 0 and 1 must exist to be set.
  if (line.positionCount() != 2) line.set_positionCount(2);
  line.SetPosition(0, from);
  line.SetPosition(1, to);
}

void PEffect::Line_Fade(float deltaTime) {
  // m_startFadeTime is the running clock and m_staticStartFadeTime stays at the start. For a fade
  // of 2 seconds begun at 20, a clock of 20.5 gives a progress of 0.25 and takes an alpha going
  // from 1 to 0 down to 0.75.
  m_startFadeTime += deltaTime;
  const float progress = m_fadeTime > 0 ? (m_startFadeTime - m_staticStartFadeTime) / m_fadeTime : 1;
  for (const Ref<Material>& material : *m_effectLineMaterials) {
    if (!material) continue;
    Color colour = material->GetColor(TintColor());
    // The first alpha seen for a material stays its starting point. Blending from the current
    // alpha would start from an already faded value at each step, and a material shared by two
    // renderers would be faded twice.
    const auto [start, added] = m_startAlpha.try_emplace(material.Get(), colour.a);
    colour.a = Lerp(start->second, m_endAlpha, progress);
    material->SetColor(TintColor(), colour);
  }
  if (m_startFadeTime >= m_endFadeTime) m_isInFading = false;
}

void PEffect::SetLineFadeInOrOut(float time, float alpha) {
  if (!m_Loader_assetObject) return;
  // A fade still running first puts the original colours back; otherwise the half-faded ones would
  // be recorded below as the originals.
  if (m_isInFading) ReleaseFadeLine();
  m_effectLineMaterials = std::make_shared<std::vector<Ref<Material>>>();
  m_startColors = std::make_shared<std::vector<Color>>();
  m_endAlpha = alpha;
  m_startFadeTime = m_staticStartFadeTime = Time::time();
  m_endFadeTime = Time::time() + time;
  m_fadeTime = time;
  m_startAlpha.clear();
  if (const Handle<Transform> lines = m_Loader_assetObject->Find("line_eff")) {
    for (const Handle<LineRenderer>& line : lines->sceneObject().GetComponentsInChildren<LineRenderer>()) {
      for (const Ref<Material>& material : line->materials()) {
        // Pushed in step with the materials, since ReleaseFadeLine pairs the two lists by index.
        m_startColors->push_back(material->GetColor(TintColor()));
        m_effectLineMaterials->push_back(material);
      }
    }
  }
  m_isInFading = true;
}

// Puts back the colours recorded when the fade began. This also works after the fade has run out,
// because reaching its end clears m_isInFading but keeps both lists.
void PEffect::ReleaseFadeLine() {
  if (m_effectLineMaterials) {
    for (size_t i = 0; i < m_effectLineMaterials->size() && i < m_startColors->size(); ++i) {
      if (const Ref<Material>& material = (*m_effectLineMaterials)[i])
        material->SetColor(TintColor(), (*m_startColors)[i]);
    }
    m_effectLineMaterials->clear();
    m_startColors->clear();
  }
  m_effectLineMaterials.reset();
  m_startColors.reset();
  m_isInFading = false;
  m_endAlpha = m_endFadeTime = m_startFadeTime = m_fadeTime = m_staticStartFadeTime = 0;
  m_startAlpha.clear();
}

void PEffect::Line_ReleaseCache() {
  if (sceneObject) sceneObject->SetActive(false);
  startEnitiy = tagertEnitiy = -1;
  startBoneName.reset();
  targetBoneName.reset();
  originalL = 0;
  alphaTween = false;
  startEff = targetEff = startTargetTransform = endTargetTransform = {};
  // The list is emptied, and its storage kept for the next use.
  if (lineEff) lineEff->clear();
  // The pieces were dropped above, so the next use has to search its own instance again.
  m_Line_Searched = false;
  ForgetPlace();
  ReleaseFadeLine();
}

// --- Homing tween ---

void PEffect::Tween_SetSpeed(float sp) {
  m_Tween_Speed = sp;
  m_Tween_Dirt = true;
}

void PEffect::Tween_SetStartPos(float x, float y, float z) {
  m_Tween_Start_Pos = Vector3(x, y, z);
  if (transform) transform->set_position(m_Tween_Start_Pos);
  m_Tween_Dirt = true;
}

void PEffect::Tween_Update(float /*deltaTime*/) {
  // m_Tween_Dirt acts as a switch here: a speed or a start position turns it on, the steps leave
  // it on, and Tween_ReleaseCache turns it off.
  if (!m_Tween_Dirt || !transform) return;
  const GMEntity* owner = Owner();
  if (!owner || !owner->transform()) return;
  // This counts progress rather than seconds: a speed of 2 adds a full 1 in half a second. The
  // owner's position is read at each step, so the effect also reaches an owner that moves.
  m_Tween_StartTime += Time::deltaTime() * m_Tween_Speed;
  transform->set_position(Lerp(m_Tween_Start_Pos, owner->transform()->position(), m_Tween_StartTime));
  if (m_Tween_StartTime >= 1) isEnd = true;
}

void PEffect::Tween_ReleaseCache() {
  m_Tween_Dirt = false;
  m_Tween_Start_Pos = Vector3::zero;
  m_Tween_Speed = 1;
}

// --- Package tweens ---

Vector3 PEffect::Tween_Get() const { return transform ? transform->localPosition() : Vector3::zero; }

void PEffect::Tween_Set(Vector3 pos) {
  if (transform) transform->set_localPosition(pos);
}

void PEffect::Tween_KillRunning() {
  if (tweener) tweener->Kill(false);
  tweener = nullptr;
}

void PEffect::Tween_Move(float x, float y, float z, float duration, int ease, float delay, bool isOverlay) {
  if (!transform) return;
  const Ease preset = EaseOf(ease);
  if (!isOverlay) Tween_KillRunning();
  tgVector3 = Vector3(x, y, z);
  // The callbacks hold a weak reference, so a running tween does not keep the effect alive and
  // does nothing to one that is gone.
  const std::weak_ptr<PEffect> self = weak_from_this();
  TweenPtr tween =
      Tweens::To<Vector3>([self] { return self.lock() ? self.lock()->Tween_Get() : Vector3::zero; },
                          [self](Vector3 pos) {
                            if (const PEffectPtr effect = self.lock()) effect->Tween_Set(pos);
                          },
                          tgVector3, Positive(duration));
  tween->SetTarget(transform)->SetLink(transform)->SetEase(preset);
  if (!isOverlay) {
    tween->OnComplete([self] {
      if (const PEffectPtr effect = self.lock()) effect->Tween_KillRunning();
    });
  }
  // An overlay move runs beside the tweens already under way and becomes the one that tweener
  // refers to.
  tweener = tween;
  if (delay > 0) tween->SetDelay(delay);
}

void PEffect::Tween_PosAndRotation(Vector3 pos, Vector3 rot, float posDuration, float ratationDuration,
                                   int translationEase, int ratationEase, float translationDelay,
                                   float rotationDelay, bool isOverlay) {
  if (!transform) return;
  const Ease move = EaseOf(translationEase), turn = EaseOf(ratationEase);
  tgVector3 = pos;
  tgRotationVec = rot;
  // The two tweens below are not stored in tweener, so they are stopped through the transform they
  // act on.
  if (!isOverlay) Tweens::Kill(transform);
  TransformTweens::Move(*transform, pos, Positive(posDuration))
      ->SetEase(move)
      ->SetDelay(Positive(translationDelay));
  TransformTweens::Rotate(*transform, rot, Positive(ratationDuration))
      ->SetEase(turn)
      ->SetDelay(Positive(rotationDelay));
}

void PEffect::Tween_ClearTweener() { Tween_KillRunning(); }

void PEffect::Tween_KillRelease() {
  Tween_KillRunning();
  tgVector3 = tgRotationVec = Vector3::zero;
  m_isMoving = false;
  m_timeDuration = m_moveTime = 0;
  m_startPos = Vector3::zero;
}

// --- Curve move and timed move ---

Handle<CurveMotion> PEffect::curveMotion() {
  // The component is found or added at the first request and then cached; with neither a cached
  // one nor a sceneObject the result is null.
  if (m_CurveMotion || !sceneObject) return m_CurveMotion;
  m_CurveMotion = sceneObject->GetComponent<CurveMotion>();
  if (!m_CurveMotion) m_CurveMotion = sceneObject->AddComponent<CurveMotion>();
  const std::weak_ptr<PEffect> self = weak_from_this();
  // The component sits on the scene object and may outlast the effect, hence the weak reference.
  m_CurveMotion->onPositionSet = [self](Vector3 pos) {
    if (const PEffectPtr effect = self.lock()) effect->Motion_OnTweenSet(pos);
  };
  return m_CurveMotion;
}

void PEffect::Motion_OnTweenSet(Vector3 pos) {
  if (transform) transform->set_localPosition(pos);
}

// `isGround` is taken for the scripts' sake; nothing here reads it.
void PEffect::Curve_Move(float x, float y, float z, float duration, int curveId, bool /*isGround*/,
                         bool useCurveScale, int curveType, float mirror) {
  // Checked before the cast and before the running tween is stopped, so a bad type changes
  // nothing.
  if (curveType != 0 && curveType != 1)
    throw Error("PEffect.Curve_Move: curve type {0} is neither 0 nor 1", curveType);
  Tween_KillRunning();
  tgVector3 = Vector3(x, y, z);
  const Handle<CurveMotion> motion = curveMotion();
  if (!motion) return;
  motion->m_TargetPos = tgVector3;
  motion->m_TotalTime = Positive(duration);
  motion->useCurveScale = useCurveScale;
  motion->m_CurveType = static_cast<CurveMotion::CurveType>(curveType);
  motion->mirror = Vector3(mirror, mirror, mirror);
  motion->SetSportData(curveId);
  motion->Play();
  motion->set_enabled(true);
}

void PEffect::Move_lerp(Handle<Transform> trans, float duration) {
  m_targetTrans = trans;
  m_timeDuration = duration;
  m_moveTime = 0;
  m_isMoving = true;
  // The start is taken once, while Update_move reads the target at each step, so the path follows
  // a target that moves.
  if (transform) m_startPos = transform->position();
}

void PEffect::Update_move(float deltaTime) {
  m_moveTime += deltaTime;
  if (!m_targetTrans || !transform) {
    m_isMoving = false;
    return;
  }
  // A move of no duration arrives at once.
  const float progress = m_timeDuration > 0 ? m_moveTime / m_timeDuration : 1;
  // With a duration of 2 and 0.5 passed, the root stands a quarter of the way from m_startPos to
  // where the target is now.
  transform->set_position(Lerp(m_startPos, m_targetTrans->position(), progress));
  if (m_moveTime >= m_timeDuration) m_isMoving = false;
}

// --- The gauge ---

void PEffect::Tween_SpecialColorChange(int number) {
  if (!m_Loader_assetObject) return;
  // Takes the texture from a node of the same instance and gives null as soon as the node,
  // renderer or material is missing.
  const auto texture = [this](const char* path) -> Ref<Texture> {
    const Handle<Transform> node = m_Loader_assetObject->Find(path);
    const Handle<MeshRenderer> renderer = node ? node->sceneObject().GetComponent<MeshRenderer>() : nullptr;
    const Ref<Material> material = renderer ? renderer->material() : nullptr;
    return material ? material->mainTexture() : nullptr;
  };
  const Ref<Texture> empty = texture("cj_nuqizhi_lv/cj_nuqizhi"),
                     full = texture("cj_nuqizhi_huang/cj_nuqizhi");
  for (int i = c_GaugeFirst; i <= c_GaugeLast; ++i) {
    // Segments count from 1 to 5 and their glows from 6 to 10. With number 3, segments 1 to 3 show
    // the full texture and glow, while 4 and 5 show the empty one with their glows off.
    const int k = i - (c_GaugeFirst - 1);
    const Handle<Transform> segment =
        m_Loader_assetObject->Find(Format("cj_nuqizhi_uv00{0}/cj_nuqizhi0{0}", k));
    const Handle<Transform> glow =
        m_Loader_assetObject->Find(Format("cj_nuqizhi0001_guang01/cj_nuqizhi000{0}", i));
    // Segment and glow are tested apart, so a template that lacks one still updates the other.
    if (segment) {
      const Handle<Renderer> renderer = segment->sceneObject().GetComponent<Renderer>();
      const Ref<Texture>& texture = number < k ? empty : full;
      // A template without the source of a texture keeps what its segments show.
      if (const Ref<Material> material = renderer && texture ? renderer->material() : nullptr)
        material->set_mainTexture(texture);
    }
    if (glow) glow->sceneObject().SetActive(number >= k);
  }
}

}  // namespace waystone
