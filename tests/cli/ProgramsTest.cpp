// The editor and the emulated pedal as programs: their command lines, one editor at a time.
#include "base/OneInstance.h"
#include "presets/Presets.h"
#include "support/CliProcess.h"
#include "updates/VersionCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <string>

namespace corvid::testing {
namespace {

// The editor answers --help and --version without a display, and refuses a wrong command line,
// a port it cannot use and a missing display before starting any window; every program gives the
// one release version.
TEST(Editor, HelpAndVersionNeedNoDisplay) {
    // Each case gives the arguments, the exit code wanted and how standard output and standard
    // error must begin; an empty start matches any output.
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string outStart;
        std::string errStart;
    };
    // Mistakes in the command line itself end with exit code 2, a port or display the editor
    // cannot use with 1. The last error has no newline so that anything after the sentence still
    // matches.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: corvid-editor [options] [bootloader] [PRESET]\n", ""},
        {{"-V"}, 0, "corvid-editor " + ReleaseVersion() + "\n", ""},
        {{"--bogus"}, 2, "", "corvid-editor: Unknown option 'bogus'.\nsee corvid-editor --help\n"},
        {{"bootloader"}, 2, "", "corvid-editor: \"bootloader\" goes with --emulator only\n"},
        {{"--emulator", "nonsense"}, 2, "", "corvid-editor: no preset file nonsense\n"},
        {{"--emulator", "bootloader", "x.txt"},
         2,
         "",
         "corvid-editor: unexpected argument: x.txt\n"},
        {{"--emulator", "--port", "x"},
         2,
         "",
         "corvid-editor: --port and --emulator do not go together\n"},
        {{"--port", "/nonexistent"}, 1, "", "corvid-editor: No such port: /nonexistent\n"},
        {{"--port", "/dev/null"}, 1, "", "corvid-editor: /dev/null is not a serial port\n"},
        {{"--emulator"}, 1, "", "corvid-editor: no display to open the window on"},
    };
    for (const Case& c : cases) {
        QProcess editor;
        // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are removed so no display can be reached;
        // --help and -V must still succeed, and only the --emulator case gets as far as needing a
        // window.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        editor.setProcessEnvironment(environment);
        editor.start(CORVID_EDITOR, c.arguments);
        // A hung editor fails the test after 10 s instead of blocking it.
        ASSERT_TRUE(editor.waitForFinished(10000));
        const std::string call = c.arguments.join(' ').toStdString();
        EXPECT_EQ(editor.exitCode(), c.exitCode) << call;
        // rfind(prefix, 0) is 0 only when the text starts with prefix, so these check beginnings,
        // not whole outputs.
        EXPECT_EQ(editor.readAllStandardOutput().toStdString().rfind(c.outStart, 0), 0u) << call;
        EXPECT_EQ(editor.readAllStandardError().toStdString().rfind(c.errStart, 0), 0u) << call;
    }
    EXPECT_EQ(Cli({"--version"}).out, "corvid-cli " + ReleaseVersion() + "\n");
}

// One editor at a time over one data folder: a later start, with a preset file or without,
// hands it to the first and ends; the first goes on.
TEST(Editor, ALaterStartHandsOverToTheFirst) {
    // A fresh HOME gives a data folder of its own; XDG_CONFIG_HOME is removed so settings follow
    // that HOME too, and the offscreen platform lets the editor run without a display.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("XDG_CONFIG_HOME");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(CORVID_EDITOR, {"--emulator"});
    ASSERT_TRUE(first.waitForStarted());
    // The loop takes a true HandOver as the first editor listening, handing it an empty argument
    // list; at most 100 tries of up to 200 ms plus a 100 ms pause each, about 30 s in all.
    const OneInstance probe(home.filePath("Documents"));
    bool listening = false;
    for (int tries = 0; tries < 100 && !listening; ++tries) {
        listening = probe.HandOver({}, 200);
        if (!listening) {
            QThread::msleep(100);
        }
    }
    ASSERT_TRUE(listening);
    const QString preset = home.filePath("p.txt");
    {
        QFile file(preset);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(PresetFileBytes(BuildPresetText(ParameterSet{}))));
    }
    // One later start with the preset and one without; each must end with 0.
    for (const QStringList& arguments : {QStringList{preset}, QStringList{}}) {
        QProcess later;
        later.setProcessEnvironment(environment);
        later.start(CORVID_EDITOR, arguments);
        ASSERT_TRUE(later.waitForFinished(10000));
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    }
    // Both handovers must leave the first editor running; it is stopped here.
    EXPECT_EQ(first.state(), QProcess::Running);
    first.terminate();
    first.waitForFinished(10000);
}

TEST(PedalEmulator, AnswersHelpAndRefusesUnknownOptions) {
    QProcess help;
    help.start(CORVID_PEDAL_EMULATOR, {"--help"});
    ASSERT_TRUE(help.waitForFinished(5000));
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.readAllStandardOutput().startsWith("Usage: corvid-pedal-emulator"));
    // Each refused command line pairs with its error sentence; the program must add the hint line
    // after it and exit with 2.
    const std::vector<std::pair<QStringList, std::string>> refused = {
        {{"--pace", "fast"},
         "corvid-pedal-emulator: --pace takes bit/s, a whole number from 0: fast\n"},
        {{"--pace"}, "corvid-pedal-emulator: --pace needs a value\n"},
        {{"--product-id", "10000"},
         "corvid-pedal-emulator: --product-id takes up to four hex digits: 10000\n"},
        {{"--bogus"}, "corvid-pedal-emulator: unknown option --bogus\n"},
    };
    for (const auto& [arguments, said] : refused) {
        QProcess bad;
        bad.start(CORVID_PEDAL_EMULATOR, arguments);
        ASSERT_TRUE(bad.waitForFinished(5000));
        EXPECT_EQ(bad.exitCode(), 2);
        // Standard error is compared whole, unlike the editor's prefixes above.
        EXPECT_EQ(bad.readAllStandardError().toStdString(),
                  said + "see corvid-pedal-emulator --help\n");
    }
    QProcess version;
    version.start(CORVID_PEDAL_EMULATOR, {"--version"});
    ASSERT_TRUE(version.waitForFinished(5000));
    // The emulator prints the same release version as the editor and corvid-cli.
    EXPECT_EQ(version.readAllStandardOutput().toStdString(),
              "corvid-pedal-emulator " + ReleaseVersion() + "\n");
}

} // namespace
} // namespace corvid::testing
