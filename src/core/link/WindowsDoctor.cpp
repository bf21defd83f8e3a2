// The connection doctor on Windows: what the FTDI driver keeps in the registry.
#include "link/PortDoctor.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace corvid {
namespace {

using Status = DoctorCheck::Status;

// Every registry path below hangs off this root; it ends in a backslash, so subkeys are appended
// directly.
const std::string kSystem = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\";
// The bus driver (the USB side) and the serial layer on it that makes the COM port.
const std::string kBusService = kSystem + "Services\\FTDIBUS";
// A key with no values at all is read as this part of the driver being absent (see DriverCheck).
const std::string kPortService = kSystem + "Services\\FTSER2K";
const std::string kDriverPage = "https://ftdichip.com/drivers/vcp-drivers/";
// The driver's setting when the port has none of its own.
constexpr int kDefaultLatency = 16;

// The USB device's name as Windows gives it ("VID_0403&PID_6015"); its instances are
// "USB\<name>\<serial number>".
std::string UsbDeviceName() {
    // Built from doctor::kVendorId and kProductId, so the name follows those constants rather than
    // a literal.
    std::string name = "VID_";
    return name.append(doctor::kVendorId).append("&PID_").append(doctor::kProductId);
}

// Windows spells instance names in either case.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    // The size test comes first, so std::equal never reads past text's end; an empty prefix
    // matches any text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // Cast to unsigned char because std::toupper on a negative char is undefined.
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

// A missing key and a missing value both give an empty string, so callers test for empty rather
// than for a failure.
std::string ValueOf(const SystemView& system, const std::string& key, const std::string& name) {
    const std::map<std::string, std::string> values = system.RegistryValues(key);
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

// The pedal's bridge as the FTDI driver runs it.
struct WindowsBridge {
    std::string serialNumber;
    // "COM3"; empty when the driver made no port for it.
    std::string portName;
    // Its port's settings key; empty with no port.
    std::string portKey;
    std::string driverVersion;
};

// The pedal's bridges plugged in now: the bus driver lists the devices it runs, "0" onwards.
std::vector<WindowsBridge> PresentBridges(const SystemView& system) {
    std::vector<WindowsBridge> bridges;
    // With this prefix stripped, what is left of an instance name is the serial number, e.g.
    // "USB\<name>\ABC" gives "ABC".
    const std::string prefix = "USB\\" + UsbDeviceName() + "\\";
    // Beside "0", "1", … it keeps a count, which names no device.
    for (const auto& [name, instance] : system.RegistryValues(kBusService + "\\Enum")) {
        // Skips the count entry, whose value does not start with the prefix, and any other device
        // the bus driver runs.
        if (!StartsWithIgnoringCase(instance, prefix)) {
            continue;
        }
        WindowsBridge bridge;
        bridge.serialNumber = instance.substr(prefix.size());
        // The instance's Driver value names its class key; without it driverVersion stays empty,
        // which DriverCheck reads as a version not yet known.
        const std::string driver = ValueOf(system, kSystem + "Enum\\" + instance, "Driver");
        if (!driver.empty()) {
            bridge.driverVersion =
                ValueOf(system, kSystem + "Control\\Class\\" + driver, "DriverVersion");
        }
        // The port's device is named after the bridge's, its serial number and channel joined.
        const std::string ports = kSystem + "Enum\\FTDIBUS";
        // The port devices join their parts with '+' where the USB names use '&'; matched as a
        // prefix, so the channel after the serial number still matches.
        std::string stem = "VID_";
        stem.append(doctor::kVendorId).append("+PID_").append(doctor::kProductId).append("+");
        stem.append(bridge.serialNumber);
        // The first matching key wins, and only its instance "0000" is read.
        for (const std::string& key : system.RegistryKeys(ports)) {
            if (StartsWithIgnoringCase(key, stem)) {
                bridge.portKey = ports + "\\" + key + "\\0000\\Device Parameters";
                bridge.portName = ValueOf(system, bridge.portKey, "PortName");
                break;
            }
        }
        // A bridge is kept even with no port or version: the empty fields are what BridgeCheck and
        // DriverCheck test.
        bridges.push_back(bridge);
    }
    return bridges;
}

DoctorCheck DriverCheck(const SystemView& system, const std::vector<WindowsBridge>& bridges) {
    const Wording install = corvid::Text::Later(
        "Install FTDI's VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other "
        "devices → Update driver → Search automatically; then plug the pedal in again",
        {kDriverPage});
    // With no bus driver, the USB enumeration key only changes the wording, telling whether
    // Windows has at least seen the device.
    if (system.RegistryValues(kBusService).empty()) {
        const bool seen = !system.RegistryKeys(kSystem + "Enum\\USB\\" + UsbDeviceName()).empty();
        return {doctor::kDriver, Status::Fail,
                seen ? corvid::Text::Later("Windows has seen the pedal's bridge (0403:6015), but "
                                           "the FTDI driver is not installed")
                     : corvid::Text::Later("The FTDI driver is not installed"),
                install};
    }
    if (system.RegistryValues(kPortService).empty()) {
        return {doctor::kDriver, Status::Fail,
                corvid::Text::Later("The FTDI driver is installed without its serial port part "
                                    "(VCP): the pedal gets no COM port"),
                install};
    }
    // The version comes from the first bridge that has one, which need not be the bridge
    // BridgeCheck reports on.
    const auto known = std::find_if(bridges.begin(), bridges.end(), [](const WindowsBridge& b) {
        return !b.driverVersion.empty();
    });
    return {doctor::kDriver, Status::Pass,
            known == bridges.end()
                ? corvid::Text::Later("The FTDI driver is installed (its version shows once the "
                                      "pedal is plugged in)")
                : corvid::Text::Later("FTDI driver %1", {known->driverVersion})};
}

DoctorCheck BridgeCheck(const std::vector<WindowsBridge>& bridges, const std::string& namedPort) {
    if (bridges.empty()) {
        // A port the user named is still checked later, so no bridge here is not a failure.
        if (!namedPort.empty()) {
            return {doctor::kBridge, Status::Pass,
                    corvid::Text::Later("The FTDI driver runs no bridge of the pedal's; the port "
                                        "named is checked: %1",
                                        {namedPort})};
        }
        return {doctor::kBridge, Status::Fail,
                corvid::Text::Later("The FTDI driver runs no bridge of the pedal's (0403:6015): it "
                                    "is not plugged in"),
                doctor::PlugIn()};
    }
    // Only the first bridge is reported on, here and in CheckWindowsSystem; further bridges are
    // ignored.
    const WindowsBridge& bridge = bridges.front();
    if (bridge.portName.empty()) {
        return {doctor::kBridge, Status::Fail,
                corvid::Text::Later("The pedal's bridge (serial %1) has no COM port: the driver's "
                                    "Load VCP option is off",
                                    {bridge.serialNumber}),
                corvid::Text::Later("In devmgmt.msc: Universal Serial Bus controllers → USB Serial "
                                    "Converter → Properties → Advanced → tick Load VCP; then plug "
                                    "the pedal in again")};
    }
    return {doctor::kBridge, Status::Pass,
            corvid::Text::Later("The pedal's bridge: %1",
                                {"serial " + bridge.serialNumber + ", " + doctor::kVendorId + ":" +
                                 doctor::kProductId + ", " + bridge.portName})};
}

DoctorCheck LatencyCheck(const SystemView& system, const WindowsBridge& bridge) {
    // A missing LatencyTimer value, or an empty portKey, leaves the driver's default of 16 ms.
    const std::string setting = ValueOf(system, bridge.portKey, "LatencyTimer");
    int ms = kDefaultLatency;
    // The reset is needed: a failed extraction stores 0 in ms, so "abc" would otherwise pass as 0
    // ms.
    if (!setting.empty() && !(std::istringstream(setting) >> ms)) {
        ms = kDefaultLatency;
    }
    // Only 0 or 1 ms pass; the default 16 ms gives a warning.
    if (ms <= 1) {
        return {doctor::kLatency, Status::Pass, corvid::Text::Later("%1 ms", {std::to_string(ms)})};
    }
    return {doctor::kLatency, Status::Warn, doctor::SlowLatency(ms),
            corvid::Text::Later("In devmgmt.msc: Ports (COM & LPT) → USB Serial Port (%1) → "
                                "Properties → Port Settings → Advanced… → Latency Timer (msec): 1",
                                {bridge.portName})};
}

} // namespace

// Driver and bridge checks always run; the latency check runs only when the first bridge has a COM
// port. lineNotTried is always overwritten: NoPortFound only when no port was found and none was
// named, otherwise an empty Wording.
std::vector<DoctorCheck> CheckWindowsSystem(const SystemView& system, const std::string& port,
                                            Wording& lineNotTried) {
    const std::vector<WindowsBridge> bridges = PresentBridges(system);
    std::vector<DoctorCheck> checks{DriverCheck(system, bridges), BridgeCheck(bridges, port)};
    const bool hasPort = !bridges.empty() && !bridges.front().portName.empty();
    if (hasPort) {
        checks.push_back(LatencyCheck(system, bridges.front()));
    }
    lineNotTried = hasPort || !port.empty() ? Wording() : doctor::NoPortFound();
    return checks;
}

} // namespace corvid
