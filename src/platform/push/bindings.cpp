#include "engine/reflect/describe.h"
#include "platform/push/app_push_manager.h"

namespace waystone {

BINDINGS(Push) {
  using AppPushType = AppPushManager::AppPushType;

  registry.Class<AppPushManager, Component>("AppPushManager")
      .StaticProperty("instance", &AppPushManager::instance)
      .Property("PushType", &AppPushManager::PushType)
      .Property("RegistrationId", &AppPushManager::RegistrationId)
      .Method("Init", &AppPushManager::Init)
      .Method("CallCommonFuc", &AppPushManager::CallCommonFuc)
      .Method("ShowLocalNotification", &AppPushManager::ShowLocalNotification)
      .Method("SendScheduleNotification", &AppPushManager::SendScheduleNotification, Outward);

  registry.Enum<AppPushType>("AppPushManager.AppPushType")
      .Value("None", AppPushType::None)
      .Value("EngagelabPush", AppPushType::EngagelabPush)
      .Value("JGPush", AppPushType::JGPush);
}

}  // namespace waystone
