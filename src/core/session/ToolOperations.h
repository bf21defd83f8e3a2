#pragma once

#include "session/SessionTypes.h"

class QJsonObject;

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the debug console's tools and the diagnostic report.
class ToolOperations {
public:
    explicit ToolOperations(SessionModules& modules) : m_(&modules) {}

    // The diagnostic report (text, or JSON in corvid-cli's vocabulary) with the console's text.
    std::string Report(const std::string& consoleText) const;
    QJsonObject ReportJson(const std::string& consoleText) const;
    Result<EepromDump> ReadEeprom(const std::string& startText, const std::string& endText);
    Result<EepromDump> EraseEeprom(const std::string& startText, const std::string& endText);
    Result<> WriteRaw(const std::string& addressText, const std::string& dataText);
    // One raw message of hex text.
    Result<> SendMessage(const std::string& hex);
    // Load IR: a file the user chooses, checked against the selected algorithm.
    Result<> LoadImpulseResponse();

private:
    SessionModules* m_;
};

} // namespace corvid
