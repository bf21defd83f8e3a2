#pragma once

#include "base/Result.h"
#include "link/ParameterModel.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corvid {

// One preset file of the library.
struct LibraryEntry {
    // Inside the Preset folder, with '/' between folders ("Bass/Deep Sub.txt"): the key of its
    // tags and star.
    std::string path;
    // The file's name without ".txt".
    std::string name;
    // The folder it is in, inside the Preset folder ("" for the Preset folder itself).
    std::string bank;
    // Last modified, in milliseconds since 1970 (UTC).
    std::int64_t modifiedMs = 0;
    std::vector<std::string> tags;
    bool favourite = false;
};

// What the library lists.
struct LibraryQuery {
    // Found in the name, the bank or a tag, case aside; empty: everything.
    std::string text = {};
    // Only this bank (exactly); unset: every bank.
    std::optional<std::string> bank = std::nullopt;
    // Only presets carrying this tag (case aside).
    std::string tag = {};
    bool favouritesOnly = false;
    enum class Order { Name, NewestFirst };
    Order order = Order::Name;
};

// What an import did: the files copied, and the files refused with the reason.
struct ImportReport {
    std::vector<std::string> imported;
    std::vector<std::pair<std::string, std::string>> refused;
};

// The presets in the Preset folder and its subfolders (each a bank), with tags and stars kept
// in one sidecar, "library.json" in the Preset folder. It reads and changes files only; loading
// a preset into the pedal is the session's.
class PresetLibrary {
public:
    inline static const std::string kSidecarName = "library.json";
    static constexpr int kFormatVersion = 1;
    inline static const std::string kDamagedNotice =
        "The preset library's tags and stars could not be read; the file was kept as "
        "library.json.bad and the library starts without them.";

    explicit PresetLibrary(std::filesystem::path presetFolder);

    // Reads the folder tree again (and the sidecar the first time). Empty, or the one notice
    // of a damaged sidecar.
    std::string Refresh();
    const std::vector<LibraryEntry>& Entries() const { return entries_; }
    // The banks: every folder inside the Preset folder, holding presets or not.
    std::vector<std::string> Banks() const;
    std::vector<std::string> Tags() const;
    std::vector<const LibraryEntry*> Find(const LibraryQuery& query) const;
    // A preset by its path inside the folder ("Bass/Deep Sub.txt"), its name with or without
    // its bank ("Bass/Deep Sub", "Deep Sub"), case aside; refused when none or several match.
    Result<const LibraryEntry*> Resolve(const std::string& name) const;
    // A setlist's entry as a player reads it: "Bank / Name", or the path with "(missing)"
    // when the library has no such preset any more.
    std::string ShownName(const std::string& path) const;
    std::filesystem::path FullPath(const LibraryEntry& entry) const;
    const std::filesystem::path& Folder() const { return folder_; }
    // Why a file or bank name is not a name alone (empty, "." or "..", a folder separator);
    // empty when it is.
    static std::string RefusedName(const std::string& name);

    // ---- Changes; each refreshes the listing and keeps the sidecar.
    Result<> Tag(const std::string& path, const std::vector<std::string>& tags);
    Result<> Untag(const std::string& path, const std::vector<std::string>& tags);
    Result<> Star(const std::string& path, bool favourite);
    // The new path. A name taken already is refused: nothing is overwritten.
    Result<std::string> Rename(const std::string& path, const std::string& newName);
    Result<std::string> Duplicate(const std::string& path);
    // A copy named `newName` in the same bank, with the same tags; a name taken is refused.
    Result<std::string> Copy(const std::string& path, const std::string& newName);
    Result<std::string> MoveToBank(const std::string& path, const std::string& bank);
    Result<> NewBank(const std::string& bank);
    // To the system's trash: where it went there. Refused where there is none (nothing is
    // lost).
    Result<std::filesystem::path> Delete(const std::string& path);
    // Files, or every .txt of folders, each checked as a preset load checks it, into `bank`.
    ImportReport Import(const std::vector<std::filesystem::path>& sources, const std::string& bank);
    // A bank's presets copied to a folder (made if needed); the number copied.
    Result<int> ExportBank(const std::string& bank, const std::filesystem::path& folder);

private:
    struct Marks {
        std::set<std::string> tags;
        bool favourite = false;
    };
    void ReadSidecar(std::string& notice);
    Result<> SaveSidecar();
    void Scan();
    // The entry of a path, refreshed first; null when there is none.
    const LibraryEntry* At(const std::string& path);
    // Copies a preset to `target` with its tags and saves.
    Result<std::string> CopyTo(const std::string& path, const std::string& target);
    // Carries the marks from one path to another and saves.
    Result<> Carry(const std::string& from, const std::string& to);

    std::filesystem::path folder_;
    std::vector<LibraryEntry> entries_;
    std::map<std::string, Marks> marks_;
    bool sidecarRead_ = false;
};

} // namespace corvid
