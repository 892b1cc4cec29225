/*
 * Makes the service object on the first call, and again if the handle has become empty, but only
 * during play.
 */
#include "assets/loading/asset_services.h"

#include "engine/objects/frame.h"

namespace waystone {

SceneObject& AssetServiceObject() {
  static Handle<SceneObject> s_Object;
  if (!s_Object) {
    if (!Frame::isPlaying()) throw Error("the asset system has shut down");
    s_Object = &SceneObject::CreateService("AssetManager");
  }
  return *s_Object;
}

}  // namespace waystone
