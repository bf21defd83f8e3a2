#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the data folder, the looks, the layout and the update
// notices.
class PreferenceOperations {
public:
    explicit PreferenceOperations(SessionModules& modules) : m_(&modules) {}

    std::filesystem::path DataFolderPath() const;
    std::filesystem::path DeviceFolder() const;
    // The user's data folder and the settings kept in it (update message, recent presets).
    void PrepareDataFolder();
    // Applies the look the data folder keeps.
    void ApplySavedLook();
    void ChooseLook(int look);
    // Settings → Layout: kept in the data folder for the next start.
    void ChooseLayout(Layout layout);
    // Settings -> Language ("system" or a language's code): kept in the data folder for the
    // next start.
    void ChooseLanguage(const std::string& choice);
    // Applies a look for this run only, without keeping it (the screenshots).
    bool ApplyLook(int look);
    // The Info menu's "Show Update Message".
    void SetShowUpdateMessage(bool show);
    // The notice's "Don't Show This Message Again".
    void StopUpdateNotices(bool stop);

private:
    SessionModules* m_;
};

} // namespace corvid
