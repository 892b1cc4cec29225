#include "platform/photo/upload_photo.h"

#include <nlohmann/json.hpp>

#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "engine/base/json.h"
#include "engine/device/device.h"
#include "engine/web/web_request.h"
#include "platform/device/xmobile_utility.h"
#include "platform/web/web_sc_request.h"
#include "platform/web/web_text.h"

namespace waystone {
namespace {

constexpr const char* c_NoPermission = "没权限";

std::string Text(const Json& object, const char* key) {
  return object.contains(key) && object.at(key).is_string() ? object.at(key).get<std::string>() : "";
}

}  // namespace

void UploadPhoto::OpenWith(const char* method, const char* logLine, bool askPermissions, LoadComplete func,
                           const Callback<void()>& exception) {
  loadComplete = std::move(func);
  try {
    if (askPermissions) {
      if (XMobileUtility::RequestPermission(XMobileUtility::c_CameraPermission) != XMobileUtility::c_Granted)
        return;
      if (XMobileUtility::RequestPermission(XMobileUtility::c_StoragePermission) != XMobileUtility::c_Granted)
        return;
    }
    AndroidLayer::Instance().CallInstance({className, method, {AndroidObject::Activity}});
    XLogger::INFO(logLine);
  } catch (const Error& error) {
    XLogger::ERROR(error.what());
    if (exception) exception();
    throw;
  }
}

void UploadPhoto::OpenCamera(LoadComplete func, Callback<void()> exception) {
  OpenWith("OpenCamera", "————调用了安卓打开相机方法————", true, std::move(func), exception);
}

void UploadPhoto::OpenAlbum(LoadComplete func, Callback<void()> exception) {
  OpenWith("OpenGallery", "调用了安卓打开相册方法", false, std::move(func), exception);
}

void UploadPhoto::OpenAlbumEditor(LoadComplete func, Callback<void()> exception) {
  OpenWith("OpenGalleryCull", "调用了安卓打开相册方法", false, std::move(func), exception);
}

bool UploadPhoto::OnAndroidMessage(std::string_view method, const std::string& text) {
  if (method != "GetImagePath") return false;
  GetImagePath(text);
  return true;
}

void UploadPhoto::GetImagePath(const std::string& imagePath) {
  if (imagePath.empty()) return XLogger::INFO("地址为空");
  if (imagePath == c_NoPermission) return XLogger::INFO(c_NoPermission);
  imagePathPhoto = imagePath;
  const std::string base = XConfig::Required().m_UploadCredentialUrl;
  WebSCRequest::QeGetUseUrlPhoto({{"v", Device::applicationVersion}}, base + "/upload/st",
                                 {this, [this](const std::string& reply) { Upload(reply); }}, nullptr,
                                 c_CredentialTimeoutMs);
}

// Anything but a JSON object with code 0 and its "data" ends here without a word.
void UploadPhoto::Upload(const std::string& reply) const {
  Json answer;
  try {
    answer = ParseJson(reply);
  } catch (const Error&) {
    return;
  }
  if (!answer.is_object() || !answer.contains("code") || answer.at("code") != 0) return;
  if (!answer.contains("data") || !answer.at("data").is_object()) return;
  const Json& data = answer.at("data");
  AndroidLayer::Instance().CallStatic({className,
                                       "ossUpdateLoad",
                                       {AndroidObject::Activity, Text(data, "a_id"), Text(data, "secret"),
                                        Text(data, "s_token"), imagePathPhoto, Text(data, "url")}});
  XLogger::INFO("————调用了安卓上传截图方法————");
  if (onCompleteCallBack)
    onCompleteCallBack(Text(data, "cdn_url") + "/" + Text(data, "url") + "/" + imagePathPhoto);
}

Routine UploadPhoto::LoadImage(std::string imagePath) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get("file://" + imagePath);
  co_await request->Send();
  Ref<Texture2D> texture;
  std::string problem = request->error();
  if (problem.empty()) {
    try {
      texture = MakeAsset<Texture2D>(Image::Decode(request->bytes()));
    } catch (const Error& error) {
      problem = error.what();
    }
  }
  if (problem.empty()) {
    if (loadComplete) loadComplete(texture, "");
    if (img) {
      img->set_sprite(
          MakeAsset<Sprite>(*texture, Rect(0, 0, texture->size().x, texture->size().y), Vector2(0.5f, 0.5f)));
    }
    texture->Compress(true);
  } else {
    XLogger::ERROR(problem);
    if (loadComplete) loadComplete(texture, "error");
  }
  request->Release();
}

Ref<Texture2D> UploadPhoto::Base64ToTexter2d(const std::string& Base64STR) {
  const std::optional<std::string> bytes = FromBase64(Base64STR);
  if (!bytes) return nullptr;
  Ref<Texture2D> texture = MakeAsset<Texture2D>(200, 200);
  if (!texture->LoadImage(*bytes)) return nullptr;
  return texture;
}

void UploadPhoto::CompressTexture(Handle<Texture2D> texture, int limitI) {
  StartRoutine(compressJPG(texture, limitI));
}

Routine UploadPhoto::compressJPG(Handle<Texture2D> texture, int limitI) {
  if (!texture) co_return;
  int quality = c_StartQuality;
  auto size = static_cast<int64_t>(texture->ReadImage().EncodeJpeg(quality).size());
  while (size > limitI && quality > 0) {
    quality -= c_QualityStep;
    if (quality <= 0) break;
    size = static_cast<int64_t>(texture->ReadImage().EncodeJpeg(quality).size());
    co_await EndOfFrame();
  }
  CompressFunc.InvokeGuarded(std::max(quality, 0));
}

void UploadPhoto::OnDestroy() {
  loadComplete = nullptr;
  CompressFunc.Clear();
}

}  // namespace waystone
