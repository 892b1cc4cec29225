#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
/// and may drop it. A step that holds no more than a few values, such as the bytes of a file, lies
/// inside it, so that it costs no allocation on the worker and no free on the main thread.
class FinishImport {
 public:
  FinishImport() = default;
  FinishImport(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as a function's empty value
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, FinishImport> &&
             std::is_invocable_r_v<Ref<Object>, std::decay_t<F>&, Import&>)
  FinishImport(F&& step) {  // NOLINT(google-explicit-constructor): importers return their closures
    using Step = std::decay_t<F>;
    if constexpr (c_Inline<Step>) {
      new (m_Room) Step(std::forward<F>(step));
    } else {
      *reinterpret_cast<Step**>(m_Room) = new Step(std::forward<F>(step));
    }
    m_Kind = &c_KindOf<Step>;
  }
  FinishImport(FinishImport&& other) noexcept { Take(other); }
  FinishImport& operator=(FinishImport&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  ~FinishImport() { Reset(); }

  explicit operator bool() const { return m_Kind != nullptr; }
  /// Throws std::bad_function_call when it is empty.
  Ref<Object> operator()(Import& import) {
    if (!m_Kind) throw std::bad_function_call();
    return m_Kind->call(m_Room, import);
  }

 private:
  static constexpr size_t c_Room = 56;
  template <class Step>
  static constexpr bool c_Inline = sizeof(Step) <= c_Room && alignof(Step) <= alignof(std::max_align_t) &&
                                   std::is_nothrow_move_constructible_v<Step>;

  struct Kind {
    Ref<Object> (*call)(void* room, Import& import);
    /// Moves the step of `from` into the empty `to`, and ends what is left in `from`.
    void (*move)(void* to, void* from) noexcept;
    void (*destroy)(void* room) noexcept;
  };

  template <class Step>
  static Step& StepIn(void* room) {
    if constexpr (c_Inline<Step>) {
      return *std::launder(reinterpret_cast<Step*>(room));
    } else {
      return **reinterpret_cast<Step**>(room);
    }
  }

  template <class Step>
  static constexpr Kind c_KindOf = {
      .call = [](void* room, Import& import) -> Ref<Object> { return StepIn<Step>(room)(import); },
      .move =
          [](void* to, void* from) noexcept {
            if constexpr (c_Inline<Step>) {
              new (to) Step(std::move(StepIn<Step>(from)));
              StepIn<Step>(from).~Step();
            } else {
              *reinterpret_cast<Step**>(to) = *reinterpret_cast<Step**>(from);
            }
          },
      .destroy =
          [](void* room) noexcept {
            if constexpr (c_Inline<Step>) {
              StepIn<Step>(room).~Step();
            } else {
              delete &StepIn<Step>(room);
            }
          },
  };

  void Take(FinishImport& other) noexcept {
    if (!other.m_Kind) return;
    other.m_Kind->move(m_Room, other.m_Room);
    m_Kind = std::exchange(other.m_Kind, nullptr);
  }
  void Reset() noexcept {
    if (m_Kind) std::exchange(m_Kind, nullptr)->destroy(m_Room);
  }

  alignas(std::max_align_t) unsigned char m_Room[c_Room];
  const Kind* m_Kind = nullptr;
};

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
