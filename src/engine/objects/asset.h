#pragma once

#include <string>
#include <utility>

#include "engine/reflect/handle.h"

namespace waystone {

/// Shared data that belongs to no scene: a texture, a material, a sound. It lives while a Ref or
/// a script holds it, unless it is destroyed outright. Its destructor runs between frames.
class Asset : public Object {
 public:
  const std::string& name() const override { return m_Name; }
  void set_name(std::string name) override { m_Name = std::move(name); }
  void DestroyImmediate() override { Retire(); }

 private:
  void OnUnreferenced() final { DestroyImmediate(); }

  std::string m_Name;
};

template <class T, class... Args>
Ref<T> MakeAsset(Args&&... arguments) {
  return new T(std::forward<Args>(arguments)...);
}

}  // namespace waystone
