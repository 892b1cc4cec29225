/*
 * Checks that the version file and the asset list survive the way from packer to reader, and that
 * unsound lists are refused. The first test packs a folder and reads it back, both directly and
 * through routines that deliver the text to a callback. The others feed small JSON texts to the
 * parsers, or folders to AssetsFileOrm, which logs duplicates to a file.
 */
#include "assets/version/version_records.h"

#include <gmock/gmock.h>

#include "assets/version/assets_file_orm.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/objects/scene_object.h"
#include "engine/reflect/record.h"
#include "tests/support/content.h"
#include "tests/support/harness.h"

namespace waystone {
namespace {

using namespace UpdateUtility;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(VersionRecords, ReadWhatThePackerWrites) {
  const auto folder =
      test::PackContent(test::Files{{"pack.json", R"({"codeVersion": "7"})"}, {"gui/a.txt", "a"}});
  const auto version = DeVersion(ReadFile(folder / "version.txt"), "version.txt");
  EXPECT_EQ(version->p_DevVersion.svnVer, "7");
  EXPECT_EQ(version->p_files_md5, Md5::OfFile(folder / "files"));

  std::vector<std::string> texts;
  const auto keep = [&](std::string text) { texts.push_back(std::move(text)); };
  // With no bundle the callback is not called, so texts ends up with the one entry from the second
  // routine. That routine also closes the bundle it was given, as the check on opened bundles
  // shows.
  Routines::Start(ReadAssetListAsync(nullptr, keep));
  const Routine reading = ReadAssetListAsync(Bundle::OpenFile(folder / "files"), keep);
  Routines::Start(reading);
  test::RunFrames(2);
  ASSERT_THAT(texts, testing::ElementsAre(ReadBuildinAssetList(folder / "files")));
  EXPECT_EQ(DeFileList(texts[0])->Find("gui.asset")->md5, Md5::OfFile(folder / "gui.asset"));
  EXPECT_THAT(Bundle::opened(), testing::IsEmpty());

  EXPECT_EQ(ReadAssetList(&test::OpenContent(test::Files{{"a.tpl", "{}"}})), "");
  EXPECT_EQ(ReadBuildinAssetList(folder / "missing"), std::nullopt);
  EXPECT_EQ(
      DeVersion(test::OpenContent(test::Files{{"version.txt", R"({"p_files_md5": "x"})"}}), "p")->p_files_md5,
      "x");
  EXPECT_EQ(DeVersion(test::OpenContent(test::Files{{"other.txt", "{}"}}), "p"), nullptr);
}

TEST(VersionRecords, AListHasDefaultsAndIsWrittenWithItsTrueCount) {
  // The stated count of 9 is kept on reading, but writing puts the real number of entries, 1.
  // Absent fields come out with their defaults.
  const auto files = DeFileList(R"({"p_FileCount": 9, "p_AllFiles": [{"path": "a"}]})");
  EXPECT_EQ(files->p_FileCount, 9);
  EXPECT_EQ(
      ToJson(*files),
      R"({"p_FileCount":1,"p_AllFiles":[{"path":"a","md5":"","size":0,"tag":-1,"priority":-1,"options":0}]})");
}

TEST(VersionRecords, AnUnsoundListIsRefused) {
  // The path a/../../x climbs one level above its start. An entry without md5 is accepted while
  // options is 0, as in the test above, but not with 4 or 18.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"path": "a"}, {"path": "a"})", "listed twice"},
      {R"({"path": "a/../../x"})", "not inside"},
      {R"({"path": "/x"})", "not inside"},
      {R"({})", "not inside"},
      {R"({"path": "a", "size": -1})", "size"},
      {R"({"path": "a", "tag": 200})", "tag"},
      {R"({"path": "a", "options": 4})", "no md5"},
      {R"({"path": "a", "options": 18})", "no md5"},
  };
  for (const auto& [entries, error] : cases) {
    EXPECT_THAT([&] { DeFileList(R"({"p_AllFiles": [)" + entries + "]}"); },
                ThrowsMessage<Error>(HasSubstr(error)));
  }
}

TEST(VersionRecords, TheTimeStampHasTheMinuteForTheMonth) {
  std::tm local{
      .tm_sec = 5, .tm_min = 4, .tm_hour = 15, .tm_mday = 18, .tm_mon = 11, .tm_year = 126, .tm_isdst = -1};
  // The text holds year 2026, then minute 04 in the month's place although the month is December,
  // day 18, hour 15 on a twelve-hour clock as 03, minute 04 and second 05.
  EXPECT_EQ(AddressTimeStamp(std::mktime(&local)), "20260418030405");
}

TEST(AssetsFileOrm, LogsWhatIsNamedTwice) {
  const auto orm = [](std::string_view name) {
    // The two files name different bundles but share the hash name h and the asset x, so one
    // duplicate of each sort is logged.
    return Replace(R"({"p_AssetBundleList": [{"p_AssetBundleName": "@", "p_AssetHashBundleName": "h",
                       "p_Assets": [{"p_AssetName": "x", "p_AssetPath": "@/x"}]}]})",
                   "@", name);
  };
  // Joining an empty part adds the closing slash that the plain string additions below rely on.
  const std::string folder =
      test::Content(test::Files{{"a/fileorm.txt", orm("a")}, {"b/fileorm.txt", orm("b")}}).folder() / "";
  AssetsFileOrm::OpenAll(folder);
  EXPECT_THAT(ReadFile(folder + "error.log"),
              testing::EndsWith("重复资源包 AssetBundleName [a]:[h]   [b]:[h]\r\n"
                                "重复资源 AssetName [x]:[a/x]   [x]:[b/x]\r\n"));
  ReplaceFile(folder + "c/a/fileorm.txt", "{}");
  EXPECT_THROW(AssetsFileOrm::OpenAll(folder), Error);
  EXPECT_THROW(AssetsFileOrm::OpenAll(folder + "missing/"), Error);
}

}  // namespace
}  // namespace waystone
