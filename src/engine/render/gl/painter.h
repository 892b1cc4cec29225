#pragma once

#include "engine/render/cameras/draw_list.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/textures/render_texture.h"

namespace waystone {

/// Turns draws into GL calls, for one view and one target, and sets only what differs from the draw
/// before. While it lives nothing else may draw, or change a material. Only for the renderer itself.
class Painter {
 public:
  struct Counts {
    int drawCalls = 0;
    int triangles = 0;
  };
  /// What takes the place of a pass's own state.
  enum class Override { None, Flat, InsideMask, OutsideMask };

  Painter(RenderTexture& target, const View& view);

  /// Since they were last taken.
  static Counts TakeCounts();

  /// See Camera::SetReplacementShader. The tag must outlive the painter.
  void ReplaceShaders(Shader* shader, std::string_view tag);

  /// Draws the places of a sorted list from `first` up to `last`.
  void PaintList(const DrawList& list, size_t first, size_t last);
  void Paint(const Draw& draw, Override override = Override::None);
  void PaintPass(const Draw& draw, Shader* shader, int pass, Override override);

 private:
  /// All that the program, its uniforms and the state depend on.
  struct Setup {
    const Material* material = nullptr;
    const MaterialPropertyBlock* properties = nullptr;
    const MaterialPropertyBlock* skinning = nullptr;
    const MaterialPropertyBlock* light = nullptr;
    Shader* shader = nullptr;
    int pass = 0;
    Override override = Override::None;
    bool operator==(const Setup&) const = default;
  };

  void WriteViewUniforms(const RenderTexture& target, const View& view);
  bool ReplacementServes(int pass, const Material& material) const;
  const MaterialPropertyBlock* LightOn(int layer, bool receivesShadows);
  void Prepare(const Setup& setup);
  void Issue(const Draw& draw);
  /// Leaves in the stencil buffer the masks that apply to an item, or none for null.
  void StampMasks(const DrawList& list, const DrawList::Item* item);

  Vector3 m_Origin;
  bool m_ViewIsMirrored;
  Shader* m_Replacement = nullptr;
  std::string_view m_ReplacementTag;
  /// By layer, then without and with shadows.
  std::array<std::array<std::optional<const MaterialPropertyBlock*>, 2>, 32> m_LightOfLayer;

  Setup m_Setup;
  const ShaderProgram* m_Program = nullptr;
  const Mesh* m_Mesh = nullptr;
  std::optional<bool> m_IsMirrored;
  std::optional<std::pair<int, int>> m_StampedFor;
};

}  // namespace waystone
