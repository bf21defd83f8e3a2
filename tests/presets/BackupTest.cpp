/*
 * Tests backing up and restoring pedal settings through connected emulated sessions. A file
 * written from one pedal is restored onto another, and the two emulated states are compared.
 * Altered or broken files must be refused with a stated reason before any byte reaches the pedal.
 * A differing algorithm version must raise a question, and declining it stops the restore. Two
 * more tests drive the editor's menus to save the diagnostic report and to offer a backup before
 * arming firmware upgrade mode; the scripted dialogs hand out queued answers and file names in the
 * order the code asks for them.
 */
#include "presets/Backup.h"
#include "session/DiagnosticReport.h"
#include "session/PlainViews.h"
#include "session/Session.h"
#include "support/CoreFixture.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A session over its own emulated pedal, connected, as the command line runs one.
struct PedalSession : CoreSession {
    PedalSession() { Connect(); }
};

// Sets every field that the test compares after the restore, so those checks do not rest on the
// pedal's starting state.
void Configure(EmulatedPedal::State& s) {
    s.values = InRangeValues(2);
    s.values[slot::Range] = 0; // no DSP address: it cannot be written, so both pedals agree
    s.footswitchMode = 2;
    s.tuning = 1;
    s.controlFlags = {1, 0, 1, 0, 1};
    s.controlWords = {0x0038, 0xFFFF, 0x0044, 0xFFFF, 0xFFFE};
}

TEST(Backup, RestoringOnePedalsBackupMakesAnotherEqual) {
    PedalSession from;
    Configure(from.driver.pedal.state);
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "a.json";
    // ASSERT stops the test here, because a restore from a file that was never written would prove
    // nothing.
    ASSERT_TRUE(from.modules().backups.BackUp(file));

    PedalSession to;
    // The streamed text shows why a failed restore failed. The emptiness check guards back() when
    // no message was shown.
    ASSERT_TRUE(to.modules().backups.Restore(file))
        << (to.dialogs.messages.empty() ? "" : to.dialogs.messages.back());
    EXPECT_TRUE(to.modules().backups.differences.empty());
    const EmulatedPedal::State& a = from.driver.pedal.state;
    const EmulatedPedal::State& b = to.driver.pedal.state;
    EXPECT_EQ(b.values, a.values);
    EXPECT_EQ(b.footswitchMode, a.footswitchMode);
    EXPECT_EQ(b.tuning, a.tuning);
    EXPECT_EQ(b.controlFlags, a.controlFlags);
    EXPECT_EQ(b.controlWords, a.controlWords);
    // Checks that the target pedal received nothing it did not expect, up to the emulated clock's
    // current time.
    EXPECT_TRUE(to.driver.pedal.Unexpected(to.clock.NowMs()).empty());
}

TEST(Backup, ABadFileIsRefusedAndNothingIsSent) {
    PedalSession source;
    QTemporaryDir folder;
    const fs::path good = fs::path(folder.path().toStdString()) / "good.json";
    ASSERT_TRUE(source.modules().backups.BackUp(good));
    std::ifstream in(good);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Each case depends on the exact text BackUp writes, such as "\"formatVersion\": 1" with one
    // space after the colon. If a fragment is missing, the EXPECT names it.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string copy = text;
        const std::size_t at = copy.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return copy.replace(at, from.size(), to);
    };
    // Each pair holds a file's content and the start of the refusal reason expected for it. For "{
    // not json" only the prefix "not a backup: " is fixed, since the parser's detail follows it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{ not json", "not a backup: "},
        {"[1, 2]", "not a backup: no JSON object"},
        {changed("corvid-mk3-backup", "something-else"), "not a Corvid MK3 backup"},
        {changed("\"formatVersion\": 1", "\"formatVersion\": 2"),
         "format version 2 is not known to this editor (it reads version 1)"},
        {changed("\"footswitchMode\": 0", "\"footswitchMode\": 4"),
         "footswitchMode must be a whole number from 0 to 3"},
        {changed("\"tuning\": 0", "\"tuningX\": 0"), "tuning is missing"},
        {changed("\"name\": \"Dry\"", "\"name\": \"Wet\""),
         "parameter 1 must be \"Dry\" with a value of 8 hex digits"},
        {changed("\"value\": \"00000000\"", "\"value\": \"0000000G\""),
         "parameter 1 must be \"Dry\" with a value of 8 hex digits"},
    };
    // One target session serves every case. The records are cleared on each pass, so ReceivedBytes
    // covers only that attempt.
    PedalSession target;
    for (const auto& [content, reason] : cases) {
        const fs::path file = fs::path(folder.path().toStdString()) / "bad.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Restore reads it.
        std::ofstream(file) << content;
        target.driver.pedal.ClearRecords();
        EXPECT_FALSE(target.modules().backups.Restore(file)) << reason;
        ASSERT_FALSE(target.dialogs.messages.empty());
        // rfind with position 0 returns 0 only when the message starts with the given prefix.
        EXPECT_EQ(target.dialogs.messages.back().rfind("Error loading file: " + reason, 0), 0u)
            << target.dialogs.messages.back();
        EXPECT_TRUE(target.driver.pedal.ReceivedBytes().empty()) << reason;
    }
}

TEST(Backup, ADifferentAlgorithmVersionIsAskedAbout) {
    PedalSession from;
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "a.json";
    ASSERT_TRUE(from.modules().backups.BackUp(file));
    PedalSession to;
    // The source keeps 0008, as the question text shows, so the versions differ.
    to.driver.pedal.state.algorithmVersion = 0x0009;
    // The single queued answer declines the question.
    to.dialogs.answers = {false};
    EXPECT_FALSE(to.modules().backups.Restore(file));
    EXPECT_EQ(to.dialogs.questions.back(),
              "The backup was made with algorithm version 0008; the pedal has 0009. Restore "
              "anyway?");
    // No message with command 0x01, the DSP write, reached the pedal after the refusal.
    EXPECT_TRUE(to.driver.pedal.MessagesWithCommand(0x01, to.clock.NowMs()).empty());
}

// Info -> Save Diagnostic Report writes the report where the user chose, or says why not.
TEST(Backup, TheReportIsSavedOrTheFailureSaid) {
    TestEditor t;
    const fs::path saved = fs::path(t.Documents()) / "report.txt";
    // The folder "missing" is never created, so saving this second file must fail.
    const fs::path nowhere = fs::path(t.Documents()) / "missing" / "report.txt";
    // Each trigger consumes the next queued file name: first the good path, then the one that
    // fails.
    for (const fs::path& file : {saved, nowhere}) {
        t.dialogs.fileNames.push_back(file);
        t.main().menuSaveReport->trigger();
    }
    ASSERT_EQ(t.dialogs.messages.size(), 2u);
    EXPECT_EQ(t.dialogs.messages[0], "File saved successfully: " + saved.string());
    std::ifstream in(saved);
    const std::string report((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(report.rfind("Corvid Editor diagnostic report\nWritten: ", 0), 0u);
    EXPECT_EQ(t.dialogs.messages[1].rfind("Error saving file: ", 0), 0u) << t.dialogs.messages[1];
    EXPECT_FALSE(fs::exists(nowhere));
    // Only the file that was written is handed on (a web page downloads it).
    EXPECT_EQ(t.dialogs.saved, std::vector<fs::path>{saved});
}

TEST(Backup, ArmingUpgradeModeOffersABackupAndTheReportIsComplete) {
    TestEditor t;
    t.Connect();
    const fs::path file = fs::path(t.Documents()) / "before-upgrade.json";
    // The queued true accepts the backup offer, and the queued file name answers the save dialog
    // that follows.
    t.dialogs.answers = {true};
    t.dialogs.fileNames.push_back(file);
    t.main().menuFirmwareUpgradeMode->trigger();
    EXPECT_EQ(t.dialogs.questions.front(), "Back up the pedal's settings first?");
    EXPECT_EQ(t.dialogs.fileDialogs.back().title, "Back Up Pedal");
    // The dialog's suggested path ends in the default backup name, built from the emulated serial
    // number and today's ISO date.
    EXPECT_EQ(t.dialogs.fileDialogs.back().folder.filename().string(),
              DefaultBackupName(EmulatedDriver::kSerialNumber,
                                QDate::currentDate().toString(Qt::ISODate).toStdString()));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(t.dialogs.messages.back(), "File saved successfully: " + file.string());
    EXPECT_EQ(t.dialogs.saved, std::vector<fs::path>{file});

    // The text passed in appears in the report under "Debug console:".
    const std::string report = t.core().tools().Report("the log");
    for (const std::string& part :
         {std::string("Editor version: 1.4"), std::string("Qt version: "), std::string("System: "),
          std::string("Serial ports:"), "device serial: " + EmulatedDriver::kSerialNumber,
          std::string("firmware upgrade mode: off"), std::string("firmware 05, algorithm 0008"),
          std::string("style.txt: (none)"), std::string("Debug console:\nthe log"),
          std::string("  open: yes\n")}) {
        EXPECT_NE(report.find(part), std::string::npos) << part;
    }
    // The report says whether the pedal's port is open as it is now.
    t.main().menuDisconnect->trigger();
    // Disconnecting closes the port, and a fresh report reflects that.
    EXPECT_NE(t.core().tools().Report("").find("  open: no\n"), std::string::npos);
}

} // namespace
} // namespace corvid::testing
