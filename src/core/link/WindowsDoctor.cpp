// The connection doctor on Windows: what the FTDI driver keeps in the registry.
#include "link/PortDoctor.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace corvid {
namespace {

using Status = DoctorCheck::Status;

const std::string kSystem = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\";
// The bus driver (the USB side) and the serial layer on it that makes the COM port.
const std::string kBusService = kSystem + "Services\\FTDIBUS";
const std::string kPortService = kSystem + "Services\\FTSER2K";
const std::string kDriverPage = "https://ftdichip.com/drivers/vcp-drivers/";
// The driver's setting when the port has none of its own.
constexpr int kDefaultLatency = 16;

// The USB device's name as Windows gives it ("VID_0403&PID_6015"); its instances are
// "USB\<name>\<serial number>".
std::string UsbDeviceName() {
    std::string name = "VID_";
    return name.append(doctor::kVendorId).append("&PID_").append(doctor::kProductId);
}

// Windows spells instance names in either case.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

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
    const std::string prefix = "USB\\" + UsbDeviceName() + "\\";
    // Beside "0", "1", … it keeps a count, which names no device.
    for (const auto& [name, instance] : system.RegistryValues(kBusService + "\\Enum")) {
        if (!StartsWithIgnoringCase(instance, prefix)) {
            continue;
        }
        WindowsBridge bridge;
        bridge.serialNumber = instance.substr(prefix.size());
        const std::string driver = ValueOf(system, kSystem + "Enum\\" + instance, "Driver");
        if (!driver.empty()) {
            bridge.driverVersion =
                ValueOf(system, kSystem + "Control\\Class\\" + driver, "DriverVersion");
        }
        // The port's device is named after the bridge's, its serial number and channel joined.
        const std::string ports = kSystem + "Enum\\FTDIBUS";
        std::string stem = "VID_";
        stem.append(doctor::kVendorId).append("+PID_").append(doctor::kProductId).append("+");
        stem.append(bridge.serialNumber);
        for (const std::string& key : system.RegistryKeys(ports)) {
            if (StartsWithIgnoringCase(key, stem)) {
                bridge.portKey = ports + "\\" + key + "\\0000\\Device Parameters";
                bridge.portName = ValueOf(system, bridge.portKey, "PortName");
                break;
            }
        }
        bridges.push_back(bridge);
    }
    return bridges;
}

DoctorCheck DriverCheck(const SystemView& system, const std::vector<WindowsBridge>& bridges) {
    const std::string install = "Install FTDI's VCP driver (" + kDriverPage +
                                "), or in devmgmt.msc: the FT230X Basic UART under Other "
                                "devices → Update driver → Search automatically; then plug the "
                                "pedal in again";
    if (system.RegistryValues(kBusService).empty()) {
        const bool seen = !system.RegistryKeys(kSystem + "Enum\\USB\\" + UsbDeviceName()).empty();
        return {"Driver", Status::Fail,
                seen ? "Windows has seen the pedal's bridge (0403:6015), but the FTDI driver is "
                       "not installed"
                     : "The FTDI driver is not installed",
                install};
    }
    if (system.RegistryValues(kPortService).empty()) {
        return {"Driver", Status::Fail,
                "The FTDI driver is installed without its serial port part (VCP): the pedal "
                "gets no COM port",
                install};
    }
    const auto known = std::find_if(bridges.begin(), bridges.end(), [](const WindowsBridge& b) {
        return !b.driverVersion.empty();
    });
    return {"Driver", Status::Pass,
            known == bridges.end() ? "The FTDI driver is installed (its version shows once the "
                                     "pedal is plugged in)"
                                   : "FTDI driver " + known->driverVersion};
}

DoctorCheck BridgeCheck(const std::vector<WindowsBridge>& bridges, const std::string& namedPort) {
    const std::string plug = "Plug the pedal in with a USB data cable (some cables carry only "
                             "power), then run the doctor again";
    if (bridges.empty()) {
        if (!namedPort.empty()) {
            return {"Bridge", Status::Pass,
                    "The FTDI driver runs no bridge of the pedal's; the port named is checked: " +
                        namedPort};
        }
        return {"Bridge", Status::Fail,
                "The FTDI driver runs no bridge of the pedal's (0403:6015): it is not plugged in",
                plug};
    }
    const WindowsBridge& bridge = bridges.front();
    if (bridge.portName.empty()) {
        return {"Bridge", Status::Fail,
                "The pedal's bridge (serial " + bridge.serialNumber +
                    ") has no COM port: the driver's Load VCP option is off",
                "In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → "
                "Properties → Advanced → tick Load VCP; then plug the pedal in again"};
    }
    return {"Bridge", Status::Pass,
            "The pedal's bridge: serial " + bridge.serialNumber + ", " + doctor::kVendorId + ":" +
                doctor::kProductId + ", " + bridge.portName};
}

DoctorCheck LatencyCheck(const SystemView& system, const WindowsBridge& bridge) {
    const std::string setting = ValueOf(system, bridge.portKey, "LatencyTimer");
    int ms = kDefaultLatency;
    if (!setting.empty() && !(std::istringstream(setting) >> ms)) {
        ms = kDefaultLatency;
    }
    if (ms <= 1) {
        return {"Latency timer", Status::Pass, std::to_string(ms) + " ms"};
    }
    return {"Latency timer", Status::Warn, doctor::SlowLatency(ms),
            "In devmgmt.msc: Ports (COM & LPT) → USB Serial Port (" + bridge.portName +
                ") → Properties → Port Settings → Advanced… → Latency Timer (msec): 1"};
}

} // namespace

std::vector<DoctorCheck> CheckWindowsSystem(const SystemView& system, const std::string& port,
                                            std::string& lineNotTried) {
    const std::vector<WindowsBridge> bridges = PresentBridges(system);
    std::vector<DoctorCheck> checks{DriverCheck(system, bridges), BridgeCheck(bridges, port)};
    const bool hasPort = !bridges.empty() && !bridges.front().portName.empty();
    if (hasPort) {
        checks.push_back(LatencyCheck(system, bridges.front()));
    }
    lineNotTried = hasPort || !port.empty() ? "" : "Not tried: no port of the pedal's was found";
    return checks;
}

} // namespace corvid
