/*
 * Runs the command-line program as a child process and fakes a silent serial port for the
 * command-line tests. Cli gives each run the shared temporary home, feeds it its input, and
 * collects the exit code, output and elapsed time. SilentPort opens a pseudo-terminal: the tests
 * hand its path to the program and read back from its master end.
 */
#include "support/CliProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace corvid::testing {

const QTemporaryDir& Home() {
    // Created on the first call and shared by every run in the test process, so files one run
    // writes are seen by the next.
    static QTemporaryDir home;
    return home;
}

CliRun Cli(const QStringList& arguments, const QByteArray& input,
           const std::vector<std::pair<QString, QString>>& variables) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME is set before the extra variables, so a test can still override it.
    environment.insert("HOME", Home().path());
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    cli.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    cli.start(CORVID_CLI, arguments);
    cli.write(input);
    // Closing the write channel gives the program end of input after the bytes written.
    cli.closeWriteChannel();
    // A run that takes longer than 20 seconds fails this expectation, but its output is still
    // collected.
    EXPECT_TRUE(cli.waitForFinished(20000));
    CliRun run;
    run.ms = timer.elapsed();
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

SilentPort::SilentPort() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    path = ptsname(master);
    // The slave end is opened only to switch it to raw mode, so bytes pass without line editing or
    // echo; it is then closed.
    const int slave = open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    close(slave);
}

SilentPort::~SilentPort() {
    close(master);
}

std::string SilentPort::Received() const {
    std::string bytes;
    char chunk[256];
    // A timeout of 0 makes each poll return at once, so the drain stops as soon as no data is
    // waiting.
    pollfd fd{master, POLLIN, 0};
    while (poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN) != 0) {
        const ssize_t n = read(master, chunk, sizeof chunk);
        // A read error or end of input ends the drain, keeping what was read so far.
        if (n <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace corvid::testing
