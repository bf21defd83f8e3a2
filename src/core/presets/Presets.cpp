/*
 * Reads, checks, writes and loads preset files, and keeps the recent-presets list. The free
 * functions handle the text: BuildPresetText and PresetFileBytes make what is saved, ParsePreset
 * and ParseLoadablePreset check what is read, and PresetLogText with ApplyPresetText turn checked
 * values back into parameter values. Presets ties these to the session. Saves and loads go through
 * a dialog or a given path, and a load names the file in fx_.state.preset before the values are
 * sent. Successful saves and loads, except Revert, move the file to the front of the recent list
 * kept in the device folder.
 */
#include "presets/Presets.h"

#include "base/Text.h"
#include "link/HexMessage.h"

#include <QFile>

#include <algorithm>
#include <cctype>

namespace corvid {

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte order mark: written in front of every saved file, and stripped when present
// before parsing.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// Builds the Qt path from UTF-16, so names outside ASCII reach QFile unchanged.
QString ToQString(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// The cast to unsigned char comes first because std::isxdigit on a negative char is undefined, and
// bytes at or above 0x80 are negative where char is signed.
bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// A line's text as a reason can quote it: at most 20 characters, control bytes as '?'.
std::string Quoted(const std::string& line) {
    // Bytes at or above 0x7F are replaced too, so each byte of a non-ASCII character shows as its
    // own '?'. A 25-character line shows its first 20 characters and then ...".
    std::string shown = line.substr(0, 20);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            c = '?';
        }
    }
    return "\"" + shown + (line.size() > 20 ? "...\"" : "\"");
}

} // namespace

std::string BuildPresetText(const ParameterSet& parameters) {
    // Slots are joined by a bare CR with none after the last. This is the layout saved to disk,
    // unlike PresetLogText's.
    std::string text;
    for (std::size_t slot = 0; slot < presetLineCount; ++slot) {
        if (slot > 0) {
            text += '\r';
        }
        text += HexField(parameters.Value(slot), static_cast<int>(presetDigits));
    }
    return text;
}

std::string SwapHexBytes(const std::string& field) {
    std::string swapped;
    // The post-decrement test runs group 3 down to 0. So "11223344" becomes "44332211", a
    // six-character "112233" becomes "332211", and an odd length keeps its last single character
    // as a group.
    for (std::size_t group = 4; group-- > 0;) {
        if (2 * group < field.size()) {
            swapped += field.substr(2 * group, 2);
        }
    }
    return swapped;
}

std::optional<PresetValues> ParsePreset(const std::string& bytes, std::string& error) {
    std::string text = bytes;
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Splits on CR, LF or CR LF, counting CR LF as one break. A terminator at the very end stops
    // the loop without adding an empty line, but two breaks in a row leave an empty line, which
    // then fails the length check.
    while (at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) {
            break;
        }
        at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    PresetValues values{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string name = "line " + std::to_string(i + 1);
        // The count check comes before the line's own checks, so a sixteenth line is refused for
        // being there whatever it holds. A file that is both short and has a bad line reports the
        // bad line, because the shortage is only checked after the loop.
        if (i >= presetLineCount) {
            error = name + ": a preset has " + std::to_string(presetLineCount) + " lines";
            return std::nullopt;
        }
        if (line.size() != presetDigits) {
            error = name + " has " + std::to_string(line.size()) + " characters, not " +
                    std::to_string(presetDigits) + ": " + Quoted(line);
            return std::nullopt;
        }
        if (!std::all_of(line.begin(), line.end(), IsHexDigit)) {
            error = name + " is not " + std::to_string(presetDigits) +
                    " hexadecimal digits: " + Quoted(line);
            return std::nullopt;
        }
        // Eight checked hex digits are at most FFFFFFFF, which fits in std::stoul's unsigned long
        // (at least 32 bits), so the cast loses nothing.
        values[i] = static_cast<std::uint32_t>(std::stoul(line, nullptr, 16));
    }
    if (lines.size() < presetLineCount) {
        error = "the file has " + std::to_string(lines.size()) + " lines, a preset has " +
                std::to_string(presetLineCount) + " (line " + std::to_string(lines.size() + 1) +
                " is missing)";
        return std::nullopt;
    }
    return values;
}

std::string PresetLogText(const PresetValues& values) {
    std::string text;
    // Every line ends in CR LF, the last one included, so each slot's field starts 10 characters
    // after the previous one; ApplyPresetText depends on that stride.
    for (std::uint32_t value : values) {
        text += HexField(value, static_cast<int>(presetDigits)) + "\r\n";
    }
    return text;
}

void ApplyPresetText(const std::string& text, ParameterSet& parameters) {
    for (std::size_t slot = 0; slot < presetLineCount; ++slot) {
        // The stride of 10 is 8 digits plus CR LF, matching PresetLogText's text and not
        // BuildPresetText's CR-only one. A text too short for a slot gives an empty field, and
        // that value stays as held.
        const std::size_t at = 10 * slot;
        const std::string field = at < text.size() ? text.substr(at, presetDigits) : std::string();
        const std::string swapped = SwapHexBytes(field);
        std::uint32_t& value = parameters.Value(slot);
        // The swap and the fill from the least significant byte cancel out. "11223344" swaps to
        // "44332211", whose pairs 44, 33, 22 and 11 land in bytes 0 to 3, giving 0x11223344: the
        // field read as one hex number. A pair that HexToBytes does not turn into one byte ends
        // the slot, and its higher bytes stay as held.
        for (std::size_t pair = 0; 2 * pair + 2 <= swapped.size(); ++pair) {
            std::uint8_t byte = 0;
            if (HexToBytes(swapped.substr(2 * pair, 2), &byte, 1) != 1) {
                break;
            }
            const unsigned shift = 8 * static_cast<unsigned>(pair);
            value = (value & ~(0xFFu << shift)) | (std::uint32_t{byte} << shift);
        }
    }
}

std::string PresetFileBytes(const std::string& text) {
    return kByteOrderMark + text;
}

bool WritePresetBytes(const fs::path& path, const std::string& text, std::string& error) {
    return WriteFileAtomically(path, PresetFileBytes(text), error);
}

std::optional<PresetValues> ReadPresetValues(const fs::path& path, std::string& error) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    // Anything much longer than 15 lines is not a preset; no need to read all of it.
    const QByteArray bytes = file.read(4096);
    // An error during the read is reported instead of parsing whatever bytes came back.
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    return ParseLoadablePreset(bytes.toStdString(), error);
}

std::optional<PresetValues> ParseLoadablePreset(const std::string& bytes, std::string& error) {
    std::optional<PresetValues> values = ParsePreset(bytes, error);
    if (values) {
        // FirstOutOfRange overwrites the error, so it ends up empty only when the form and every
        // range pass. A form failure skips this line and keeps ParsePreset's reason.
        error = FirstOutOfRange(*values, Text::N("line"));
    }
    return values && error.empty() ? values : std::nullopt;
}

fs::path Presets::PresetFolder() const {
    return dataFolder_.DeviceFolder() / kPresetFolderName;
}

FileDialogRequest Presets::DialogRequest(const std::string& title) const {
    return {title, "Preset files (*.txt)", "txt", PresetFolder()};
}

bool Presets::SavePreset() {
    return WritePresetFile(BuildPresetText(fx_.state.parameters));
}

bool Presets::WritePresetFile(const std::string& text) {
    if (!dataFolder_.CreateFolder(PresetFolder(), "Error creating folder: ")) {
        return false;
    }
    const fs::path path = dialogs_.SaveFileName(DialogRequest("Save Preset File"));
    // An empty path is a cancelled dialog.
    if (path.empty()) {
        return false;
    }
    std::string error;
    if (!WritePresetBytes(path, text, error)) {
        dialogs_.ShowMessage(Text::Phrase("Error saving file: %1", {error}), MessageKind::Error);
        return false;
    }
    // When dialogs_.Saved says no, the file stays written, but no notice is shown and neither the
    // recent list nor the editor's preset is updated.
    if (!dialogs_.Saved(path)) {
        return false;
    }
    dialogs_.ShowMessage(Text::Phrase("File saved successfully: %1", {path.string()}),
                         MessageKind::Information);
    RememberRecent(path);
    // WritePresetFile accepts any text. So the file becomes the editor's preset, the one Revert
    // reads, only when what was written equals the values held now; the recent list takes it
    // either way.
    if (text == BuildPresetText(fx_.state.parameters)) {
        Remember(path);
    }
    return true;
}

bool Presets::SaveTo(const fs::path& path) {
    std::string error;
    if (!WritePresetBytes(path, BuildPresetText(fx_.state.parameters), error)) {
        dialogs_.ShowMessage(Text::Phrase("Error saving file: %1", {error}), MessageKind::Error);
        return false;
    }
    // Here the text is always the held values, so the file always becomes the editor's preset.
    RememberRecent(path);
    Remember(path);
    return true;
}

bool Presets::Revert() {
    if (!fx_.state.preset) {
        dialogs_.ShowMessage(Text::Phrase("No preset was loaded or saved."), MessageKind::Warning);
        return false;
    }
    std::string error;
    // The file is read again instead of reusing the values stored with the preset, so changes made
    // to the file since then are loaded. Unlike ReadAndReport, it shows no success notice and
    // leaves the recent list alone.
    const fs::path file = fx_.state.preset->file;
    std::optional<PresetValues> values = ReadPresetValues(file, error);
    if (!values) {
        dialogs_.ShowMessage(Text::Phrase("Error loading file: %1", {error}), MessageKind::Error);
        return false;
    }
    return ApplyLoaded(Read{file, *values});
}

void Presets::Remember(const fs::path& file) {
    fx_.state.preset = LoadedPreset{file, fx_.state.parameters.Values()};
}

std::optional<Presets::Read> Presets::ReadAndReport(const fs::path& path) {
    std::string error;
    std::optional<PresetValues> values = ReadPresetValues(path, error);
    if (!values) {
        dialogs_.ShowMessage(Text::Phrase("Error loading file: %1", {error}), MessageKind::Error);
        return std::nullopt;
    }
    dialogs_.ShowMessage(Text::Phrase("File loaded successfully: %1", {path.string()}),
                         MessageKind::Information);
    RememberRecent(path);
    return Read{path, *values};
}

std::optional<Presets::Read> Presets::ReadPresetFile() {
    if (!dataFolder_.CreateFolder(PresetFolder(), "Error creating folder: ")) {
        return std::nullopt;
    }
    const fs::path path = dialogs_.OpenFileName(DialogRequest("Open Preset File"));
    if (path.empty()) {
        return std::nullopt;
    }
    return ReadAndReport(path);
}

bool Presets::ApplyLoaded(const std::optional<Read>& read) {
    if (!read) {
        log_.PrintToConsole("");
        return false;
    }
    // The preset is named before the values are shown, so the windows show both together.
    const std::optional<LoadedPreset> before = fx_.state.preset;
    // The previous preset is restored if the load fails, so a refused or failed load leaves the
    // editor's preset as it was. LoadValues returns optional<int>, and the negation only tests
    // whether it holds a value, so zero writes still counts as loaded.
    fx_.state.preset = LoadedPreset{read->file, read->values};
    if (!LoadValues(read->values)) {
        fx_.state.preset = before;
        return false;
    }
    return true;
}

std::optional<int> Presets::LoadValues(const PresetValues& values) {
    // Whatever door the values came through, none outside its range reaches the pedal.
    if (const std::string outside = FirstOutOfRange(values, Text::N("line")); !outside.empty()) {
        dialogs_.ShowMessage(Text::Phrase("Error loading file: %1", {outside}), MessageKind::Error);
        return std::nullopt;
    }
    const std::string text = PresetLogText(values);
    log_.PrintToConsole(text);
    // Only slots whose value changes are logged, as "Name: old → new" with both in 8 hex digits.
    for (std::size_t slot = 0; slot < presetLineCount; ++slot) {
        const std::uint32_t old = fx_.state.parameters.Value(slot);
        if (old != values[slot]) {
            log_.PrintToConsole(fx_.state.parameters.Name(slot) + ": " + HexField(old, 8) +
                                " \u2192 " + HexField(values[slot], 8));
        }
    }
    // The values as the file's text gives them, over the ones held.
    ParameterSet loaded = fx_.state.parameters;
    ApplyPresetText(text, loaded);
    // presetLineCount is defined as parameterCount, so every slot filled from the text reaches
    // next.
    std::array<std::uint32_t, parameterCount> next{};
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        next[slot] = loaded.Value(slot);
    }
    return fx_.LoadValues(next);
}

bool Presets::LoadPreset() {
    return ApplyLoaded(ReadPresetFile());
}

bool Presets::LoadPresetFrom(const fs::path& path) {
    return ApplyLoaded(ReadAndReport(path));
}

fs::path Presets::RecentFile() const {
    return dataFolder_.DeviceFolder() / kRecentFileName;
}

void Presets::ReadRecentPresets() {
    // The list is cleared first, so a missing or unreadable file leaves it empty instead of stale.
    dataFolder_.settings.recentPresets.clear();
    std::string text;
    std::string error;
    std::error_code missing;
    // The error_code overload of fs::exists does not throw; a failed check counts as a missing
    // file.
    if (!fs::exists(RecentFile(), missing) || !ReadSettingsText(RecentFile(), text, error)) {
        return;
    }
    std::size_t at = 0;
    while (at < text.size() && dataFolder_.settings.recentPresets.size() < kRecentCount) {
        // A find that returns npos is capped at the text's end, so the last line needs no newline.
        // Empty lines are skipped, and reading stops at kRecentCount entries.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at) {
            // The bytes are taken as UTF-8 through std::u8string, matching how RememberRecent
            // writes them.
            dataFolder_.settings.recentPresets.emplace_back(std::u8string(
                text.begin() + static_cast<long>(at), text.begin() + static_cast<long>(end)));
        }
        at = end + 1;
    }
}

void Presets::RememberRecent(const fs::path& path) {
    std::error_code ignored;
    // Stored absolute, so the same file reached through different relative paths is listed once.
    const fs::path absolute = fs::absolute(path, ignored);
    // An earlier entry for the file is removed before it is put at the front, then the list is cut
    // to kRecentCount. With A B C D E, saving C gives C A B D E, and a new F then gives F C A B D.
    std::erase(dataFolder_.settings.recentPresets, absolute);
    dataFolder_.settings.recentPresets.insert(dataFolder_.settings.recentPresets.begin(), absolute);
    if (dataFolder_.settings.recentPresets.size() > kRecentCount) {
        dataFolder_.settings.recentPresets.resize(kRecentCount);
    }
    std::string text;
    for (const fs::path& recent : dataFolder_.settings.recentPresets) {
        const std::u8string name = recent.u8string();
        text += std::string(name.begin(), name.end()) + "\n";
    }
    // The list is a convenience: failing to keep it must not spoil a save or a load.
    std::string error;
    if (!WriteSettingsText(RecentFile(), text, error)) {
        log_.PrintToConsole("Recent presets not kept: " + error);
    }
}

} // namespace corvid
