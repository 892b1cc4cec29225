#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"

namespace waystone {

/// Blend runs linearly between neighbouring keys; Fixed holds each key's value up to its time.
enum class GradientMode { Blend, Fixed };

struct GradientColorKey {
  /// Its alpha is not read: alpha keys give that.
  Color color = Color::white;
  /// From 0 to 1.
  float time = 0;
  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  bool operator==(const GradientAlphaKey&) const = default;
};

/// A colour that changes from 0 to 1: colours from its colour keys, alpha from its alpha keys, each
/// held at its first and last key beyond them. Without colour keys it is white, without alpha keys
/// opaque. A plain value.
class Gradient {
 public:
  static constexpr int c_MaxKeys = 64;

  Color Evaluate(float time) const;
  /// Sorts the keys by time. Throws for more than c_MaxKeys of either kind, or a time or value that
  /// is not finite.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
  void set_colorKeys(std::vector<GradientColorKey> keys) { SetKeys(std::move(keys), m_AlphaKeys); }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
  void set_alphaKeys(std::vector<GradientAlphaKey> keys) { SetKeys(m_ColorKeys, std::move(keys)); }
  bool hasAlphaKeys() const { return !m_AlphaKeys.empty(); }

  /// Puts a key of both kinds at `time`, and at 0 and 1 where there were none, so that the colours
  /// at the ends stay as they were.
  void SetColorAt(float time, Color color);

  GradientMode mode = GradientMode::Blend;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> m_ColorKeys;
  std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace waystone
