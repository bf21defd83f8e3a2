#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace corvid {

// What this editor last sent a pedal that never reports it back: its MIDI channel (0 every
// channel, 1-16) and the two notes it cuts (0xFF: none), by the pedal's serial number.
struct SentSettings {
    std::optional<std::uint8_t> midiChannel;
    std::optional<std::array<std::uint8_t, 2>> noteCut;
};

// The settings sent, kept in one JSON file of the data folder, so that a later run can say
// what the pedal was told. A missing or damaged file holds nothing.
class SentSettingsFile {
public:
    inline static const std::string kFileName = "SentSettings.json";

    explicit SentSettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

    SentSettings Read(const std::string& serialNumber) const;
    // Keeps `sent` for the pedal, beside what other pedals were sent; false with the reason.
    bool Write(const std::string& serialNumber, const SentSettings& sent, std::string& error) const;

private:
    std::filesystem::path file_;
};

} // namespace corvid
