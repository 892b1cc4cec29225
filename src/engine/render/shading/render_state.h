#pragma once

#include <array>
#include <cstddef>

// The fixed-function state of a pass. The numbers are what materials write into properties such as
// "_SrcBlend" and "_StencilComp".
namespace waystone {

enum class BlendMode {
  Zero,
  One,
  DstColor,
  SrcColor,
  OneMinusDstColor,
  SrcAlpha,
  OneMinusSrcColor,
  DstAlpha,
  OneMinusDstAlpha,
  SrcAlphaSaturate,
  OneMinusSrcAlpha,
};
enum class CompareFunction {
  Disabled,
  Never,
  Less,
  Equal,
  LessEqual,
  Greater,
  NotEqual,
  GreaterEqual,
  Always
};
enum class StencilOp {
  Keep,
  Zero,
  Replace,
  IncrementSaturate,
  DecrementSaturate,
  Invert,
  IncrementWrap,
  DecrementWrap
};
enum class CullMode { Off, Front, Back };

/// Bits of a colour mask.
struct ColorWriteMask {
  static constexpr int c_Alpha = 1, c_Blue = 2, c_Green = 4, c_Red = 8, c_All = 15;
};

/// The usual places in the order of drawing.
struct RenderQueue {
  static constexpr int c_Background = 1000;
  static constexpr int c_Geometry = 2000;
  static constexpr int c_AlphaTest = 2450;
  static constexpr int c_LastOpaque = 2500;
  static constexpr int c_Transparent = 3000;
  static constexpr int c_Overlay = 4000;
};

/// One number for each setting, so that any of them can come from a property.
struct RenderState {
  enum Setting : size_t {
    SrcBlend,
    DstBlend,
    SrcAlphaBlend,
    DstAlphaBlend,
    DepthWrite,
    DepthTest,
    Cull,
    ColorMask,
    OffsetFactor,
    OffsetUnits,
    StencilRef,
    StencilComp,
    StencilPass,
    StencilReadMask,
    StencilWriteMask,
    SettingCount,
  };
  static constexpr int c_AllStencilBits = 255;

  /// Opaque, with back faces culled and no stencil test.
  constexpr RenderState() {
    Set(SrcBlend, BlendMode::One);
    Set(SrcAlphaBlend, BlendMode::One);
    Set(DepthWrite, true);
    Set(DepthTest, CompareFunction::LessEqual);
    Set(Cull, CullMode::Back);
    Set(ColorMask, ColorWriteMask::c_All);
    Set(StencilReadMask, c_AllStencilBits);
    Set(StencilWriteMask, c_AllStencilBits);
  }

  constexpr void Set(Setting setting, auto value) { values[setting] = static_cast<int>(value); }
  constexpr int operator[](Setting setting) const { return values[setting]; }

  std::array<int, SettingCount> values{};
};

}  // namespace waystone
