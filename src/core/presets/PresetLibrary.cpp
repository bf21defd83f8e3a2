/*
 * Keeps an in-memory list of the preset text files found under the Preset folder. Each entry holds
 * its path relative to that folder, its name, its bank (the subfolder) and its modification time,
 * plus tags and a favourite mark read from a JSON sidecar file in the same folder. Refresh reads
 * the sidecar once, then Scan rebuilds the list. Most changing operations look their preset up
 * with At (which rescans), change the files, update marks_, save the sidecar and rescan again.
 * Pointers handed out by Find, Resolve or At point into entries_ and so last only until the next
 * scan. Names compare case-folded, and sorting by name reads digit runs as numbers.
 */
#include "presets/PresetLibrary.h"

#include "base/PathText.h"
#include "base/Text.h"
#include "preferences/DataFolder.h"
#include "presets/Presets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QString>

#include <algorithm>

namespace corvid {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& text) {
    // The text is taken as UTF-8, with its length given explicitly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Lower(const std::string& text) {
    // Qt case folding is the base of every case-insensitive comparison here; the result comes back
    // as UTF-8.
    return Q(text).toCaseFolded().toStdString();
}

// When a file was last written, in milliseconds since 1970 (UTC); 0 when it cannot be read.
std::int64_t ModifiedMs(const fs::directory_entry& file) {
    const QDateTime written =
        QFileInfo(QString::fromStdU16String(file.path().u16string())).lastModified();
    return written.isValid() ? written.toMSecsSinceEpoch() : 0;
}

bool IsPresetFile(const fs::path& path) {
    // The extension is compared case-folded, so "Tone.TXT" counts as a preset too.
    return Lower(PathText(path.extension())) == ".txt";
}

bool Contains(const std::string& haystack, const std::string& needle) {
    return Lower(haystack).find(Lower(needle)) != std::string::npos;
}

QStringView WithoutLeadingZeros(QStringView digits) {
    // "007" becomes "7" and "000" becomes empty, so all-zero runs of any length compare equal.
    while (digits.startsWith(u'0')) {
        digits = digits.mid(1);
    }
    return digits;
}

// Names as a player reads them: case aside, and a run of digits as its number ("Tone 2" before
// "Tone 10"). The platform's collator does not do numbers everywhere (not in the C locale).
int NameOrder(const QString& a, const QString& b) {
    // Walks both names in step, comparing a digit run with a digit run, or otherwise a text run
    // with a text run. "Tone 2" against "Tone 10": the text runs "Tone " are equal, then the digit
    // runs "2" and "10" have lengths 1 and 2, so the result is -1 and "Tone 2" comes first. When
    // only one side is at a digit, its text run below is empty and is compared with the other
    // side's text.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype startA = i;
            const qsizetype startB = j;
            while (i < a.size() && a[i].isDigit()) {
                ++i;
            }
            while (j < b.size() && b[j].isDigit()) {
                ++j;
            }
            // Leading zeros aside, the longer run is the larger number.
            const QStringView numberA = WithoutLeadingZeros(QStringView(a).mid(startA, i - startA));
            const QStringView numberB = WithoutLeadingZeros(QStringView(b).mid(startB, j - startB));
            if (numberA.size() != numberB.size()) {
                return numberA.size() < numberB.size() ? -1 : 1;
            }
            if (const int order = numberA.compare(numberB); order != 0) {
                return order;
            }
            // The numbers are equal, so "Tone 02" and "Tone 2" tie here and the walk goes on.
            continue;
        }
        const qsizetype endA = i;
        const qsizetype endB = j;
        while (i < a.size() && !a[i].isDigit()) {
            ++i;
        }
        while (j < b.size() && !b[j].isDigit()) {
            ++j;
        }
        // Both runs are case-folded before the locale compare, so "tone" and "Tone" tie.
        const int order = QString::localeAwareCompare(a.mid(endA, i - endA).toCaseFolded(),
                                                      b.mid(endB, j - endB).toCaseFolded());
        if (order != 0) {
            return order;
        }
    }
    // The loop stops when either name is used up. The one with characters left sorts after the
    // other, and 0 means both ended: "Tone" against "Tone 2" gives -1.
    return (a.size() - i > 0) - (b.size() - j > 0);
}

// "bank/name.txt", or "name.txt" in the Preset folder itself.
std::string Join(const std::string& bank, const std::string& file) {
    return bank.empty() ? file : bank + "/" + file;
}

} // namespace

PresetLibrary::PresetLibrary(fs::path presetFolder) : folder_(std::move(presetFolder)) {}

// The sidecar is read only on the first call, so later refreshes keep the marks already changed in
// memory. The notice can be non-empty only on that first call, when the sidecar was damaged.
std::string PresetLibrary::Refresh() {
    std::string notice;
    if (!sidecarRead_) {
        ReadSidecar(notice);
        sidecarRead_ = true;
    }
    Scan();
    return notice;
}

// An iteration error ends the walk, keeping what was found so far; a missing folder gives an empty
// list. Marks are matched by the exact path text.
void PresetLibrary::Scan() {
    entries_.clear();
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || !IsPresetFile(it->path())) {
            continue;
        }
        LibraryEntry entry;
        const fs::path relative = it->path().lexically_relative(folder_);
        entry.path = PathText(relative);
        // "Bass/Deep Sub.txt" gives name "Deep Sub" and bank "Bass". A file in the Preset folder
        // itself gets bank "", and one in "A/B/" gets bank "A/B".
        entry.name = PathText(relative.stem());
        entry.bank = PathText(relative.parent_path());
        entry.modifiedMs = ModifiedMs(*it);
        if (const auto marks = marks_.find(entry.path); marks != marks_.end()) {
            entry.tags.assign(marks->second.tags.begin(), marks->second.tags.end());
            entry.favourite = marks->second.favourite;
        }
        entries_.push_back(std::move(entry));
    }
    // Sorting by the path text gives entries_ the same order whatever order the directory walk
    // produced. Find's stable sorts keep it for ties.
    std::sort(entries_.begin(), entries_.end(),
              [](const LibraryEntry& a, const LibraryEntry& b) { return a.path < b.path; });
}

// Every subfolder at any depth, read straight from disk rather than from the last scan, without
// the Preset folder itself, sorted by byte order.
std::vector<std::string> PresetLibrary::Banks() const {
    std::vector<std::string> banks;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_directory(error)) {
            banks.push_back(PathText(it->path().lexically_relative(folder_)));
        }
    }
    std::sort(banks.begin(), banks.end());
    return banks;
}

// The std::set drops exact duplicates only, so "Dark" and "dark" are both listed.
std::vector<std::string> PresetLibrary::Tags() const {
    std::set<std::string> tags;
    for (const LibraryEntry& entry : entries_) {
        tags.insert(entry.tags.begin(), entry.tags.end());
    }
    return {tags.begin(), tags.end()};
}

// All filters must hold. The tag filter wants a tag equal to query.tag after case folding. The
// text filter wants a case-folded substring of the name, the bank or any tag. The bank filter
// compares the whole bank case-folded.
std::vector<const LibraryEntry*> PresetLibrary::Find(const LibraryQuery& query) const {
    std::vector<const LibraryEntry*> found;
    for (const LibraryEntry& entry : entries_) {
        const bool tagged =
            query.tag.empty() ||
            std::any_of(entry.tags.begin(), entry.tags.end(),
                        [&](const std::string& tag) { return Lower(tag) == Lower(query.tag); });
        const bool matches =
            query.text.empty() || Contains(entry.name, query.text) ||
            Contains(entry.bank, query.text) ||
            std::any_of(entry.tags.begin(), entry.tags.end(),
                        [&](const std::string& tag) { return Contains(tag, query.text); });
        if (tagged && matches && (!query.bank || Lower(entry.bank) == Lower(*query.bank)) &&
            (!query.favouritesOnly || entry.favourite)) {
            found.push_back(&entry);
        }
    }
    // Stable, so presets written at the same moment keep path order; an unreadable time counts as
    // 0 and sorts last.
    if (query.order == LibraryQuery::Order::NewestFirst) {
        std::stable_sort(found.begin(), found.end(),
                         [](const LibraryEntry* a, const LibraryEntry* b) {
                             return a->modifiedMs > b->modifiedMs;
                         });
    } else {
        // Each name made a QString once, not once a comparison.
        std::vector<std::pair<QString, const LibraryEntry*>> named;
        named.reserve(found.size());
        for (const LibraryEntry* entry : found) {
            named.emplace_back(Q(entry->name), entry);
        }
        // Being stable, the same name in two banks keeps path order, so "Bass/…" comes before
        // "Lead/…".
        std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
            return NameOrder(a.first, b.first) < 0;
        });
        for (std::size_t n = 0; n < named.size(); ++n) {
            found[n] = named[n].second;
        }
    }
    return found;
}

// A full path ("Bass/Deep Sub.txt") or bank/name ("Bass/Deep Sub") matching case-folded returns at
// once. A bare name collects every entry with that name. A preset in the Preset folder itself has
// a bank/name equal to its name, so a bare name picks it even when banks hold the same name.
Result<const LibraryEntry*> PresetLibrary::Resolve(const std::string& name) const {
    std::vector<const LibraryEntry*> matches;
    for (const LibraryEntry& entry : entries_) {
        const std::string bare = Join(entry.bank, entry.name);
        if (Lower(entry.path) == Lower(name) || Lower(bare) == Lower(name)) {
            return Result<const LibraryEntry*>::Done(&entry);
        }
        if (Lower(entry.name) == Lower(name)) {
            matches.push_back(&entry);
        }
    }
    if (matches.size() == 1) {
        return Result<const LibraryEntry*>::Done(matches.front());
    }
    if (matches.empty()) {
        return Result<const LibraryEntry*>::Refused(
            corvid::Text::Phrase("No preset \"%1\" in the library", {name}));
    }
    std::string where;
    for (const LibraryEntry* match : matches) {
        where += (where.empty() ? "" : ", ") + match->path;
    }
    // With "Deep Sub" only in Bass and Lead, the reason lists "Bass/Deep Sub.txt, Lead/Deep
    // Sub.txt".
    return Result<const LibraryEntry*>::Refused(
        corvid::Text::Phrase("\"%1\" names several presets; say which: %2", {name, where}));
}

std::string PresetLibrary::ShownName(const std::string& path) const {
    // Because this goes through Resolve, a loose name works too; a name matching several presets
    // also shows as missing.
    const Result<const LibraryEntry*> entry = Resolve(path);
    if (!entry) {
        return Text::Phrase("%1 (missing)", {path});
    }
    return (entry.value->bank.empty() ? "" : entry.value->bank + " / ") + entry.value->name;
}

fs::path PresetLibrary::FullPath(const LibraryEntry& entry) const {
    return folder_ / PathOf(entry.path);
}

// A missing sidecar means no marks and no notice.
void PresetLibrary::ReadSidecar(std::string& notice) {
    const fs::path file = folder_ / kSidecarName;
    std::error_code error;
    if (!fs::exists(file, error)) {
        return;
    }
    QFile in(QString::fromStdU16String(file.u16string()));
    QJsonParseError parsed{};
    const QJsonDocument document = in.open(QIODevice::ReadOnly)
                                       ? QJsonDocument::fromJson(in.readAll(), &parsed)
                                       : QJsonDocument();
    const QJsonObject root = document.object();
    const bool sound = parsed.error == QJsonParseError::NoError && document.isObject() &&
                       root.value("formatVersion").toInt() >= 1 &&
                       root.value("formatVersion").toInt() <= kFormatVersion &&
                       root.value("presets").isObject();
    // A damaged sidecar is set aside under its name plus ".bad", so it is not read again, and the
    // next save writes a fresh one. Damaged means not a JSON object, a formatVersion outside
    // 1..kFormatVersion (a newer format included), or no "presets" object. Errors from the rename
    // are ignored.
    if (!sound) {
        // Closed first so the file is not held open while it is renamed.
        in.close();
        fs::rename(file, folder_ / (kSidecarName + ".bad"), error);
        notice = kDamagedNotice;
        return;
    }
    const QJsonObject presets = root.value("presets").toObject();
    for (auto it = presets.begin(); it != presets.end(); ++it) {
        Marks marks;
        const QJsonObject fields = it.value().toObject();
        // Tags are trimmed; empty ones and non-strings are dropped.
        for (const QJsonValue& tag : fields.value("tags").toArray()) {
            if (tag.isString() && !tag.toString().trimmed().isEmpty()) {
                marks.tags.insert(tag.toString().trimmed().toStdString());
            }
        }
        // An absent "favourite" reads as false, which is why SaveSidecar writes the key only when
        // it is true.
        marks.favourite = fields.value("favourite").toBool();
        marks_[it.key().toStdString()] = marks;
    }
}

Result<> PresetLibrary::SaveSidecar() {
    QJsonObject presets;
    // Besides entries for files that no longer exist, entries with no tags and no favourite are
    // dropped, so marks_ never keeps empty entries across a save.
    for (auto it = marks_.begin(); it != marks_.end();) {
        std::error_code error;
        // A file gone for good takes its marks with it; one only moved away keeps them until
        // this save.
        if (!fs::exists(folder_ / PathOf(it->first), error) ||
            (it->second.tags.empty() && !it->second.favourite)) {
            it = marks_.erase(it);
            continue;
        }
        QJsonArray tags;
        for (const std::string& tag : it->second.tags) {
            tags.append(Q(tag));
        }
        QJsonObject fields{{"tags", tags}};
        if (it->second.favourite) {
            fields.insert("favourite", true);
        }
        presets.insert(Q(it->first), fields);
        ++it;
    }
    const QJsonObject root{{"formatVersion", kFormatVersion}, {"presets", presets}};
    std::string reason;
    if (!WriteFileAtomically(folder_ / kSidecarName,
                             QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString(),
                             reason)) {
        return Result<>::Refused(
            corvid::Text::Phrase("The library's tags could not be kept: %1", {reason}));
    }
    return Result<>::Done();
}

// Rescans first, then matches the exact path, case included, unlike Resolve. The pointer lasts
// until the next scan.
const LibraryEntry* PresetLibrary::At(const std::string& path) {
    Scan();
    for (const LibraryEntry& entry : entries_) {
        if (entry.path == path) {
            return &entry;
        }
    }
    return nullptr;
}

std::string PresetLibrary::RefusedName(const std::string& name) {
    const QString trimmed = Q(name).trimmed();
    // The name is checked trimmed. ".", ".." and any "/" or "\" are refused, so a name cannot
    // leave its bank or reach into a subfolder: "Lead/Tone" is refused. An empty result means the
    // name is accepted.
    if (trimmed.isEmpty() || trimmed == "." || trimmed == ".." || trimmed.contains('/') ||
        trimmed.contains('\\')) {
        return corvid::Text::Phrase(
            "\"%1\" cannot be a name: it must be a name alone, without / or \\", {name});
    }
    return {};
}

Result<> PresetLibrary::Tag(const std::string& path, const std::vector<std::string>& tags) {
    if (At(path) == nullptr) {
        return Result<>::Refused(corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    // Tags are kept as given, trimmed only, so "Dark" and "dark" can both be held.
    for (const std::string& tag : tags) {
        const std::string clean = Q(tag).trimmed().toStdString();
        if (clean.empty()) {
            return Result<>::Refused(corvid::Text::Phrase("A tag cannot be empty"));
        }
        marks_[path].tags.insert(clean);
    }
    const Result<> kept = SaveSidecar();
    Scan();
    return kept;
}

Result<> PresetLibrary::Untag(const std::string& path, const std::vector<std::string>& tags) {
    if (At(path) == nullptr) {
        return Result<>::Refused(corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    for (const std::string& tag : tags) {
        // marks_[path] makes an empty entry when there is none; SaveSidecar then drops it as
        // empty. Removal ignores case, unlike Tag.
        std::set<std::string>& held = marks_[path].tags;
        std::erase_if(held, [&](const std::string& t) { return Lower(t) == Lower(tag); });
    }
    const Result<> kept = SaveSidecar();
    Scan();
    return kept;
}

Result<> PresetLibrary::Star(const std::string& path, bool favourite) {
    if (At(path) == nullptr) {
        return Result<>::Refused(corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    marks_[path].favourite = favourite;
    const Result<> kept = SaveSidecar();
    Scan();
    return kept;
}

// The marks move to the new path key. The save runs even when there were none, so it still prunes
// entries whose files are gone.
Result<> PresetLibrary::Carry(const std::string& from, const std::string& to) {
    if (const auto marks = marks_.find(from); marks != marks_.end()) {
        const Marks carried = marks->second;
        marks_.erase(marks);
        marks_[to] = carried;
    }
    const Result<> kept = SaveSidecar();
    Scan();
    return kept;
}

Result<std::string> PresetLibrary::Rename(const std::string& path, const std::string& newName) {
    const LibraryEntry* entry = At(path);
    if (entry == nullptr) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    if (const std::string why = RefusedName(newName); !why.empty()) {
        return Result<std::string>::Refused(why);
    }
    // The preset stays in its bank and ".txt" is added to the trimmed name: "Bass/Deep Sub.txt"
    // renamed to " Deeper " becomes "Bass/Deeper.txt".
    const std::string target = Join(entry->bank, Q(newName).trimmed().toStdString() + ".txt");
    std::error_code error;
    // Checked first because fs::rename replaces an existing file at the target.
    if (fs::exists(folder_ / PathOf(target), error)) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("A preset %1 exists already; nothing was renamed", {target}));
    }
    fs::rename(folder_ / PathOf(path), folder_ / PathOf(target), error);
    if (error) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("Could not rename %1: %2", {path, error.message()}));
    }
    const Result<> kept = Carry(path, target);
    // If the sidecar cannot be saved, the file is still renamed although the result is a refusal.
    return kept ? Result<std::string>::Done(target) : Result<std::string>::Refused(kept.reason);
}

Result<std::string> PresetLibrary::Duplicate(const std::string& path) {
    const LibraryEntry* entry = At(path);
    if (entry == nullptr) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    std::string target;
    std::error_code error;
    // Tries "Deep Sub copy", then "Deep Sub copy 2", "Deep Sub copy 3" and so on, until a name is
    // free in the same bank.
    for (int n = 1;; ++n) {
        target = Join(entry->bank,
                      entry->name + (n == 1 ? " copy" : " copy " + std::to_string(n)) + ".txt");
        if (!fs::exists(folder_ / PathOf(target), error)) {
            break;
        }
    }
    return CopyTo(path, target);
}

Result<std::string> PresetLibrary::Copy(const std::string& path, const std::string& newName) {
    const LibraryEntry* entry = At(path);
    if (entry == nullptr) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    if (const std::string why = RefusedName(newName); !why.empty()) {
        return Result<std::string>::Refused(why);
    }
    const std::string target = Join(entry->bank, Q(newName).trimmed().toStdString() + ".txt");
    std::error_code error;
    if (fs::exists(folder_ / PathOf(target), error)) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("A preset %1 exists already; nothing was copied", {target}));
    }
    return CopyTo(path, target);
}

Result<std::string> PresetLibrary::CopyTo(const std::string& path, const std::string& target) {
    std::error_code error;
    // copy_file with default options fails when the target exists, so nothing is overwritten.
    if (!fs::copy_file(folder_ / PathOf(path), folder_ / PathOf(target), error)) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("Could not copy %1: %2", {path, error.message()}));
    }
    // Only the tags go with the copy; the favourite mark stays with the original.
    if (const auto marks = marks_.find(path); marks != marks_.end()) {
        marks_[target].tags = marks->second.tags;
    }
    const Result<> kept = SaveSidecar();
    Scan();
    return kept ? Result<std::string>::Done(target) : Result<std::string>::Refused(kept.reason);
}

Result<std::string> PresetLibrary::MoveToBank(const std::string& path, const std::string& bank) {
    const LibraryEntry* entry = At(path);
    if (entry == nullptr) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    // An empty bank means the Preset folder itself. Because a bank name cannot hold "/", only a
    // first-level bank can be the target: "Bass/Deep Sub.txt" moved to "Lead" becomes "Lead/Deep
    // Sub.txt".
    if (!bank.empty()) {
        if (const std::string why = RefusedName(bank); !why.empty()) {
            return Result<std::string>::Refused(why);
        }
    }
    const std::string target = Join(bank, entry->name + ".txt");
    std::error_code error;
    if (fs::exists(folder_ / PathOf(target), error)) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("A preset %1 exists already; nothing was moved", {target}));
    }
    // This makes a new bank on the way, which is how a move with makeBank reaches a bank that did
    // not exist.
    fs::create_directories(folder_ / PathOf(bank), error);
    fs::rename(folder_ / PathOf(path), folder_ / PathOf(target), error);
    if (error) {
        return Result<std::string>::Refused(
            corvid::Text::Phrase("Could not move %1: %2", {path, error.message()}));
    }
    const Result<> kept = Carry(path, target);
    return kept ? Result<std::string>::Done(target) : Result<std::string>::Refused(kept.reason);
}

Result<> PresetLibrary::NewBank(const std::string& bank) {
    if (const std::string why = RefusedName(bank); !why.empty()) {
        return Result<>::Refused(why);
    }
    std::error_code error;
    if (fs::exists(folder_ / PathOf(bank), error)) {
        return Result<>::Refused(corvid::Text::Phrase("A bank %1 exists already", {bank}));
    }
    if (!fs::create_directories(folder_ / PathOf(bank), error)) {
        return Result<>::Refused(
            corvid::Text::Phrase("Could not make the bank %1: %2", {bank, error.message()}));
    }
    return Result<>::Done();
}

Result<fs::path> PresetLibrary::Delete(const std::string& path) {
    if (At(path) == nullptr) {
        return Result<fs::path>::Refused(
            corvid::Text::Phrase("No preset %1 in the library", {path}));
    }
    // Qt finds the home trash only below a data folder that exists; without it the trash would
    // be made in the working folder.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString trashed;
    if (!QFile::moveToTrash(QString::fromStdU16String((folder_ / PathOf(path)).u16string()),
                            &trashed)) {
        return Result<fs::path>::Refused(corvid::Text::Phrase(
            "There is no trash to move %1 to here; nothing was deleted", {path}));
    }
    // The save drops the marks of the now-missing file, so a preset brought back from the trash
    // returns without its tags.
    const Result<> kept = SaveSidecar();
    Scan();
    return kept ? Result<fs::path>::Done(fs::path(trashed.toStdU16String()))
                : Result<fs::path>::Refused(kept.reason);
}

ImportReport PresetLibrary::Import(const std::vector<fs::path>& sources, const std::string& bank) {
    ImportReport report;
    std::vector<fs::path> files;
    // A folder is searched at any depth for ".txt" files; a file named directly is taken whatever
    // its extension.
    for (const fs::path& source : sources) {
        std::error_code error;
        if (fs::is_directory(source, error)) {
            for (fs::recursive_directory_iterator it(source, error), end; !error && it != end;
                 it.increment(error)) {
                if (it->is_regular_file(error) && IsPresetFile(it->path())) {
                    files.push_back(it->path());
                }
            }
        } else {
            files.push_back(source);
        }
    }
    // Sorted, so that when two sources share a file stem, the first in path order is imported and
    // the second is refused as existing.
    std::sort(files.begin(), files.end());
    std::error_code error;
    fs::create_directories(folder_ / PathOf(bank), error);
    for (const fs::path& file : files) {
        const std::string shown = PathText(file);
        std::string why;
        // Each file must read as preset values before it is copied. A refusal records the source
        // path and reason, and the other files go on.
        if (!ReadPresetValues(file, why)) {
            report.refused.emplace_back(shown, why);
            continue;
        }
        // Every file lands directly in the one bank under its stem plus ".txt", whatever subfolder
        // it came from.
        const std::string target = Join(bank, PathText(file.stem()) + ".txt");
        if (fs::exists(folder_ / PathOf(target), error)) {
            report.refused.emplace_back(shown, "a preset " + target + " exists already");
            continue;
        }
        if (!fs::copy_file(file, folder_ / PathOf(target), error)) {
            report.refused.emplace_back(shown, error.message());
            continue;
        }
        report.imported.push_back(target);
    }
    Scan();
    return report;
}

Result<int> PresetLibrary::ExportBank(const std::string& bank, const fs::path& folder) {
    Scan();
    std::vector<const LibraryEntry*> chosen;
    std::error_code error;
    // Only presets whose bank matches exactly, case included; presets in deeper subfolders have a
    // longer bank and stay out.
    for (const LibraryEntry& entry : entries_) {
        if (entry.bank != bank) {
            continue;
        }
        // Every target is checked before anything is copied, so a single clash exports nothing.
        if (fs::exists(folder / PathOf(entry.name + ".txt"), error)) {
            return Result<int>::Refused(
                corvid::Text::Phrase("%1.txt exists in %2 already; nothing was exported",
                                     {entry.name, PathText(folder)}));
        }
        chosen.push_back(&entry);
    }
    if (chosen.empty()) {
        return Result<int>::Refused(corvid::Text::Phrase("No presets in the bank \"%1\"", {bank}));
    }
    fs::create_directories(folder, error);
    for (const LibraryEntry* entry : chosen) {
        // A failure here returns at once, leaving the presets copied before it in the folder.
        if (!fs::copy_file(FullPath(*entry), folder / PathOf(entry->name + ".txt"), error)) {
            return Result<int>::Refused(
                corvid::Text::Phrase("Could not copy %1: %2", {entry->path, error.message()}));
        }
    }
    // The count of presets copied.
    return Result<int>::Done(static_cast<int>(chosen.size()));
}

} // namespace corvid
