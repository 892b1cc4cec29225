#include "world/entity/gm_entity_services.h"

namespace waystone {
namespace {

// What answers until a room installs its own; made before any file's statics run.
constexpr GMEntityGround c_NoGround;
GMEntityZones s_NoZones;

// Set while the program loads, before anything reads them: plain pointers, so nothing here waits
// for another file's statics.
const GMEntityGround* s_Ground = &c_NoGround;
GMEntityZones* s_Zones = &s_NoZones;
GMEntityMotor::Maker s_MotorMaker = nullptr;

}  // namespace

const GMEntityGround& GMEntityGround::current() { return *s_Ground; }

bool GMEntityGround::Install(const GMEntityGround& ground) {
  s_Ground = &ground;
  return true;
}

GMEntityZones& GMEntityZones::current() { return *s_Zones; }

bool GMEntityZones::Install(GMEntityZones& zones) {
  s_Zones = &zones;
  return true;
}

bool GMEntityMotor::InstallMaker(Maker maker) {
  s_MotorMaker = maker;
  return true;
}

std::shared_ptr<GMEntityMotor> GMEntityMotor::Make(GMEntity& entity) {
  return s_MotorMaker ? s_MotorMaker(entity) : nullptr;
}

}  // namespace waystone
