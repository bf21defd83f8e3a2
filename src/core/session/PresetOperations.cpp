#include "session/PresetOperations.h"

#include "session/SessionModules.h"

namespace corvid {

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

Result<> PresetOperations::LoadLibraryPreset(const std::string& name) {
    const Result<const LibraryEntry*> found = m_->library.Resolve(name);
    if (!found) {
        return m_->Refuse(found.reason);
    }
    return LoadPresetFrom(m_->library.FullPath(*found.value));
}

Result<int> PresetOperations::LoadPresetValues(const PresetValues& values) {
    return m_->RunJobFor<int>([&] { return m_->presets.LoadValues(values); });
}

} // namespace corvid
