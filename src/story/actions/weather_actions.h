#pragma once

#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/objects/routine.h"
#include "engine/objects/scene_object.h"
#include "engine/render/lighting/light.h"
#include "engine/render/shading/material.h"
#include "scene/environment/xenvironment_setting.h"

namespace waystone {

/// Lightning: steps the intensity of a light (the sun when none is set) and the global rim colour.
class XSFlashLight final : public Component {
 public:
  enum class FlashMode { once = 1, loop = 2 };

  /// Stops the running sequence and starts it again.
  void StartFlash();

  FlashMode mFlashMode = FlashMode::once;
  float repeatTime = 4;
  float startTime = 4;
  Handle<Light> thunderLight;
  float waitTime = 0;
  Color colorLight = Color::white;
  /// x: intensity; y: seconds to hold it.
  std::vector<Vector2> intensityArray;
  /// One per step, for "_GlobalRimColor".
  std::vector<Color> colors;

  float oldIntensity = 0;
  Color oldColor;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine Flash();

  Routine m_Repeating;
};

/// Holds the engine's fog at a colour and distances each frame.
class XSRenderFog final : public Component {
 public:
  Color color = Color::gray;
  float start = 0;
  float end = 300;

 private:
  void OnUpdate() override;
};

/// Blends the engine fog and the height fog to given distances and back.
class XSSceneFog final : public Component {
 public:
  /// Each pair is a start and an end distance.
  void StartUpdate(bool enter, Vector2 sys, Vector2 height);

  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  float totalTime = 2;
  Vector2 sysFog;
  Vector2 oldSysFog;
  Vector2 curSysFog;
  Vector2 heightFog;
  Vector2 oldHeightFog;
  Vector2 curheightFog;
  bool isEnter = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { m_Blending = false; }

  bool m_Blending = false;
  float m_BlendStart = 0;
};

/// Blends the sun, the skybox, the fog and the height fog to a new look; optionally gives it back.
class XSWeather final : public Component {
 public:
  float totalTime = 2;
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  float sumIntensity = 0;
  float skyExposure = 0.2f;
  Color skyColor = Color::white;
  Color oldSykColor = Color::white;
  bool sysFogChange = false;
  Vector2 sysFog;
  Color sysFogColor = Color::white;
  bool heightFogChange = false;
  Vector2 heightFog;
  Vector2 oldhightFogValue;
  bool restore = false;

  float oldSumIntensity = 1;
  float oldskyExposure = 1;
  Color oldskyTint = Color::white;
  Color oldSyk2TintColor = Color::white;
  Ref<Material> oldSyk2Material;
  Vector2 oldsysFogValue;
  Color oldfogColor = Color::white;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Record();

  bool m_Blending = false;
  bool m_Recorded = false;
  bool m_UseSkybox = false;
  float m_BlendStart = 0;
};

/// Asks the game for a weather and a time of day.
class XSWeatherSys final : public Component {
 public:
  enum class Weather { None = -1, Default = 0, Wetness = 1, Snow = 2 };
  enum class Skylight { None = -1, Day = 1, Night = 2 };

  Weather weather = Weather::None;
  Skylight skylight = Skylight::None;

 private:
  void OnWake() override;
};

/// Sets the weather preset of the active scene.
class XSStoryChangeWeather final : public Component {
 public:
  int weatherType = 0;
  Handle<XEnvironmentSetting> setting;

 private:
  void OnStart() override;
};

}  // namespace waystone
