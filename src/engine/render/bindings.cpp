/*
 * Makes the screen size, the drawing calls and the quality settings reachable by name through the
 * reflection registry. Each chain ties names under "Engine." to the C++ members that do the work,
 * so nothing is computed or kept here and a member can be renamed without changing its outside
 * name.
 */
#include "engine/reflect/describe.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace waystone {

BINDINGS(Graphics) {
  registry.Class<Screen>("Engine.Screen")
      .StaticProperty("width", &Screen::width)
      .StaticProperty("height", &Screen::height)
      .StaticProperty("size", &Screen::size)
      .StaticProperty("onResized", &Screen::onResized)
      .Static("Resize", &Screen::Resize, Outward);

  // Taking picks one Blit by its parameter list, as the bare name would be ambiguous. A call that
  // leaves out the pass gets c_AllPasses.
  registry.Class<Graphics>("Engine.Graphics")
      .Static("Blit", Taking<Texture&, RenderTexture&>(&Graphics::Blit))
      .Static("Blit", Taking<Texture&, RenderTexture&, Material&, int>(&Graphics::Blit),
              Defaults(Graphics::c_AllPasses))
      .Static("DrawMesh", &Graphics::DrawMesh, Defaults(0, 0, nullptr))
      .StaticProperty("drawCalls", &Graphics::drawCalls)
      .StaticProperty("triangles", &Graphics::triangles);

  registry.Enum<ShadowQuality>("Engine.ShadowQuality")
      .Value("Disable", ShadowQuality::Disable)
      .Value("HardOnly", ShadowQuality::HardOnly)
      .Value("All", ShadowQuality::All);

  registry.Enum<ShadowResolution>("Engine.ShadowResolution")
      .Value("Low", ShadowResolution::Low)
      .Value("Medium", ShadowResolution::Medium)
      .Value("High", ShadowResolution::High)
      .Value("VeryHigh", ShadowResolution::VeryHigh);

  // Writing preset goes through ApplyPreset, so an assignment does the same work as calling that
  // method; a plain StaticField would change the stored value alone.
  registry.Class<QualitySettings>("Engine.QualitySettings")
      .StaticField("antiAliasing", &QualitySettings::antiAliasing)
      .StaticField("bufferScale", &QualitySettings::bufferScale)
      .StaticField("textureMipLimit", &QualitySettings::textureMipLimit)
      .StaticField("shadows", &QualitySettings::shadows)
      .StaticField("shadowResolution", &QualitySettings::shadowResolution)
      .StaticField("shadowDistance", &QualitySettings::shadowDistance)
      .StaticProperty(
          "preset", [] { return QualitySettings::preset; }, &QualitySettings::ApplyPreset)
      .Static("ApplyPreset", &QualitySettings::ApplyPreset);
}

}  // namespace waystone
