/*
 * Runs the doctor's checks against a made-up Windows machine that exists only as a registry map.
 * It compares the driver, bridge and latency findings word for word, and checks whether the serial
 * line would be tried. FakeWindows answers child-key listings by prefix over its map and value
 * lookups by exact key. InstallDriver and PlugIn add the keys a driver install and a plugged-in
 * pedal leave. Each case builds a new machine, runs CheckSystem, finds one check by English name,
 * and confirms that no udev check appears.
 */
#include "link/PortDoctor.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace corvid::testing {
namespace {

using Status = DoctorCheck::Status;

// The trailing backslash lets key paths be built by plain concatenation.
const std::string kSystem = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\";
// The pedal's device-parameters key is where PlugIn stores PortName and the latency cases store
// LatencyTimer.
const std::string kPortKey =
    kSystem + "Enum\\FTDIBUS\\VID_0403+PID_6015+KV0MK3E1A\\0000\\Device Parameters";

// A Windows machine as its registry shows it: keys with their values.
class FakeWindows : public SystemView {
public:
    // The root given to SystemView is a path the cases never create, so anything read from files
    // finds nothing.
    FakeWindows() : SystemView("/nonexistent") {}

    bool HasRegistry() const override { return true; }
    // Lists only the immediate child names under `key`. With the USB key and kPortKey stored,
    // listing kSystem+"Enum" gives "USB" and "FTDIBUS", so intermediate keys need not be stored. A
    // child with several stored descendants is listed once per descendant.
    std::vector<std::string> RegistryKeys(const std::string& key) const override {
        std::vector<std::string> names;
        for (const auto& [path, values] : keys) {
            // Requiring the backslash keeps the key itself out of its own listing and stops a
            // sibling such as "FTDIBUSX" from matching "FTDIBUS".
            if (path.starts_with(key + "\\")) {
                const std::string name = path.substr(key.size() + 1);
                names.push_back(name.substr(0, name.find('\\')));
            }
        }
        return names;
    }
    // An absent key and a key stored with no values both return an empty map. The "pedal seen"
    // case stores an empty key that shows only through RegistryKeys.
    std::map<std::string, std::string> RegistryValues(const std::string& key) const override {
        const auto found = keys.find(key);
        return found == keys.end() ? std::map<std::string, std::string>{} : found->second;
    }

    // The FTDI driver with its serial layer.
    void InstallDriver() {
        // The serial layer is a second service key. The serial-layer case erases it to get the VCP
        // failure.
        keys[kSystem + "Services\\FTDIBUS"] = {{"ImagePath", "System32\\drivers\\ftdibus.sys"}};
        keys[kSystem + "Services\\FTSER2K"] = {{"ImagePath", "System32\\drivers\\ftser2k.sys"}};
    }
    // The pedal plugged in and run by the driver; `port` empty: no COM port made for it.
    void PlugIn(const std::string& port = "COM3") {
        // One instance is listed under value "0" with Count 1. The other-device case replaces this
        // key with a different product id.
        keys[kSystem + "Services\\FTDIBUS\\Enum"] = {
            {"0", "USB\\VID_0403&PID_6015\\KV0MK3E1"}, {"Count", "1"}, {"NextInstance", "1"}};
        // The Driver value names a class key plus instance "0007". The key made next holds the
        // version the "driver's version" case expects.
        keys[kSystem + "Enum\\USB\\VID_0403&PID_6015\\KV0MK3E1"] = {
            {"Driver", "{36fc9e60-c465-11cf-8056-444553540000}\\0007"}};
        keys[kSystem + "Control\\Class\\{36fc9e60-c465-11cf-8056-444553540000}\\0007"] = {
            {"DriverVersion", "2.12.36.4"}};
        // An empty port leaves no PortName, which the doctor reports as Load VCP being off.
        if (!port.empty()) {
            keys[kPortKey] = {{"PortName", port}};
        }
    }

    // Full key path, then value name, then value, all held as strings.
    std::map<std::string, std::map<std::string, std::string>> keys;
};

// What the doctor says on Windows, read from the driver's keys: each check's status, cause and
// fix word for word, and whether the line is tried.
TEST(WindowsDoctor, TheDriverThePortAndTheLatencyComeFromTheRegistry) {
    struct Case {
        std::string what;
        std::function<void(FakeWindows&)> make;
        std::string port;
        std::string check;
        Status status;
        std::string cause;
        std::string fix;
        bool lineTried;
    };
    const std::string install =
        "Install FTDI's VCP driver (https://ftdichip.com/drivers/vcp-drivers/), or in "
        "devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search "
        "automatically; then plug the pedal in again";
    // Names COM3 because PlugIn defaults to that port.
    const std::string latencyFix = "In devmgmt.msc: Ports (COM & LPT) → USB Serial Port (COM3) → "
                                   "Properties → Port Settings → Advanced… → Latency Timer "
                                   "(msec): 1";
    // Returns a setup lambda that copies `ms`. It installs the driver, plugs the pedal in on COM3
    // and writes LatencyTimer as a string.
    const auto latency = [](const std::string& ms) {
        return [ms](FakeWindows& w) {
            w.InstallDriver();
            w.PlugIn();
            w.keys[kPortKey]["LatencyTimer"] = ms;
        };
    };
    const std::vector<Case> cases = {
        {"no driver, the pedal never seen", [](FakeWindows&) {}, "", "Driver", Status::Fail,
         "The FTDI driver is not installed", install, false},
        {"no driver, the pedal seen",
         [](FakeWindows& w) { w.keys[kSystem + "Enum\\USB\\VID_0403&PID_6015\\KV0MK3E1"] = {}; },
         "", "Driver", Status::Fail,
         "Windows has seen the pedal's bridge (0403:6015), but the FTDI driver is not installed",
         install, false},
        {"the bus driver without its serial layer",
         [](FakeWindows& w) {
             w.InstallDriver();
             w.keys.erase(kSystem + "Services\\FTSER2K");
         },
         "", "Driver", Status::Fail,
         "The FTDI driver is installed without its serial port part (VCP): the pedal gets no "
         "COM port",
         install, false},
        {"the driver, no pedal", [](FakeWindows& w) { w.InstallDriver(); }, "", "Driver",
         Status::Pass,
         "The FTDI driver is installed (its version shows once the pedal is plugged in)", "",
         false},
        {"the driver's version", latency("1"), "", "Driver", Status::Pass, "FTDI driver 2.12.36.4",
         "", true},
        {"not plugged in", [](FakeWindows& w) { w.InstallDriver(); }, "", "Bridge", Status::Fail,
         "The FTDI driver runs no bridge of the pedal's (0403:6015): it is not plugged in",
         "Plug the pedal in with a USB data cable (some cables carry only power), then run the "
         "doctor again",
         false},
        {"another FTDI device only",
         [](FakeWindows& w) {
             w.InstallDriver();
             // Replacing the enum list with a different product id leaves the driver running no
             // pedal, the same finding as nothing plugged in.
             w.keys[kSystem + "Services\\FTDIBUS\\Enum"] = {
                 {"0", "USB\\VID_0403&PID_6001\\A10K3XYZ"}, {"Count", "1"}};
         },
         "", "Bridge", Status::Fail,
         "The FTDI driver runs no bridge of the pedal's (0403:6015): it is not plugged in",
         "Plug the pedal in with a USB data cable (some cables carry only power), then run the "
         "doctor again",
         false},
        {"not plugged in, a port named", [](FakeWindows& w) { w.InstallDriver(); }, "COM7",
         "Bridge", Status::Pass,
         "The FTDI driver runs no bridge of the pedal's; the port named is checked: COM7", "",
         true},
        {"Load VCP off",
         [](FakeWindows& w) {
             w.InstallDriver();
             // The empty port skips the PortName key; the driver and USB keys are still written.
             w.PlugIn("");
         },
         "", "Bridge", Status::Fail,
         "The pedal's bridge (serial KV0MK3E1) has no COM port: the driver's Load VCP option is "
         "off",
         "In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → "
         "Advanced → tick Load VCP; then plug the pedal in again",
         false},
        {"the pedal on COM3", latency("1"), "", "Bridge", Status::Pass,
         "The pedal's bridge: serial KV0MK3E1, 0403:6015, COM3", "", true},
        {"latency 1 ms", latency("1"), "", "Latency timer", Status::Pass, "1 ms", "", true},
        {"latency 2 ms", latency("2"), "", "Latency timer", Status::Warn,
         "2 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade "
         "and an EEPROM read take longer",
         latencyFix, true},
        {"latency never set: the driver's 16 ms",
         [](FakeWindows& w) {
             w.InstallDriver();
             // No LatencyTimer value is written, and the expected warning quotes 16 ms.
             w.PlugIn();
         },
         "", "Latency timer", Status::Warn,
         "16 ms: every bootloader acknowledgement waits up to that long, so the compatible "
         "upgrade and an EEPROM read take longer",
         latencyFix, true},
    };
    for (const Case& c : cases) {
        FakeWindows machine;
        c.make(machine);
        // Stays empty when the line is tried; the comparison with lineTried below relies on that.
        Wording lineNotTried;
        const std::vector<DoctorCheck> checks = CheckSystem(machine, c.port, lineNotTried);
        // Looks the check up by English name, as Find does in the Linux test.
        const auto check = std::find_if(checks.begin(), checks.end(), [&](const DoctorCheck& d) {
            return d.name.English() == c.check;
        });
        ASSERT_NE(check, checks.end()) << c.what;
        EXPECT_EQ(StatusWord(check->status), StatusWord(c.status)) << c.what;
        EXPECT_EQ(check->cause.English(), c.cause) << c.what;
        EXPECT_EQ(check->fix.English(), c.fix) << c.what;
        EXPECT_EQ(lineNotTried.empty(), c.lineTried) << c.what;
        // The Linux checks mean nothing here.
        EXPECT_EQ(
            std::count_if(checks.begin(), checks.end(),
                          [](const DoctorCheck& d) { return d.name.English() == "udev rule"; }),
            0)
            << c.what;
    }
    // A COM port has no node to look at: naming one is never refused before it is opened.
    EXPECT_FALSE(RefusedPort(FakeWindows(), "COM3").has_value());
}

} // namespace
} // namespace corvid::testing
