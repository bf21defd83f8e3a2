#pragma once

#include "link/PedalCommands.h"
#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the link: connect, scan, the bridges found, the
// connection doctor.
class LinkOperations {
public:
    explicit LinkOperations(SessionModules& modules) : m_(&modules) {}

    LinkStatus Status() const;
    // Connect and Disconnect. With `upgradeMode` Connect ends with the bootloader
    // synchronisation, even when the open failed, and the choice of path (`pacedOnly`: always the
    // compatible one, 8N1 and paced).
    Result<> Connect(bool upgradeMode = false, bool pacedOnly = false);
    Result<> Disconnect();
    void Scan();
    // The bridges the driver lists now, without opening any.
    Result<std::vector<FoundDevice>> ListDevices();
    // The bridge the next Connect opens, by its serial number; refused when none has it.
    Result<> ChooseDevice(const std::string& serialNumber);
    // The connection doctor: the machine's checks (the bridges, the port and who may open it,
    // the udev rule, programs holding the port, ModemManager, brltty, the latency timer), then
    // the line's: a Request, its values not taken. `port` as the user named it (empty: the
    // pedal's bridge); `emulated`: the built-in pedal, with no port to check.
    std::vector<DoctorCheck> Doctor(const std::string& port, const SystemView& system,
                                    bool emulated = false);
    // A command of the pedal's table that keeps nothing in the editor: its first byte, then
    // `fields` (hex digits), sent as one job and paused after as its row says. Refused, nothing
    // sent, when the message would not be the row's length.
    Result<> Send(const PedalCommand& command, const std::string& fields = {});

private:
    // The doctor's line check: opens the port unless open, asks for the device information and
    // says what came back; closes what it opened. A fix it suggests names the same pedal the
    // doctor was asked about (the port named, or the emulated one).
    DoctorCheck CheckLine(const std::string& port, bool emulated);

    SessionModules* m_;
};

} // namespace corvid
