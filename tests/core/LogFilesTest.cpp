#include "session/LogFiles.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every line is shown and kept in the day's file; a new day starts a new file and the newest
// seven days stay.
TEST(LogFiles, KeepsEachDayInItsFileAndTheNewestSevenDays) {
    QTemporaryDir documents;
    const fs::path folder = fs::path(documents.path().toStdString()) / "Logs";
    RecordingLog shown;
    std::string today = "2026-12-01";
    LogFiles logs(folder, shown, [&] { return today; });
    logs.PrintToConsole("connected");
    logs.PlainLine("00500000");
    EXPECT_EQ(shown.lines, (std::vector<std::string>{"connected", "00500000"}));
    EXPECT_EQ(Read(folder / "2026-12-01.log"), "connected\n00500000\n");
    for (int day = 2; day <= 9; ++day) {
        today = "2026-12-0" + std::to_string(day);
        logs.PrintToConsole("day " + std::to_string(day));
    }
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        kept.push_back(entry.path().filename().string());
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"2026-12-03.log", "2026-12-04.log", "2026-12-05.log",
                                              "2026-12-06.log", "2026-12-07.log", "2026-12-08.log",
                                              "2026-12-09.log"}));
    // A later start the same day adds to the day's file.
    LogFiles again(folder, shown, [&] { return today; });
    again.PrintToConsole("again");
    EXPECT_EQ(Read(folder / "2026-12-09.log"), "day 9\nagain\n");
}

// A day's file stops at 10 MB with one line saying so; the lines are still shown.
TEST(LogFiles, ADaysFileStopsAtItsLimit) {
    QTemporaryDir documents;
    const fs::path folder = fs::path(documents.path().toStdString()) / "Logs";
    RecordingLog shown;
    LogFiles logs(folder, shown, [] { return std::string("2026-12-01"); });
    const std::string line(999, 'x'); // 1,000 bytes with its line break
    const std::size_t fit = (LogFiles::kMaxBytes - LogFiles::kFull.size() - 1) / 1000;
    for (std::size_t n = 0; n < fit + 5; ++n) {
        logs.PlainLine(line);
    }
    const fs::path file = folder / "2026-12-01.log";
    EXPECT_LE(fs::file_size(file), LogFiles::kMaxBytes);
    EXPECT_EQ(fs::file_size(file), fit * 1000 + LogFiles::kFull.size() + 1);
    const std::string text = Read(file);
    EXPECT_EQ(text.substr(text.size() - LogFiles::kFull.size() - 1), LogFiles::kFull + "\n");
    EXPECT_EQ(shown.lines.size(), fit + 5);
}

// A folder that cannot be made keeps nothing on disk and loses nothing on screen.
TEST(LogFiles, AFolderThatCannotBeMadeStillShowsEveryLine) {
    QTemporaryDir documents;
    const fs::path blocker = fs::path(documents.path().toStdString()) / "Logs";
    std::ofstream(blocker) << "a file where the folder should be";
    RecordingLog shown;
    LogFiles logs(blocker, shown, [] { return std::string("2026-12-01"); });
    logs.PrintToConsole("still shown");
    EXPECT_EQ(shown.lines, std::vector<std::string>{"still shown"});
    EXPECT_EQ(Read(blocker), "a file where the folder should be");
}

} // namespace
} // namespace corvid::testing
