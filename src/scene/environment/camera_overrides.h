#pragma once

#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/render_settings.h"

namespace waystone {

// Each of these changes global render state just before its camera renders, and puts it back after.

class CameraNotFog : public Component, public CameraListener {
 private:
  void OnPreRender() override { m_RevertFogState = std::exchange(RenderSettings::active().fog, false); }
  void OnPostRender() override { RenderSettings::active().fog = m_RevertFogState; }

  bool m_RevertFogState = false;
};

/// Takes the flash, which is a rim light, off the characters.
class CameraNotFlash : public Component, public CameraListener {
 public:
  static inline Color GlobalRimColor = Color::clear;

 private:
  void OnPreRender() override;
  void OnPostRender() override;

  Color lastGlobalRimColor;
};

/// Flat ambient light of its own, and no fog. Its shadow setting is not put back.
class CameraGIParameter : public Component, public CameraListener {
 public:
  Color ambientLightColor = Color::white;
  bool shadowsEnabled = false;

 private:
  void OnPreRender() override;
  void OnPostRender() override;

  Color m_LastAmbientLightColor;
  bool m_LastFogState = false;
  AmbientMode m_LastAmbientMode = AmbientMode::Flat;
};

/// Four samples a pixel, shadows from the level Middle up, and no flash unless it is asked for.
class CameraRendererAmbient : public Component, public CameraListener {
 public:
  static inline bool s_useShadows = true;
  static inline Color GlobalRimColor = Color::clear;
  bool flashColorEnabled = false;

 private:
  void OnPreRender() override;
  void OnPostRender() override;

  ShadowQuality m_LastShadows = ShadowQuality::Disable;
  int m_LastAntiAliasing = 0;
  Color m_LastRimColor;
};

}  // namespace waystone
