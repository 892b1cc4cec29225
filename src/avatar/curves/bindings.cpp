/*
 * Registers the curve motion type and the curve store for use by name; the store comes through its
 * static getter, and both of its maps are exposed beside the methods.
 */
#include "avatar/curves/curve_objs.h"
#include "avatar/curves/gm_entity_motion.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(AvatarCurves) {
  registry.Class<GMEntityMotion, CurveMotion>("GMEntityMotion");

  registry.Class<CurveObjs>("CurveObjs")
      .Static("GetInstance", &CurveObjs::GetInstance)
      .Field("curveDic", &CurveObjs::curveDic)
      .Field("curveInfos", &CurveObjs::curveInfos)
      .Method("InitCurvesValue", &CurveObjs::InitCurvesValue)
      .Method("CreateCurves", &CurveObjs::CreateCurves)
      .Method("GetCurveValue", &CurveObjs::GetCurveValue);
}

}  // namespace waystone
