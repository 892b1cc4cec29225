#include <openssl/evp.h>

#include <filesystem>
#include <memory>

#include "core/config/asset_define.h"
#include "core/config/xconfig.h"
#include "core/logging/xlogger.h"
#include "core/timers/timer_manager.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/render/textures/image.h"
#include "platform/web/web_sc_request.h"
#include "platform/web/web_text.h"

namespace waystone {
namespace {

// In bytes: 32 times 8 gives the 256 bits of the AES key.
constexpr size_t c_CipherKeySize = 32;
constexpr std::string_view c_Boundary = "waystone-form-7f3a9c1e";

std::string ImageUrl(std::string_view file, const WebParameters& table) {
  return XConfig::Required().m_ImageUrl + std::string(file) + "?" + WebSCRequest::GenImageParameters(table);
}

const std::string& CipherKey() {
  // Checked before use because OpenSSL gets a bare pointer and reads 32 bytes from it whatever the
  // string's length.
  const std::string& key = XConfig::Required().m_TextCipherKey;
  if (key.size() != c_CipherKeySize)
    throw Error("the text cipher's key has {0} bytes, not {1}", key.size(), c_CipherKeySize);
  return key;
}

// Serves both directions; the flag chooses between them. The context is freed by its owner even
// when CipherKey or the end of the method throws.
std::string Cipher(std::string_view input, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  const auto* key = reinterpret_cast<const unsigned char*>(CipherKey().data());
  // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32. The extra room covers this.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int written = 0;
  int last = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  // The order matters: && stops at the first failure, and the final step writes behind what the
  // update wrote. ECB takes no initialization vector, hence the null. When decrypting, the final
  // step is where the padding is checked.
  const bool ok =
      context && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt) &&
      EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), out + written, &last);
  if (!ok) throw Error("the text is no cipher of this key: its padding is wrong");
  // Cuts the spare room off; without it the result would end in zero bytes.
  output.resize(static_cast<size_t>(written + last));
  return output;
}

/// An empty body is no picture, but no error either: the cache keeps what it had.
bool IsPicture(const std::filesystem::path& file) {
  // Returning false and throwing differ: false is the quiet refusal of an empty body, a throw
  // makes the download fail with a message.
  if (std::filesystem::file_size(file) == 0) return false;
  try {
    // Decoded just to see whether it throws; the image itself is dropped.
    Image::Decode(ReadFile(file));
  } catch (const Error& error) {
    throw Error("the answer is no picture: {0}", error.what());
  }
  return true;
}

/// A plain file name: no separator, and not "." or "..".
bool IsFileName(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(std::string(url.substr(0, 8)));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// Each section brings its own opening boundary and closing line break, so what remains to add is
// the final boundary with its two trailing dashes.
std::string MultipartBody(const std::vector<std::string>& sections) {
  std::string body;
  for (const std::string& section : sections) body += section;
  return body + "--" + std::string(c_Boundary) + "--\r\n";
}

/// Whichever way the upload ends, its lists are emptied after the callback.
template <class... Args>
Callback<void(Args...)> ThenClearUploads(Callback<void(Args...)> callback) {
  return [callback](Args... arguments) {
    // The caller's callback runs before the clearing, so it can still read the lists.
    if (callback) callback(arguments...);
    WebSCRequest::tempfileBytelist.clear();
    WebSCRequest::formData.clear();
  };
}

}  // namespace

void WebSCRequest::GetImage(const WebParameters& table, ResponseImagAction onImage, ErrorAction onError,
                            int timeoutMs) {
  const ResponseAction onBytes = [onImage](const std::string& bytes) {
    // An empty answer ends the request without either callback being called.
    if (onImage && !bytes.empty()) onImage(bytes);
  };
  Start({PictureRequest(ImageUrl("downImage.php", table)), Reply::Raw, onBytes, onError, timeoutMs,
         Answer::Picture});
}

void WebSCRequest::PostImage(const WebParameters& table, std::string bytes, ResponseAction onReply,
                             ErrorAction onError, int timeoutMs) {
  const std::string url = ImageUrl("upImage.php", table);
  Log::Info("url:" + url);
  Start({WebRequest::Post(url, std::move(bytes), "multipart/form-data"), Reply::Raw, onReply, onError,
         timeoutMs});
}

void WebSCRequest::MultiFilePost(const WebParameters& table, Text portType, Text portName,
                                 const std::vector<std::string>& files, ResponseAction onReply,
                                 ErrorAction onError, int timeoutMs) {
  // The lists are set anew before the sections are built, so nothing from an earlier upload gets
  // into this body.
  tempfileBytelist = files;
  formData.clear();
  const std::string url = Format("{0}/{1}/{2}?{3}", XConfig::Required().m_CenterUrl, portType, portName,
                                 GenImageParameters(table));
  Log::Info("url:" + url);
  // The index is the section's field name, so two files give "0" and "1" in the order of the
  // argument.
  for (size_t i = 0; i < tempfileBytelist.size(); ++i) {
    formData.push_back(Format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"\r\n"
                              "Content-Type: application/octet-stream\r\n\r\n",
                              c_Boundary, i) +
                       tempfileBytelist[i] + "\r\n");
  }
  const auto request = formData.empty()
                           ? WebRequest::Get(url)
                           : WebRequest::Post(url, MultipartBody(formData),
                                              Format("multipart/form-data; boundary={0}", c_Boundary));
  // The wrapped callbacks are set even where the caller's are empty. This matters because Deliver
  // returns early on an empty onReply, and the lists would then stay full.
  Start({request, Reply::Inflated, ThenClearUploads(onReply), ThenClearUploads(onError), timeoutMs});
}

// The answer goes to the disk as it comes, and into the cache only once it has shown itself a picture.
void WebSCRequest::QeImageDownload(Text url, CacheAction callback, bool cover, int timeoutMs) {
  const std::string hash = Md5::Of(url);
  const std::string file = AssetDefine::TempImagePath() + hash + ".png";
  // Spares the paths below a test for an empty callback.
  const auto answer = [callback](int code, const std::string& text) {
    if (callback) callback(code, text);
  };
  // Answers before the method returns, so a caller must be ready for the callback during its own
  // call.
  if (!cover && std::filesystem::exists(file)) return answer(0, hash);
  if (!IsWebAddress(url)) return answer(-1, " download  error");
  const std::shared_ptr<WebRequest> request = PictureRequest(std::string(url));
  // IsPicture is the test that the saved file has to pass before it replaces the cached one.
  request->SaveTo(file, &IsPicture);
  const ResponseAction onSaved = [answer, hash, request](const std::string&) {
    // An empty body is refused by IsPicture without an error and so arrives here as a success; the
    // byte count tells the two apart.
    if (request->downloadedBytes() == 0) return answer(-2, " download bytes == null");
    answer(0, hash);
  };
  // The URL is copied into a string because the view may point at text that is gone when the
  // failure comes.
  const ErrorAction onError = [answer, url = std::string(url)](ErrorType,
                                                               std::shared_ptr<WebRequest> failed) {
    XLogger::WARNING(Format("QeImageDownload {0}: {1}", url, failed->error()));
    answer(-1, " download  error");
  };
  // Marking it a picture keeps Start from replacing the limit set in PictureRequest.
  Start({request, Reply::Raw, onSaved, onError, timeoutMs, Answer::Picture});
}

void WebSCRequest::QeGetTexture(Text name, TextureAction callback, Text url) {
  const std::string chosen = name.empty() && !url.empty() ? Md5::Of(url) : std::string(name);
  // Tested before the name becomes part of a path, so "../x" can't lead out of the picture
  // directory.
  if (!IsFileName(chosen)) {
    XLogger::WARNING("QeGetTexture takes a file name, not \"" + chosen + "\"");
    if (callback) callback(nullptr);
    return;
  }
  const std::string file = AssetDefine::TempImagePath() + chosen + ".png";
  // With neither name nor URL the chosen name is empty and passes IsFileName; the test here keeps
  // it from meaning the file ".png".
  if (!chosen.empty() && std::filesystem::exists(file)) {
    TimerManager::AddRoutine(GetTextureRoutine("file://" + file, callback));
    return;
  }
  if (url.empty()) {
    if (callback) callback(nullptr);
    return;
  }
  // QeImageDownload stores under the URL's MD5, so a picture asked for by another name is loaded
  // from there and not from the path above.
  const std::string downloaded = AssetDefine::TempImagePath() + Md5::Of(url) + ".png";
  // Fetches again even if the MD5's file exists. With a time-out of 0, what ends a hanging
  // download is the stall limit.
  QeImageDownload(
      url,
      [callback, downloaded](int code, const std::string&) {
        if (code != 0) {
          if (callback) callback(nullptr);
          return;
        }
        TimerManager::AddRoutine(GetTextureRoutine("file://" + downloaded, callback));
      },
      true, 0);
}

std::shared_ptr<WebRequest> WebSCRequest::PictureRequest(std::string url) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(std::move(url));
  request->set_maxBytes(c_MaxPictureBytes);
  request->set_stallSeconds(pictureStallSeconds);
  return request;
}

// Takes its arguments by value, since the routine goes on after its caller has returned.
Routine WebSCRequest::GetTextureRoutine(std::string fileUrl, TextureAction callback) {
  const std::shared_ptr<WebRequest> request = PictureRequest(std::move(fileUrl));
  co_await request->Send();
  // Stays empty when the request or the decoding fails, so the callback runs on each of these
  // paths and gets nil for a failure.
  Ref<Texture2D> texture;
  if (request->error().empty()) {
    try {
      texture = MakeAsset<Texture2D>(Image::Decode(request->bytes()));
    } catch (const Error& error) {
      XLogger::WARNING(error.what());
    }
  }
  if (callback) callback(texture);
  request->Release();
}

std::string WebSCRequest::Encryption(Text text) const { return ToBase64(Cipher(text, true)); }

std::string WebSCRequest::Decryption(Text text) {
  const std::optional<std::string> bytes = FromBase64(text);
  if (!bytes) throw Error("the text is not Base64");
  // The decrypted bytes pass through ValidUtf8 before they are returned as text.
  return ValidUtf8(Cipher(*bytes, false));
}

}  // namespace waystone
