#pragma once

#include <string_view>

#include "engine/objects/asset.h"
#include "engine/objects/scene_object.h"

namespace waystone {

/// The authoring tools' library of hero players, a record asset. The game never reads one: the
/// look-up keeps the object it was asked for and gives the library, which nothing sets at run time.
class HeroPlayerLibrary final : public Asset {
 public:
  static constexpr std::string_view c_AssetPath = "Assets/Editor/HeroPlayerLibrary.asset";

  /// Empty at run time.
  static Ref<HeroPlayerLibrary> GetHeroPlayerLibrary(Handle<SceneObject> obj);

  static inline Handle<SceneObject> go;
  static inline Ref<HeroPlayerLibrary> sl;
};

}  // namespace waystone
