#pragma once

#include "base/Result.h"
#include "presets/PresetLibrary.h"
#include "presets/Setlists.h"

#include <string>

namespace corvid {

// Managing the library's presets, the same for the windows and the command line: a preset is
// named as Resolve takes it ("Deep Sub", "Bass/Deep Sub"), and a rename or a move follows the
// preset into every setlist that holds it. Nothing is ever overwritten; a refusal says why.
class LibraryActions {
public:
    LibraryActions(PresetLibrary& library, SetlistStore& setlists)
        : library_(library), setlists_(setlists) {}

    // Each answers the preset's new path inside the Preset folder.
    Result<std::string> Rename(const std::string& preset, const std::string& newName);
    // Into a bank that exists ("" is the Preset folder itself); with `makeBank` one that does
    // not is made first.
    Result<std::string> Move(const std::string& preset, const std::string& bank,
                             bool makeBank = false);
    // A copy under a new name, in the same bank, with the same tags.
    Result<std::string> Copy(const std::string& preset, const std::string& newName);
    // To the system's trash; the setlists keep naming it (shown missing). Where it went is kept
    // in the Preset folder's kTrashRecord, so that Restore can bring it back.
    Result<std::string> Delete(const std::string& preset);
    // A preset deleted here, back from the trash to where it was (named by its path, its name
    // or bank/name); never over a preset that took its place.
    Result<std::string> Restore(const std::string& preset);

    inline static const std::string kTrashRecord = "library-trash.json";

private:
    // The preset's path, the library read afresh first.
    Result<std::string> Find(const std::string& preset);
    std::filesystem::path TrashRecord() const { return library_.Folder() / kTrashRecord; }
    // The setlists follow a preset that moved.
    Result<std::string> Followed(const std::string& from, const Result<std::string>& moved);

    PresetLibrary& library_;
    SetlistStore& setlists_;
};

} // namespace corvid
