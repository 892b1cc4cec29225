#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/objects/asset.h"
#include "engine/reflect/record.h"

// How a kind of file becomes objects. A layer adds one with a constant in a source file of its own:
//
//     FinishImport DecodePicture(ContentFile file) {            // any thread
//       return [image = Image::Decode(file.bytes)](Import& import) -> Ref<Object> {  // main thread
//         const Ref<Texture> texture = MakeAsset<Texture>(image);
//         import.AddPart("sprite", MakeAsset<Sprite>(texture));
//         return texture;
//       };
//     }
//     const Importer c_Pictures({".png", ".jpg"}, &DecodePicture);
//
// Either step reports a malformed file by throwing an Error; the caller adds the file's name.
// The packer runs both steps on every file and notes what Import::Resolve is asked for: that is how
// it learns a file's references. So neither step should need a window or a sound device.
namespace waystone {

inline constexpr std::string_view c_SettingsExtension = ".settings";

struct ContentFile {
  /// With its extension, without a folder.
  std::string name;
  std::string bytes;
  /// The text of the file "<name>.settings" that lies beside it; empty without one.
  std::string settings;
};

/// What the second step of an import may do. Main thread only.
class Import {
 public:
  /// Another asset, as "name" or "name#part": of this bundle, of another open one, or built in.
  /// Throws when there is none of that class.
  virtual Ref<Object> Resolve(std::string_view reference, const ClassInfo& wanted) = 0;
  template <class T>
  Ref<T> Resolve(std::string_view reference) {
    return Resolve(reference, ClassOf<T>()).template As<T>();
  }
  /// For ReadRecord: references go to Resolve, and unknown members are errors.
  RecordOptions recordOptions();

  /// Adds an object that the file holds beside its main one, such as a mesh of a model. It loads as
  /// "file#name", and the first of its class also as "file". It is unloaded with the file.
  virtual void AddPart(std::string name, Ref<Object> part) = 0;
  /// Names the main object before it is complete, so that files may refer to each other in a circle.
  /// It is destroyed when the import fails. A template's root lies in Scene::templates().
  virtual void SetMain(Ref<Object> object) = 0;

  /// The file's name without its extension. A main object that has no name gets this one.
  virtual std::string_view stem() const = 0;

 protected:
  ~Import() = default;
};

/// Makes the file's main object, at most once. It may hold only plain data: a worker thread makes it,
/// and may drop it.
using FinishImport = std::function<Ref<Object>(Import&)>;

/// Ties extensions to the function that decodes them. A file of any other kind becomes a TextAsset.
class Importer {
 public:
  using Decoder = FinishImport (*)(ContentFile file);

  /// For constants at namespace scope. Extensions are in lower case, with their dot.
  Importer(std::initializer_list<std::string_view> extensions, Decoder decode);

  /// Any thread.
  static FinishImport Decode(ContentFile file);
};

/// An asset that a record fills and that then has something to work out.
class DataAsset : public Asset {
 public:
  /// Its stored fields have been read. Throwing refuses the file.
  virtual void OnAfterDeserialize() {}
};

/// The decoder of a file that is one JSON record of the stored fields of a described Asset class:
/// `const Importer c_Mixers({".mixer"}, &DecodeRecord<AudioMixer>);`
FinishImport DecodeRecordOf(const ContentFile& file, const ClassInfo& type);
template <class T>
FinishImport DecodeRecord(ContentFile file) {
  return DecodeRecordOf(file, ClassOf<T>());
}

/// "a.b" of "a.b.txt".
std::string_view StemOf(std::string_view fileName);
/// ".txt" of "a.b.TXT"; empty without one.
std::string ExtensionOf(std::string_view fileName);

}  // namespace waystone
