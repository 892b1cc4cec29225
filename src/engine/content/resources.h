#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bundle.h"

namespace waystone {

/// The files of the folder resources/, which are compiled into the program and so need no package.
/// They go by file name, as the assets of a bundle do; a folder before the name is ignored.
class Resources {
 public:
  /// As Bundle::Load. Main thread only.
  static Ref<Object> Load(std::string_view name, const ClassInfo& type);
  template <class T>
  static Ref<T> Load(std::string_view name) {
    return Load(name, ClassOf<T>()).template As<T>();
  }
  static std::shared_ptr<AssetRequest> LoadAsync(std::string_view name, const ClassInfo& type);

  /// The bytes of the file with exactly this name. Any thread may call it.
  static std::optional<std::string_view> Read(std::string_view fileName);

  static Bundle& bundle();
};

}  // namespace waystone
