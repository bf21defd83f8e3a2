#pragma once

#include "base/Text.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvid {

// One finding of the connection doctor: what was looked at, how it stands, the cause in one
// line and the fix in one line (a command to copy where there is one). Said in the language
// chosen to a person, in English to JSON and reports.
struct DoctorCheck {
    enum class Status { Pass, Warn, Fail };
    Wording name;
    Status status = Status::Pass;
    Wording cause;
    Wording fix = {};

    // "fix: …", in English or, `said`, in the language chosen.
    std::string FixLine(bool said) const {
        return said ? corvid::Text::Phrase("fix: %1", {fix.Said()}) : "fix: " + fix.English();
    }
};

// "pass", "warn" or "fail".
std::string StatusWord(DoctorCheck::Status status);
// The findings as text: a line a check ("fail  Port: …"), its fix on the next, each line after
// `indent`; in English, or `said` in the language chosen.
std::string FindingsText(const std::vector<DoctorCheck>& checks, const std::string& indent = "",
                         bool said = false);

// What a node in /dev is.
struct NodeFacts {
    bool exists = false;
    bool characterDevice = false;
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    // The permission bits (0660).
    std::uint32_t mode = 0;
};

// The machine as the doctor reads it: files under a root (/ on a real machine, a made-up tree
// in the tests) and who the user is.
class SystemView {
public:
    explicit SystemView(std::filesystem::path root) : root_(std::move(root)) {}
    virtual ~SystemView() = default;
    SystemView(const SystemView&) = delete;
    SystemView& operator=(const SystemView&) = delete;

    // The machine this program runs on, as this user.
    static const SystemView& ThisMachine();

    // `path` is absolute as on the machine ("/proc/1/comm"); it is read under the root.
    std::optional<std::string> ReadText(const std::string& path) const;
    // The names in a folder, sorted (none when it cannot be read).
    std::vector<std::string> List(const std::string& path) const;
    // Where a symbolic link points, as written in it.
    std::optional<std::string> LinkTarget(const std::string& path) const;
    // The folder a path resolves to, links followed, as the machine names it.
    std::optional<std::string> Resolved(const std::string& path) const;
    virtual NodeFacts Node(const std::string& path) const;
    // Whether this user may read and write the node: by its owner, group and mode here; the real
    // machine asks the kernel, which knows the ACLs the udev rule grants too.
    virtual bool MayOpen(const std::string& path, const NodeFacts& node) const;
    // Who runs the doctor: user and group IDs, and this process (left out of the holders).
    virtual std::uint32_t UserId() const;
    virtual std::vector<std::uint32_t> GroupIds() const;
    virtual int ProcessId() const;
    // The Windows registry, keys named from their hive ("HKEY_LOCAL_MACHINE\SYSTEM\…"): whether
    // the machine has one, a key's subkeys, and its values as text (a number in decimal).
    virtual bool HasRegistry() const { return false; }
    virtual std::vector<std::string> RegistryKeys(const std::string& key) const;
    virtual std::map<std::string, std::string> RegistryValues(const std::string& key) const;

protected:
    std::filesystem::path Under(const std::string& path) const;

private:
    std::filesystem::path root_;
};

// The pedal's bridge and where the udev rule goes.
namespace doctor {
inline constexpr const char* kVendorId = "0403";
inline constexpr const char* kProductId = "6015";
inline constexpr const char* kRuleName = "70-corvid-mk3.rules";
inline constexpr const char* kRulePath = "/usr/lib/udev/rules.d/70-corvid-mk3.rules";
// The rule's lines, as the package installs them (its comments aside).
inline constexpr std::array<const char*, 3> kRuleLines = {
    R"(SUBSYSTEM=="tty", ATTRS{idVendor}=="0403", ATTRS{idProduct}=="6015", TAG+="uaccess", ENV{ID_MM_DEVICE_IGNORE}="1")",
    R"(SUBSYSTEM=="usb", ATTR{idVendor}=="0403", ATTR{idProduct}=="6015", ENV{ID_MM_DEVICE_IGNORE}="1")",
    R"(SUBSYSTEM=="usb-serial", DRIVERS=="ftdi_sio", ATTRS{idVendor}=="0403", ATTRS{idProduct}=="6015", ATTR{latency_timer}="1")",
};
// One line a shell takes as pasted, wherever the editor came from: writes the rule where udev
// reads the administrator's rules and applies it to the bridge plugged in.
std::string InstallRuleCommand();
// Why a latency timer above 1 ms is worth mending.
Wording SlowLatency(int ms);
// The checks' names, marked for the translators.
inline constexpr const char* kBridge = QT_TRANSLATE_NOOP("corvid::Text", "Bridge");
inline constexpr const char* kPort = QT_TRANSLATE_NOOP("corvid::Text", "Port");
inline constexpr const char* kRule = QT_TRANSLATE_NOOP("corvid::Text", "udev rule");
inline constexpr const char* kHolders = QT_TRANSLATE_NOOP("corvid::Text", "Other programs");
inline constexpr const char* kLatency = QT_TRANSLATE_NOOP("corvid::Text", "Latency timer");
inline constexpr const char* kDriver = QT_TRANSLATE_NOOP("corvid::Text", "Driver");
inline constexpr const char* kLine = QT_TRANSLATE_NOOP("corvid::Text", "Line");
// The plug-in advice that more than one check gives.
Wording PlugIn();
// Why the line is not tried when no port of the pedal's is there.
Wording NoPortFound();
} // namespace doctor

// A USB serial bridge as the kernel lists it.
struct Bridge {
    // "ttyUSB0"
    std::string name;
    std::string vendorId;
    std::string productId;
    std::string description;
    std::string serialNumber;
    // The kernel driver bound to it ("ftdi_sio").
    std::string driver;
    bool Ours() const { return vendorId == doctor::kVendorId && productId == doctor::kProductId; }
    std::string Port() const { return "/dev/" + name; }
};

// Whether a path names a terminal line (a serial port or a pseudo-terminal), links followed:
// /dev/null or a file is not one.
bool IsSerialPort(const SystemView& system, const std::string& port);

// A port named on a command line, checked before anything opens it: nullopt when it can be used,
// else the failed check (no such port, not a serial port, not this user's to open).
std::optional<DoctorCheck> RefusedPort(const SystemView& system, const std::string& port);

// The bridges under /sys/bus/usb-serial/devices.
std::vector<Bridge> ListBridges(const SystemView& system);

// The checks that need no pedal: the bridges, the port node and who may open it, the udev rule,
// other programs holding the port, ModemManager, brltty and the latency timer; on Windows the FTDI
// driver, the pedal's COM port and its latency timer, read from the registry. `port` is the one
// named by the user; empty: the pedal's bridge. `lineNotTried` says why a Request over the port
// would be pointless (no port, or one that cannot be used); empty when it can be tried.
std::vector<DoctorCheck> CheckSystem(const SystemView& system, const std::string& port,
                                     Wording& lineNotTried);
// The checks on Windows (CheckSystem's, for a machine with a registry).
std::vector<DoctorCheck> CheckWindowsSystem(const SystemView& system, const std::string& port,
                                            Wording& lineNotTried);

} // namespace corvid
