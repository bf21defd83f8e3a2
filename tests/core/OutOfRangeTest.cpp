#include "presets/Backup.h"
#include "presets/Presets.h"
#include "support/CoreFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

// A pedal read once, with a folder for the files the doors are given.
struct OutOfRangeTest : ::testing::Test, CoreSession {
    void SetUp() override {
        pedal().state.values = InRangeValues(0);
        Connect();
        ASSERT_TRUE(session.parameters().ReadPedalState());
        pedal().ClearRecords();
        dialogs.messages.clear();
    }
};

// Whatever door a load comes through, a value past its range refuses the whole load, names the
// line or field, the parameter, the value and the range, and sends nothing at all.
TEST_F(OutOfRangeTest, EveryDoorRefusesTheWholeLoadAndSendsNothing) {
    PresetValues dry = InRangeValues(1);
    dry[slot::Dry] = 0xFFFFFFFF;
    PresetValues lowPass = InRangeValues(1);
    lowPass[slot::LowPass] = 25;
    const fs::path preset = WritePreset("Past.txt", lowPass);
    PedalBackup backup = BackupFromDeviceInfo(*session.state().deviceInfo);
    backup.device.values = dry;
    const fs::path backupFile = session.presets().PresetFolder().parent_path() / "past.json";
    {
        QFile out(QString::fromStdString(backupFile.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(BackupJson(backup)));
    }
    session.library().Refresh();
    const std::string dryPast = "Dry takes a level from 0 to 1023: 0xFFFFFFFF";
    const std::string lowPassPast = "line 6: Low Pass takes a step from 0 to 24: 0x00000019";
    const std::vector<std::tuple<const char*, std::function<Result<>()>, std::string>> doors = {
        {"values", [&] { return Ending(session.presets().LoadPresetValues(dry)); },
         "line 1: " + dryPast},
        {"file", [&] { return session.presets().LoadPresetFrom(preset); }, lowPassPast},
        {"library", [&] { return session.presets().LoadLibraryPreset("Past"); }, lowPassPast},
        {"restore", [&] { return session.backups().Restore(backupFile); },
         "parameter 1: " + dryPast},
    };
    const PresetValues before = session.state().parameters.Values();
    for (const auto& [door, load, why] : doors) {
        dialogs.messages.clear();
        const Result<> loaded = load();
        EXPECT_FALSE(loaded.done) << door;
        EXPECT_EQ(loaded.reason, "Error loading file: " + why) << door;
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Error loading file: " + why});
        EXPECT_TRUE(pedal().ReceivedBytes().empty()) << door;
        EXPECT_EQ(session.state().parameters.Values(), before) << door;
    }
}

// A pedal that already holds a value past its range shows it as such; an undo back to it is
// refused rather than sent.
TEST_F(OutOfRangeTest, AValueThePedalHeldPastItsRangeIsShownAndNeverSentBack) {
    pedal().state.values[slot::Dry] = 0x00FFFFFF;
    ASSERT_TRUE(session.parameters().ReadPedalState());
    EXPECT_EQ(ValueInControlTerms(slot::Dry, session.state().parameters.Value(slot::Dry)),
              kOutOfRange);
    ASSERT_TRUE(session.parameters().SetParameter(slot::Dry, 512u << 13));
    pedal().ClearRecords();
    dialogs.messages.clear();
    const Result<> undone = session.parameters().Undo();
    EXPECT_FALSE(undone.done);
    EXPECT_EQ(undone.reason, "Not sent: Dry takes a level from 0 to 1023: 0x00FFFFFF");
    EXPECT_TRUE(pedal().ReceivedBytes().empty());
    EXPECT_EQ(session.state().parameters.Value(slot::Dry), 512u << 13);
    // The step stays, so nothing is lost by trying.
    EXPECT_TRUE(session.parameters().Edits().CanUndo());
}

} // namespace
} // namespace corvid::testing
