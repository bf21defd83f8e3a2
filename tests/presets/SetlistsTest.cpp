/*
 * Tests the setlist store, the gig run that steps through a setlist, and the gig sheet built from
 * a preset library. Each SetlistsTest gets a fresh temporary folder, and its store keeps one
 * Name.json file per setlist in Setlists there. Store calls return a result that tests true on
 * success and carries a reason text on failure. Load's result carries the setlist in value.
 */
#include "presets/Setlists.h"
#include "link/PedalState.h"
#include "print/GigSheet.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

class SetlistsTest : public ::testing::Test {
protected:
    // dir is declared before store, so it already exists when store is built from Folder().
    fs::path Folder() const { return fs::path(dir.path().toStdString()) / "Setlists"; }
    QTemporaryDir dir;
    SetlistStore store{Folder()};
};

TEST_F(SetlistsTest, KeepsTheOrderAddedRemovedAndMoved) {
    ASSERT_TRUE(store.Create("Friday"));
    EXPECT_EQ(store.Create("Friday").reason, "A setlist Friday exists already");
    ASSERT_TRUE(store.Add("Friday", "a.txt"));
    ASSERT_TRUE(store.Add("Friday", "b.txt"));
    // Adding a and b, then c at position 0, gives c a b. Position 99 is past the end, so d goes
    // last: c a b d. Move(0, 3) then sends c to the end (a b d c), and Remove(0) drops a.
    ASSERT_TRUE(store.Add("Friday", "c.txt", 0));
    // Past the end is the end.
    ASSERT_TRUE(store.Add("Friday", "d.txt", 99));
    EXPECT_EQ(store.Load("Friday").value.presets,
              (std::vector<std::string>{"c.txt", "a.txt", "b.txt", "d.txt"}));
    ASSERT_TRUE(store.Move("Friday", 0, 3));
    ASSERT_TRUE(store.Remove("Friday", 0));
    EXPECT_EQ(store.Load("Friday").value.presets,
              (std::vector<std::string>{"b.txt", "d.txt", "c.txt"}));
    // The last position taken and the first refused.
    EXPECT_TRUE(store.Remove("Friday", 2));
    // Two presets remain after removing position 2. So only positions 0 and 1 are valid, and 2 is
    // refused both for Remove and as Move's target.
    EXPECT_EQ(store.Remove("Friday", 2).reason, "The setlist Friday has 2 presets");
    EXPECT_EQ(store.Move("Friday", 0, 2).reason, "The setlist Friday has 2 presets");

    ASSERT_TRUE(store.Create("another"));
    // "another" comes before "Friday", which plain byte order would reverse, since 'F' sorts
    // before 'a'.
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"another", "Friday"}));
    std::ifstream kept(Folder() / "Friday.json");
    const std::string text((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_NE(text.find("\"formatVersion\": 1"), std::string::npos) << text;
}

// A preset renamed or moved in the library stays in every setlist that holds it.
TEST_F(SetlistsTest, FollowsAPresetRenamedInTheLibrary) {
    // a.txt appears twice in One, and both entries are renamed.
    ASSERT_TRUE(store.Save({"One", {"a.txt", "Bass/b.txt", "a.txt"}}));
    ASSERT_TRUE(store.Save({"Two", {"c.txt"}}));
    ASSERT_TRUE(store.PresetMoved("a.txt", "Lead/a.txt"));
    EXPECT_EQ(store.Load("One").value.presets,
              (std::vector<std::string>{"Lead/a.txt", "Bass/b.txt", "Lead/a.txt"}));
    EXPECT_EQ(store.Load("Two").value.presets, (std::vector<std::string>{"c.txt"}));
}

TEST_F(SetlistsTest, RefusesNamesThatAreNotFileNamesAndDamagedFiles) {
    // Refused: empty or blank names, path separators of either kind, a drive-style colon and a
    // parent reference.
    for (const std::string name : {"", "  ", "../x", "a/b", "a\\b", "c:d", ".."}) {
        EXPECT_FALSE(store.Create(name)) << name;
    }
    EXPECT_EQ(store.Load("Nope").reason, "No setlist Nope");
    fs::create_directories(Folder());
    // This is valid JSON, but presets is a number rather than a list, so reading fails.
    std::ofstream(Folder() / "Broken.json") << "{\"presets\": 3}";
    EXPECT_EQ(store.Load("Broken").reason, "The setlist Broken could not be read");
    EXPECT_EQ(store.Add("Broken", "a.txt").reason, "The setlist Broken could not be read");
}

TEST(GigRun, StepsThroughTheListAndStopsAtItsEnds) {
    GigRun run({"Friday", {"a.txt", "b.txt", "c.txt"}});
    EXPECT_EQ(run.Current(), "a.txt");
    // Next looks ahead without moving. The Back that follows fails because the run is still at the
    // first preset.
    EXPECT_EQ(run.Next(), "b.txt");
    EXPECT_FALSE(run.Back());
    EXPECT_TRUE(run.Forward());
    EXPECT_TRUE(run.Forward());
    EXPECT_EQ(run.Current(), "c.txt");
    EXPECT_EQ(run.Next(), std::nullopt);
    EXPECT_FALSE(run.Forward());
    EXPECT_EQ(run.Index(), 2u);
    EXPECT_TRUE(run.Back());
    EXPECT_EQ(run.Current(), "b.txt");
    // 3 is past the end of three presets, so the run stays at index 1.
    run.Jump(3);
    EXPECT_EQ(run.Index(), 1u);

    GigRun empty({"Empty", {}});
    EXPECT_EQ(empty.Current(), std::nullopt);
    EXPECT_FALSE(empty.Forward());
}

TEST(GigSheet, ABlockSaysTheValuesAndWhatTheControlsDoInThePreset) {
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "Preset";
    fs::create_directories(folder / "Bass");
    ParameterSet parameters;
    // The gig sheet shows this value as 50.0%.
    parameters.Value(10) = 0x00400000; // Input Level
    std::string error;
    ASSERT_TRUE(WritePresetBytes(folder / "Bass" / "Deep.txt", BuildPresetText(parameters), error));
    std::ofstream(folder / "Broken.txt") << "not a preset";
    PresetLibrary library(folder);
    library.Refresh();

    const GigSheet sheet =
        GigSheetOf(library, {"Bass/Deep.txt", "Broken.txt", "Gone.txt"}, "Friday", "2026-12-11");
    ASSERT_EQ(sheet.presets.size(), 3u);
    EXPECT_EQ(sheet.presets[0].name, "Bass / Deep");
    EXPECT_EQ(sheet.presets[2].problem, "no such preset in the library");

    PedalState unread;
    std::vector<std::string> lines = GigSheetBlock(sheet.presets[0], unread);
    // One line per parameter, then one line per control.
    ASSERT_EQ(lines.size(), parameterCount + controlCount);
    EXPECT_EQ(lines[10], "Input Level: 50.0%");
    EXPECT_EQ(lines[parameterCount], "Control I: not read from the pedal");

    PedalState read;
    read.assignments = Origin::Pedal;
    read.footswitch = Origin::Pedal;
    read.footswitchMode = 1;
    // Assignment entries are 1-based positions in AssignableSlots for that control. The zeros show
    // as Not Assigned.
    read.assignment = {0, 0, 0, 0, 2};
    const std::vector<std::size_t> offered = AssignableSlots(0);
    const auto input = std::find(offered.begin(), offered.end(), std::size_t{10});
    ASSERT_NE(input, offered.end());
    read.assignment[0] = static_cast<int>(input - offered.begin()) + 1;
    lines = GigSheetBlock(sheet.presets[0], read);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + parameterCount, lines.end()),
              (std::vector<std::string>{"Control I: Input Level, 50.0% here",
                                        "Control II: Not Assigned", "Control III: Not Assigned",
                                        "Control IV: Not Assigned", "Remote Footswitch: Preset",
                                        "Footswitch, short press: bypass",
                                        "Footswitch, long press: bypass"}));
    // A preset that cannot be parsed yields a block that starts with "Not readable: ".
    EXPECT_EQ(GigSheetBlock(sheet.presets[1], read).front().rfind("Not readable: ", 0), 0u);
}

} // namespace
} // namespace corvid::testing
