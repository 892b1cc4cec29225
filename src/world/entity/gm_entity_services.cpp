#include "world/entity/gm_entity_services.h"

namespace waystone {
namespace {

// Set while the program loads, before anything reads them; plain pointers, so nothing here waits
// for another file's statics.
const GMEntityGround* s_Ground = nullptr;
GMEntityZones* s_Zones = nullptr;
GMEntityMotor::Maker s_MotorMaker = nullptr;

}  // namespace

const GMEntityGround& GMEntityGround::current() {
  static const GMEntityGround s_None;
  return s_Ground ? *s_Ground : s_None;
}

bool GMEntityGround::Install(const GMEntityGround& ground) {
  s_Ground = &ground;
  return true;
}

GMEntityZones& GMEntityZones::current() {
  static GMEntityZones s_None;
  return s_Zones ? *s_Zones : s_None;
}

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
