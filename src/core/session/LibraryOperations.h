#pragma once

#include "presets/PresetLibrary.h"
#include "presets/Setlists.h"
#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the preset library and the setlists: files only,
// never the pedal. What they hold is read through the const views; every change goes through
// an operation here, so a rename or a move is followed into every setlist whoever makes it.
class LibraryOperations {
public:
    explicit LibraryOperations(SessionModules& modules) : m_(&modules) {}

    // The presets in the Preset folder, their banks, tags and stars, as last read.
    const PresetLibrary& Presets() const;
    // The setlists beside the Preset folder, each an ordered list of library presets.
    const SetlistStore& Setlists() const;
    // Reads the folder again: a notice when its library.json is damaged, else empty.
    std::string Refresh();

    // Tags and stars of the preset at `path` (as the library names it, "Bass/Deep Sub.txt").
    Result<> Tag(const std::string& path, const std::vector<std::string>& tags);
    Result<> Untag(const std::string& path, const std::vector<std::string>& tags);
    Result<> Star(const std::string& path, bool favourite);

    // A preset by name ("Deep Sub", "Bass/Deep Sub") renamed, moved to a bank, copied, moved to
    // the trash or brought back from it: the path it has now.
    Result<std::string> Rename(const std::string& preset, const std::string& newName);
    // A bank that does not exist is refused, or made first with `makeBank` (the window asks).
    Result<std::string> Move(const std::string& preset, const std::string& bank,
                             bool makeBank = false);
    Result<std::string> Copy(const std::string& preset, const std::string& newName);
    Result<std::string> Delete(const std::string& preset);
    Result<std::string> Restore(const std::string& preset);
    // A copy beside the preset at `path` under the next free name.
    Result<std::string> Duplicate(const std::string& path);
    Result<> NewBank(const std::string& bank);
    ImportReport Import(const std::vector<std::filesystem::path>& sources, const std::string& bank);
    Result<int> ExportBank(const std::string& bank, const std::filesystem::path& folder);

    Result<> CreateSetlist(const std::string& name);
    Result<> SaveSetlist(const Setlist& setlist);
    // Adds a preset at `at` (the end when unset or past it).
    Result<> AddToSetlist(const std::string& name, const std::string& preset,
                          std::optional<std::size_t> at = std::nullopt);
    Result<> RemoveFromSetlist(const std::string& name, std::size_t index);

private:
    SessionModules* m_;
};

} // namespace corvid
