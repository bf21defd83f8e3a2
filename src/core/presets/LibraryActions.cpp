/*
 * Carries out rename, move, copy, delete and restore of library presets for callers that name a
 * preset loosely. Each operation except Restore first rescans the library and resolves the name to
 * one path through Find, then calls the matching PresetLibrary operation. Rename and Move pass
 * their result through Followed so that the setlists take up the new path; Copy does not, since
 * the original stays put. Delete keeps a JSON record in the Preset folder that maps each trashed
 * preset's library path to where the trash put it. Restore looks the preset up in that record,
 * moves the file back and drops the entry.
 */
#include "presets/LibraryActions.h"

#include "base/Text.h"
#include "preferences/DataFolder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace corvid {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The trash record: each deleted preset's path in the library, and where it went.
QJsonObject ReadRecord(const fs::path& file) {
    // Reads at most 1 MiB (1 << 20 bytes). A missing or unreadable file, or one whose content is
    // not a JSON object, gives an empty object, so the first Delete starts a fresh record.
    QFile in(QString::fromStdU16String(file.u16string()));
    return in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.read(1 << 20)).object()
                                        : QJsonObject();
}

bool WriteRecord(const fs::path& file, const QJsonObject& record, std::string& error) {
    return WriteFileAtomically(file, QJsonDocument(record).toJson().toStdString(), error);
}

} // namespace

Result<std::string> LibraryActions::Find(const std::string& preset) {
    // The folder is read afresh so that a preset added or removed outside since the last scan
    // resolves correctly. Resolve's reason, not found or several matches, is passed on unchanged.
    library_.Refresh();
    const Result<const LibraryEntry*> entry = library_.Resolve(preset);
    return entry ? Result<std::string>::Done(entry.value->path)
                 : Result<std::string>::Refused(entry.reason);
}

Result<std::string> LibraryActions::Followed(const std::string& from,
                                             const Result<std::string>& moved) {
    // A refused rename or move keeps its own reason; the setlists are only told of a move that
    // happened.
    if (!moved) {
        return moved;
    }
    // If the setlists cannot follow, the file has still moved to moved.value, yet the caller gets
    // the setlists' refusal.
    const Result<> followed = setlists_.PresetMoved(from, moved.value);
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
    // Without makeBank, a named bank must match one of Banks exactly, case included. An empty bank
    // always passes and means the Preset folder itself. With makeBank, MoveToBank creates the
    // folder.
    if (!makeBank && !bank.empty() && std::find(banks.begin(), banks.end(), bank) == banks.end()) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("No bank %1 in the library", {bank}));
    }
    return Followed(path.value, library_.MoveToBank(path.value, bank));
}

Result<std::string> LibraryActions::Copy(const std::string& preset, const std::string& newName) {
    const Result<std::string> path = Find(preset);
    return path ? library_.Copy(path.value, newName) : path;
}

Result<std::string> LibraryActions::Delete(const std::string& preset) {
    const Result<std::string> path = Find(preset);
    if (!path) {
        return path;
    }
    const Result<fs::path> deleted = library_.Delete(path.value);
    if (!deleted) {
        return Result<std::string>::Refused(deleted.reason);
    }
    // The record maps the library path ("Bass/Deep Sub.txt") to the trashed file's full path.
    // Deleting the same path again replaces the earlier entry.
    QJsonObject trash = ReadRecord(TrashRecord());
    trash[Q(path.value)] = QString::fromStdU16String(deleted.value.u16string());
    // The preset is in the trash either way; only bringing it back here would need the record.
    std::string error;
    if (!WriteRecord(TrashRecord(), trash, error)) {
        return Result<std::string>::Refused(corvid::Text::Phrase(
            "%1 is in the trash, but where was not kept: %2", {path.value, error}));
    }
    return path;
}

// Every record key is compared case-insensitively with `preset` in three forms. The key "Bass/Deep
// Sub.txt" gives the stem "Bass/Deep Sub" (the last four characters cut) and the name "Deep Sub",
// so "deep sub", "Bass/Deep Sub" and the full path all match it.
Result<std::string> LibraryActions::Restore(const std::string& preset) {
    QJsonObject trash = ReadRecord(TrashRecord());
    std::vector<std::string> named;
    for (auto it = trash.begin(); it != trash.end(); ++it) {
        const std::string path = it.key().toStdString();
        const std::string stem = path.substr(0, path.size() - 4);
        const std::string name = fs::path(stem).filename().string();
        const auto same = [&](const std::string& text) {
            return Q(text).compare(Q(preset), Qt::CaseInsensitive) == 0;
        };
        if (same(path) || same(stem) || same(name)) {
            named.push_back(path);
        }
    }
    // Exactly one match is needed: "Deep Sub" trashed from both Bass and Lead is refused, and
    // nothing moves.
    if (named.size() != 1) {
        return Result<std::string>::Refused(
            named.empty()
                ? corvid::Text::Phrase("No preset \"%1\" in the library's trash", {preset})
                : corvid::Text::Phrase("\"%1\" names several presets in the trash; give its bank",
                                       {preset}));
    }
    const std::string path = named.front();
    const fs::path trashed(trash.value(Q(path)).toString().toStdU16String());
    // The target is rebuilt from the recorded relative path under the current Preset folder.
    const fs::path target = library_.Folder() / fs::path(Q(path).toStdU16String());
    std::error_code error;
    if (fs::exists(target, error)) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("A preset %1 exists already; nothing was restored", {path}));
    }
    // The trashed file is gone, for instance because the trash was emptied, so its stale entry is
    // dropped. A failure to rewrite the record is ignored.
    if (!fs::is_regular_file(trashed, error)) {
        trash.remove(Q(path));
        std::string ignored;
        WriteRecord(TrashRecord(), trash, ignored);
        return Result<std::string>::Refused(
            corvid::Text::Phrase("%1 is no longer in the trash", {path}));
    }
    // The bank folder may have been removed since the delete, so it is made again first.
    fs::create_directories(target.parent_path(), error);
    fs::rename(trashed, target, error);
    if (error) {
        // The trash may be on another file system: copied, then taken out of it.
        error.clear();
        if (!fs::copy_file(trashed, target, error)) {
            return Result<std::string>::Refused(
                corvid::Text::Phrase("Could not restore %1: %2", {path, error.message()}));
        }
        fs::remove(trashed, error);
    }
    // The trash's own note of where the file came from goes with it.
    fs::remove(trashed.parent_path().parent_path() / "info" /
                   (trashed.filename().string() + ".trashinfo"),
               error);
    // The entry is dropped and the library rescanned, so the restored preset resolves at once.
    trash.remove(Q(path));
    std::string ignored;
    WriteRecord(TrashRecord(), trash, ignored);
    library_.Refresh();
    return Result<std::string>::Done(path);
}

} // namespace corvid
