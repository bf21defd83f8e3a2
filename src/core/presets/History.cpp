/*
 * Keeps a folder of pedal snapshots, one backup JSON per operation, named by UTC time and
 * operation slug so that names sort in time order. Record writes a new snapshot and then removes
 * the oldest beyond kKept. Entries lists the files whose names parse, and Changes compares an
 * entry with the one before it. ValuesOfStateFile and ReadStateFile take parameter values from
 * either a backup or a preset file.
 */
#include "presets/History.h"

#include "base/Text.h"
#include "preferences/DataFolder.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <utility>

namespace corvid {

namespace fs = std::filesystem;

namespace {

// The only operation names Entries accepts; a file whose slug matches none of these is skipped.
constexpr std::array<const char*, 6> kOperations = {
    "Save Parameters", "Assign",  "Set Footswitch Mode",
    "Set Tuning",      "Restore", "Firmware Upgrade"};

// "Save Parameters" -> "save-parameters".
std::string Slug(const std::string& operation) {
    std::string slug;
    // Only spaces and letter case change, so "Set Tuning" becomes "set-tuning".
    for (char c : operation) {
        slug += c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return slug;
}

} // namespace

std::optional<PresetValues> ValuesOfStateFile(const std::string& bytes, std::string& reason) {
    std::string backupReason;
    // The backup form is tried first; the preset parser runs only when that fails.
    if (const std::optional<PedalBackup> backup = ParseBackup(bytes, backupReason)) {
        return backup->device.values;
    }
    std::string presetReason;
    std::optional<PresetValues> preset = ParsePreset(bytes, presetReason);
    if (!preset) {
        // Both reasons are given only when neither form parses.
        reason = "neither a backup (" + backupReason + ") nor a preset (" + presetReason + ")";
    }
    return preset;
}

std::optional<PresetValues> ReadStateFile(const fs::path& file, std::string& reason) {
    QFile in(QString::fromStdU16String(file.u16string()));
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString().toStdString();
        return std::nullopt;
    }
    return ValuesOfStateFile(in.read(1 << 20).toStdString(), reason);
}

bool PedalHistory::Record(const std::optional<PedalBackup>& lastRead, const std::string& operation,
                          const std::string& nowUtc) {
    // Without a pedal read there is nothing to record, and nothing is written.
    if (!lastRead) {
        log_.PrintToConsole("history: " + kNothingRead);
        return false;
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    // Two operations in one millisecond still follow each other in the list.
    std::string time = nowUtc;
    const std::vector<HistoryEntry> kept = Entries();
    if (!kept.empty()) {
        // The newest name's first 24 characters are its stamp. Putting ':' back at the time's two
        // separators (13 and 16) restores ISO form for the comparison and the parse.
        std::string newest = kept.back().file.filename().string().substr(0, 24);
        newest[13] = ':';
        newest[16] = ':';
        // This is a text comparison, which orders correctly only when nowUtc is in the same ISO
        // form with milliseconds. A time not after the newest becomes the newest plus 1 ms.
        if (time <= newest) {
            time = QDateTime::fromString(QString::fromStdString(newest), Qt::ISODateWithMs)
                       .addMSecs(1)
                       .toString(Qt::ISODateWithMs)
                       .toStdString();
        }
    }
    std::string stamp = time;
    // ':' is replaced in the file name, and Entries reverses that at the same positions.
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    const fs::path file = folder_ / (stamp + " " + Slug(operation) + ".json");
    PedalBackup backup = *lastRead;
    backup.saved = time;
    std::string reason;
    // A failed folder creation is reported here, ahead of any write error.
    if (error || !WriteFileAtomically(file, BackupJson(backup), reason)) {
        dialogs_.ShowMessage(Text::Phrase("The pedal's history could not be written: %1",
                                          {error ? error.message() : reason}),
                             MessageKind::Error);
        return false;
    }
    log_.PrintToConsole("history: " + file.filename().string());
    // The oldest go once there are more than kKept, the one just written counted.
    for (std::size_t i = 0; i + kKept < kept.size() + 1; ++i) {
        fs::remove(kept[i].file, error);
    }
    return true;
}

std::vector<HistoryEntry> PedalHistory::Entries() const {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(folder_, error)) {
        const std::string name = item.path().filename().string();
        // "YYYY-MM-DDTHH-MM-SS.mmmZ operation.json"
        const std::size_t space = name.find(' ');
        // A stamp is exactly 24 characters, so the first space must be at index 24.
        if (!item.is_regular_file() || space != 24 || !name.ends_with(".json")) {
            continue;
        }
        // Drops the space and the five characters of ".json", leaving the slug.
        const std::string slug = name.substr(space + 1, name.size() - space - 6);
        const auto known = std::find_if(kOperations.begin(), kOperations.end(),
                                        [&](const char* op) { return Slug(op) == slug; });
        if (known == kOperations.end()) {
            continue;
        }
        // The name keeps UTC, so the files sort in order; a person reads the local time.
        std::string utc = name.substr(0, 24);
        utc[13] = ':';
        utc[16] = ':';
        // An unparsable stamp gives an invalid time and the file is skipped.
        const QDateTime when =
            QDateTime::fromString(QString::fromStdString(utc), Qt::ISODateWithMs).toLocalTime();
        if (!when.isValid()) {
            continue;
        }
        // Shown as local time with its UTC offset written out.
        const QString time = when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
        entries.push_back({item.path(), time.toStdString(), *known});
    }
    // Sorting by file name is sorting by UTC time, because every accepted name starts with its
    // stamp.
    std::sort(entries.begin(), entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        return a.file.filename() < b.file.filename();
    });
    return entries;
}

std::optional<PedalBackup> PedalHistory::Read(const HistoryEntry& entry, std::string& reason) {
    QFile in(QString::fromStdU16String(entry.file.u16string()));
    if (!in.open(QIODevice::ReadOnly)) {
        reason = in.errorString().toStdString();
        return std::nullopt;
    }
    return ParseBackup(in.read(1 << 20).toStdString(), reason);
}

std::vector<std::string> PedalHistory::Changes(std::size_t index,
                                               const ParameterSet& addresses) const {
    const std::vector<HistoryEntry> entries = Entries();
    // Entry 0 has nothing before it, and an index past the end gives no lines.
    if (index == 0 || index >= entries.size()) {
        return {};
    }
    std::string reason;
    const std::optional<PedalBackup> before = Read(entries[index - 1], reason);
    const std::optional<PedalBackup> now = Read(entries[index], reason);
    // If either file cannot be read, no changes are reported and the reason is dropped.
    if (!before || !now) {
        return {};
    }
    return BackupDifferences(*before, *now, "before", "now", &addresses);
}

} // namespace corvid
