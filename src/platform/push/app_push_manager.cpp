#include "platform/push/app_push_manager.h"

#include "core/logging/xlogger.h"
#include "engine/objects/frame.h"
#include "platform/push/engagelab_push_proxy.h"

namespace waystone {

Handle<AppPushManager> AppPushManager::instance() {
  if (!_instance && Frame::isPlaying()) CreateInstance();
  return _instance;
}

void AppPushManager::CreateInstance() {
  _instance = SceneObject::CreateService("AppPushManager").AddComponent<AppPushManager>();
}

void AppPushManager::Init(AppPushType appPushType) {
  _appPush = appPushType == AppPushType::EngagelabPush ? std::make_unique<EngagelabPushProxy>() : nullptr;
  if (_appPush) _appPush->InitPush(sceneObject());
}

bool AppPushManager::OnAndroidMessage(std::string_view method, const std::string& text) {
  if (method != "onPushReceiver") return false;
  XLogger::DEBUG("recv----onPushReceiver-----" + text);
  return true;
}

}  // namespace waystone
