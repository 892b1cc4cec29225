#include "core/config/xdefine.h"

#include "engine/objects/layers.h"

namespace waystone {
namespace {

constexpr int c_HideLayer = 18;

// Content may store these numbers: add layers, but move none. Quality levels rely on the order of
// the four particle layers, and 31 stays free because the bit of an unknown name falls on it.
constexpr std::pair<int, const char*> c_GameLayers[] = {
    {4, "Water"},          {8, "Floor"},         {9, "Wall"},          {10, "Entity"},
    {11, "GMEntityLayer"}, {12, "EtTrigger"},    {13, "ShadowsCast"},  {14, "ShadowsReceive"},
    {15, "WaterSurface"},  {16, "HighLight"},    {17, "FightEffect"},  {c_HideLayer, "UIHide"},
    {19, "Layer19"},       {20, "UIModel"},      {21, "UIEffect"},     {22, "GUI3DX"},
    {23, "Particle_High"}, {24, "Particle_Mid"}, {25, "Particle_Low"}, {26, "Particle_SHide"},
    {29, "Layer29"},
};

const bool c_LayersDefined = [] {
  for (const auto& [layer, name] : c_GameLayers) Layers::Define(layer, name);
  return true;
}();

}  // namespace

int XDefine::s_UILayer = Layers::c_UI;
int XDefine::s_HideLayer = c_HideLayer;

}  // namespace waystone
