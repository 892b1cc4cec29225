/*
 * Checks how bundles, and the archives under them, load, share, unload, decode and refuse content.
 * Most tests pack files in memory with Archive::Write and open the bytes through
 * Bundle::OpenMemory; one packs folders on disk and opens them by path. An importer for .link
 * files splits its work as the engine does, into decoding and a step that makes the objects, and
 * counts the decodes made on the main thread. Asynchronous requests are made first, then
 * test::RunFrames carries them out, and only then are results read. The Archive tests read entries
 * by index, some after single bytes of the ZIP were changed.
 */
#include <gmock/gmock.h>

#include <array>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/content/text_asset.h"
#include "engine/objects/scene_object.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using test::Files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Atomic because .link files may be decoded on several worker threads at once.
std::atomic<int> s_DecodedOnMainThread = 0;

/// A kind of file that names another one, and whose settings become a part.
FinishImport DecodeLink(ContentFile file) {
  // Adds 1 on the main thread and 0 elsewhere, so a total of 0 after a load means that no .link
  // file was decoded there.
  s_DecodedOnMainThread += MainThread::IsCurrent();
  // The step holds its own copy of the file, since it runs after this function has returned.
  // Objects are made in the step and not before it, as decoding may happen on a worker.
  return [file](Import& import) -> Ref<Object> {
    import.AddPart("settings", MakeAsset<TextAsset>(file.settings));
    // An empty file ends a chain; otherwise the bytes name the next file, and each level adds one
    // "!". If a names b, b names c and c is empty, then c gives "end", b "end!" and a "end!!".
    return MakeAsset<TextAsset>(file.bytes.empty() ? "end"
                                                   : import.Resolve<TextAsset>(file.bytes)->bytes() + "!");
  };
}
// Constructed at namespace scope, so .link files have their importer before a test body runs.
const Importer c_Links({".link"}, &DecodeLink);

std::string BundleOf(std::vector<Archive::File> files) { return Archive::Write(files); }

TEST(Bundle, KeepsOrderAndIdentityAndLoadsADestroyedAssetAnew) {
  const Handle<Bundle> bundle = Bundle::OpenMemory(
      BundleOf({{{"z.txt"}, "last"}, {{"a.link"}, ""}, {{"a.link.settings"}, "fast"}, {{"empty"}, ""}}));
  // Four files go in and three names come out, in the order packed: "a.link.settings" belongs to
  // "a.link" and is reached only through the part that DecodeLink adds.
  EXPECT_THAT(bundle->assetNames(), ElementsAre("z.txt", "a.link", "empty"));
  EXPECT_EQ(bundle->Load<TextAsset>("A#Settings")->text(), "fast");
  // While the asset lives, each spelling of its name gives the same object. Once it is destroyed,
  // the bundle must not hand out the dead object but make another from its bytes.
  const Handle<Object> first = bundle->Load("z");
  EXPECT_EQ(bundle->Load("Z.txt"), first);
  EXPECT_EQ(first->name(), "z");
  first->DestroyImmediate();
  EXPECT_EQ(bundle->Load<TextAsset>("z")->text(), "last");
}

TEST(Bundle, AShortNameFindsItsOwnFileFirstThenTheOthersInOrder) {
  const Handle<Bundle> bundle = Bundle::OpenMemory(BundleOf({{{"m.txt"}, "with extension"},
                                                             {{"n.tpl"}, "{}"},
                                                             {{"N.txt"}, "text"},
                                                             {{"M"}, "own"},
                                                             {{"m.link"}, ""}}));
  // The file named exactly "M" wins over "m.txt", which was packed earlier; case plays no part.
  EXPECT_EQ(bundle->Load<TextAsset>("m")->text(), "own");
  EXPECT_EQ(bundle->Load<TextAsset>("M.TXT")->text(), "with extension");
  // The class asked for takes part in the choice: n.tpl gives a SceneObject and N.txt a TextAsset,
  // so the same short name leads to two files.
  EXPECT_TRUE(bundle->Load<SceneObject>("n"));
  EXPECT_EQ(bundle->Load<TextAsset>("n")->text(), "text");
  EXPECT_EQ(bundle->Load<TextAsset>("m.link")->text(), "end");
  // A name that fits nothing gives null instead of throwing, and neither a bare trailing dot nor
  // an empty name counts as a short form.
  EXPECT_FALSE(bundle->Load("o") || bundle->Load("m.") || bundle->Load(""));
}

TEST(Bundle, UnloadsWithOrWithoutItsObjectsAndClonesSurvive) {
  for (const bool withObjects : {false, true}) {
    const Handle<Bundle> bundle =
        Bundle::OpenMemory(BundleOf({{{"a.txt"}, "a"}, {{"b.txt"}, "b"}, {{"c.tpl"}, "{}"}}));
    const Ref<Object> held = bundle->Load("a");
    // A Handle does not keep its asset alive, so b goes in both rounds, while a stays in the first
    // round through the Ref above.
    const Handle<Object> unheld = bundle->Load("b");
    const Handle<SceneObject> original = bundle->Load<SceneObject>("c");
    const Handle<SceneObject> clone = SceneObject::Instantiate(*original);
    // Still pending when Unload is called, as no frame runs between the two. The request must end
    // with an error even though "a" is already loaded.
    const auto pending = bundle->LoadAsync("a");
    bundle->Unload(withObjects);
    test::RunFrames();
    EXPECT_TRUE(!bundle && !unheld && clone);
    EXPECT_EQ(!held, withObjects);
    EXPECT_EQ(!original, withObjects);
    EXPECT_THAT(pending->error(), HasSubstr("unloaded"));
  }
}

TEST(Bundle, DecodesAFileAndAllItNeedsOffTheMainThread) {
  // Each bundle holds one link, and a needs b, which needs c, so loading a crosses three bundles.
  const auto folder = test::PackContent(Files{{"a/a.link", "b"}, {"b/b.link", "c"}, {"c/c.link", ""}});
  s_DecodedOnMainThread = 0;
  const auto opening = Bundle::OpenFileAsync(folder / "a.asset");
  test::RunFrames();
  // Only a.asset is open at this point, so "b" cannot be resolved, and the error names the file
  // that asked for it.
  EXPECT_THAT([&] { opening->bundle()->Load("a"); }, ThrowsMessage<Error>(HasSubstr("a.link: there is no")));

  // The synchronous load above may have decoded on this thread, so the count starts again for the
  // asynchronous ones.
  s_DecodedOnMainThread = 0;
  // The handles are dropped at once, yet both bundles stay open, and the loads below find b and c
  // in them.
  Bundle::OpenFile(folder / "b.asset");
  Bundle::OpenFile(folder / "c.asset");
  // Three requests for one file, under different spellings, are open at the same time. They must
  // share one object rather than make one each.
  const auto first = opening->bundle()->LoadAsync("a"), second = opening->bundle()->LoadAsync("a.link");
  const auto third = opening->bundle()->LoadAsyncIfHeld("A", ClassOf<Object>());
  EXPECT_EQ(opening->bundle()->LoadAsyncIfHeld("b", ClassOf<Object>()), nullptr) << "b lies in another";
  EXPECT_LT(first->progress(), 1);
  test::RunFrames();
  EXPECT_EQ(first->asset().As<TextAsset>()->text(), "end!!");
  EXPECT_EQ(first->asset(), second->asset());
  EXPECT_EQ(first->asset(), third->asset());
  EXPECT_EQ(s_DecodedOnMainThread, 0);
  EXPECT_FALSE(opening->bundle()->LoadAsync("a")->isDone()) << "not even for what is loaded";
}

// A worker that made or dropped an object would race the main thread for the table of objects: two
// files decoded at once could take one slot, and a timeline would find its clip destroyed.
TEST(Bundle, DecodingOffTheMainThreadMakesNoObject) {
  const std::pair<std::string, std::string> files[] = {
      {"pan.anim",
       R"({ "tracks": [{ "property": "localPosition", "keys": [[0, 0, 1, 4], [1.5, 1, 1, 3]] }] })"},
      {"hero.timeline", R"({ "tracks": [{ "type": "AnimationTrackAsset", "name": "Camera", "clips": [
                             { "start": 0, "duration": 1.5, "asset": { "clip": "pan.anim" } }] }] })"},
      {"stage.tpl", R"({ "children": [{ "name": "Camera" }] })"},
      {"note.txt", "text"},
  };
  for (const auto& [name, text] : files) {
    const size_t before = Object::All().size();
    // Lies outside the thread, so the step is dropped on this thread at the end of the round,
    // without having been run. The count before and after therefore covers decoding alone.
    FinishImport finish;
    std::thread([&] { finish = Importer::Decode({name, text, ""}); }).join();
    EXPECT_EQ(Object::All().size(), before) << name;
  }
  // Now the steps do run: the timeline names the clip, so loading the one must bring in the other.
  const Handle<Bundle> bundle =
      Bundle::OpenMemory(BundleOf({{{"pan.anim"}, files[0].second}, {{"hero.timeline"}, files[1].second}}));
  const auto loading = bundle->LoadAsync("hero.timeline");
  test::RunFrames();
  EXPECT_EQ(loading->error(), "");
  EXPECT_TRUE(loading->asset());
}

/// Stands in for a bundle where a step only has to run.
class NoImport final : public Import {
 public:
  // Gives null for every name, so it suits only steps that resolve nothing; DecodeLink's step
  // would dereference that null for a file with bytes.
  Ref<Object> Resolve(std::string_view, const ClassInfo&) override { return nullptr; }
  void AddPart(std::string, Ref<Object>) override {}
  void SetMain(Ref<Object>) override {}
  std::string_view stem() const override { return "none"; }
};

// A step small enough lies inside, a larger one on the heap: either way it moves whole, runs where
// it moved to, and is destroyed exactly once.
TEST(Bundle, AnImportStepKeepsWhatItHoldsUntilItIsDropped) {
  const auto held = std::make_shared<std::string>("held");
  const auto small = [held](Import&) -> Ref<Object> { return MakeAsset<TextAsset>(*held); };
  // The 200 bytes make this lambda the larger case, while the one above holds a single shared_ptr.
  const auto large = [held, padding = std::array<char, 200>{}](Import&) -> Ref<Object> {
    // padding[0] is zero, so the added character is '!'. A move that failed to carry the array
    // along could change it.
    return MakeAsset<TextAsset>(*held + std::string(1, static_cast<char>('!' + padding[0])));
  };
  std::pair<FinishImport, std::string> cases[] = {{small, "held"}, {large, "held!"}};
  EXPECT_EQ(held.use_count(), 1 + 2 + 2);  // the lambdas and the steps
  for (auto& [step, text] : cases) {
    FinishImport moved = std::move(step);
    EXPECT_FALSE(step);
    // Holds its own copy of `held`, so the assignment below has a step to destroy. If it were
    // leaked, the count at the end would be too high.
    FinishImport other = [held](Import&) -> Ref<Object> { return nullptr; };
    other = std::move(moved);
    NoImport import;
    const Ref<Object> made = other(import);
    EXPECT_EQ(made.As<TextAsset>()->text(), text);
    made->DestroyImmediate();
  }
  // Each `other` has taken its step along when it went out of scope, which leaves `held` itself
  // and the two lambdas.
  EXPECT_EQ(held.use_count(), 1 + 2);
  NoImport import;
  // An empty step throws what an empty std::function throws.
  EXPECT_THROW(FinishImport()(import), std::bad_function_call);
}

TEST(Bundle, RefusesDamage) {
  const std::string good = BundleOf({{{"a.txt"}, std::string(1000, 'a')}});
  const uint32_t crc = Archive::CrcOfBundle(good);
  EXPECT_TRUE(Bundle::OpenMemory(good, crc));
  // The bytes are unchanged; a differing expected CRC alone is enough to refuse them.
  EXPECT_FALSE(Bundle::OpenMemory(good, crc + 1));
  EXPECT_FALSE(Bundle::OpenFile("missing"));
  // Names are compared without case, so these two would be the same asset twice.
  EXPECT_FALSE(Bundle::OpenMemory(BundleOf({{{"a.txt"}, ""}, {{"A.txt"}, ""}})));
  // A ZIP keeps its directory and end record last, so every cut, from no bytes at all to one byte
  // short, damages them.
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(Bundle::OpenMemory(good.substr(0, length)));

  // Offset of the uncompressed size in a ZIP directory entry, which begins with "PK\1\2". The
  // little-endian bytes written there read 0x0fffffff, about 268 million, for a file of 1000
  // bytes.
  constexpr size_t c_SizeField = 24;
  std::string huge = good;
  huge.replace(huge.find("PK\1\2") + c_SizeField, 4, "\xff\xff\xff\x0f");
  EXPECT_FALSE(Bundle::OpenMemory(huge));
  EXPECT_EQ(test::CountLogs("a.txt claims a size"), 1);

  // Without the bundle's CRC, the entry's own still catches it.
  std::string stored = BundleOf({{{"b.txt"}, "xyz"}});
  // Finding "xyz" relies on so short a text being stored without deflating. The bundle still
  // opens, and the damage shows when the entry is read.
  stored[stored.find("xyz")] = 'X';
  EXPECT_THAT([&] { Bundle::OpenMemory(stored)->Load("b"); }, ThrowsMessage<Error>(HasSubstr("b.txt")));
}

/// Bytes that no deflating shrinks, so that the packer stores them as they are.
std::string NoiseOf(size_t size) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::minstd_rand random(7);
  std::string noise(size, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  return noise;
}

TEST(Archive, ReadsWhatWasWrittenOnManyThreadsAtOnce) {
  const std::vector<Archive::File> files{{{"empty.txt"}, ""},
                                         {{"short.txt"}, "xyz"},
                                         {{"table.txt"}, std::string(5000, 'a') + "b"},
                                         {{"long.txt"}, std::string(100'000, 'c') + "d"},
                                         {{"noise.bin"}, NoiseOf(70'000)}};
  // With 0 as the CRC the bundle as a whole is not checked; the damaged ones further down are
  // opened in the same way.
  const std::shared_ptr<const Archive> archive = Archive::FromBundle(BundleOf(files), 0);
  std::atomic<int> mismatches = 0;
  std::vector<std::thread> readers;
  for (int reader = 0; reader < 4; ++reader) {
    readers.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        // Entries keep the order in which the files were written, so one index serves both lists.
        for (size_t entry = 0; entry < files.size(); ++entry)
          mismatches += archive->Read(entry) != files[entry].bytes;
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(mismatches, 0);
}

// Most bundles are read without the library; those that are not of the plainest kind go through it,
// and must list and read the same.
TEST(Archive, ListsAndReadsTheSameWhetherOrNotItsDirectoryIsPlain) {
  // The name outside ASCII makes the third bundle below less plain. The references of a.link name
  // files that no bundle here holds; they are listed as written, not looked up.
  const std::vector<Archive::File> files{{{"café.txt"}, "crème"},
                                         {{"table.txt"}, std::string(5000, 'a') + "b"},
                                         {{"a.link", {"b.txt", "c.txt"}}, "b"}};
  const std::string plain = BundleOf({files[1], files[2]});
  // A comment that holds a false end record, so that the real one is not the only one.
  std::string commented = plain;
  // A ZIP end record without a comment is 22 bytes long, and the comment's length is its last
  // field, at byte 20. The comment built here is 4 + 18 = 22 bytes, so setting the low byte of
  // that field is enough.
  constexpr size_t c_CommentLengthField = 20;
  const std::string comment = std::string("PK\5\6") + std::string(18, '\xff');
  // Must come before the comment is appended, or rfind would land on the false record inside it.
  commented[commented.rfind("PK\5\6") + c_CommentLengthField] = static_cast<char>(comment.size());
  commented += comment;
  for (const auto& [bytes, expected] :
       {std::pair{plain, std::vector{files[1], files[2]}},
        std::pair{commented, std::vector{files[1], files[2]}}, std::pair{BundleOf(files), files}}) {
    const std::shared_ptr<const Archive> archive = Archive::FromBundle(bytes, 0);
    ASSERT_EQ(archive->entries().size(), expected.size());
    for (size_t entry = 0; entry < expected.size(); ++entry) {
      EXPECT_EQ(archive->entries()[entry].name, expected[entry].name);
      EXPECT_EQ(archive->entries()[entry].references, expected[entry].references);
      EXPECT_EQ(archive->Read(entry), expected[entry].bytes);
    }
  }
}

TEST(Archive, ADeflatedEntryWhoseBytesOrPlaceAreDamagedIsRefused) {
  const std::string good = BundleOf({{{"table.txt"}, std::string(5000, 'a') + "b"}});
  // In a ZIP local header the name's length lies at byte 26, and the name itself follows the 30
  // fixed bytes.
  constexpr size_t c_NameLengthField = 26, c_HeaderSize = 30;
  const size_t header = good.find("PK\3\4");
  std::string flipped = good;
  // Past the 30 fixed bytes and the 9 of the name, this changes the byte at offset 43.
  flipped[header + c_HeaderSize + std::string_view("table.txt").size() + 4] ^= 0x55;
  std::string moved = good;
  moved[header + c_NameLengthField] = 8;  // the stored bytes seem to begin a byte earlier
  // Both headers claim a byte less than the stream holds.
  constexpr size_t c_LocalSizeField = 22, c_ListedSizeField = 24;
  std::string shorter = good;
  // The content is 5001 bytes, 0x1389, so the low byte goes from 0x89 to 0x88 and the size becomes
  // 5000. With both headers in agreement, only the stream itself can show that the size is wrong.
  shorter[header + c_LocalSizeField] = static_cast<char>(5000 & 0xff);
  shorter[good.find("PK\1\2") + c_ListedSizeField] = static_cast<char>(5000 & 0xff);
  for (const std::string& damaged : {flipped, moved, shorter}) {
    const std::shared_ptr<const Archive> archive = Archive::FromBundle(damaged, 0);
    EXPECT_THROW(archive->Read(0), Error);
    EXPECT_THAT([&] { Bundle::OpenMemory(damaged)->Load("table"); },
                ThrowsMessage<Error>(HasSubstr("table.txt")));
  }
}

}  // namespace
}  // namespace waystone
