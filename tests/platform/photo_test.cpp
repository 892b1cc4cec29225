/*
 * Follows a picture from the album or camera to its upload, and checks permissions, the search for
 * a JPEG quality, loading from disk and vibration. The fixture sets the configuration and the
 * recording layer before it adds the component to an object named "photo", the name Android
 * messages are addressed to. For an upload the component asks the server for credentials, hands
 * them to the Android layer and reports the address through a callback. Replies and routines
 * finish in later frames, so tests wait with RunUntil before they check.
 */
#include <gmock/gmock.h>

#include "core/config/xconfig.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/device/preferences.h"
#include "engine/objects/time.h"
#include "engine/render/textures/image.h"
#include "platform/device/xmobile_utility.h"
#include "platform/photo/upload_photo.h"
#include "platform/web/web_text.h"
#include "tests/platform/recording_layer.h"
#include "tests/support/harness.h"
#include "tests/support/web_server.h"

namespace waystone {
namespace {

using testing::ElementsAre;

constexpr const char* c_Secret = "s3cr3t-value";

class Photo : public testing::Test {
 protected:
  Photo() {
    ReplaceFile(Device::packageFolder + "/default.xcfg",
                Format(R"({{"m_UploadCredentialUrl": "{0}/cred"}})", server.url()));
    XConfig::ReadConfigAtFile();
    // On Android 0 means that a permission is granted and -1 that it is denied.
    layer->answers = {{"checkSelfPermission", 0}};
    // The fixture keeps its own pointer to the layer, so a test can still change the answers after
    // it is installed.
    AndroidLayer::Install(layer);
    photo = &SceneObject::Create("photo").AddComponent<UploadPhoto>();
  }

  std::shared_ptr<RecordingLayer> layer = std::make_shared<RecordingLayer>();
  test::WebServer server;
  Handle<UploadPhoto> photo;
};

TEST_F(Photo, APickedPictureIsUploadedWithFreshCredentialsAndItsAddressReported) {
  photo->OpenAlbum(nullptr, nullptr);
  EXPECT_THAT(layer->calls, ElementsAre("OpenGallery(0)"));  // no permission asked
  EXPECT_EQ(layer->lastClass, "com.manager.PhotoManager");

  server.Answer("/cred/upload/st", {Format(R"({{"code": 0, "data": {{"a_id": "id", "secret": "{0}",
                                                  "s_token": "tok+en", "cdn_url": "C", "url": "U"}}}})",
                                           c_Secret)});
  std::string address;
  photo->onCompleteCallBack = [&](const std::string& text) { address = text; };
  AndroidLayer::SendMessage("photo", "GetImagePath", "P.jpg");
  ASSERT_TRUE(test::RunUntil([&] { return !address.empty(); }));
  // The address is made of cdn_url, url and the file name, joined with slashes.
  EXPECT_EQ(address, "C/U/P.jpg");
  // The plus sign in the token arrives unchanged; decoding it as part of a web form would turn it
  // into a space.
  EXPECT_EQ(layer->calls.back(), Format("ossUpdateLoad(0,id,{0},tok+en,P.jpg,U)", c_Secret));
  EXPECT_EQ(server.requests().back().target, "/cred/upload/st?v=" + Device::applicationVersion);
  EXPECT_EQ(test::CountLogs(c_Secret), 0);

  // Without permission, or with a reply that is not a success, nothing goes up.
  const size_t calls = layer->calls.size();
  const size_t requests = server.requests().size();
  // This text says that there is no permission. It causes no request, so the count below rises by
  // four, one for each reply.
  photo->GetImagePath("没权限");
  for (const char* reply : {"not json", R"({"code": 0})", R"({"code": 3, "data": {}})", "[0]"}) {
    server.Answer("/cred/upload/st", {reply});
    photo->GetImagePath("Q.jpg");
  }
  ASSERT_TRUE(test::RunUntil([&] { return server.requests().size() == requests + 4; }));
  // The last reply may still be on its way to the component when the server has counted its
  // request; these frames give a wrong upload the time to show.
  test::RunFrames(3);
  EXPECT_EQ(layer->calls.size(), calls);
}

TEST_F(Photo, TheCameraWaitsForItsPermissionsAndTheDialogLeadsToTheSettings) {
  layer->answers["checkSelfPermission"] = -1;
  photo->OpenCamera(nullptr, nullptr);
  // The permission is checked, asked for and checked again within the one call. As it is still
  // denied then, the camera is not opened.
  EXPECT_THAT(layer->calls, ElementsAre("checkSelfPermission(android.permission.CAMERA)",
                                        "requestPermissions(2,android.permission.CAMERA)",
                                        "checkSelfPermission(android.permission.CAMERA)"));
  layer->calls.clear();
  // With this preference at 0 a denied permission counts as refused for good, so the second call
  // is the alert and not another request.
  Preferences::SetInt("camera_shouldShowRequestPermissionRationale", 0);
  EXPECT_EQ(XMobileUtility::RequestPermission(XMobileUtility::c_CameraPermission), -1);
  ASSERT_EQ(layer->calls.size(), 2u);
  EXPECT_THAT(layer->calls[1],
              testing::StartsWith("showAlert(1,请求权限,尊敬的玩家，因为您永久拒绝了相机权限"));
  // The message carries the code given to showAlert, 1, and Android's value for the positive
  // button, -1.
  AndroidLayer::SendMessage("XMobileUtility", "OnAlertButton", "1,-1");
  test::RunFrames(2);
  EXPECT_EQ(layer->calls.back(), "startAppSetting(200)");

  // Kept and dropped by code; nothing calls them.
  XMobileUtility::requestPermissions(5, {"a"},
                                     [](int, std::vector<std::string>, std::vector<std::string>) {});
  EXPECT_EQ(XMobileUtility::PermissionsCallback.count(5), 1u);
  // Passing no callback removes the entry for this code instead of storing an empty one.
  XMobileUtility::requestPermissions(5, {"a"}, nullptr);
  EXPECT_EQ(XMobileUtility::PermissionsCallback.count(5), 0u);
  EXPECT_FALSE(XMobileUtility::CheckPermission(""));
  layer->answers["getSystemBrightness"] = 255;
  // The divisor is 256, so even the highest answer, 255, stays just below 1.
  EXPECT_FLOAT_EQ(XMobileUtility::GetApplicationBrightness(), 255.0f / 256);

  // A failure on the Android side reaches the caller, after the exception callback.
  layer->answers["checkSelfPermission"] = std::string("not a number");
  bool told = false;
  EXPECT_THROW(photo->OpenCamera(nullptr, [&] { told = true; }), Error);
  EXPECT_TRUE(told);
}

TEST_F(Photo, FindsTheJpegQualityForASizeAStepAFrame) {
  Image noise(64, 64);
  // The seed is fixed, so the picture and its JPEG sizes are the same in each run. The unsigned
  // multiplication may wrap, and the colours come from the upper 24 bits. Noise compresses badly,
  // which makes the size depend clearly on the quality.
  uint32_t seed = 1;
  for (Color32& pixel : noise.pixels) {
    seed = seed * 1664525 + 1013904223;
    pixel = Color32{static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                    static_cast<uint8_t>(seed >> 8), 255};
  }
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(noise);
  std::vector<int> qualities;
  photo->CompressFunc.Add([&](int quality) { qualities.push_back(quality); });
  // A limit of 1,048,576 bytes is far above the 12,288 bytes of the raw RGB pixels, so the first
  // quality tried, 75, already fits.
  photo->CompressTexture(texture, 1 << 20);
  EXPECT_THAT(qualities, ElementsAre(75));  // at once
  const int start = Time::frameCount();
  // No JPEG fits in one byte, so the search goes all the way down to 0 and reports that instead of
  // failing.
  photo->CompressTexture(texture, 1);
  ASSERT_TRUE(test::RunUntil([&] { return qualities.size() == 2; }));
  EXPECT_EQ(qualities[1], 0);
  EXPECT_EQ(Time::frameCount() - start, 14);
  // The limit is exactly the size at quality 60, so this checks that an equal size counts as
  // fitting and that the search stops there.
  const size_t at60 = noise.EncodeJpeg(60).size();
  photo->CompressTexture(texture, static_cast<int>(at60));
  ASSERT_TRUE(test::RunUntil([&] { return qualities.size() == 3; }));
  EXPECT_EQ(qualities[2], 60);

  EXPECT_EQ(UploadPhoto::Base64ToTexter2d(ToBase64(std::string(AsText(noise.EncodePng()))))->size().x, 64);
  EXPECT_FALSE(UploadPhoto::Base64ToTexter2d("!!"));
  // A start value that is not empty lets the wait below tell a callback that has run from one that
  // has not.
  std::string error = "unset";
  photo->loadComplete = [&](Ref<Texture2D>, const std::string& text) { error = text; };
  photo->StartRoutine(photo->LoadImage(Device::saveFolder + "/missing.png"));
  ASSERT_TRUE(test::RunUntil([&] { return error != "unset"; }));
  EXPECT_EQ(error, "error");
}

TEST_F(Photo, ALoadedPictureIsHandedOnThenCompressedAndStillEncodes) {
  Image picture(32, 32, Color32(40, 160, 220));
  ReplaceFile(Device::saveFolder + "/photo.png", std::string(AsText(picture.EncodePng())));
  Ref<Texture2D> loaded;
  std::optional<TextureFormat> handedOn;
  photo->loadComplete = [&](Ref<Texture2D> texture, const std::string&) {
    // The format has to be read inside the callback: the same texture is compressed afterwards and
    // then shows DXT1.
    handedOn = texture->format();
    loaded = texture;
  };
  photo->StartRoutine(photo->LoadImage(Device::saveFolder + "/photo.png"));
  ASSERT_TRUE(test::RunUntil([&] { return !!loaded; }));
  EXPECT_EQ(handedOn, TextureFormat::RGBA32);
  EXPECT_EQ(loaded->format(), TextureFormat::DXT1);
  // DXT1 keeps its base colours in 5, 6 and 5 bits, so values move a little: 40 becomes 5 of 31,
  // which reads back as 41.
  const Color32 read = Color32(loaded->GetPixel(16, 16));
  EXPECT_NEAR(read.r, 40, 4);
  EXPECT_NEAR(read.g, 160, 4);
  EXPECT_NEAR(read.b, 220, 4);
  std::vector<int> qualities;
  photo->CompressFunc.Add([&](int quality) { qualities.push_back(quality); });
  // JPEG encoding needs plain pixels, so this shows that a block-compressed texture is still
  // accepted.
  photo->CompressTexture(loaded, 1 << 20);
  EXPECT_THAT(qualities, ElementsAre(75));
}

TEST(PhoneVibration, ShakesTwiceOverTheDurationAndOnlyLogsVibrate) {
  PhoneVibration& vibration = SceneObject::Create("v").AddComponent<PhoneVibration>();
  EXPECT_EQ(test::CountLogs("震动=========="), 1);  // when it was enabled
  vibration.Vibrate();
  EXPECT_EQ(Handheld::vibrationCount(), 0);
  vibration.VibrateForDuration(2);
  EXPECT_EQ(Handheld::vibrationCount(), 1);
  // The second shake comes at the end of the two seconds: not yet after 1.9, but done after 2.1.
  test::RunSeconds(1.9f);
  EXPECT_EQ(Handheld::vibrationCount(), 1);
  test::RunSeconds(0.2f);
  EXPECT_EQ(Handheld::vibrationCount(), 2);
}

}  // namespace
}  // namespace waystone
