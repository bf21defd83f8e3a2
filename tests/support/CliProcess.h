#pragma once
// corvid-cli and the pedal emulator as programs, as a user runs them: the command-line tests'
// fixtures.

#include "EmulatorProcess.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace corvid::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    qint64 ms = 0;
};

// The home folder every run of corvid-cli here has, and so its Documents folder.
const QTemporaryDir& Home();

// corvid-cli as a user runs it, with a Documents folder of its own (and `variables` set).
CliRun Cli(const QStringList& arguments, const QByteArray& input = {},
           const std::vector<std::pair<QString, QString>>& variables = {});

// The emulated pedal on a pseudo-terminal.
struct Emulator : EmulatorProcess {
    explicit Emulator(const QStringList& options = {})
        : EmulatorProcess(CORVID_PEDAL_EMULATOR, options) {}
};

// A serial port whose far end never answers: a pseudo-terminal nobody serves.
struct SilentPort {
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    // What the editor wrote to it so far.
    std::string Received() const;
    std::size_t BytesReceived() const { return Received().size(); }
    int master = -1;
    QString path;
};

} // namespace corvid::testing
