#pragma once

#include "engine/canvas/graphics/mesh_effect.h"
#include "engine/canvas/text/text.h"

namespace waystone {

/// A plain text with a language id and gray and dissolve looks, which never breaks a line at a space.
class XText : public Text {
 public:
  static constexpr Color grayColor{58 / 255.0f, 69 / 255.0f, 92 / 255.0f};
  static constexpr Color grayOutlineColor{122 / 255.0f, 122 / 255.0f, 122 / 255.0f};
  /// Stands for a colour that is not remembered yet.
  static constexpr Color VoidColor;

  /// With no-break spaces.
  static std::string Space(std::string_view text) { return Replace(text, " ", "\u00A0"); }

  void set_text(std::string text) override;
  void set_color(Color color) override;
  void SetVerticesDirty() override;
  Handle<Outline> OutLine() const { return GetComponent<Outline>(); }

  void SetGray(bool on);
  void SetDissolve(bool on);

  // With both, it takes the language's text when it wakes.
  bool isStatic = false;
  int languageId = 0;
  /// For the scripts' own use.
  Color defaultColor = Color::white;

 protected:
  void OnWake() override;

 private:
  static inline Ref<Material> s_DissovleMaterial;

  // What the gray look returns to.
  Color m_CacheColor = VoidColor;
  Color _outlineCacheColor = VoidColor;
};

}  // namespace waystone
