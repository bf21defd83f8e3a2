#include "session/UpdateOperations.h"

#include "session/SessionModules.h"

#include <QEventLoop>

namespace corvid {

const std::string& UpdateOperations::EditorVersion() const {
    return m_->updates.editorVersion;
}

const std::string& UpdateOperations::WebBase() const {
    return m_->env.webBase;
}

void UpdateOperations::StartVersionCheck() {
    m_->updates.Start();
}

Result<VersionAnswer> UpdateOperations::CheckVersion() {
    VersionCheck& check = m_->updates;
    QEventLoop wait;
    check.OnFinished([&wait] { wait.quit(); });
    check.checkmostrecentversiononwebsite();
    if (!check.finished) {
        wait.exec();
    }
    // A check that could not check has failed: it must not read as "up to date".
    if (check.outcome == VersionCheck::Outcome::Failed) {
        return Result<VersionAnswer>::Refused(check.failure);
    }
    return Result<VersionAnswer>::Done(
        {.newest = check.webVersion, .newer = check.outcome == VersionCheck::Outcome::Newer});
}

} // namespace corvid
