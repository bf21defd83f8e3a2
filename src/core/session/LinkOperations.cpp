/*
 * The connection side of the session: a status snapshot, connect and disconnect, listing and
 * choosing FTDI bridges through D2XX, sending raw commands, and the connection doctor. CheckLine
 * builds on Connect, RunJob and Disconnect, and closes the line again if it had to open it. Doctor
 * stores its checks in lastDoctor, which the diagnostic report reads instead of running its own.
 * Status is derived from the communication, D2XX and session flags on each call.
 */
#include "session/LinkOperations.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "session/SessionModules.h"

namespace corvid {

LinkStatus LinkOperations::Status() const {
    const SessionModules& m = *m_;
    // A device counts as found once a serial number is known. "Unanswered" means a reply slot
    // exists but is empty: something was sent and nothing came back, which differs from nothing
    // sent at all.
    return {.deviceFound = !m.communication.deviceSerialNumber.empty(),
            .deviceOpen = m.d2xx.deviceOpen,
            .deviceGone = m.d2xx.deviceGone,
            .upgradeMode = m.communication.firmwareUpgradeMode,
            .connectedOnce = m.connectedOnce,
            .busy = m.communication.Busy(),
            .waitsInBootloader = m.waitsInBootloader,
            .unanswered = m.communication.lastReplyRaw && m.communication.lastReplyRaw->empty(),
            .serialNumber = m.communication.deviceSerialNumber};
}

Result<> LinkOperations::Connect(bool upgradeMode, bool pacedOnly) {
    SessionModules& m = *m_;
    const Communication::Job job(m.communication);
    // These flags are reset before opening, so a failed connect keeps none from the previous
    // connection.
    m.state.readThisConnection = false;
    m.waitsInBootloader = false;
    m.communication.firmwareUpgradeMode = upgradeMode;
    m.bootloader.pacedOnly = pacedOnly;
    return m_->Attempt(
        [&] {
            const bool opened = m.communication.ConnectDevice();
            // In upgrade mode, bootloader sync is tried even when ConnectDevice failed, and a path
            // is chosen only when sync succeeds.
            if (upgradeMode && m.bootloader.BootloaderSync()) {
                m.bootloader.ChoosePath();
            }
            if (opened) {
                m.connectedOnce = true;
                // The session's serial number and the recalled settings follow only a successful
                // open.
                m.state.serialNumber = m.communication.deviceSerialNumber;
                m_->RecallSentSettings();
            }
            return opened;
        },
        "Device not opened");
}

Result<> LinkOperations::Disconnect() {
    SessionModules& m = *m_;
    // Another pedal may be connected next: its edits start afresh.
    m.fx.history.Clear();
    // History is cleared before DisconnectDevice is tried, so it is gone even if disconnecting
    // fails.
    m.state.readThisConnection = false;
    m.waitsInBootloader = false;
    return m_->Attempt([&m] { return m.communication.DisconnectDevice(); });
}

Result<> LinkOperations::ChooseDevice(const std::string& serialNumber) {
    // The bridges are listed fresh, so only one present now can be chosen; the first with a
    // matching serial wins.
    const Result<std::vector<FoundDevice>> found = ListDevices();
    if (!found) {
        return m_->Refuse(found.reason);
    }
    for (const FoundDevice& device : found.value) {
        if (device.serialNumber == serialNumber) {
            m_->communication.ChooseDevice(device.serialNumber, device.description);
            return Result<>::Done();
        }
    }
    return m_->Refuse("No bridge with the serial number " + serialNumber);
}

Result<std::vector<FoundDevice>> LinkOperations::ListDevices() {
    D2XXUnit& unit = m_->d2xx;
    // The count comes first; the loop below runs over the ftDeviceCount it fills in.
    if (unit.GetFTDeviceCount() != ft::OK) {
        return Result<std::vector<FoundDevice>>::Refused(
            corvid::Text::Phrase("The bridges cannot be listed"));
    }
    std::vector<FoundDevice> found;
    for (std::uint32_t index = 0; index < unit.ftDeviceCount; ++index) {
        // Both lookups leave their answer in ftDeviceString, so the serial is copied out before
        // the description overwrites it.
        unit.GetFTDeviceSerialNo(index);
        const std::string serial = unit.ftDeviceString;
        unit.GetFTDeviceDescription(index);
        found.push_back({unit.ftDeviceString, serial});
    }
    return Result<std::vector<FoundDevice>>::Done(std::move(found));
}

std::vector<DoctorCheck> LinkOperations::Doctor(const std::string& port, const SystemView& system,
                                                bool emulated) {
    std::vector<DoctorCheck> checks;
    // Why the line is not tried (empty: it is).
    Wording notTried;
    // An emulated pedal skips the system checks, and `notTried` stays empty so the line is always
    // tried.
    if (emulated) {
        checks.push_back({doctor::kBridge, DoctorCheck::Status::Pass,
                          corvid::Text::Later("The built-in emulated pedal")});
    } else {
        checks = CheckSystem(system, port, notTried);
    }
    // The line is tried only when no system check gave a reason against it; otherwise it fails
    // with that reason.
    checks.push_back(notTried.empty()
                         ? CheckLine(port, emulated)
                         : DoctorCheck{doctor::kLine, DoctorCheck::Status::Fail, notTried,
                                       corvid::Text::Later("Mend what failed above first")});
    // Kept so a later diagnostic report shows this run.
    m_->lastDoctor = checks;
    return checks;
}

void LinkOperations::Scan() {
    m_->communication.ScanDevices();
}
DoctorCheck LinkOperations::CheckLine(const std::string& port, bool emulated) {
    SessionModules& m = *m_;
    // The command line as the doctor was run, so a pasted fix reaches the same pedal.
    const std::string cli = emulated       ? "corvid-cli --emulator"
                            : port.empty() ? "corvid-cli"
                                           : "corvid-cli --port " + port;
    using Status = DoctorCheck::Status;
    // In upgrade mode with the device open, the line is not tried at all.
    if (m.communication.firmwareUpgradeMode && m.d2xx.deviceOpen) {
        return {doctor::kLine, Status::Warn,
                corvid::Text::Later("Connected in upgrade mode: the bootloader has the line"),
                corvid::Text::Later(
                    "Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect")};
    }
    // The guard resets dialogs.quiet on every return below, early ones included.
    struct Quiet {
        RememberingDialogs& dialogs;
        ~Quiet() { dialogs.quiet = false; }
    } quiet{m.dialogs};
    m.dialogs.quiet = true;
    // A device that is gone counts as closed, so it is opened again and closed afterwards.
    const bool wasOpen = m.d2xx.deviceOpen && !m.d2xx.deviceGone;
    if (!wasOpen) {
        if (!this->Status().deviceFound) {
            return {doctor::kLine, Status::Fail,
                    corvid::Text::Later("Not tried: no pedal was found to open"),
                    corvid::Text::Later("Plug the pedal in (see the checks above)")};
        }
        if (const Result<> opened = Connect(); !opened) {
            return {doctor::kLine, Status::Fail,
                    corvid::Text::Later("The port does not open: %1", {opened.reason}),
                    corvid::Text::Later("See the checks above")};
        }
    }
    bool bootloader = false;
    // When the request fails, the raw reply is checked for the bootloader inside the same job.
    const Result<> asked = m_->RunJob([&m, &bootloader] {
        if (m.communication.RequestDeviceInfo()) {
            return true;
        }
        bootloader = m.bootloader.WaitsInBootloader(m.communication.lastReplyRaw);
        return false;
    });
    // The reply is taken before Disconnect runs, and the checks below classify it.
    const std::optional<std::vector<std::uint8_t>> raw = m.communication.lastReplyRaw;
    // The line is closed only when CheckLine opened it, leaving the user's connection as found.
    if (!wasOpen) {
        Disconnect();
    }
    if (asked) {
        const PedalVersions& versions = m.state.versions;
        return {doctor::kLine, Status::Pass,
                corvid::Text::Later(
                    "Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2",
                    {versions.firmware, versions.algorithm})};
    }
    // The suggestion names the last image in the list, for example the tool line plus " flash "
    // and that image's name.
    if (bootloader) {
        return {doctor::kLine, Status::Warn,
                corvid::Text::Later(
                    "The bootloader answers instead of the pedal: it waits for a firmware upgrade"),
                corvid::Text::Later("%1, or Firmware Upgrade in the window",
                                    {cli + (emulated ? " bootloader" : "") + " flash " +
                                     FirmwareUpgrade::firmwareImages.back()})};
    }
    // No reply slot means the request never went out, an empty one means it went out with no
    // answer, and anything else is unreadable bytes.
    if (!raw) {
        return {doctor::kLine, Status::Fail,
                corvid::Text::Later("The request could not be sent: %1", {asked.reason}),
                corvid::Text::Later("See the checks above")};
    }
    if (raw->empty()) {
        return {doctor::kLine, Status::Fail,
                corvid::Text::Later("The pedal takes bytes but does not answer: is it powered, is "
                                    "the algorithm uploaded?"),
                corvid::Text::Later("Power the pedal, then upload the algorithm: %1",
                                    {cli + " upload"})};
    }
    // At most 8 bytes are shown, with an ellipsis when there were more.
    const std::size_t shown = std::min<std::size_t>(raw->size(), 8);
    return {doctor::kLine, Status::Fail,
            corvid::Text::Later(
                "Garbage comes back (another device, or another speed): %1",
                {BytesToHex(raw->data(), shown, " ") + (raw->size() > shown ? " …" : "")}),
            corvid::Text::Later(
                "Check that the port is the pedal's and that nothing else changed its speed")};
}

Result<> LinkOperations::Send(const PedalCommand& command, const std::string& fields) {
    const std::string text = CommandHex(command) + fields;
    // Each byte is two hex characters, so a command of length 4 needs 8 characters of opcode and
    // fields together.
    if (text.size() != 2 * command.length) {
        return m_->Refuse(std::string("A ") + command.name + " message is " +
                          std::to_string(command.length) + " bytes");
    }
    SessionModules& m = *m_;
    return m_->RunJob([&m, &command, &text] {
        if (!m.communication.SendCommand(command, text)) {
            return false;
        }
        // The pause follows only a successful send with a positive pauseMs.
        if (command.pauseMs > 0) {
            m.env.clock.Sleep(command.pauseMs);
        }
        return true;
    });
}

} // namespace corvid
