/*
 * Registers the fishing types with the reflection registry under the string names that scripts
 * use. The names are separate from the C++ identifiers, so renaming a member here does not rename
 * it for its users. Components name Component as their base, while the rope's particles and sticks
 * are registered as plain classes.
 */
#include "engine/reflect/describe.h"
#include "engine/tween/ease.h"
#include "features/fishing/cable.h"
#include "features/fishing/fish_move.h"
#include "features/fishing/fish_rod.h"

namespace waystone {

BINDINGS(Fishing) {
  // The force at which this joint takes its full turn toward the goal; FishRod reads it through
  // Weight for each inner joint.
  registry.Class<ControlPoint, Component>("ControlPoint")
      .Field("bendForce", &ControlPoint::bendForce, Stored);

  // The scratch arrays and binomials that FindChain sizes to ctrlPoints are not registered. A
  // script that changes the number of joints should therefore call Reset, which rebuilds the chain
  // and everything measured from it, instead of editing ctrlPoints alone. The field rato is the
  // number of frames between two bends and _rato is the running counter; forceVal above zero also
  // wakes a rod that has come to rest.
  registry.Class<FishRod, Component>("FishRod")
      .Field("rato", &FishRod::rato, Stored)
      .Field("_rato", &FishRod::_rato)
      .Field("isCtrlFishRod", &FishRod::isCtrlFishRod, Stored)
      .Field("target", &FishRod::target, Stored)
      .Field("target_point", &FishRod::target_point, Stored)
      .Field("forceVal", &FishRod::forceVal, Stored)
      .Field("_isForceZero", &FishRod::_isForceZero)
      .Field("cloneMesh", &FishRod::cloneMesh)
      .Field("skinnedMeshRenderer", &FishRod::skinnedMeshRenderer)
      .Field("ctrlPoints", &FishRod::ctrlPoints)
      .Field("controlPointList", &FishRod::controlPointList)
      .Field("m_Mesh", &FishRod::m_Mesh)
      .Field("topPos", &FishRod::topPos)
      .Field("oriVertices", &FishRod::oriVertices)
      .Field("_oriVertices", &FishRod::_oriVertices)
      .Field("bendVector", &FishRod::bendVector)
      .Field("isVertical", &FishRod::isVertical)
      .Field("showLine", &FishRod::showLine, Stored)
      .Field("lineRenderer", &FishRod::lineRenderer)
      .Field("xianTou", &FishRod::xianTou)
      .Field("xianTou_pos", &FishRod::xianTou_pos)
      .Field("xianlineRenderer", &FishRod::xianlineRenderer)
      .Field("xian01", &FishRod::xian01, Stored)
      .Field("xian02", &FishRod::xian02, Stored)
      .Field("xian01_pos", &FishRod::xian01_pos)
      .Field("_endTransform", &FishRod::_endTransform)
      .Method("Reset", &FishRod::Reset)
      .Method("SetDingdian", &FishRod::SetDingdian)
      .Method("SetEndLineTransfrom", &FishRod::SetEndLineTransfrom)
      .Method("ResetMesh", &FishRod::ResetMesh)
      .Method("TweenToNum", &FishRod::TweenToNum)
      .Method("SetLineMaterial", &FishRod::SetLineMaterial)
      .Method("LineInit2", &FishRod::LineInit2);

  // Velocity is the difference of the two positions, so writing position alone also gives an
  // unlocked particle a kick. To place it at rest, write the same value to both fields.
  registry.Class<Particle>("Particle")
      .Constructor()
      .Field("position", &Particle::position, Stored)
      .Field("oldPosition", &Particle::oldPosition, Stored)
      .Field("locked", &Particle::locked, Stored);
  // The ends are the same shared objects that Cable keeps in its particle list, so a change made
  // through a stick moves the rope's own point.
  registry.Class<Stick>("Stick")
      .Field("particleA", &Stick::particleA)
      .Field("particleB", &Stick::particleB)
      .Field("length", &Stick::length);

  // The line renderer is required because Cable fetches it on waking and does not simulate without
  // it. Its position count also serves as the switch: SetShowLine(false) sets it to 0, which stops
  // the simulation as well as the drawing.
  registry.Class<Cable, Component>("Cable")
      .Requires<LineRenderer>()
      .Field("gravity", &Cable::gravity, Stored)
      .Field("stiffness", &Cable::stiffness, Stored)
      .Field("startPointLock", &Cable::startPointLock, Stored)
      .Field("endPointLock", &Cable::endPointLock, Stored)
      .Field("isHair", &Cable::isHair, Stored)
      .Field("particles", &Cable::particles)
      .Field("sticks", &Cable::sticks)
      .Field("target", &Cable::target, Stored)
      .Field("end_target", &Cable::end_target, Stored)
      .Field("showLine", &Cable::showLine, Stored)
      .Field("lineRenderer", &Cable::lineRenderer)
      .Field("animator", &Cable::animator, Stored)
      .Field("anim_name", &Cable::anim_name, Stored)
      .Method("SetShowLine", &Cable::SetShowLine)
      .Method("Test", &Cable::Test);

  // The fields controlPoints and bezierPoints have to agree: writing the first does not resample
  // the second, and GetBezierPoints only returns a new path. SetCurveControllPoints updates both.
  // Either kind of move overwrites moveSpeed from its distance and time, and duration is the time
  // of a turn, not of a move. The callback onCurMoveComplete is called at the end of a curve, not
  // of a straight move.
  registry.Class<FishMove, Component>("FishMove")
      .StaticField("FishVer", &FishMove::FishVer)
      .Field("baseMoveSpeed", &FishMove::baseMoveSpeed, Stored)
      .Field("moveSpeed", &FishMove::moveSpeed, Stored)
      .Field("targetPoint", &FishMove::targetPoint)
      .Field("_dir", &FishMove::_dir)
      .Field("duration", &FishMove::duration, Stored)
      .Field("lerpT", &FishMove::lerpT)
      .Field("targetRotation", &FishMove::targetRotation)
      .Field("moveState", &FishMove::moveState)
      .Field("moveType", &FishMove::moveType)
      .Field("moveDuration", &FishMove::moveDuration)
      .Field("moveT", &FishMove::moveT)
      .Field("onCurMoveComplete", &FishMove::onCurMoveComplete)
      .Field("bezierPoints", &FishMove::bezierPoints)
      .Field("currentBezierIndex", &FishMove::currentBezierIndex)
      .Field("controlPoints", &FishMove::controlPoints, Stored)
      .Field("segmentsPerCurve", &FishMove::segmentsPerCurve, Stored)
      .Field("animationCurve", &FishMove::animationCurve, Stored)
      .Field("gizmos_showCurveLine", &FishMove::gizmos_showCurveLine, Stored)
      .Field("gizmos_trans", &FishMove::gizmos_trans, Stored)
      .Field("target_test", &FishMove::target_test, Stored)
      .Field("move_time_test", &FishMove::move_time_test, Stored)
      .Method("MoveToInTime", &FishMove::MoveToInTime)
      .Method("SetCurveControllPoints", &FishMove::SetCurveControllPoints)
      .Method("MoveByCurve", &FishMove::MoveByCurve)
      .Method("SetMoveCurve", &FishMove::SetMoveCurve)
      .Method("GetBezierPoints", &FishMove::GetBezierPoints)
      .Method("CreateText", &FishMove::CreateText)
      .Method("PrintCtrPoints", &FishMove::PrintCtrPoints)
      .Method("Test", &FishMove::Test);
  // A move runs while the state is Moving; setting None stops the fish where it is, without the
  // completion callback.
  registry.Enum<FishMove::State>("FishMove.State")
      .Value("None", FishMove::State::None)
      .Value("Moving", FishMove::State::Moving);
  // Read by OnUpdate only while a move runs, to choose between following samples and heading for
  // targetPoint.
  registry.Enum<FishMove::MoveType>("FishMove.MoveType")
      .Value("Normal", FishMove::MoveType::Normal)
      .Value("Curve", FishMove::MoveType::Curve);
}

}  // namespace waystone
