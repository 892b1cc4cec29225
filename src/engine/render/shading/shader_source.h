#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/shading/render_state.h"

namespace waystone {

/// A ".shader" file taken apart, with its includes worked in; docs/rendering.md has the format.
/// Plain data, for any thread.
struct ShaderSource {
  /// Gives the text of an included file, or throws.
  using Includer = std::function<std::string(const std::string& name)>;
  static constexpr size_t c_MaxKeywords = 32;

  struct Property {
    std::string name;
    Vector4 value;
    /// Set for a texture: "white", "black", "gray", "clear" or "bump".
    std::optional<std::string> defaultTexture;
  };

  struct Pass {
    std::string name;
    RenderState state;
    /// The settings that come from a property, with its name.
    std::vector<std::pair<RenderState::Setting, std::string>> drivenSettings;
    /// Left out at lower levels of detail.
    int minimumLevel = 0;
    /// The tag values that it serves in a replacement shader.
    std::vector<std::string> replaces;
    std::string vertexCode;
    std::string fragmentCode;
  };

  /// An Error names the file and the line.
  static ShaderSource Parse(std::string_view text, const std::string& fileName, const Includer& include);

  std::string name;
  int queue = RenderQueue::c_Geometry;
  std::map<std::string, std::string, std::less<>> tags;
  std::vector<Property> properties;
  std::vector<std::string> keywords;
  /// The levels of detail, highest first.
  std::vector<int> levels{0};
  std::vector<Pass> passes;
  /// By the number that the code's #line directives give them.
  std::vector<std::string> files;
};

}  // namespace waystone
