#include "core/curves/sport_library.h"
#include "engine/reflect/describe.h"

namespace waystone {

BINDINGS(CurveLibrary) {
  using Curves = SportLibrary::SportCurve;
  using Entry = SportLibrary::SportCurveObject;

  registry.Class<SportLibrary, Asset>("SportLibrary")
      .Factory([] { return MakeAsset<SportLibrary>(); })
      .StaticField("sl", &SportLibrary::sl)
      .StaticProperty("assetpath", [] { return SportLibrary::assetpath; })
      .Static("GetCurvelibrary", &SportLibrary::GetCurvelibrary)
      .Field("list", &SportLibrary::list, Stored)
      .Method("GetCurve", &SportLibrary::GetCurve)
      .Method("AddCurve", Taking<bool>(&SportLibrary::AddCurve))
      .Method("AddCurve", Taking<SharedCurve, SharedCurve, SharedCurve>(&SportLibrary::AddCurve))
      .Method("AddTestCurve", &SportLibrary::AddTestCurve)
      .Method("CopyData", &SportLibrary::CopyData)
      .Method("DelCurve", &SportLibrary::DelCurve);

  registry.Class<Entry>("SportLibrary.SportCurveObject")
      .Field("curveId", &Entry::curveId, Stored)
      .Field("desc", &Entry::desc, Stored)
      .Field("creatDate", &Entry::creatDate, Stored)
      .Field("sportCurve", &Entry::sportCurve, Stored)
      .Field("isBuilding", &Entry::isBuilding, Stored)
      .Method("Clone", &Entry::Clone);

  registry.Class<Curves>("SportLibrary.SportCurve")
      .Field("curveFoward", &Curves::curveFoward, Stored)
      .Field("curveUp", &Curves::curveUp, Stored)
      .Field("curveRight", &Curves::curveRight, Stored)
      .Field("curve3DPosX", &Curves::curve3DPosX, Stored)
      .Field("curve3DPosY", &Curves::curve3DPosY, Stored)
      .Field("curve3DPosZ", &Curves::curve3DPosZ, Stored)
      .Field("curveScaleX", &Curves::curveScaleX, Stored)
      .Field("curveScaleY", &Curves::curveScaleY, Stored)
      .Field("curveScaleZ", &Curves::curveScaleZ, Stored)
      .Field("curveRotateX", &Curves::curveRotateX, Stored)
      .Field("curveRotateY", &Curves::curveRotateY, Stored)
      .Field("curveRotateZ", &Curves::curveRotateZ, Stored)
      .Field("curveRotateW", &Curves::curveRotateW, Stored)
      .Method("Clone", &Curves::Clone)
      .Static("CloneCurve", &Curves::CloneCurve);
}

}  // namespace waystone
