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
    // A preset saved by another program since is found: the library is read afresh.
    std::string error;
    ASSERT_TRUE(
        WritePresetBytes(Presets() / "Bass/New.txt", BuildPresetText(ParameterSet()), error));
    EXPECT_EQ(actions.Rename("New", "Newer").value, "Bass/Newer.txt");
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

// A preset deleted here comes back from the trash to where it was, never over one that took
// its place.
TEST_F(LibraryActionsTest, ADeletedPresetComesBackFromTheTrash) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the freedesktop trash this checks is not Windows' recycle bin";
#endif
    QTemporaryDir data;
    // The trash of a data folder of its own, put back as it was at the end.
    struct DataHome {
        QByteArray before = qgetenv("XDG_DATA_HOME");
        ~DataHome() {
            before.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", before);
        }
    } home;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const Result<std::string> deleted = actions.Delete("Deep");
    const Result<std::string> again = actions.Delete("Deep");
    if (!deleted) {
        GTEST_SKIP() << "no trash here: " << deleted.reason;
    }
    EXPECT_EQ(deleted.value, "Bass/Deep.txt");
    EXPECT_FALSE(again.done);
    EXPECT_FALSE(fs::exists(Presets() / "Bass/Deep.txt"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(data.path().toStdString()) / "Trash/files/Deep.txt"));

    std::string error;
    ASSERT_TRUE(
        WritePresetBytes(Presets() / "Bass/Deep.txt", BuildPresetText(ParameterSet()), error));
    EXPECT_EQ(actions.Restore("Deep").reason,
              "A preset Bass/Deep.txt exists already; nothing was restored");
    fs::remove(Presets() / "Bass/Deep.txt");
    const Result<std::string> restored = actions.Restore("bass/deep");
    ASSERT_TRUE(restored) << restored.reason;
    EXPECT_EQ(restored.value, "Bass/Deep.txt");
    EXPECT_TRUE(fs::is_regular_file(Presets() / "Bass/Deep.txt"));
    EXPECT_FALSE(fs::exists(fs::path(data.path().toStdString()) / "Trash/files/Deep.txt"));
    EXPECT_FALSE(fs::exists(fs::path(data.path().toStdString()) / "Trash/info/Deep.txt.trashinfo"));
    EXPECT_EQ(actions.Restore("Deep").reason, "No preset \"Deep\" in the library's trash");

    // Emptied from the trash by hand: said once, and the record of it dropped.
    ASSERT_TRUE(actions.Delete("Deep"));
    fs::remove(fs::path(data.path().toStdString()) / "Trash/files/Deep.txt");
    EXPECT_EQ(actions.Restore("Deep").reason, "Bass/Deep.txt is no longer in the trash");
    EXPECT_EQ(actions.Restore("Deep").reason, "No preset \"Deep\" in the library's trash");
}

} // namespace
} // namespace corvid::testing
