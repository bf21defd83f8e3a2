/*
 * Carries the preset requests to the preset and library modules. Saving, loading and reverting run
 * through RunJob or RunJobFor, while Save and SaveAs write the file through Attempt. Before
 * replacing a file, Save asks when the file changed since it was loaded and SaveAs asks when the
 * file already exists; if the user declines, each returns a refusal naming the file. Loaded works
 * out the bank from where the loaded file lies relative to the library folder.
 */
#include "session/PresetOperations.h"

#include "base/PathText.h"
#include "base/Text.h"
#include "session/SessionModules.h"

#include <QString>

#include <algorithm>

namespace corvid {

namespace fs = std::filesystem;

std::filesystem::path PresetOperations::PresetFolder() const {
    return m_->presets.PresetFolder();
}

Result<> PresetOperations::SavePreset() {
    return m_->RunJob([this] { return m_->presets.SavePreset(); });
}

Result<> PresetOperations::LoadPreset() {
    return m_->RunJob([this] { return m_->presets.LoadPreset(); });
}

Result<> PresetOperations::LoadPresetFrom(const std::filesystem::path& file) {
    return m_->RunJob([&] { return m_->presets.LoadPresetFrom(file); });
}

Result<> PresetOperations::OfferPresetFrom(const std::filesystem::path& file) {
    if (!m_->dialogs.Confirm(
            {QuestionKind::Confirm, Text::Phrase("Load the preset %1?", {PathText(file)})})) {
        // Declining refuses without starting any job and names the file in the reason.
        return Result<>::Refused("not loaded: " + PathText(file));
    }
    return LoadPresetFrom(file);
}

Result<> PresetOperations::LoadLibraryPreset(const std::string& name) {
    // A name the library cannot resolve is refused with the library's own reason.
    const Result<const LibraryEntry*> found = m_->library.Resolve(name);
    if (!found) {
        return m_->Refuse(found.reason);
    }
    return LoadPresetFrom(m_->library.FullPath(*found.value));
}

Result<int> PresetOperations::LoadPresetValues(const PresetValues& values) {
    return m_->RunJobFor<int>([&] { return m_->presets.LoadValues(values); });
}

std::optional<PresetStatus> PresetOperations::Loaded() const {
    const std::optional<LoadedPreset>& preset = m_->state.preset;
    if (!preset) {
        return std::nullopt;
    }
    PresetStatus status{.name = PathText(preset->file.stem()),
                        .bank = std::nullopt,
                        .file = preset->file,
                        .edited = m_->state.PresetEdited()};
    // With the file at Bass/Deep Sub.txt under the library folder, inside is "Bass/Deep Sub.txt"
    // and the bank is "Bass". At the library's top the bank is "". For a file outside the library,
    // inside starts with ".." and the bank stays unset.
    const fs::path inside = preset->file.lexically_relative(m_->library.Folder());
    if (!inside.empty() && *inside.begin() != "..") {
        status.bank = inside.has_parent_path() ? PathText(inside.parent_path()) : "";
    }
    return status;
}

Result<> PresetOperations::Save() {
    if (!m_->state.preset) {
        return m_->Refuse("No preset was loaded or saved: Save As puts one in the library.");
    }
    // A copy, so the check and the write both use the preset as it stood when Save began.
    const LoadedPreset preset = *m_->state.preset;
    std::string unreadable;
    const std::optional<PresetValues> onDisk = ReadPresetValues(preset.file, unreadable);
    std::error_code missing;
    // A file that no longer exists is not treated as changed, so it is written again without
    // asking. An unreadable file gives no values and so counts as changed.
    const bool changed = fs::exists(preset.file, missing) && onDisk != preset.values;
    if (changed && !m_->dialogs.Confirm(
                       {QuestionKind::Risk,
                        Text::Phrase("%1 changed since it was loaded. Replace it with the editor's "
                                     "values?",
                                     {PathText(preset.file.filename())})})) {
        return Result<>::Refused("not saved: " + PathText(preset.file.filename()) +
                                 " changed since it was loaded");
    }
    return m_->Attempt([&] { return m_->presets.SaveTo(preset.file); });
}

Result<std::string> PresetOperations::SaveAs(const std::string& typed, const std::string& bank) {
    // The name is checked as typed and trimmed afterwards, so " Deep Sub " is saved as Deep
    // Sub.txt.
    if (const std::string why = PresetLibrary::RefusedName(typed); !why.empty()) {
        return Result<std::string>::Refused(m_->Refuse(why).reason);
    }
    // A name as typed, without the blanks around it.
    const std::string name = QString::fromStdString(typed).trimmed().toStdString();
    const std::vector<std::string> banks = m_->library.Banks();
    // An empty bank means the library folder itself. Any other bank must be one that Banks()
    // already lists.
    if (!bank.empty() && std::find(banks.begin(), banks.end(), bank) == banks.end()) {
        return Result<std::string>::Refused(m_->Refuse("No bank named " + bank).reason);
    }
    // For bank "Bass" and name "Deep Sub" this gives "Bass/Deep Sub.txt", which is also the value
    // returned on success.
    const std::string path = (bank.empty() ? "" : bank + "/") + name + ".txt";
    const fs::path file = m_->library.Folder() / PathOf(path);
    std::error_code missing;
    if (fs::exists(file, missing) &&
        !m_->dialogs.Confirm(
            {QuestionKind::Risk, Text::Phrase("%1 exists. Replace it?", {path})})) {
        return Result<std::string>::Refused("not saved: " + path + " exists");
    }
    const Result<> saved = m_->Attempt([&] {
        // && stops early, so the preset is written only when its folder could be created.
        return m_->dataFolder.CreateFolder(file.parent_path(), "Error creating folder: ") &&
               m_->presets.SaveTo(file);
    });
    if (!saved) {
        return Result<std::string>::Refused(saved.reason);
    }
    // The library is refreshed only after a successful write, before the path is handed back.
    m_->library.Refresh();
    return Result<std::string>::Done(path);
}

Result<> PresetOperations::Revert() {
    return m_->RunJob([this] { return m_->presets.Revert(); });
}

} // namespace corvid
