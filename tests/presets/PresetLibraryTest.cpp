#include "presets/PresetLibrary.h"
#include "presets/Presets.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

class PresetLibraryTest : public ::testing::Test {
protected:
    fs::path Root() const { return fs::path(dir.path().toStdString()); }
    fs::path Folder() const { return Root() / "Preset"; }

    // A preset file whose first value is `first`.
    void Preset(const std::string& path, std::uint32_t first = 0, fs::path in = {}) {
        ParameterSet parameters;
        parameters.Value(0) = first;
        std::string error;
        const fs::path file = (in.empty() ? Folder() : in) / path;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(WritePresetBytes(file, BuildPresetText(parameters), error)) << error;
    }
    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::vector<std::string> Paths(const std::vector<const LibraryEntry*>& found) {
        std::vector<std::string> paths;
        for (const LibraryEntry* entry : found) {
            paths.push_back(entry->path);
        }
        return paths;
    }

    QTemporaryDir dir;
};

// The folder tree as the library lists it: every preset file with its bank, found by name,
// bank or tag as typed, a bank or a tag alone, the starred ones, by name or newest first.
TEST_F(PresetLibraryTest, ListsFindsAndSortsTheFolderTree) {
    Preset("Warm.txt");
    Preset("Bass/Deep Sub.txt");
    Preset("Bass/Growl.txt");
    Preset("Live/Set 1/Opener.txt");
    Preset("Live/Song 10.txt");
    Preset("Live/song 9.txt");
    Preset("Live/Song 010.txt"); // the same number as "Song 10": the path decides
    Write(Folder() / "notes.json", "{}");
    Write(Folder() / "Bass" / "readme.md", "not a preset");
    fs::last_write_time(Folder() / "Warm.txt",
                        fs::last_write_time(Folder() / "Bass/Growl.txt") + std::chrono::hours(1));
    PresetLibrary library(Folder());
    EXPECT_EQ(library.Refresh(), "");
    EXPECT_EQ(library.Banks(), (std::vector<std::string>{"Bass", "Live", "Live/Set 1"}));
    ASSERT_TRUE(library.Tag("Bass/Growl.txt", {"dirty", "Live"}));
    ASSERT_TRUE(library.Star("Warm.txt", true));

    struct Case {
        const char* what;
        LibraryQuery query;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"everything by name, numbers as numbers, case aside",
         {},
         {"Bass/Deep Sub.txt", "Bass/Growl.txt", "Live/Set 1/Opener.txt", "Live/song 9.txt",
          "Live/Song 010.txt", "Live/Song 10.txt", "Warm.txt"}},
        {"three letters of a name", {.text = "sub"}, {"Bass/Deep Sub.txt"}},
        {"a bank's name", {.text = "BASS"}, {"Bass/Deep Sub.txt", "Bass/Growl.txt"}},
        {"a tag's name",
         {.text = "live"},
         {"Bass/Growl.txt", "Live/Set 1/Opener.txt", "Live/song 9.txt", "Live/Song 010.txt",
          "Live/Song 10.txt"}},
        {"one bank", {.bank = "Bass"}, {"Bass/Deep Sub.txt", "Bass/Growl.txt"}},
        {"the top folder", {.bank = ""}, {"Warm.txt"}},
        {"a tag", {.tag = "Dirty"}, {"Bass/Growl.txt"}},
        {"favourites", {.favouritesOnly = true}, {"Warm.txt"}},
        {"nothing", {.text = "zzz"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Paths(library.Find(c.query)), c.found) << c.what;
    }
    EXPECT_EQ(Paths(library.Find({.order = LibraryQuery::Order::NewestFirst})).front(), "Warm.txt");
    EXPECT_EQ(library.Tags(), (std::vector<std::string>{"Live", "dirty"}));
}

TEST_F(PresetLibraryTest, ResolvesANameWithOrWithoutItsBank) {
    Preset("Bass/Deep Sub.txt");
    Preset("Bass/Clean.txt");
    Preset("Live/Clean.txt");
    PresetLibrary library(Folder());
    library.Refresh();
    struct Case {
        std::string name;
        std::string path;
        std::string refusal;
    };
    for (const Case& c : std::vector<Case>{
             {"deep sub", "Bass/Deep Sub.txt", ""},
             {"Bass/Deep Sub", "Bass/Deep Sub.txt", ""},
             {"Live/Clean.txt", "Live/Clean.txt", ""},
             {"Clean", "",
              "\"Clean\" names several presets; say which: Bass/Clean.txt, "
              "Live/Clean.txt"},
             {"Nope", "", "No preset \"Nope\" in the library"},
         }) {
        const Result<const LibraryEntry*> found = library.Resolve(c.name);
        EXPECT_EQ(found ? found.value->path : std::string(), c.path) << c.name;
        EXPECT_EQ(found.reason, c.refusal) << c.name;
    }
}

// Tags and stars live in library.json by path: a rename or a move carries them, a file moved
// out and back in keeps them, a save that finds the file gone for good drops them.
TEST_F(PresetLibraryTest, TheSidecarFollowsTheFiles) {
    Preset("Bass/Growl.txt");
    Preset("Warm.txt");
    {
        PresetLibrary library(Folder());
        library.Refresh();
        ASSERT_TRUE(library.Tag("Bass/Growl.txt", {"dirty"}));
        ASSERT_TRUE(library.Star("Bass/Growl.txt", true));
        const Result<std::string> renamed = library.Rename("Bass/Growl.txt", "Snarl");
        ASSERT_TRUE(renamed) << renamed.reason;
        EXPECT_EQ(renamed.value, "Bass/Snarl.txt");
        const Result<std::string> moved = library.MoveToBank("Bass/Snarl.txt", "Live");
        ASSERT_TRUE(moved) << moved.reason;
    }
    // Another run reads what was kept.
    fs::rename(Folder() / "Live/Snarl.txt", Root() / "Snarl.txt");
    PresetLibrary library(Folder());
    library.Refresh();
    fs::rename(Root() / "Snarl.txt", Folder() / "Live/Snarl.txt");
    library.Refresh();
    const Result<const LibraryEntry*> back = library.Resolve("Snarl");
    ASSERT_TRUE(back);
    EXPECT_EQ(back.value->tags, (std::vector<std::string>{"dirty"}));
    EXPECT_TRUE(back.value->favourite);

    fs::remove(Folder() / "Live/Snarl.txt");
    ASSERT_TRUE(library.Star("Warm.txt", true));
    PresetLibrary later(Folder());
    later.Refresh();
    Preset("Live/Snarl.txt");
    later.Refresh();
    EXPECT_TRUE(later.Resolve("Snarl").value->tags.empty());
}

// A damaged sidecar is kept aside once, said once, and the library starts without marks.
TEST_F(PresetLibraryTest, ADamagedSidecarIsKeptAsideAndSaidOnce) {
    Preset("Warm.txt");
    for (const std::string& damage :
         {std::string("{ not json"), std::string("[1, 2]"), std::string("{\"presets\": {}}"),
          std::string("{\"formatVersion\": 2, \"presets\": {}}")}) {
        Write(Folder() / PresetLibrary::kSidecarName, damage);
        PresetLibrary library(Folder());
        EXPECT_EQ(library.Refresh(), PresetLibrary::kDamagedNotice) << damage;
        EXPECT_EQ(library.Refresh(), "") << damage;
        EXPECT_TRUE(fs::exists(Folder() / "library.json.bad")) << damage;
        EXPECT_FALSE(fs::exists(Folder() / PresetLibrary::kSidecarName)) << damage;
        EXPECT_TRUE(library.Entries().front().tags.empty());
        ASSERT_TRUE(library.Tag("Warm.txt", {"kept"}));
        EXPECT_TRUE(fs::exists(Folder() / PresetLibrary::kSidecarName));
    }
}

// Nothing is ever overwritten: a rename, a move or an import onto a name taken is refused; a
// duplicate takes the next free name; a name that is a path is refused.
TEST_F(PresetLibraryTest, ManagingNeverOverwrites) {
    Preset("Bass/Growl.txt", 1);
    Preset("Bass/Snarl.txt", 2);
    Preset("Live/Growl.txt", 3);
    PresetLibrary library(Folder());
    library.Refresh();
    EXPECT_EQ(library.Rename("Bass/Growl.txt", "Snarl").reason,
              "A preset Bass/Snarl.txt exists already; nothing was renamed");
    EXPECT_EQ(library.MoveToBank("Bass/Growl.txt", "Live").reason,
              "A preset Live/Growl.txt exists already; nothing was moved");
    for (const char* bad : {"", "..", "a/b", "a\\b"}) {
        EXPECT_FALSE(library.Rename("Bass/Growl.txt", bad)) << bad;
        EXPECT_FALSE(library.NewBank(bad)) << bad;
    }
    EXPECT_EQ(library.Duplicate("Bass/Growl.txt").value, "Bass/Growl copy.txt");
    EXPECT_EQ(library.Duplicate("Bass/Growl.txt").value, "Bass/Growl copy 2.txt");
    std::string error;
    EXPECT_EQ((*ReadPresetValues(Folder() / "Bass/Snarl.txt", error))[0], 2u);
    EXPECT_EQ((*ReadPresetValues(Folder() / "Live/Growl.txt", error))[0], 3u);
    EXPECT_TRUE(library.NewBank("Studio"));
    EXPECT_EQ(library.NewBank("Studio").reason, "A bank Studio exists already");

    // Deleted to the trash, or refused where there is none: never lost without a word.
    const Result<fs::path> deleted = library.Delete("Bass/Growl copy.txt");
    EXPECT_EQ(fs::exists(Folder() / "Bass/Growl copy.txt"), !deleted.done) << deleted.reason;
}

// An import checks each file as a load would: a bad one is listed with its reason and never
// copied, nor one whose name is taken.
TEST_F(PresetLibraryTest, AnImportCopiesOnlyGoodPresets) {
    const fs::path outside = Root() / "outside";
    Preset("Good.txt", 7, outside);
    Preset("deeper/Also Good.txt", 8, outside);
    Preset("Taken.txt", 9, outside);
    Write(outside / "Broken.txt", "12345678\r\nnot hex\r\n");
    Preset("Imported/Taken.txt", 1);
    PresetLibrary library(Folder());
    library.Refresh();
    const ImportReport report = library.Import({outside}, "Imported");
    EXPECT_EQ(report.imported,
              (std::vector<std::string>{"Imported/Good.txt", "Imported/Also Good.txt"}));
    ASSERT_EQ(report.refused.size(), 2u);
    EXPECT_EQ(fs::path(report.refused[0].first).filename(), "Broken.txt");
    EXPECT_EQ(fs::path(report.refused[1].first).filename(), "Taken.txt");
    EXPECT_EQ(report.refused[1].second, "a preset Imported/Taken.txt exists already");
    EXPECT_FALSE(fs::exists(Folder() / "Imported/Broken.txt"));
    std::string error;
    EXPECT_EQ((*ReadPresetValues(Folder() / "Imported/Taken.txt", error))[0], 1u);

    const Result<int> exported = library.ExportBank("Imported", Root() / "out");
    EXPECT_EQ(exported.value, 3);
    EXPECT_EQ(library.ExportBank("Imported", Root() / "out").reason,
              "Also Good.txt exists in " + (Root() / "out").generic_string() +
                  " already; nothing was exported");
}

} // namespace
} // namespace corvid::testing
