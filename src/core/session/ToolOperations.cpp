/*
 * Forwards the debug console's tools and the diagnostic report to the session's modules. The
 * EEPROM read, erase and write and the raw message each run as a job. Loading an impulse response
 * runs through Attempt instead, so it neither checks Busy() nor sends queued edits.
 */
#include "session/ToolOperations.h"

#include "session/DiagnosticReport.h"
#include "session/SessionModules.h"

#include <QJsonObject>

namespace corvid {

std::string ToolOperations::Report(const std::string& consoleText) const {
    return DiagnosticReport(*m_, consoleText);
}

QJsonObject ToolOperations::ReportJson(const std::string& consoleText) const {
    return DiagnosticReportJson(*m_, consoleText);
}

Result<EepromDump> ToolOperations::ReadEeprom(const std::string& startText,
                                              const std::string& endText) {
    EepromTools& eeprom = m_->eeprom;
    return m_->RunJobFor<EepromDump>([&]() -> std::optional<EepromDump> {
        if (!eeprom.ReadEeprom(startText, endText)) {
            return std::nullopt;
        }
        // The dump is copied out of the EEPROM tool's fields only after the read succeeded.
        return EepromDump{eeprom.startAddress, eeprom.endAddress, eeprom.dump};
    });
}

Result<EepromDump> ToolOperations::EraseEeprom(const std::string& startText,
                                               const std::string& endText) {
    EepromTools& eeprom = m_->eeprom;
    return m_->RunJobFor<EepromDump>([&]() -> std::optional<EepromDump> {
        if (!eeprom.EraseEeprom(startText, endText)) {
            return std::nullopt;
        }
        // An erase reports its range with no bytes.
        return EepromDump{eeprom.startAddress, eeprom.endAddress, {}};
    });
}

Result<> ToolOperations::WriteRaw(const std::string& addressText, const std::string& dataText) {
    return m_->RunJob([&] { return m_->eeprom.WriteRaw(addressText, dataText); });
}

Result<> ToolOperations::SendMessage(const std::string& hex) {
    // The byte count is half the text length: "A0B1C2" gives 3, and an odd length rounds down.
    return m_->RunJob([&] { return m_->communication.SendHexMessage(hex, hex.size() / 2); });
}

Result<> ToolOperations::LoadImpulseResponse() {
    SessionModules& m = *m_;
    return m_->Attempt(
        [&m] { return m.impulseResponse.LoadImpulseResponse(m.algorithms.selectedEffectName); });
}

} // namespace corvid
