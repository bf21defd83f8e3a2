#include "presets/Presets.h"
#include "support/CoreFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A pedal read once and a library with a bank "Bass" holding "Deep Sub".
struct LoadedPresetTest : ::testing::Test, CoreSession {
    void SetUp() override {
        pedal().state.values = InRangeValues(0);
        Connect();
        ASSERT_TRUE(session.parameters().ReadPedalState());
        deepSub = WritePreset("Bass/Deep Sub.txt", InRangeValues(3));
        session.library().Refresh();
        dialogs.messages.clear();
    }
    fs::path deepSub;
};

// The preset bar's facts: nothing before a load; after one, its name and bank, edited once a
// value differs and no longer when it is set back.
TEST_F(LoadedPresetTest, ThePresetLoadedIsNamedAndMarkedEditedWhileItsValuesDiffer) {
    EXPECT_FALSE(session.presets().Loaded());
    EXPECT_FALSE(session.presets().Save());
    ASSERT_TRUE(session.presets().LoadLibraryPreset("Deep Sub"));
    std::optional<PresetStatus> loaded = session.presets().Loaded();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "Deep Sub");
    EXPECT_EQ(loaded->bank, "Bass");
    EXPECT_FALSE(loaded->edited);

    const std::uint32_t was = session.state().parameters.Value(slot::InputLevel);
    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, 100u << 13));
    EXPECT_TRUE(session.presets().Loaded()->edited);
    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, was));
    EXPECT_FALSE(session.presets().Loaded()->edited);

    // Save Preset's own dialog makes the file it wrote the preset; a preset file gone since
    // cannot be reverted to, and the values stay.
    const fs::path saved = session.presets().PresetFolder() / "Saved.txt";
    dialogs.fileNames = {saved};
    ASSERT_TRUE(session.presets().SavePreset());
    EXPECT_EQ(session.presets().Loaded()->file, saved);
    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, 300u << 13));
    fs::remove(saved);
    EXPECT_FALSE(session.presets().Revert());
    EXPECT_EQ(session.state().parameters.Value(slot::InputLevel), 300u << 13);

    // A file outside the library has no bank.
    const fs::path outside = documents.filePath("elsewhere.txt").toStdString();
    fs::copy_file(deepSub, outside);
    ASSERT_TRUE(session.presets().LoadPresetFrom(outside));
    EXPECT_FALSE(session.presets().Loaded()->bank);
    // A file loaded is the most recent preset.
    ASSERT_FALSE(session.settings().recentPresets.empty());
    EXPECT_EQ(session.settings().recentPresets.front(), fs::absolute(outside));
}

// Save writes the values to the file they came from, without a question while the file is as
// loaded; a file changed since is replaced only when the user says so.
TEST_F(LoadedPresetTest, SaveWritesToItsFileAndAsksWhenTheFileChangedSince) {
    ASSERT_TRUE(session.presets().LoadLibraryPreset("Deep Sub"));
    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, 100u << 13));
    ASSERT_TRUE(session.presets().Save());
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(session.presets().Loaded()->edited);
    EXPECT_EQ(Bytes(deepSub), PresetFileBytes(BuildPresetText(session.state().parameters)));
    ASSERT_FALSE(session.settings().recentPresets.empty());
    EXPECT_EQ(session.settings().recentPresets.front(), fs::absolute(deepSub));

    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, 200u << 13));
    WritePreset("Bass/Deep Sub.txt", InRangeValues(7)); // another program wrote it meanwhile
    const std::string theirs = Bytes(deepSub);
    dialogs.answers = {false};
    const Result<> refused = session.presets().Save();
    EXPECT_EQ(refused.reason, "not saved: Deep Sub.txt changed since it was loaded");
    ASSERT_EQ(dialogs.questionKinds, (std::vector<QuestionKind>{QuestionKind::Risk}));
    EXPECT_EQ(Bytes(deepSub), theirs);
    dialogs.answers = {true};
    ASSERT_TRUE(session.presets().Save());
    EXPECT_NE(Bytes(deepSub), theirs);
}

// Save As puts the values into a bank of the library under a name, and that preset is the
// editor's from then on; a name that is not a name alone or a bank that is not there is refused,
// and a name taken is replaced only when the user says so.
TEST_F(LoadedPresetTest, SaveAsPutsTheValuesIntoTheLibraryAndNothingIsReplacedUnasked) {
    const Result<std::string> saved = session.presets().SaveAs("Big Sub", "Bass");
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_EQ(saved.value, "Bass/Big Sub.txt");
    EXPECT_TRUE(session.library().Presets().Resolve("Bass/Big Sub"));
    EXPECT_EQ(session.presets().Loaded()->name, "Big Sub");
    ASSERT_TRUE(session.presets().SaveAs(" Loose ", ""));
    EXPECT_EQ(session.presets().Loaded()->name, "Loose");
    EXPECT_EQ(session.presets().Loaded()->bank, "");
    // A new name replaces nothing, so nothing is asked.
    EXPECT_TRUE(dialogs.questions.empty());

    struct Case {
        std::string name;
        std::string bank;
        std::string reason;
    };
    for (const Case& c : {Case{"a/b", "Bass",
                               "\"a/b\" cannot be a name: it must be a name alone, "
                               "without / or \\"},
                          Case{"..", "Bass",
                               "\"..\" cannot be a name: it must be a name alone, "
                               "without / or \\"},
                          Case{"New", "Lead", "No bank named Lead"}}) {
        EXPECT_EQ(session.presets().SaveAs(c.name, c.bank).reason, c.reason) << c.name;
    }
    const std::string before = Bytes(deepSub);
    dialogs.answers = {false};
    EXPECT_EQ(session.presets().SaveAs("Deep Sub", "Bass").reason,
              "not saved: Bass/Deep Sub.txt exists");
    EXPECT_EQ(Bytes(deepSub), before);
}

// Revert loads the file's values again as one undo step; a preset renamed in the library stays
// the editor's under its new name.
TEST_F(LoadedPresetTest, RevertIsOneUndoStepAndARenameIsFollowed) {
    ASSERT_TRUE(session.presets().LoadLibraryPreset("Deep Sub"));
    ASSERT_TRUE(session.parameters().SetParameter(slot::InputLevel, 100u << 13));
    ASSERT_TRUE(session.parameters().SetParameter(slot::WaveClip, 100u << 13));
    ASSERT_TRUE(session.presets().Revert());
    EXPECT_FALSE(session.presets().Loaded()->edited);
    EXPECT_EQ(pedal().state.values[slot::InputLevel], InRangeValues(3)[slot::InputLevel]);
    ASSERT_TRUE(session.parameters().Undo());
    EXPECT_EQ(session.state().parameters.Value(slot::WaveClip), 100u << 13);
    EXPECT_EQ(session.state().parameters.Value(slot::InputLevel), 100u << 13);

    ASSERT_TRUE(session.library().Rename("Deep Sub", "Deeper"));
    EXPECT_EQ(session.presets().Loaded()->name, "Deeper");
    ASSERT_TRUE(session.presets().Save());
    EXPECT_FALSE(fs::exists(deepSub));
}

} // namespace
} // namespace corvid::testing
