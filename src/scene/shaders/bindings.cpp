/*
 * Registers the shader component's name lookups and start-up state with the reflection registry.
 */
#include "engine/reflect/describe.h"
#include "scene/shaders/xshader.h"

namespace waystone {

BINDINGS(Shaders) {
  // Setting onShaderInitFinish hands the listener to the event's Assign, and reading it gives the
  // event's listeners, so the event object itself is never replaced.
  registry.Class<XShader, Component>("XShader")
      .StaticField("SHADER_NAME_GREY", &XShader::SHADER_NAME_GREY)
      .StaticField("isInitSuccessful", &XShader::isInitSuccessful)
      .StaticProperty(
          "onShaderInitFinish", []() -> auto& { return XShader::onShaderInitFinish.listeners(); },
          [](Callback<void()> listener) { XShader::onShaderInitFinish.Assign(listener); })
      .StaticField("s_IgnoreInit", &XShader::s_IgnoreInit)
      .Static("GetShader", &XShader::GetShader)
      .Static("GetMaterial", &XShader::GetMaterial)
      .Static("GetTexture", &XShader::GetTexture);
}

}  // namespace waystone
