#include "engine/reflect/describe.h"
#include "platform/photo/upload_photo.h"

namespace waystone {

BINDINGS(Photo) {
  const Defaults noException(Callback<void()>{});
  registry.Class<UploadPhoto, Component>("UploadPhoto")
      .Field("onCompleteCallBack", &UploadPhoto::onCompleteCallBack)
      .Field("CompressFunc", &UploadPhoto::CompressFunc)
      .Field("loadComplete", &UploadPhoto::loadComplete)
      .Field("pictureName", &UploadPhoto::pictureName, Stored)
      .Field("img", &UploadPhoto::img, Stored)
      .Field("className", &UploadPhoto::className, Stored)
      .Field("imagePathPhoto", &UploadPhoto::imagePathPhoto, ReadOnly)
      .Method("OpenCamera", &UploadPhoto::OpenCamera, noException, Outward)
      .Method("OpenCameraEditor", &UploadPhoto::OpenCameraEditor, noException, Outward)
      .Method("OpenAlbum", &UploadPhoto::OpenAlbum, noException, Outward)
      .Method("OpenAlbumEditor", &UploadPhoto::OpenAlbumEditor, noException, Outward)
      .Method("GetImagePath", &UploadPhoto::GetImagePath, Outward)
      .Method("LoadImage", &UploadPhoto::LoadImage)
      .Static("Base64ToTexter2d", &UploadPhoto::Base64ToTexter2d)
      .Method("CompressTexture", &UploadPhoto::CompressTexture)
      .Method("StopCompress", &UploadPhoto::StopCompress);
}

}  // namespace waystone
