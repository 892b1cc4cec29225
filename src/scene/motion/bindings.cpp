/*
 * Publishes the curve motion component, its data type and the evaluating helpers to the reflection
 * registry under string names. Whoever looks a member up by name depends on these strings, also
 * where the C++ member is called otherwise, as with startPos for m_StartPos. What the component
 * and the data type have in common is described once, by DescribeShape, which closes the chain for
 * both.
 */
#include "engine/reflect/describe.h"
#include "scene/motion/curve_motion.h"

namespace waystone {
namespace {

// T is deduced from the builder. The curves and mirror come from MotionShape, but startPos,
// targetPos and useCurveScale are declared by CurveMotion and CurveMotionData separately, so a
// further type passed here must bring its own.
template <class T>
void DescribeShape(ClassBuilder<T> builder) {
  builder.Field("curveForward", &T::curveForward, Stored)
      .Field("curveRight", &T::curveRight, Stored)
      .Field("curveUp", &T::curveUp, Stored)
      .Field("curveScaleX", &T::curveScaleX, Stored)
      .Field("curveScaleY", &T::curveScaleY, Stored)
      .Field("curveScaleZ", &T::curveScaleZ, Stored)
      .Field("curve3DPosX", &T::curve3DPosX, Stored)
      .Field("curve3DPosY", &T::curve3DPosY, Stored)
      .Field("curve3DPosZ", &T::curve3DPosZ, Stored)
      .Field("mirror", &T::mirror, Stored)
      .Field("startPos", &T::m_StartPos, Stored)
      .Field("targetPos", &T::m_TargetPos, Stored)
      .Field("useCurveScale", &T::useCurveScale, Stored);
}

}  // namespace

BINDINGS(CurveMotions) {
  using M = CurveMotion;

  registry.Enum<M::UpdateMode>("CurveMotion.UpdateMode")
      .Value("Update", M::UpdateMode::Update)
      .Value("Simulation", M::UpdateMode::Simulation);
  registry.Enum<M::CurveType>("CurveMotion.CurveType")
      .Value("Normal", M::CurveType::Normal)
      .Value("D3", M::CurveType::D3);

  // The two callbacks, isBack and isResetPosWhenDisable go without the Stored mark that the other
  // fields carry. isMotioning has a getter alone, as Play, Step and Resert decide it.
  DescribeShape(registry.Class<M, Component>("CurveMotion")
                    .Field("onPositionSet", &M::onPositionSet)
                    .Field("onRotateSet", &M::onRotateSet)
                    .Field("updateMode", &M::m_UpdateMode, Stored)
                    .Field("curveType", &M::m_CurveType, Stored)
                    .Field("currentTime", &M::m_CurrentTime, Stored)
                    .Field("totalTime", &M::m_TotalTime, Stored)
                    .Field("speed", &M::m_Speed, Stored)
                    .Field("target", &M::m_Target, Stored)
                    .Field("enableRotate", &M::m_EnableRotate, Stored)
                    .Field("curveRotateX", &M::curveRotateX, Stored)
                    .Field("curveRotateY", &M::curveRotateY, Stored)
                    .Field("curveRotateZ", &M::curveRotateZ, Stored)
                    .Field("curveRotateW", &M::curveRotateW, Stored)
                    .Field("isBack", &M::m_IsBack)
                    .Field("isResetPosWhenDisable", &M::m_IsResetPosWhenDisable)
                    .Field("minMotionDistance", &M::minMotionDistance, Stored)
                    .Field("maxMotionDistance", &M::maxMotionDistance, Stored)
                    .Field("sportId", &M::sportId, Stored)
                    .Field("drawGizmos", &M::drawGizmos, Stored)
                    .Property("isMotioning", &M::isMotioning)
                    .Property("cacheTransform", &M::transform)
                    .Method("SetSportData", &M::SetSportData)
                    .Method("Play", &M::Play)
                    .Method("Resert", &M::Resert)
                    .Method("ReCalcTime", &M::ReCalcTime)
                    .Method("SimulationUpdate", &M::SimulationUpdate));

  // Unlike the component, this type is given a constructor, so a caller can also build its data
  // without GetSportData.
  DescribeShape(registry.Class<CurveMotionData>("CurveMotionData").Constructor<>());

  // FindCurves is not published; it is reached through GetSportData, which passes on its null.
  registry.Class<CurveMotionUlitity>("CurveMotionUlitity")
      .Static("GetSportData", &CurveMotionUlitity::GetSportData)
      .Static("GetMotionPos", &CurveMotionUlitity::GetMotionPos)
      .Static("GetMotionPos3DCurve", &CurveMotionUlitity::GetMotionPos3DCurve);
}

}  // namespace waystone
