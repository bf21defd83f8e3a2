#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about preset files: save, load, a library preset, values
// already read.
class PresetOperations {
public:
    explicit PresetOperations(SessionModules& modules) : m_(&modules) {}

    std::filesystem::path PresetFolder() const;
    // Save Preset: to a file the user chooses.
    Result<> SavePreset();
    Result<> LoadPreset();
    Result<> LoadPresetFrom(const std::filesystem::path& file);
    // A library preset by name ("Deep Sub", "Bass/Deep Sub") loaded as its file would be.
    Result<> LoadLibraryPreset(const std::string& name);
    // A preset's values already read: how many writes went out.
    Result<int> LoadPresetValues(const PresetValues& values);

private:
    SessionModules* m_;
};

} // namespace corvid
