/*
 * Registers the radar's value type and its two graphics for reflection under their XGUI names.
 */
#include "engine/reflect/describe.h"
#include "ui/controls/radar/xradar_graph.h"

namespace waystone {

BINDINGS(RadarGraphs) {
  // Rate has a getter alone, because it is worked out from _value: 45 gives 0.45.
  registry.Value<GraphData>("XGUI.GraphData")
      .Constructor<>()
      .Field("_value", &GraphData::_value, Stored)
      .Property("Rate", &GraphData::Rate);

  // _radius, _perRadian and _vertexs are left out, as OnWake and the mesh building work them out.
  registry.Class<XRadarGraph, Graphic>("XGUI.XRadarGraph")
      .Field("_datas", &XRadarGraph::_datas, Stored)
      .Field("_rulingCount", &XRadarGraph::_rulingCount, Stored)
      .Field("_lineWidth", &XRadarGraph::_lineWidth, Stored)
      .Field("_radarLineWidth", &XRadarGraph::_radarLineWidth, Stored)
      .Field("_lineColor", &XRadarGraph::_lineColor, Stored)
      .Field("_radarLineColor", &XRadarGraph::_radarLineColor, Stored)
      .Field("_radarImage", &XRadarGraph::_radarImage, Stored)
      .Field("_tweenTime", &XRadarGraph::_tweenTime, Stored)
      .Method("RefeshRadarGraph", &XRadarGraph::RefeshRadarGraph);

  // _radius is a stored field here, since the image does not measure itself but gets it through
  // Init.
  registry.Class<XRadarImage, Graphic>("XGUI.XRadarImage")
      .Field("_datas", &XRadarImage::_datas, Stored)
      .Field("_radius", &XRadarImage::_radius, Stored)
      .Field("_lineWidth", &XRadarImage::_lineWidth, Stored)
      .Field("_lineColor", &XRadarImage::_lineColor, Stored)
      .Method("Init", &XRadarImage::Init);
}

}  // namespace waystone
