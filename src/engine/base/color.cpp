/*
 * Converts colours to and from text. FromHtml reads hexadecimal digits behind a '#', and looks
 * anything else up in a table of names whose digits it then reads by calling itself. ToHtml goes
 * through Color32, which clamps and rounds the channels to bytes, while ToString prints the floats
 * as they are.
 */
#include "engine/base/color.h"

#include <array>
#include <utility>

#include "engine/base/text.h"

namespace waystone {
namespace {

constexpr std::pair<std::string_view, std::string_view> c_NamedColors[] = {
    {"aqua", "#0ff"},      {"black", "#000"},     {"blue", "#00f"},         {"brown", "#a52a2a"},
    {"cyan", "#0ff"},      {"fuchsia", "#f0f"},   {"darkblue", "#00008b"},  {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#0f0"},
    {"magenta", "#f0f"},   {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"}, {"purple", "#800080"}, {"red", "#f00"},          {"silver", "#c0c0c0"},
    {"teal", "#008080"},   {"white", "#fff"},     {"yellow", "#ff0"}};

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.starts_with('#')) {
    for (const auto& [name, digits] : c_NamedColors) {
      if (EqualsIgnoreCase(name, text)) return FromHtml(digits);
    }
    return std::nullopt;
  }
  text.remove_prefix(1);
  // Up to four digits mean one per channel, more mean two; the next line then lets 3, 4, 6 or 8
  // through.
  const size_t width = text.size() > 4 ? 2 : 1;
  if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;
  if (text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) return std::nullopt;
  // Alpha stays 1 when the text has three channels.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (size_t i = 0; i * width < text.size(); ++i) {
    // Divided by the largest value of that width: "f" gives 15 / 15 = 1, "80" gives 128 / 255.
    channels[i] = static_cast<float>(*ParseInt(text.substr(i * width, width), 16)) / (width == 1 ? 15 : 255);
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHtml(bool withAlpha) const {
  const Color32 c = *this;
  return Format("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a).substr(0, withAlpha ? 8 : 6);
}

std::string Color::ToString() const { return Format("RGBA({0}, {1}, {2}, {3})", r, g, b, a); }

}  // namespace waystone
