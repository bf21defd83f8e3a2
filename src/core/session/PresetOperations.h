#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// The preset the editor's values came from, as the preset bar shows it.
struct PresetStatus {
    std::string name;
    // Its bank in the library ("" the Preset folder itself); unset outside the library.
    std::optional<std::string> bank;
    std::filesystem::path file;
    // The values differ from the file's.
    bool edited = false;
};

// What a front end asks of the session about preset files: save, load, a library preset, values
// already read, and the preset the values came from.
class PresetOperations {
public:
    explicit PresetOperations(SessionModules& modules) : m_(&modules) {}

    std::filesystem::path PresetFolder() const;
    // Save Preset: to a file the user chooses.
    Result<> SavePreset();
    Result<> LoadPreset();
    Result<> LoadPresetFrom(const std::filesystem::path& file);
    // A preset file handed in from outside (the file manager, a second start): loaded, as one
    // undo step, only once the user says so.
    Result<> OfferPresetFrom(const std::filesystem::path& file);
    // A library preset by name ("Deep Sub", "Bass/Deep Sub") loaded as its file would be.
    Result<> LoadLibraryPreset(const std::string& name);
    // A preset's values already read: how many writes went out.
    Result<int> LoadPresetValues(const PresetValues& values);

    // The preset loaded or saved last, unless none was.
    std::optional<PresetStatus> Loaded() const;
    // The values to the file they came from; asks first when the file changed since.
    Result<> Save();
    // The values into the library as `name` in `bank`, which become the editor's preset; a name
    // taken is replaced only when the user says so. The preset's path in the library.
    Result<std::string> SaveAs(const std::string& name, const std::string& bank);
    // The file's values again, as one undo step.
    Result<> Revert();

private:
    SessionModules* m_;
};

} // namespace corvid
