/*
 * Keeps the layer names in one table that is indexed by layer number, shared by the whole program
 * and built on first use. Lookups by name scan it and take the first match.
 */
#include "engine/objects/layers.h"

#include <algorithm>
#include <array>

#include "engine/base/checked.h"

namespace waystone {
namespace {

std::array<std::string, Layers::c_Count>& Names() {
  static std::array<std::string, Layers::c_Count> names{"Default", "", "", "", "", "UI"};
  return names;
}

}  // namespace

void Layers::Define(int layer, std::string name) { At(Names(), layer) = std::move(name); }

int Layers::NameToLayer(std::string_view name) {
  const auto found = std::ranges::find(Names(), name);
  // Unnamed layers hold empty names, so an empty search would otherwise match one of them.
  return name.empty() || found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < c_Count ? Names()[layer] : ""; }

int Layers::GetMask(std::span<const std::string> names) {
  int mask = 0;
  for (const std::string& name : names) {
    if (const int layer = NameToLayer(name); layer >= 0) mask |= Bit(layer);
  }
  return mask;
}

}  // namespace waystone
