/*
 * Turns sound files and mixer files into assets, chosen by file extension. Each decoder parses the
 * bytes at once and returns a function that later makes the asset from the result.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/content/importer.h"

namespace waystone {
namespace {

FinishImport DecodeSound(ContentFile file) {
  // The samples are moved into the clip, so the returned function can deliver them once.
  return [samples = Samples::Decode(file.bytes)](Import&) mutable -> Ref<Object> {
    return MakeAsset<AudioClip>(std::move(samples));
  };
}

/// Each group is a part of the file: "game.mixer#Music".
FinishImport DecodeMixer(ContentFile file) {
  MixerGroupRecord master;
  ReadRecord(ParseJson(file.bytes), master, {.refuseUnknownMembers = true});
  return [master](Import& import) -> Ref<Object> {
    const Ref<AudioMixer> mixer = MakeAsset<AudioMixer>(master);
    std::set<std::string> named;
    for (const Handle<AudioMixerGroup>& group : mixer->FindMatchingGroups("")) {
      // Names are compared in lower case: of "Music" and "music", the first found becomes the
      // part, and the other is still in the mixer.
      if (named.insert(ToLower(group->name())).second) import.AddPart(group->name(), group);
    }
    return mixer;
  };
}

const Importer c_Sounds({".wav", ".ogg", ".mp3"}, &DecodeSound);
const Importer c_Mixers({".mixer"}, &DecodeMixer);

}  // namespace
}  // namespace waystone
