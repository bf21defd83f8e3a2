#include "support/CoreFixture.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace corvid::testing {
namespace {

// A connected session whose pedal has values of its own and standard tuning.
struct HistoryTest : ::testing::Test, CoreSession {
    void SetUp() override {
        EmulatedPedal::State& s = pedal().state;
        s.values = InRangeValues(0);
        s.tuning = 1;
        Connect();
    }
    std::vector<HistoryEntry> Entries() { return session.backups().History().Entries(); }
};

// Before each operation that overwrites what the pedal stores, the state last read is kept,
// named by the operation; its file is a backup of what the pedal held then.
TEST_F(HistoryTest, EachOverwritingOperationKeepsThePedalAsLastRead) {
    PedalBackup saved;
    ASSERT_TRUE(session.parameters().ReadPedalState());
    const Result<std::string> read = session.backups().BackUpText();
    ASSERT_TRUE(read);
    const std::string& text = read.value;
    std::string reason;
    const std::optional<PedalBackup> backup = ParseBackup(text, reason);
    ASSERT_TRUE(backup) << reason;
    const std::vector<std::pair<std::string, std::function<Result<>()>>> operations = {
        {"Save Parameters", [&] { return session.parameters().Store(); }},
        {"Assign", [&] { return session.parameters().AssignControl(0, 1); }},
        {"Set Footswitch Mode", [&] { return session.parameters().SetFootswitch(false, true); }},
        {"Set Tuning", [&] { return session.tunings().SetTuning(0); }},
        {"Restore", [&] { return session.backups().Restore(*backup, "backup"); }},
    };
    for (const auto& [operation, run] : operations) {
        ASSERT_TRUE(run()) << operation;
    }
    const std::vector<HistoryEntry> entries = Entries();
    ASSERT_EQ(entries.size(), operations.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].operation, operations[i].first);
        const std::optional<PedalBackup> kept = PedalHistory::Read(entries[i], reason);
        ASSERT_TRUE(kept) << reason;
        EXPECT_EQ(kept->device.values, backup->device.values) << operations[i].first;
    }
    // Nothing was read between the first four; the restore read the pedal again, with the
    // assignment and the footswitch changed.
    EXPECT_EQ(session.backups().History().Changes(3, session.state().parameters),
              std::vector<std::string>{});
    const std::vector<std::string> changed =
        session.backups().History().Changes(4, session.state().parameters);
    // In the controls' terms, as a player reads them.
    EXPECT_EQ(changed, (std::vector<std::string>{
                           "Footswitch mode: before short press Bypass / long press Change "
                           "Preset, now short press Change Preset / long press Bypass",
                           "Tuning: before Standard EADGBE, now No Tuning Selected",
                           "Control I: before Not Assigned, now Input Level"}));

    // An entry restores through the restore path.
    ASSERT_TRUE(session.parameters().SetParameter(slot::Dry, 0x00400000));
    ASSERT_TRUE(session.backups().Restore(entries.front().file));
    EXPECT_EQ(pedal().state.values[slot::Dry], backup->device.values[slot::Dry]);
}

// An operation that leaves the pedal as it was keeps nothing (the log says so): the history
// holds changes only.
TEST_F(HistoryTest, AnOperationThatChangesNothingKeepsNothing) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    const Result<std::string> read = session.backups().BackUpText();
    ASSERT_TRUE(read);
    std::string reason;
    const std::optional<PedalBackup> backup = ParseBackup(read.value, reason);
    ASSERT_TRUE(backup) << reason;
    const std::vector<std::pair<std::string, std::function<Result<>()>>> operations = {
        {"Assign", [&] { return session.parameters().AssignControl(0, 0); }},
        {"Set Footswitch Mode", [&] { return session.parameters().SetFootswitch(true, false); }},
        {"Set Tuning", [&] { return session.tunings().SetTuning(1); }},
        {"Restore", [&] { return session.backups().Restore(*backup, "backup"); }},
    };
    for (const auto& [operation, run] : operations) {
        ASSERT_TRUE(run()) << operation;
        EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                            "history: " + operation + " changes nothing the pedal holds"),
                  log.lines.end())
            << operation;
    }
    EXPECT_TRUE(Entries().empty());
    ASSERT_TRUE(session.tunings().SetTuning(0));
    EXPECT_EQ(Entries().size(), 1u);
}

// Without a read in this connection there is nothing to keep: the log says so.
TEST_F(HistoryTest, NothingIsKeptWhenNothingWasRead) {
    ASSERT_TRUE(session.parameters().ReadPedalState());
    session.link().Disconnect();
    ASSERT_TRUE(session.link().Connect());
    ASSERT_TRUE(session.parameters().Store());
    EXPECT_TRUE(Entries().empty());
    EXPECT_NE(
        std::find(log.lines.begin(), log.lines.end(), "history: " + PedalHistory::kNothingRead),
        log.lines.end());
}

// The newest hundred stay.
TEST_F(HistoryTest, TheNewestHundredStay) {
    PedalBackup state;
    for (int i = 0; i < 101; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-12-11T10:%02d:%02d.000Z", i / 60, i % 60);
        state.device.tuning = static_cast<std::uint8_t>(i % 2);
        ASSERT_TRUE(modules().history.Record(state, "Assign", time));
    }
    const std::vector<HistoryEntry> entries = Entries();
    ASSERT_EQ(entries.size(), PedalHistory::kKept);
    // Local time with its offset, the same instant the name keeps in UTC.
    EXPECT_EQ(QDateTime::fromString(QString::fromStdString(entries.front().time), Qt::ISODate),
              QDateTime(QDate(2026, 12, 11), QTime(10, 0, 1), QTimeZone::utc()));
    EXPECT_EQ(QDateTime::fromString(QString::fromStdString(entries.back().time), Qt::ISODate),
              QDateTime(QDate(2026, 12, 11), QTime(10, 1, 40), QTimeZone::utc()));
    EXPECT_TRUE(QRegularExpression("T\\d\\d:\\d\\d:\\d\\d(Z|[+-]\\d\\d:\\d\\d)$")
                    .match(QString::fromStdString(entries.back().time))
                    .hasMatch())
        << entries.back().time;
    EXPECT_EQ(session.backups().History().Changes(1, session.state().parameters),
              std::vector<std::string>{"Tuning: before Standard EADGBE, now No Tuning Selected"});
}

} // namespace
} // namespace corvid::testing
