#pragma once

#include <span>

#include "engine/content/importer.h"
#include "engine/render/meshes/model_data.h"

namespace waystone {

class Transform;

/// What a layer above the renderer makes of a model beside its objects, such as its animation clips.
/// A layer adds one with a constant in a source file of its own, as it adds an Importer:
///
///     void AddClips(const ModelData& model, Import& import, std::span<const Handle<Transform>> nodes) {...}
///     const ModelExtension c_Clips(&AddClips);
///
/// `nodes` are the model's objects, in the order of ModelData::nodes. Main thread only.
class ModelExtension {
 public:
  using Build = void (*)(const ModelData& model, Import& import, std::span<const Handle<Transform>> nodes);

  explicit ModelExtension(Build build);

  /// In the order in which they were made.
  static void BuildAll(const ModelData& model, Import& import, std::span<const Handle<Transform>> nodes);
};

}  // namespace waystone
