/*
 * Keeps setlists as JSON files in one folder, one file per setlist named after it, and steps
 * through a setlist during a gig. SetlistStore changes a setlist by loading the whole file,
 * editing its preset list and saving it back, so every change rewrites the file. Load, Save and
 * Create run RefusedName on the name, and Add, Remove and Move are checked through Load.
 * PresetMoved keeps every setlist pointing at a preset whose path changed. GigRun holds one
 * Setlist and an index into it, which moves only within the list's bounds.
 */
#include "presets/Setlists.h"

#include "base/Text.h"
#include "preferences/DataFolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>

namespace corvid {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSuffix = ".json";

QString Q(const std::string& text) {
    // The byte count is passed explicitly, so the whole string is decoded as UTF-8, embedded zero
    // bytes included.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A setlist's name becomes a file name: it may not name a folder.
std::string RefusedName(const std::string& name) {
    // A name made only of spaces counts as empty.
    if (name.empty() || name.find_first_not_of(' ') == std::string::npos) {
        return corvid::Text::Phrase("A setlist needs a name");
    }
    if (name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..") {
        return corvid::Text::Phrase("A setlist's name may not hold /, \\ or :");
    }
    return {};
}

} // namespace

SetlistStore::SetlistStore(fs::path folder) : folder_(std::move(folder)) {}

fs::path SetlistStore::FileOf(const std::string& name) const {
    // Does no checking of its own; Load, Save and Create run RefusedName first. The name's bytes
    // go in as UTF-8 through std::u8string.
    return folder_ / fs::path(std::u8string(name.begin(), name.end()) + u8".json");
}

std::vector<std::string> SetlistStore::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads do not throw. A missing folder yields no names, and the first error
    // ends the walk with the names found so far.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        // Only regular files ending in .json count, and the setlist's name is the file name
        // without that suffix.
        if (it->is_regular_file(error) && it->path().extension() == kSuffix) {
            const std::u8string stem = it->path().stem().u8string();
            names.emplace_back(stem.begin(), stem.end());
        }
    }
    // Sorted without regard to case through QString, so "Alpha" comes before "beta".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Q(a).compare(Q(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

Result<Setlist> SetlistStore::Load(const std::string& name) const {
    if (const std::string refused = RefusedName(name); !refused.empty()) {
        return Result<Setlist>::Refused(refused);
    }
    QFile file(QString::fromStdU16String(FileOf(name).u16string()));
    if (!file.open(QIODevice::ReadOnly)) {
        return Result<Setlist>::Refused(corvid::Text::Phrase("No setlist %1", {name}));
    }
    QJsonParseError error{};
    // At most 1 MiB (1 << 20 bytes) is read. A failed parse leaves an empty object, so the check
    // below catches both a bad file and one without a presets array.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20), &error);
    const QJsonValue presets = document.object().value("presets");
    if (error.error != QJsonParseError::NoError || !presets.isArray()) {
        return Result<Setlist>::Refused(
            corvid::Text::Phrase("The setlist %1 could not be read", {name}));
    }
    // The setlist takes its name from the file, not from the name stored inside it, and entries
    // that are not strings are dropped.
    Setlist setlist{name, {}};
    for (const QJsonValue& preset : presets.toArray()) {
        if (preset.isString()) {
            setlist.presets.push_back(preset.toString().toStdString());
        }
    }
    return Result<Setlist>::Done(std::move(setlist));
}

Result<> SetlistStore::Save(const Setlist& setlist) {
    if (const std::string refused = RefusedName(setlist.name); !refused.empty()) {
        return Result<>::Refused(refused);
    }
    QJsonArray presets;
    for (const std::string& preset : setlist.presets) {
        presets.append(Q(preset));
    }
    const QJsonObject root{
        {"formatVersion", kFormatVersion}, {"name", Q(setlist.name)}, {"presets", presets}};
    std::error_code made;
    // The error is ignored here; if the folder cannot be made, the write below fails and reports
    // it.
    fs::create_directories(folder_, made);
    std::string reason;
    if (!WriteFileAtomically(FileOf(setlist.name),
                             QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString(),
                             reason)) {
        return Result<>::Refused(
            corvid::Text::Phrase("The setlist %1 could not be kept: %2", {setlist.name, reason}));
    }
    return Result<>::Done();
}

Result<> SetlistStore::Create(const std::string& name) {
    if (const std::string refused = RefusedName(name); !refused.empty()) {
        return Result<>::Refused(refused);
    }
    std::error_code error;
    // An existing file is refused, so Create never empties a setlist; a new setlist is saved with
    // no presets.
    if (fs::exists(FileOf(name), error)) {
        return Result<>::Refused(corvid::Text::Phrase("A setlist %1 exists already", {name}));
    }
    return Save({name, {}});
}

Result<> SetlistStore::Add(const std::string& name, const std::string& preset,
                           std::optional<std::size_t> at) {
    Result<Setlist> setlist = Load(name);
    if (!setlist) {
        return Result<>::Refused(setlist.reason);
    }
    std::vector<std::string>& presets = setlist.value.presets;
    // A missing or too-large position appends. With three presets, at 7 or nullopt inserts at
    // index 3, and at 0 inserts at the front.
    const std::size_t where = std::min(at.value_or(presets.size()), presets.size());
    presets.insert(presets.begin() + static_cast<std::ptrdiff_t>(where), preset);
    return Save(setlist.value);
}

Result<> SetlistStore::Remove(const std::string& name, std::size_t index) {
    Result<Setlist> setlist = Load(name);
    if (!setlist) {
        return Result<>::Refused(setlist.reason);
    }
    std::vector<std::string>& presets = setlist.value.presets;
    if (index >= presets.size()) {
        return Result<>::Refused(corvid::Text::Phrase("The setlist %1 has %2 presets",
                                                      {name, std::to_string(presets.size())}));
    }
    presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(index));
    return Save(setlist.value);
}

Result<> SetlistStore::Move(const std::string& name, std::size_t from, std::size_t to) {
    Result<Setlist> setlist = Load(name);
    if (!setlist) {
        return Result<>::Refused(setlist.reason);
    }
    std::vector<std::string>& presets = setlist.value.presets;
    // Both indices are checked against the full list before anything is removed.
    if (from >= presets.size() || to >= presets.size()) {
        return Result<>::Refused(corvid::Text::Phrase("The setlist %1 has %2 presets",
                                                      {name, std::to_string(presets.size())}));
    }
    // The entry is copied before the erase, then inserted at `to` in the shorter list, so `to` is
    // its final index. [A, B, C, D] moving 0 to 2 gives [B, C, A, D], and moving 3 to 0 gives [D,
    // A, B, C].
    const std::string moved = presets[from];
    presets.erase(presets.begin() + static_cast<std::ptrdiff_t>(from));
    presets.insert(presets.begin() + static_cast<std::ptrdiff_t>(to), moved);
    return Save(setlist.value);
}

Result<> SetlistStore::PresetMoved(const std::string& from, const std::string& to) {
    // Setlists that cannot be read are skipped, and only those holding `from` are rewritten, with
    // every occurrence replaced. The first save that fails ends the walk with its reason; setlists
    // saved before it keep the new path.
    for (const std::string& name : Names()) {
        Result<Setlist> setlist = Load(name);
        if (!setlist) {
            continue;
        }
        std::vector<std::string>& presets = setlist.value.presets;
        if (std::find(presets.begin(), presets.end(), from) == presets.end()) {
            continue;
        }
        std::replace(presets.begin(), presets.end(), from, to);
        if (const Result<> kept = Save(setlist.value); !kept) {
            return kept;
        }
    }
    return Result<>::Done();
}

std::optional<std::string> GigRun::Current() const {
    // nullopt for an empty setlist or an index past its end.
    if (index_ >= setlist_.presets.size()) {
        return std::nullopt;
    }
    return setlist_.presets[index_];
}

std::optional<std::string> GigRun::Next() const {
    // nullopt when the current entry is the last one.
    if (index_ + 1 >= setlist_.presets.size()) {
        return std::nullopt;
    }
    return setlist_.presets[index_ + 1];
}

bool GigRun::Forward() {
    // Stays on the last entry and returns false there, as Back does at the first.
    if (index_ + 1 >= setlist_.presets.size()) {
        return false;
    }
    ++index_;
    return true;
}

bool GigRun::Back() {
    if (index_ == 0) {
        return false;
    }
    --index_;
    return true;
}

void GigRun::Jump(std::size_t index) {
    // An index past the end is ignored, and the position stays where it was.
    if (index < setlist_.presets.size()) {
        index_ = index;
    }
}

} // namespace corvid
