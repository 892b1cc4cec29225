/*
 * Renders frames from a camera with a red background and reads single pixels back, to check image
 * steps, overlays and texture updates. `ChannelShift` makes the number of steps that ran visible
 * as a colour: red for none, green for one, blue for two. `Badge` draws a small square over the
 * camera's picture, tinted or textured through its property block. A change to a component shows
 * only once another frame has run, which `NextFrameShows` sees to before it reads.
 */
#include <gtest/gtest.h>

#include "engine/render/cameras/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/meshes/primitives.h"
#include "engine/render/screen.h"
#include "tests/support/harness.h"
#include "tests/support/pixels.h"

namespace waystone {
namespace {

/// Moves red to green, green to blue and blue to red.
struct ChannelShift : Component, ImageStep {
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    // Thrown before the blit, so a failing step has written nothing to `destination`.
    if (fails) throw Error("the step failed");
    sourceWidth = source.width();
    Graphics::Blit(source, destination, *material);
  }

  // The swizzle gives the output's red the source's blue, its green the source's red and its blue
  // the source's green.
  Ref<Material> material = MakeAsset<Material>(Shader::Create(R"(@shader "Shift"
      #include "blit.glsl"
      @fragment
      void main() { fragColor = texture(_MainTex, vUV).brga; })"));
  bool fails = false;
  int sourceWidth = 0;
};

/// A square of 20 pixels round (10, 10).
struct Badge : Component, Drawable {
  void OnEnable() override { ShowDrawable(Stage::Overlay); }
  void OnDisable() override { HideDrawable(); }
  void CollectDraws(DrawList& list) override {
    list.Add({}, {.mesh = &PrimitiveMesh(PrimitiveType::Quad),
                  .material = &Material::Shared("Sprites/Default"),
                  .properties = &properties,
                  .toWorld = Matrix4x4::TRS({10, 10, 0}, {}, {20, 20, 1})});
  }

  MaterialPropertyBlock properties;
};

Camera& RedCamera() {
  auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
  camera.backgroundColor = Color::red;
  return camera;
}

// The default point lies well outside the 20 pixels that a `Badge` covers.
bool NextFrameShows(Color color, int x = 100, int y = 100) {
  test::RunFrames();
  return test::LooksLike(test::Pixel(x, y), color);
}

TEST(ImageSteps, RunInTurnAndOneThatFailsPassesThePictureOn) {
  SceneObject& object = RedCamera().sceneObject();
  auto& first = object.AddComponent<ChannelShift>();
  auto& second = object.AddComponent<ChannelShift>();
  EXPECT_TRUE(NextFrameShows(Color::blue));
  first.fails = true;
  // The second step receives the red picture that the first one failed to change, and turns it
  // green.
  EXPECT_TRUE(NextFrameShows(Color::green));
  second.set_enabled(false);
  EXPECT_TRUE(NextFrameShows(Color::red));
  // One for each of the two frames that ran while `fails` was set.
  EXPECT_EQ(test::CountLogs("the step failed"), 2);
}

TEST(ImageSteps, WorkAtTheDynamicResolution) {
  Camera& camera = RedCamera();
  auto& step = camera.sceneObject().AddComponent<ChannelShift>();
  camera.allowDynamicResolution = camera.allowHDR = true;
  QualitySettings::bufferScale = {0.5f, 0.5f};
  // The last pixel of the screen must be shifted too: the picture is worked on at half size but
  // fills the whole screen.
  EXPECT_TRUE(NextFrameShows(Color::green, Screen::width() - 1, Screen::height() - 1));
  EXPECT_EQ(step.sourceWidth, Screen::width() / 2);
}

TEST(Overlays, DrawInPixelsAfterCamerasAndLeaveNothingBehind) {
  Camera& camera = RedCamera();
  camera.sceneObject().AddComponent<ChannelShift>();
  auto& badge = SceneObject::Create("badge").AddComponent<Badge>();
  badge.properties.SetColor("_Color", Color::red);
  // The badge stays red, so the camera's step, which turns the background green, did not touch it.
  // Pixel 19 is its last and 20 the first beyond.
  EXPECT_TRUE(NextFrameShows(Color::red, 19, 19));
  EXPECT_TRUE(NextFrameShows(Color::green, 20, 19));
  camera.set_enabled(false);
  badge.set_enabled(false);
  EXPECT_TRUE(NextFrameShows(Color::black, 19, 19));
}

TEST(Textures, OfOneChannelTakeUpdatesBeforeAndAfterTheirFirstDraw) {
  const Ref<Texture2D> glyphs = MakeAsset<Texture2D>(3, 3, TextureFormat::Alpha8);
  glyphs->filterMode = FilterMode::Point;
  // This writes column 0, rows 1 and 2. Each texel covers about 6.7 pixels of the badge, so (2,
  // 18) shows the 255 in row 2, and (18, 2) a texel not yet written.
  glyphs->Update({0, 1, 1, 2}, Bytes{0, 255});
  SceneObject::Create("badge").AddComponent<Badge>().properties.SetTexture("_MainTex", glyphs);
  EXPECT_TRUE(NextFrameShows(Color::white, 2, 18));
  EXPECT_TRUE(NextFrameShows(Color::black, 18, 2));
  glyphs->Update({2, 0, 1, 2}, Bytes{128, 0});
  EXPECT_TRUE(NextFrameShows(Color::gray, 18, 2));
  // Two bytes are right for 2 by 1, but columns 2 and 3 do not both fit a width of 3.
  EXPECT_THROW(glyphs->Update({2, 2, 2, 1}, Bytes(2)), Error);
}

}  // namespace
}  // namespace waystone
