#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/objects/asset.h"

namespace waystone {

/// A curve that the library and its users share. One that is null or has no keys is ignored.
using SharedCurve = std::shared_ptr<AnimationCurve>;

/// Every motion curve of the game, by id: the record "SportLibrary.asset" of the code bundle.
/// The client only reads it; the operations that change it are for authoring tools. Main thread only.
class SportLibrary final : public Asset {
 public:
  /// Curves over a progress from 0 to 1.
  struct SportCurve {
    /// With curves of its own.
    std::shared_ptr<SportCurve> Clone() const;
    /// The keys, but not the wrap modes. Null gives a curve without keys.
    static SharedCurve CloneCurve(const SharedCurve& curve);

    // The share of the way to the target, and offsets upward and sideways.
    SharedCurve curveFoward, curveUp, curveRight;
    // A path, in the frame that looks from the start to the target.
    SharedCurve curve3DPosX, curve3DPosY, curve3DPosZ;
    SharedCurve curveScaleX, curveScaleY, curveScaleZ;
    // A quaternion.
    SharedCurve curveRotateX, curveRotateY, curveRotateZ, curveRotateW;
  };

  struct SportCurveObject {
    /// It shares the curves.
    std::shared_ptr<SportCurveObject> Clone() const { return std::make_shared<SportCurveObject>(*this); }

    int curveId = 0;
    std::optional<std::string> desc;
    /// Milliseconds since 1970.
    int64_t creatDate = 0;
    std::shared_ptr<SportCurve> sportCurve = std::make_shared<SportCurve>();
    /// Protects it from DelCurve.
    bool isBuilding = false;
  };
  using Entry = std::shared_ptr<SportCurveObject>;

  static constexpr std::string_view assetpath = "Assets/Scripts/SerializedObjects/SportLibrary.asset";

  static Handle<SportLibrary> GetCurvelibrary() { return sl; }
  /// The first entry with that id, or null.
  Entry GetCurve(int id) const;

  // Each appends an entry whose id follows that of the last one, and returns it.
  Entry AddCurve(bool isBuilding);
  Entry AddCurve(SharedCurve px, SharedCurve py, SharedCurve pz);
  /// With random curves.
  Entry AddTestCurve(bool isBuilding);
  /// Null when no entry has the id `index`.
  Entry CopyData(int index, bool isBuilding);
  /// Returns the entry, also when it is protected and stays.
  Entry DelCurve(int id);

  std::vector<Entry> list;
  /// The game's library, once the module loader has found one.
  static inline Ref<SportLibrary> sl;
};

}  // namespace waystone
