#include "session/PreferenceOperations.h"

#include "preferences/Language.h"
#include "session/SessionModules.h"

namespace corvid {

std::filesystem::path PreferenceOperations::DataFolderPath() const {
    return m_->dataFolder.DataFolderPath();
}

std::filesystem::path PreferenceOperations::DeviceFolder() const {
    return m_->dataFolder.DeviceFolder();
}

void PreferenceOperations::PrepareDataFolder() {
    SessionModules& m = *m_;
    // Before the folder is made: whether it was there already says who the user is.
    m.settings.layout = ReadKeptLayout(m.dataFolder.DataFolderPath());
    m.dataFolder.CreateDataFolder(DataFolder::kDataFolderName);
    m.dataFolder.CreateDataSubfolder(DataFolder::kDataFolderName, DataFolder::deviceFolderName);
    m.dataFolder.ReadShowUpdateSetting();
    m.presets.ReadRecentPresets();
}

void PreferenceOperations::ApplySavedLook() {
    m_->look.ApplySavedLook();
}

void PreferenceOperations::ChooseLook(int look) {
    m_->look.ChooseLook(look);
}

void PreferenceOperations::ChooseLayout(Layout layout) {
    SessionModules& m = *m_;
    m.settings.layout = layout;
    std::string error;
    // The layout stays on for this run even when it cannot be remembered.
    if (!WriteSettingsText(m.dataFolder.DataFolderPath() / kLayoutFileName, LayoutName(layout),
                           error)) {
        m.dialogs.ShowMessage(error, MessageKind::Error);
    }
}

void PreferenceOperations::ChooseLanguage(const std::string& choice) {
    std::string error;
    // The language stays on for this run even when it cannot be remembered.
    if (!WriteSettingsText(m_->dataFolder.DataFolderPath() / kLanguageFileName, choice, error)) {
        m_->dialogs.ShowMessage(error, MessageKind::Error);
    }
}

bool PreferenceOperations::ApplyLook(int look) {
    return m_->look.ApplyStyle(look);
}

void PreferenceOperations::SetShowUpdateMessage(bool show) {
    m_->dataFolder.SetShowUpdateMessage(show);
}

void PreferenceOperations::StopUpdateNotices(bool stop) {
    m_->dataFolder.StopUpdateNotices(stop);
}

} // namespace corvid
