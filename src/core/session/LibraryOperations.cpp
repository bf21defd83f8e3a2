/*
 * A thin layer from the front end to the preset library and the setlist store held in
 * SessionModules. Rename, Move, Copy, Delete and Restore go through a LibraryActions built on the
 * spot over both, so the setlists take part in each change. Rename and Move are also wrapped in
 * FollowLoaded, so the preset open in the editor keeps pointing at its file. Tags, stars, banks,
 * import, export and setlist edits go straight to the library or the store.
 */
#include "session/LibraryOperations.h"

#include "base/PathText.h"
#include "presets/LibraryActions.h"
#include "session/SessionModules.h"

#include <functional>

namespace corvid {

namespace {

// A preset renamed or moved stays the editor's preset under its new path.
Result<std::string> FollowLoaded(SessionModules& m, const std::string& preset,
                                 const std::function<Result<std::string>()>& change) {
    // The full path must be resolved before the change, because the old name no longer resolves
    // afterwards; an unresolved name leaves `before` empty, so nothing is followed.
    const Result<const LibraryEntry*> found = m.library.Resolve(preset);
    const std::filesystem::path before =
        found ? m.library.FullPath(*found.value).lexically_normal() : std::filesystem::path();
    Result<std::string> changed = change();
    // The loaded preset is re-pointed only when the change succeeded and its normalised file
    // equals the old path. For example, renaming "Bass/Deep Sub.txt" to "Bass/Low Sub.txt" makes
    // the loaded file Folder()/"Bass/Low Sub.txt".
    if (changed && m.state.preset && !before.empty() &&
        m.state.preset->file.lexically_normal() == before) {
        m.state.preset->file = m.library.Folder() / PathOf(changed.value);
    }
    return changed;
}

} // namespace

const PresetLibrary& LibraryOperations::Presets() const {
    return m_->library;
}

const SetlistStore& LibraryOperations::Setlists() const {
    return m_->setlists;
}

std::string LibraryOperations::Refresh() {
    return m_->library.Refresh();
}

Result<> LibraryOperations::Tag(const std::string& path, const std::vector<std::string>& tags) {
    return m_->library.Tag(path, tags);
}

Result<> LibraryOperations::Untag(const std::string& path, const std::vector<std::string>& tags) {
    return m_->library.Untag(path, tags);
}

Result<> LibraryOperations::Star(const std::string& path, bool favourite) {
    return m_->library.Star(path, favourite);
}

Result<std::string> LibraryOperations::Rename(const std::string& preset,
                                              const std::string& newName) {
    return FollowLoaded(*m_, preset, [&] {
        return LibraryActions(m_->library, m_->setlists).Rename(preset, newName);
    });
}

Result<std::string> LibraryOperations::Move(const std::string& preset, const std::string& bank,
                                            bool makeBank) {
    return FollowLoaded(*m_, preset, [&] {
        return LibraryActions(m_->library, m_->setlists).Move(preset, bank, makeBank);
    });
}

Result<std::string> LibraryOperations::Copy(const std::string& preset, const std::string& newName) {
    // Copy, Delete and Restore are not wrapped in FollowLoaded, so the loaded preset's file is
    // left as it was.
    return LibraryActions(m_->library, m_->setlists).Copy(preset, newName);
}

Result<std::string> LibraryOperations::Delete(const std::string& preset) {
    return LibraryActions(m_->library, m_->setlists).Delete(preset);
}

Result<std::string> LibraryOperations::Restore(const std::string& preset) {
    return LibraryActions(m_->library, m_->setlists).Restore(preset);
}

Result<std::string> LibraryOperations::Duplicate(const std::string& path) {
    // Duplicate goes straight to the library, without LibraryActions or the setlists.
    return m_->library.Duplicate(path);
}

Result<> LibraryOperations::NewBank(const std::string& bank) {
    return m_->library.NewBank(bank);
}

ImportReport LibraryOperations::Import(const std::vector<std::filesystem::path>& sources,
                                       const std::string& bank) {
    return m_->library.Import(sources, bank);
}

Result<int> LibraryOperations::ExportBank(const std::string& bank,
                                          const std::filesystem::path& folder) {
    return m_->library.ExportBank(bank, folder);
}

Result<> LibraryOperations::CreateSetlist(const std::string& name) {
    // Setlist edits go straight to the store, which writes each one at once.
    return m_->setlists.Create(name);
}

Result<> LibraryOperations::SaveSetlist(const Setlist& setlist) {
    return m_->setlists.Save(setlist);
}

Result<> LibraryOperations::AddToSetlist(const std::string& name, const std::string& preset,
                                         std::optional<std::size_t> at) {
    return m_->setlists.Add(name, preset, at);
}

Result<> LibraryOperations::RemoveFromSetlist(const std::string& name, std::size_t index) {
    return m_->setlists.Remove(name, index);
}

} // namespace corvid
