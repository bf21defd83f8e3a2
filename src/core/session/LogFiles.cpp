/*
 * Every line is passed to the shown log first and then appended to a file named after the day that
 * `today_` reports. Keep asks for that day on each line. When the day differs from the last one,
 * OpenDay reopens the file in append mode, takes the file's current size as the running byte
 * count, and deletes the oldest .log files beyond kDaysKept.
 */
#include "session/LogFiles.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace corvid {

namespace fs = std::filesystem;

LogFiles::LogFiles(fs::path folder, Log& shown, std::function<std::string()> today)
    : folder_(std::move(folder)), shown_(shown), today_(std::move(today)) {}

void LogFiles::PrintToConsole(const std::string& text) {
    shown_.PrintToConsole(text);
    Keep(text);
}

void LogFiles::PlainLine(const std::string& text) {
    shown_.PlainLine(text);
    Keep(text);
}

void LogFiles::OpenDay(const std::string& day) {
    day_ = day;
    file_.close();
    full_ = false;
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path path = folder_ / (day + ".log");
    // A file not yet written reports an error here, so a new day's count starts at 0.
    const std::uintmax_t size = fs::file_size(path, error);
    bytes_ = error ? 0 : size;
    file_.open(path, std::ios::binary | std::ios::app);
    // The names are dates, so their order is the days' order: the oldest go first.
    std::vector<fs::path> days;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().extension() == ".log") {
            days.push_back(entry.path());
        }
    }
    std::sort(days.begin(), days.end());
    // With 9 log files and kDaysKept 7, n takes the values 0 and 1, so the two names that sort
    // first are removed.
    for (std::size_t n = 0; n + kDaysKept < days.size(); ++n) {
        fs::remove(days[n], error);
    }
}

void LogFiles::Keep(const std::string& text) {
    const std::string day = today_();
    if (day != day_) {
        OpenDay(day);
    }
    // A file that could not be opened fails here, so the line is still shown but not kept.
    if (!file_ || full_) {
        return;
    }
    const std::string line = text + "\n";
    // Room is held back for the full notice and its newline. Once the notice is written, full_
    // stops every later line until OpenDay clears it for the next day.
    if (bytes_ + line.size() + kFull.size() + 1 > kMaxBytes) {
        file_ << kFull << '\n';
        full_ = true;
    } else {
        file_ << line;
        bytes_ += line.size();
    }
    file_.flush();
}

} // namespace corvid
