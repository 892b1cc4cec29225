#include "platform/android/android_layer.h"

#include "engine/base/threads.h"
#include "engine/objects/scene_object.h"
#include "platform/android/desktop_host.h"

namespace waystone {
namespace {

std::shared_ptr<AndroidLayer> s_Current;

}  // namespace

AndroidLayer& AndroidLayer::Instance() {
  if (!s_Current) s_Current = std::make_shared<DesktopHost>();
  return *s_Current;
}

void AndroidLayer::Install(std::shared_ptr<AndroidLayer> layer) { s_Current = std::move(layer); }

void AndroidLayer::SendMessage(std::string objectName, std::string method, std::string text) {
  MainThread::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
    const Handle<SceneObject> object = SceneObject::Find(objectName);
    AndroidMessageReceiver* receiver = object ? object->GetComponent<AndroidMessageReceiver>() : nullptr;
    if (!receiver || !receiver->OnAndroidMessage(method, text)) {
      Log::Warning(Format("\"{0}\" has no receiver for the message {1}", objectName, method));
    }
  });
}

}  // namespace waystone
