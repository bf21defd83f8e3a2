#pragma once

#include "base/Services.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace corvid {

// The whole log kept on disk, behind the console that shows only its newest lines: one file a
// day in the Logs folder ("2026-12-12.log"), the newest kDaysKept kept, each at most kMaxBytes.
// Every line goes to the shown log as well. A folder or file that cannot be written costs the
// file's copy only, never the line on screen.
class LogFiles : public Log {
public:
    static constexpr std::size_t kDaysKept = 7;
    static constexpr std::uintmax_t kMaxBytes = 10 * 1024 * 1024;
    inline static const std::string kFolderName = "Logs";
    // The last line of a day's file once it is full.
    inline static const std::string kFull = "(this day's log is full: later lines are only shown)";

    // `today` gives the date ("2026-12-12") the lines of now belong to.
    LogFiles(std::filesystem::path folder, Log& shown, std::function<std::string()> today);

    void PrintToConsole(const std::string& text) override;
    void PlainLine(const std::string& text) override;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    void Keep(const std::string& text);
    // Opens today's file (and lets the oldest go) when the day has changed.
    void OpenDay(const std::string& day);

    std::filesystem::path folder_;
    Log& shown_;
    std::function<std::string()> today_;
    std::string day_;
    std::ofstream file_;
    std::uintmax_t bytes_ = 0;
    bool full_ = false;
};

} // namespace corvid
