#pragma once

#include "session/SessionTypes.h"

namespace corvid {

struct SessionModules;

// What a front end asks of the session about the editor's version and the check for a newer one.
class UpdateOperations {
public:
    explicit UpdateOperations(SessionModules& modules) : m_(&modules) {}

    const std::string& EditorVersion() const;
    const std::string& WebBase() const;
    // Arms the check for a newer editor (a second from now).
    void StartVersionCheck();
    // Checks the web site for a newer editor now, waiting for the answer.
    Result<VersionAnswer> CheckVersion();

private:
    SessionModules* m_;
};

} // namespace corvid
