/*
 * Registers the video helper, the node spreader and the rectangle list with the reflection
 * registry. The quoted names are kept apart from the C++ identifiers, so renaming a member leaves
 * its registered name alone, while editing a string changes what a lookup by name must use. Each
 * member pointer binds straight to the class, so a call made through the registry runs the same
 * code as one from C++.
 */
#include "engine/canvas/graphics/raw_image.h"
#include "engine/reflect/describe.h"
#include "ui/controls/media/xvideo_helper.h"

namespace waystone {

BINDINGS(Media) {
  registry.Class<XVideoHelper, Component>("XGUI.XVideoHelper")
      .Field("videoPlayer", &XVideoHelper::videoPlayer, Stored)
      .Field("rawImage", &XVideoHelper::rawImage, Stored)
      .Field("videoCompleted", &XVideoHelper::videoCompleted)
      .Field("videoPrepared", &XVideoHelper::videoPrepared)
      .Field("onComplete", &XVideoHelper::onComplete)
      .Field("onVideoError", &XVideoHelper::onVideoError)
      .Field("renderTexture", &XVideoHelper::renderTexture, Private)
      .Field("assetName", &XVideoHelper::assetName, Stored)
      .Property("assetLoader", &XVideoHelper::assetLoader)
      .Method("LoadAsset", &XVideoHelper::LoadAsset)
      .Method("Play", &XVideoHelper::Play)
      .Method("Stop", &XVideoHelper::Stop)
      .Method("Release", &XVideoHelper::Release);

  registry.Class<PrintSonNodePosistion, Component>("PrintSonNodePosistion")
      .Field("isTab", &PrintSonNodePosistion::isTab, Stored)
      .Field("is2D", &PrintSonNodePosistion::is2D, Stored)
      .Field("limitStr", &PrintSonNodePosistion::limitStr, Stored)
      .Field("isAnchorPos", &PrintSonNodePosistion::isAnchorPos, Stored)
      .Field("obj", &PrintSonNodePosistion::obj, Stored)
      .Field("isReverse", &PrintSonNodePosistion::isReverse, Stored)
      .Field("isAverage", &PrintSonNodePosistion::isAverage, Stored)
      .Field("averageOffset", &PrintSonNodePosistion::averageOffset, Stored);

  // Both constructors are offered: without an argument the list has one unset place, with 3 it has
  // three. `Get` goes through the checked `operator[]`, so -1 or `Length` itself raises an error.
  registry.Class<RectTransformArrays>("XGUI.RectTransformArrays")
      .Constructor<>()
      .Constructor<int>()
      .Field("Array", &RectTransformArrays::Array, Stored)
      .Property("Length", &RectTransformArrays::Length)
      // The indexer: scripts read `arrays.Array[i]` or call this.
      .Method("Get", [](const RectTransformArrays& arrays, int index) { return arrays[index]; });
}

}  // namespace waystone
