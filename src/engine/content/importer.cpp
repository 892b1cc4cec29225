/*
 * Chooses a decoder by file extension and provides those for plain text and JSON records. Importer
 * constants fill one table during static initialisation, and Decode then reads it without a lock.
 * A decoder returns a closure that makes the objects later, on the main thread.
 */
#include "engine/content/importer.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/content/text_asset.h"

namespace waystone {
namespace {

/// Filled before main begins, and only read afterwards.
std::map<std::string, Importer::Decoder, std::less<>>& Decoders() {
  // Local to the function, so that it exists whichever source file's constants are initialised
  // first.
  static std::map<std::string, Importer::Decoder, std::less<>> decoders;
  return decoders;
}

FinishImport DecodeText(ContentFile file) {
  // Moves the bytes on into the asset, so the closure is good for one call.
  return [bytes = std::move(file.bytes)](Import&) mutable -> Ref<Object> {
    return MakeAsset<TextAsset>(std::move(bytes));
  };
}

FinishImport FillNewAsset(Json fields, const ClassInfo& type) {
  if (!type.IsA(ClassOf<Asset>()) || !type.newObject)
    throw Error("{0} is no asset that a record can hold", type);
  return [fields = std::move(fields), &type](Import& import) {
    // Becomes the main object before its fields are read, so that a reference leading back to this
    // file finds it.
    Ref<Object> asset = type.newObject();
    import.SetMain(asset);
    ReadRecord(fields, *asset, import.recordOptions());
    if (const Ref<DataAsset> data = asset.As<DataAsset>()) data->OnAfterDeserialize();
    return asset;
  };
}

/// { "ClassName": { fields } }
FinishImport DecodeAssetRecord(ContentFile file) {
  Json json = ParseJson(file.bytes);
  if (!json.is_object() || json.size() != 1) throw Error("expected one class name with its fields");
  const ClassInfo* type = Registry::Instance().Find(json.begin().key());
  if (!type) throw Error("there is no class \"{0}\"", json.begin().key());
  return FillNewAsset(std::move(json.front()), *type);
}

const Importer c_Records({".asset"}, &DecodeAssetRecord);

}  // namespace

RecordOptions Import::recordOptions() {
  return {.refuseUnknownMembers = true,
          .resolve = [this](std::string_view reference, const ClassInfo& wanted) {
            return Resolve(reference, wanted);
          }};
}

Importer::Importer(std::initializer_list<std::string_view> extensions, Decoder decode) {
  // If an extension is registered twice, emplace keeps the first decoder.
  for (const std::string_view extension : extensions) Decoders().emplace(extension, decode);
}

FinishImport Importer::Decode(ContentFile file) {
  const auto found = Decoders().find(ExtensionOf(file.name));
  return (found == Decoders().end() ? &DecodeText : found->second)(std::move(file));
}

FinishImport DecodeRecordOf(const ContentFile& file, const ClassInfo& type) {
  return FillNewAsset(ParseJson(file.bytes), type);
}

// Without a dot, rfind gives npos and the whole name is the stem, which leaves ExtensionOf empty.
std::string_view StemOf(std::string_view fileName) { return fileName.substr(0, fileName.rfind('.')); }

std::string ExtensionOf(std::string_view fileName) {
  return ToLower(fileName.substr(StemOf(fileName).size()));
}

}  // namespace waystone
