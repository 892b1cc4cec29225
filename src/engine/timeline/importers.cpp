/*
 * Turns a .timeline file into a TimelineAsset. DecodeTimeline parses the JSON and returns a step
 * that builds the asset through TimelineReader. The reader goes down through tracks, groups and
 * clips, takes out the keys it handles itself and gives the remaining ones to ReadRecord as the
 * class's stored fields. A place string travels along, so that an error says where in the file it
 * arose.
 */
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/base/json.h"
#include "engine/content/importer.h"
#include "engine/timeline/timeline_asset.h"

// A timeline file:
//
//     { "tracks": [ { "type": "ActivationTrack", "name": "Door", "muted": false,
//                     "clips": [ { "displayName": "open", "start": 1, "duration": 2,
//                                  "asset": { "type": "ActivationClipAsset" } } ] },
//                   { "type": "GroupTrack", "name": "talk1", "children": [ ... ] } ],
//       "markers": [ { "label": "cue", "time": 1.5 } ] }
//
// A track names its class, and takes the class's stored fields beside its own keys; a clip's asset
// likewise, and may leave the class out where its track has a default one.
namespace waystone {
namespace {

class TimelineReader {
 public:
  explicit TimelineReader(Import& import) : m_Import(import), m_Options(import.recordOptions()) {}

  Ref<TimelineAsset> Read(const Json& json) {
    if (!json.is_object()) throw Error("a timeline is an object with \"tracks\" and \"markers\"");
    const Ref<TimelineAsset> timeline = MakeAsset<TimelineAsset>();
    m_Import.SetMain(timeline);
    for (const auto& [key, value] : json.items()) {
      if (key == "tracks") {
        ForEachAt(value, "tracks", [&](const Json& track, const std::string& place) {
          timeline->AddTrack(ReadTrack(track, place));
        });
      } else if (key == "markers") {
        At("markers", [&] { ReadRecord(value, timeline->markers, m_Options); });
      } else if (key != "note") {
        // Unknown keys are refused, so a misspelt "tracks" does not pass unnoticed; "note" is
        // allowed and ignored.
        throw Error("a timeline has no \"{0}\"", key);
      }
    }
    return timeline;
  }

 private:
  Ref<TrackAsset> ReadTrack(const Json& json, const std::string& place) {
    // No fallback class is given, so a track has to name its "type".
    const Ref<TrackAsset> track = Make<TrackAsset>(json, place, nullptr);
    // A working copy: each key handled here is removed from it, and what is left must belong to
    // the track's class.
    Json fields = json;
    fields.erase("type");
    At(place, [&] {
      // A missing name and an empty one end in the same error. Bindings are looked up by output
      // name, and Director::SetBinding uses the track's name for that.
      track->set_name(Take<std::string>(fields, "name").value_or(""));
      if (track->name().empty()) throw Error("a track needs a \"name\"");
    });
    const std::optional<Json> clips = Take<Json>(fields, "clips");
    const std::optional<Json> children = Take<Json>(fields, "children");
    At(place, [&] { ReadRecord(fields, *track, m_Options); });
    if (clips) {
      ForEachAt(*clips, place + ".clips",
                [&](const Json& clip, const std::string& where) { ReadClip(clip, *track, where); });
    }
    if (children) {
      // The key alone is refused on a track that is no group, even with an empty list.
      if (!track->isGroup()) throw Error("{0}: only a group holds \"children\"", place);
      ForEachAt(*children, place + ".children", [&](const Json& child, const std::string& where) {
        track->AddChild(ReadTrack(child, where));
      });
    }
    return track;
  }

  void ReadClip(const Json& json, TrackAsset& track, const std::string& place) {
    if (!json.is_object()) throw Error("{0}: a clip is an object", place);
    Json fields = json;
    const std::optional<Json> asset = Take<Json>(fields, "asset");
    // A clip without "asset" is read as if it had an empty object, which works when the track has
    // a default clip class.
    const Ref<ClipAsset> clipAsset = ReadClipAsset(asset.value_or(Json::object()), track, place + ".asset");
    // Added with zero start and duration, which the record then overwrites in place; the values
    // can be checked only after that.
    TimelineClip& clip = track.AddClip(clipAsset, 0, 0);
    At(place, [&] { ReadRecord(fields, clip, m_Options); });
    // The eases may fill the clip but not overlap: with a duration of 2, eases of 1 and 1 pass,
    // while 1.5 and 1 add up to 2.5 and are refused. The finite checks come first because an
    // infinite start would pass the comparison with 0.
    const bool sound = std::isfinite(clip.start) && std::isfinite(clip.end()) && clip.start >= 0 &&
                       clip.duration >= 0 && clip.easeInDuration >= 0 && clip.easeOutDuration >= 0 &&
                       clip.easeInDuration + clip.easeOutDuration <= clip.duration;
    if (!sound) {
      throw Error("{0}: a clip needs a start and a duration of 0 or more, and eases that fit in it", place);
    }
  }

  Ref<ClipAsset> ReadClipAsset(const Json& json, const TrackAsset& track, const std::string& place) {
    const Ref<ClipAsset> asset = Make<ClipAsset>(json, place, track.defaultClipType());
    Json fields = json;
    fields.erase("type");
    At(place, [&] { ReadRecord(fields, *asset, m_Options); });
    return asset;
  }

  /// An object of the class that the JSON names, or else of `fallback`.
  template <class Base>
  Ref<Base> Make(const Json& json, const std::string& place, const ClassInfo* fallback) {
    if (!json.is_object()) throw Error("{0}: expected an object", place);
    const ClassInfo* type = fallback;
    // A class named in the file wins over the fallback, and an unknown name is an error instead of
    // a return to the fallback.
    if (const auto named = json.find("type"); named != json.end()) {
      if (!named->is_string()) throw Error("{0}.type: expected the name of a class", place);
      type = Registry::Instance().Find(named->get<std::string>());
      if (!type) throw Error("{0}.type: there is no class \"{1}\"", place, named->get<std::string>());
    }
    if (!type) throw Error("{0}: \"type\" must name a {1}", place, ClassOf<Base>());
    // The class must derive from Base and have a factory; this holds for a fallback as well as for
    // a named class.
    if (!type->IsA(ClassOf<Base>()) || !type->newObject)
      throw Error("{0}.type: {1} is no {2} that a file can make", place, *type, ClassOf<Base>());
    return Ref<Object>(type->newObject()).As<Base>();
  }

  template <class T>
  static std::optional<T> Take(Json& fields, const char* key) {
    const auto found = fields.find(key);
    if (found == fields.end()) return std::nullopt;
    // Converted before the erase, which invalidates `found`. A value of the wrong type throws
    // here, and callers that can meet one wrap the call in At.
    std::optional<T> value = found->get<T>();
    fields.erase(found);
    return value;
  }

  // Runs `read` and puts the place in front of its error message. Other kinds of exception pass
  // through unchanged.
  static void At(const std::string& place, const auto& read) {
    try {
      read();
    } catch (const nlohmann::json::exception& error) {
      const std::string_view message = error.what();
      // The library's texts look like "[json.exception.type_error.302] type must be string, but is
      // number"; the cut keeps what follows the bracket and space.
      throw Error("{0}: {1}", place, message.substr(message.find("] ") + 2));  // without the library's number
    } catch (const Error& error) {
      throw Error("{0}: {1}", place, error.what());
    }
  }

  Import& m_Import;
  RecordOptions m_Options;
};

FinishImport DecodeTimeline(ContentFile file) {
  // The closure owns the parsed JSON, so building the asset needs nothing more from the file's
  // bytes.
  return [json = ParseJson(file.bytes)](Import& import) -> Ref<Object> {
    return TimelineReader(import).Read(json);
  };
}

// Constructing this global ties the extension to the decoder.
const Importer c_Timelines({".timeline"}, &DecodeTimeline);

}  // namespace
}  // namespace waystone
