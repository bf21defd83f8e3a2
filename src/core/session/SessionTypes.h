#pragma once

#include "base/Result.h"
#include "base/Services.h"
#include "link/PedalState.h"
#include "link/PortDoctor.h"
#include "preferences/Settings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvid {

class FtdiDriver;
class ConnectionView;
class UploadView;
class ParameterView;
class ParameterCommandsView;
class LookView;
class BootloaderView;
class FirmwareUpgradeView;
class UpdateView;
class EepromView;
class EditHistory;
class PresetLibrary;
class SetlistStore;
class PedalHistory;
class VersionCheck;
struct PedalBackup;

// What the outside world gives a session: the driver (a real pedal or the emulated one), the
// clock, the dialogs, the user's Documents folder, where log lines go, and the maker's web site
// (empty: no version check).
struct SessionEnvironment {
    FtdiDriver& driver;
    Clock& clock;
    Dialogs& dialogs;
    Log& log;
    std::filesystem::path documents = {};
    std::string webBase = {};
    // Whether start-up checks for a newer editor (tests that are not about it leave it off).
    bool checkVersion = false;
    // Whether the serial ports are watched for the pedal coming and going.
    bool watchDevices = false;
    // The pedal is the built-in emulated one: its history is kept apart from a real pedal's.
    bool emulatedPedal = false;
};

// What a session shows, given by the front end that owns it.
struct SessionViews {
    ConnectionView& connection;
    UploadView& upload;
    ParameterView& parameters;
    ParameterCommandsView& commands;
    LookView& look;
    BootloaderView& bootloader;
    FirmwareUpgradeView& upgrade;
    UpdateView& updates;
    EepromView& eeprom;
};

// The link as a front end may show it.
struct LinkStatus {
    // A bridge was found (by the detection, a scan or the watch) and can be connected.
    bool deviceFound = false;
    bool deviceOpen = false;
    // The open device went away and was not closed yet.
    bool deviceGone = false;
    // This connection talks to the bootloader.
    bool upgradeMode = false;
    // A pedal was connected at least once since the start.
    bool connectedOnce = false;
    // A job holds the link.
    bool busy = false;
    // The pedal did not answer its Request but its bootloader listened: an upgrade did not
    // finish, and a firmware upgrade is what it needs.
    bool waitsInBootloader = false;
    // The last request to the pedal got no answer at all.
    bool unanswered = false;
    // The bridge's serial number, as found.
    std::string serialNumber;
};

// A bridge the driver lists.
struct FoundDevice {
    std::string description;
    std::string serialNumber;
};

// A firmware upgrade as the user asked for it.
struct FlashRequest {
    // The image's name ("Firmware_5"): a built-in image, or the name of `file`; empty: the one
    // chosen last.
    std::string image;
    // Read from this file instead of the program's resources.
    std::filesystem::path file = {};
    // Whether every block is read back before Go and compared: by default on the fast path
    // only, where it costs seconds (on the compatible path it would double a minute).
    enum class ReadBack { Default, Always, Never };
    ReadBack readBack = ReadBack::Default;
    // The version record's version when the image's name does not end in it (0-255).
    std::optional<int> version = std::nullopt;
};

// How a firmware upgrade went.
struct FlashReport {
    // "fast (8E1)" or "compatible (8N1, paced)".
    std::string path;
    std::uint32_t bytes = 0;
    int blocks = 0;
    int firmwareVersion = 0;
    bool verified = false;
    // The version the pedal reported after its restart.
    int runningVersion = 0;
};

// A range of the pedal's EEPROM as read.
struct EepromDump {
    std::uint16_t start = 0;
    std::uint16_t end = 0;
    std::vector<std::uint8_t> bytes;
};

// The answer to a version check.
struct VersionAnswer {
    // The newest version on the web site (empty when the site named none).
    std::string newest;
    bool newer = false;
};

} // namespace corvid
