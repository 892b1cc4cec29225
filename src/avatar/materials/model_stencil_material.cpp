/*
 * Hands out copies of materials that differ from their base in the stencil properties, and counts
 * the users of each copy. Add and Remove walk one static list: Add looks for the same base, id and
 * comparison, Remove for the copy itself. Each Add that returned a copy therefore needs one Remove
 * of that copy. ClearAll destroys the copies whatever their counts.
 */
#include "avatar/materials/model_stencil_material.h"

#include "engine/base/format.h"
#include "engine/objects/destruction.h"

namespace waystone {
namespace {

// Indexed by the numeric value of CompareFunction, so the order here must follow that enum.
constexpr std::string_view c_CompareNames[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                               "Greater",  "NotEqual", "GreaterEqual", "Always"};

std::string_view NameOf(CompareFunction compare) {
  const auto index = static_cast<size_t>(compare);
  return index < std::size(c_CompareNames) ? c_CompareNames[index] : "Unknown";
}

}  // namespace

std::vector<ModelStencilMaterial::MatEntry>& ModelStencilMaterial::m_List() {
  static std::vector<MatEntry> list;
  return list;
}

Ref<Material> ModelStencilMaterial::Add(Handle<Material> baseMat, int stencilID,
                                        CompareFunction compareFunction) {
  if (stencilID <= 0 || !baseMat) return baseMat;
  for (MatEntry& entry : m_List()) {
    if (entry.baseMat == baseMat && entry.stencilId == stencilID &&
        entry.compareFunction == compareFunction) {
      ++entry.count;
      return entry.customMat;
    }
  }
  // The stencil values go on a clone, so other users of the base material keep theirs.
  const Ref<Material> copy = baseMat->Clone();
  copy->set_name(
      Format("Model Stencil Id:{0} Comp:{1} ({2})", stencilID, NameOf(compareFunction), baseMat->name()));
  copy->SetInt("_Stencil", stencilID);
  copy->SetInt("_StencilComp", static_cast<int>(compareFunction));
  m_List().push_back({baseMat, copy, 1, stencilID, compareFunction});
  return copy;
}

Ref<Material> ModelStencilMaterial::Remove(Handle<Material> customMat) {
  if (!customMat) return nullptr;
  std::vector<MatEntry>& list = m_List();
  for (auto entry = list.begin(); entry != list.end(); ++entry) {
    if (entry->customMat != customMat) continue;
    // Held in a local Ref because erasing the entry below drops the entry's own.
    Ref<Material> base = entry->baseMat;
    if (--entry->count <= 0) {
      Destroy(entry->customMat);
      list.erase(entry);
    }
    return base;
  }
  return nullptr;
}

void ModelStencilMaterial::ClearAll() {
  for (const MatEntry& entry : m_List()) Destroy(entry.customMat);
  m_List().clear();
}

}  // namespace waystone
