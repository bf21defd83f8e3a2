/*
 * Carries out the library's file changes on a preset given by name. Each action first refreshes
 * the library and resolves the name to a path, then acts on that path. A rename or a move also
 * tells the setlists where the preset went.
 */
#include "presets/LibraryActions.h"

#include <algorithm>

namespace corvid {

Result<std::string> LibraryActions::Find(const std::string& preset) {
    // Refreshing first means the name is resolved against the folder as it is now.
    library_.Refresh();
    const Result<const LibraryEntry*> entry = library_.Resolve(preset);
    return entry ? Result<std::string>::Done(entry.value->path)
                 : Result<std::string>::Refused(entry.reason);
}

Result<std::string> LibraryActions::Followed(const std::string& from,
                                             const Result<std::string>& moved) {
    // A failed change is passed on unchanged, and the setlists are not told.
    if (!moved) {
        return moved;
    }
    const Result<> followed = setlists_.PresetMoved(from, moved.value);
    // When the setlists cannot follow, the preset has still moved, but the result carries the
    // setlists' refusal.
    return followed ? moved : Result<std::string>::Refused(followed.reason);
}

Result<std::string> LibraryActions::Rename(const std::string& preset, const std::string& newName) {
    const Result<std::string> path = Find(preset);
    return path ? Followed(path.value, library_.Rename(path.value, newName)) : path;
}

Result<std::string> LibraryActions::Move(const std::string& preset, const std::string& bank,
                                         bool makeBank) {
    const Result<std::string> path = Find(preset);
    if (!path) {
        return path;
    }
    const std::vector<std::string> banks = library_.Banks();
    // An empty bank, or makeBank, skips the check that the bank already exists.
    if (!makeBank && !bank.empty() && std::find(banks.begin(), banks.end(), bank) == banks.end()) {
        return Result<std::string>::Refused("No bank " + bank + " in the library");
    }
    return Followed(path.value, library_.MoveToBank(path.value, bank));
}

Result<std::string> LibraryActions::Copy(const std::string& preset, const std::string& newName) {
    const Result<std::string> path = Find(preset);
    // A copy leaves the original where it was, so the setlists are not told.
    return path ? library_.Copy(path.value, newName) : path;
}

Result<std::string> LibraryActions::Delete(const std::string& preset) {
    const Result<std::string> path = Find(preset);
    if (!path) {
        return path;
    }
    const Result<> deleted = library_.Delete(path.value);
    // On success the result is the path the preset had before it was deleted.
    return deleted ? path : Result<std::string>::Refused(deleted.reason);
}

} // namespace corvid
