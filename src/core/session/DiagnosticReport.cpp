/*
 * Builds the support report twice, as plain text and as JSON, from one Gather pass over the
 * session. Gather collects the time of writing, the Qt version, the system description, the serial
 * ports (none in a WebAssembly build), two settings files and the connection doctor's findings.
 * Connection state and the last device information are read straight from SessionModules by each
 * writer instead. Each writer calls Gather on its own, so the text and the JSON of one support
 * request carry separate timestamps and port lists.
 */
#include "session/DiagnosticReport.h"

#include "link/HexMessage.h"
#include "session/SessionModules.h"

#include <QDateTime>
#include <QJsonArray>
#ifndef Q_OS_WASM
#include <QSerialPortInfo>
#endif
#include <QString>
#include <QSysInfo>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace corvid {

namespace {

// Yields the file's text, "(none)" when exists reports it absent, or "(unreadable: …)" with
// ReadSettingsText's error. An error from exists itself lands in `missing` and makes exists return
// false, so it also shows as "(none)".
std::string SettingsFile(const std::filesystem::path& path) {
    std::string text;
    std::string error;
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        return "(none)";
    }
    return ReadSettingsText(path, text, error) ? text : "(unreadable: " + error + ")";
}

// What the report says, gathered once for its text and its JSON.
struct SerialPortFacts {
    std::string port;
    std::string vendorId; // four hex digits, or "----" when the system does not say
    std::string productId;
    std::string description;
    std::string serialNumber;
};
struct ReportFacts {
    std::string written;
    // Set at construction from qVersion, the Qt library the editor runs with.
    std::string qtVersion = qVersion();
    std::string system;
    std::vector<SerialPortFacts> ports;
    std::vector<std::pair<std::string, std::string>> settingsFiles;
    // The doctor's last run in this session; without one, the machine's checks (no line check:
    // a report does not talk to the pedal).
    std::vector<DoctorCheck> doctor;
};

ReportFacts Gather(const SessionModules& s) {
    ReportFacts facts;
    // UTC in ISO 8601, so reports from different time zones compare directly.
    facts.written = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    // The product name, then the kernel type, kernel version and CPU architecture in parentheses.
    facts.system = QSysInfo::prettyProductName().toStdString() + " (" +
                   QSysInfo::kernelType().toStdString() + " " +
                   QSysInfo::kernelVersion().toStdString() + ", " +
                   QSysInfo::currentCpuArchitecture().toStdString() + ")";
    // A page sees no serial ports but the one the user lends it through the browser.
#ifndef Q_OS_WASM
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        // Every port's IDs go through HexField as four hex digits, or "----" when the port reports
        // none, so the text and the JSON show the same placeholder.
        const auto id = [](bool has, quint16 value) {
            return has ? HexField(value, 4) : std::string("----");
        };
        facts.ports.push_back({port.systemLocation().toStdString(),
                               id(port.hasVendorIdentifier(), port.vendorIdentifier()),
                               id(port.hasProductIdentifier(), port.productIdentifier()),
                               port.description().toStdString(),
                               port.serialNumber().toStdString()});
    }
#endif
    // Two files, the update setting and the look file, each reported even when absent.
    for (const std::filesystem::path& path :
         {s.dataFolder.ShowUpdateSettingPath(), s.look.LookFile()}) {
        facts.settingsFiles.emplace_back(path.string(), SettingsFile(path));
    }
    facts.doctor = s.lastDoctor;
    // Without a doctor run in this session, CheckSystem checks this machine with no port. Its line
    // reason goes into `lineNotTried` and is dropped, since the report never opens the line.
    if (facts.doctor.empty()) {
        Wording lineNotTried;
        facts.doctor = CheckSystem(SystemView::ThisMachine(), "", lineNotTried);
    }
    return facts;
}

} // namespace

// The sections come in a fixed order, and the debug console comes last because it can be long.
std::string DiagnosticReport(const SessionModules& s, const std::string& consoleText) {
    const ReportFacts facts = Gather(s);
    std::string r = "Corvid Editor diagnostic report\n";
    r += "Written: " + facts.written + "\n\n";
    r += "Editor version: " + s.updates.editorVersion + "\n";
    r += "Qt version: " + facts.qtVersion + "\n";
    r += "System: " + facts.system + "\n\n";

    r += "Serial ports:\n";
    for (const SerialPortFacts& port : facts.ports) {
        r += "  " + port.port + "  " + port.vendorId + ":" + port.productId + "  \"" +
             port.description + "\"  serial \"" + port.serialNumber + "\"\n";
    }
    // Always "(none)" in a WebAssembly build, where no ports are gathered.
    if (facts.ports.empty()) {
        r += "  (none)\n";
    }
    r += "\nConnection:\n";
    r += "  device serial: " + s.communication.deviceSerialNumber + "\n";
    // A disconnected pedal adds its note after the yes or no, so "open: no (the pedal was
    // disconnected)" is possible.
    r += std::string("  open: ") + (s.d2xx.deviceOpen ? "yes" : "no") +
         (s.d2xx.deviceGone ? " (the pedal was disconnected)" : "") + "\n";
    r += std::string("  firmware upgrade mode: ") +
         (s.communication.firmwareUpgradeMode ? "on" : "off") + "\n";
    r += "  selected algorithm: " + s.algorithms.selectedEffectName + "\n";
    r += "\nLast device information:\n";
    // This section depends on reply bytes being present; the JSON's deviceInformation depends on
    // state.deviceInfo instead.
    if (s.communication.replyBytes.empty()) {
        r += "  (none read)\n";
    } else {
        r += "  firmware " + s.state.versions.firmware + ", algorithm " +
             s.state.versions.algorithm + ", effect " + s.state.versions.effect + "\n  " +
             BytesToHex(s.communication.replyBytes.data(), s.communication.replyBytes.size(), " ") +
             "\n";
    }
    r += "\nConnection doctor:\n";
    // "(not run)" can only show if CheckSystem itself returned no checks.
    r += facts.doctor.empty() ? "  (not run)\n" : FindingsText(facts.doctor, "  ");
    r += "\nSettings files:\n";
    for (const auto& [path, text] : facts.settingsFiles) {
        r += "  " + path + ": " + text + "\n";
    }
    r += "\nDebug console:\n" + consoleText + "\n";
    return r;
}

// Same facts as DiagnosticReport, but the connection and device keys follow the command-line
// tool's names rather than the text's labels.
QJsonObject DiagnosticReportJson(const SessionModules& s, const std::string& consoleText) {
    const ReportFacts facts = Gather(s);
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    QJsonArray ports;
    for (const SerialPortFacts& port : facts.ports) {
        ports.append(QJsonObject{{"port", text(port.port)},
                                 {"vendorId", text(port.vendorId)},
                                 {"productId", text(port.productId)},
                                 {"description", text(port.description)},
                                 {"serialNumber", text(port.serialNumber)}});
    }
    QJsonObject connection{{"serialNumber", text(s.communication.deviceSerialNumber)},
                           {"open", s.d2xx.deviceOpen},
                           {"disconnected", s.d2xx.deviceGone},
                           {"firmwareUpgradeMode", s.communication.firmwareUpgradeMode},
                           {"algorithm", text(s.algorithms.selectedEffectName)}};
    // JSON null rather than an empty object when no device information was read.
    QJsonValue device = QJsonValue::Null;
    if (const std::optional<DeviceInfo>& info = s.state.deviceInfo) {
        device = QJsonObject{{"firmwareVersion", info->firmwareVersion},
                             {"algorithmVersion", info->algorithmVersion},
                             {"effectNumber", info->effectNumber},
                             {"reply", text(BytesToHex(s.communication.replyBytes.data(),
                                                       s.communication.replyBytes.size(), " "))}};
    }
    QJsonArray doctor;
    for (const DoctorCheck& check : facts.doctor) {
        // The English wording is always used, whatever language the window shows.
        doctor.append(QJsonObject{{"name", text(check.name.English())},
                                  {"status", text(StatusWord(check.status))},
                                  {"cause", text(check.cause.English())},
                                  {"fix", text(check.fix.English())}});
    }
    QJsonArray files;
    for (const auto& [path, contents] : facts.settingsFiles) {
        files.append(QJsonObject{{"path", text(path)}, {"text", text(contents)}});
    }
    return QJsonObject{{"written", text(facts.written)},
                       {"editorVersion", text(s.updates.editorVersion)},
                       {"qtVersion", text(facts.qtVersion)},
                       {"system", text(facts.system)},
                       {"serialPorts", ports},
                       {"connection", connection},
                       {"deviceInformation", device},
                       {"doctor", doctor},
                       {"settingsFiles", files},
                       {"console", text(consoleText)}};
}

} // namespace corvid
