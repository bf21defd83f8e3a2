#include "presets/LibraryActions.h"
#include "presets/Presets.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

// A library of two banks and a setlist that holds one of its presets.
struct LibraryActionsTest : ::testing::Test {
    void SetUp() override {
        for (const char* file : {"Bass/Deep.txt", "Live/Open.txt"}) {
            fs::create_directories((Presets() / file).parent_path());
            std::string error;
            ASSERT_TRUE(WritePresetBytes(Presets() / file, BuildPresetText(ParameterSet()), error));
        }
        library.Refresh();
        ASSERT_TRUE(setlists.Create("Gig"));
        ASSERT_TRUE(setlists.Add("Gig", "Bass/Deep.txt"));
        ASSERT_TRUE(setlists.Add("Gig", "Live/Open.txt"));
    }
    fs::path Presets() const { return fs::path(dir.path().toStdString()) / "Preset"; }
    std::vector<std::string> Gig() const { return setlists.Load("Gig").value.presets; }

    QTemporaryDir dir;
    PresetLibrary library{Presets()};
    SetlistStore setlists{fs::path(dir.path().toStdString()) / "Setlists"};
    LibraryActions actions{library, setlists};
};

// A rename or a move follows the preset into every setlist; a copy leaves them alone.
TEST_F(LibraryActionsTest, TheSetlistsFollowARenameAndAMove) {
    const Result<std::string> renamed = actions.Rename("Deep", "Deeper");
    ASSERT_TRUE(renamed) << renamed.reason;
    EXPECT_EQ(renamed.value, "Bass/Deeper.txt");
    EXPECT_EQ(Gig(), (std::vector<std::string>{"Bass/Deeper.txt", "Live/Open.txt"}));
    const Result<std::string> moved = actions.Move("bass/deeper", "Live");
    ASSERT_TRUE(moved) << moved.reason;
    EXPECT_EQ(Gig(), (std::vector<std::string>{"Live/Deeper.txt", "Live/Open.txt"}));
    const Result<std::string> copied = actions.Copy("Open", "Open 2");
    ASSERT_TRUE(copied) << copied.reason;
    EXPECT_EQ(copied.value, "Live/Open 2.txt");
    EXPECT_TRUE(fs::is_regular_file(Presets() / "Live/Open.txt"));
    EXPECT_EQ(Gig(), (std::vector<std::string>{"Live/Deeper.txt", "Live/Open.txt"}));
    const Result<std::string> top = actions.Move("Open 2", "");
    ASSERT_TRUE(top) << top.reason;
    EXPECT_EQ(top.value, "Open 2.txt");
}

// Nothing is overwritten and nothing lands outside the library; each refusal says why and
// changes nothing.
TEST_F(LibraryActionsTest, RefusalsSayWhyAndChangeNothing) {
    ASSERT_TRUE(actions.Copy("Open", "Deep"));
    const std::vector<std::pair<Result<std::string>, std::string>> refused = {
        {actions.Rename("Live/Deep", "Open"),
         "A preset Live/Open.txt exists already; nothing was renamed"},
        {actions.Copy("Bass/Deep", "Deep"),
         "A preset Bass/Deep.txt exists already; nothing was copied"},
        {actions.Move("Live/Deep", "Bass"),
         "A preset Bass/Deep.txt exists already; nothing was moved"},
        {actions.Move("Open", "Nope"), "No bank Nope in the library"},
        {actions.Rename("Open", "../Out"),
         "\"../Out\" cannot be a name: it must be a name alone, without / or \\"},
        {actions.Copy("Open", ""),
         "\"\" cannot be a name: it must be a name alone, without / or \\"},
        {actions.Rename("Nothing", "x"), "No preset \"Nothing\" in the library"},
    };
    for (const auto& [result, why] : refused) {
        EXPECT_FALSE(result.done) << why;
        EXPECT_EQ(result.reason, why);
    }
    EXPECT_EQ(Gig(), (std::vector<std::string>{"Bass/Deep.txt", "Live/Open.txt"}));
    EXPECT_FALSE(fs::exists(Presets().parent_path() / "Out.txt"));
    EXPECT_FALSE(fs::exists(Presets() / "Nope"));
}

} // namespace
} // namespace corvid::testing
