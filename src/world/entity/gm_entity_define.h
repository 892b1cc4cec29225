#pragma once

#include <string>
#include <vector>

#include "core/collections/dictionary_ext.h"
#include "engine/objects/scene_object.h"

namespace waystone {

class XCullingGroup;

/// The values the entity world shares: layer and navigation-area numbers looked up by name, the
/// interest grid's size, two tag names, the distance bands of the entity culling group, and the
/// per-type budgets of visible entities and of head displays. Scripts may override any of them
/// before the parts that read them start; the grid sizes are read only by the manager's
/// initialisation. Made on first use. Main thread only.
class GMEntityDefine {
 public:
  using TypeBudget = DictionaryExt<int, int>;

  struct Values {
    int entityLayer;
    int floorLayer;
    int wallLayer;
    int waterSurface;
    int WalkableLowArea;
    int WaterArea;
    int GrassArea;
    int FightParticleLayer;
    int ParticleHighLayer;
    int ParticleMidLayer;
    int ParticleLowLayer;
    int ParticleSHideLayer;
    int ngridCellSize = 25;
    int ngridMaxSize = 2000;
    std::string wallJumpTag = "Untagged";
    std::string skipJumpTag = "SkipGate";
    std::vector<float> s_EntityCullingDistances{10, 20, 30, 40, 70};
    TypeBudget m_EntityTypeVisibleNum;
    TypeBudget m_EntityHUDTypeVisibleNum;
    /// Set whenever a head-display budget changes; the head-display budget takes it up and clears it.
    bool hudBudgetForced = false;
  };

  /// Every field, by its script name; layers and areas are looked up the first time.
  static Values& values();

  static const std::vector<float>& entityCullingDistances() { return values().s_EntityCullingDistances; }
  /// Also the band limits of the attached culling group, at once.
  static void set_entityCullingDistances(std::vector<float> distances);
  /// The manager's entity culling group, which gets the current bands now and every change later.
  static void AttachCullingGroup(Handle<XCullingGroup> group);

  /// -1 for a type without a budget, which is unlimited.
  static int GetEntityTypeVisibleNum(int etype);
  /// Applies at the next visibility event or budget pass.
  static void SetEntityTypeVisibleNum(int etype, int count);
  static void ResetEntityTypeVisible();

  /// -1 for a type without a budget.
  static int GetEntityHUDTypeVisibleNum(int etype);
  /// Both ask the head-display budget to pass again at the next chance.
  static void SetEntityHUDTypeVisibleNum(int etype, int count);
  static void ResetEntityHUDTypeVisible();

 private:
  static Handle<XCullingGroup>& cullingGroup();
};

}  // namespace waystone
