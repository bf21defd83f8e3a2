/*
 * Runs the emulator as a child process, takes its terminal's path from the first line it prints,
 * and stops it on destruction or through Kill.
 */
#include "EmulatorProcess.h"

namespace corvid {

EmulatorProcess::EmulatorProcess(const QString& program, const QStringList& options) {
    process.start(program, options);
    // The emulator's first line names its terminal.
    if (process.waitForReadyRead(5000)) {
        // Only the first line is read. If nothing arrives within 5 s, path stays empty, which is
        // how callers tell that the emulator did not start.
        path = QString::fromUtf8(process.readLine().trimmed());
    }
}

EmulatorProcess::~EmulatorProcess() {
    process.terminate();
    process.waitForFinished(5000);
}

bool EmulatorProcess::Kill() {
    process.kill();
    return process.waitForFinished(5000);
}

} // namespace corvid
