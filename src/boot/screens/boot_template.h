#pragma once

#include <string>
#include <string_view>

#include "engine/content/bundle.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// A boot screen's template, which is the first asset of a bundle file outside the asset system.
struct BootTemplate {
  /// From the local resource folder, else from the package. Warns in the name of `screen`, and stays
  /// empty, when there is no usable template.
  static BootTemplate Open(const std::string& fileName, std::string_view screen);

  explicit operator bool() const { return !!original; }

  Handle<Bundle> bundle;
  Handle<SceneObject> original;
};

}  // namespace waystone
