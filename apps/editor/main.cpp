#include "app/Application.h"
#include "app/Editor.h"
#include "app/QtDialogs.h"
#include "base/OneInstance.h"
#include "base/RealClock.h"
#include "emulator/EmulatedDriver.h"
#include "link/PortDoctor.h"
#include "link/SerialPortDriver.h"
#include "updates/VersionCheck.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <iostream>

#include <memory>
#include <optional>

namespace {

// The emulated pedal (in its bootloader), or the serial ports with those named on the command
// line.
std::unique_ptr<corvid::FtdiDriver> MakeDriver(corvid::Clock& clock, bool emulator,
                                               bool inBootloader, const QStringList& ports) {
    if (emulator) {
        return corvid::EmulatedDriver::Offered(clock, inBootloader);
    }
    std::vector<std::string> extraPorts;
    for (const QString& path : ports) {
        extraPorts.push_back(path.toStdString());
    }
    return std::make_unique<corvid::SerialPortDriver>(clock, std::move(extraPorts));
}

// What the command line asks for.
struct CommandLine {
    bool emulator = false;
    bool inBootloader = false;
    QStringList ports;
    std::optional<corvid::Layout> layout;
    std::optional<std::string> language;
    // A preset file to offer, as given.
    std::optional<QString> preset;
};

// Reads and checks the command line; an exit status when the program ends here (help, the
// version, a wrong command line, a port it cannot use, no display).
std::optional<int> ReadCommandLine(int argc, char* argv[], CommandLine& line) {
    // The command line is read before the window toolkit starts, so --help and --version work
    // without a display.
    QCommandLineParser parser;
    parser.setApplicationDescription("Editor for the Corvid MK3 octave-down pedal.");
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"V", "version"}, "Show the version and exit.");
    const QCommandLineOption emulator(
        "emulator",
        "Use the built-in emulated pedal (followed by \"bootloader\": in its bootloader).");
    const QCommandLineOption port("port", "List the serial port PATH as one more pedal.", "PATH");
    const QCommandLineOption layout(
        "layout", "Arrange the windows as LAYOUT for this run: studio or classic.", "LAYOUT");
    const QCommandLineOption language(
        "lang", "Speak LANGUAGE for this run: system, en, it, de, fr, es or ja.", "LANGUAGE");
    parser.addOptions({help, version, emulator, port, layout, language});
    parser.addPositionalArgument(
        "bootloader", "With --emulator: start the pedal in its bootloader.", "[bootloader]");
    parser.addPositionalArgument(
        "PRESET", "A preset file to offer to load (in the editor already running, if one is).",
        "[PRESET]");
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const bool parsed = parser.parse(arguments);
#ifdef _WIN32
    // A window program has no console of its own: help, the version and errors go to the
    // console it was started from, if any.
    if (AttachConsole(ATTACH_PARENT_PROCESS) != FALSE) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    const QStringList extra = parser.positionalArguments();
    const bool inBootloader = extra == QStringList{"bootloader"};
    const std::optional<QString> preset =
        extra.size() == 1 && !inBootloader ? std::optional(extra.front()) : std::nullopt;
    if (parsed && parser.isSet(help)) {
        std::cout << parser.helpText()
                         .replace(QRegularExpression("^Usage: \\S+"), "Usage: corvid-editor")
                         .toStdString();
        return 0;
    }
    if (parsed && parser.isSet(version)) {
        std::cout << "corvid-editor " << corvid::ReleaseVersion() << '\n';
        return 0;
    }
    // A command line that cannot be right is refused in one line, as corvid-cli refuses it.
    std::string problem;
    if (!parsed) {
        problem = parser.errorText().toStdString();
    } else if (extra.size() > 1) {
        problem = "unexpected argument: " + extra.mid(1).join(' ').toStdString();
    } else if (preset && !QFileInfo(*preset).isFile()) {
        problem = "no preset file " + preset->toStdString();
    } else if (inBootloader && !parser.isSet(emulator)) {
        problem = "\"bootloader\" goes with --emulator only";
    } else if (parser.isSet(emulator) && parser.isSet(port)) {
        problem = "--port and --emulator do not go together";
    } else if (parser.isSet(layout) &&
               !corvid::ParseLayoutName(parser.value(layout).toStdString())) {
        problem =
            "--layout takes studio or classic, not \"" + parser.value(layout).toStdString() + "\"";
    } else if (parser.isSet(language) &&
               !corvid::ParseLanguageChoice(parser.value(language).toStdString())) {
        problem = "--lang takes system, en, it, de, fr, es or ja, not \"" +
                  parser.value(language).toStdString() + "\"";
    }
    if (!problem.empty()) {
        std::cerr << "corvid-editor: " << problem << "\nsee corvid-editor --help\n";
        return 2;
    }
    for (const QString& path : parser.values(port)) {
        if (const std::optional<corvid::DoctorCheck> refused =
                corvid::RefusedPort(corvid::SystemView::ThisMachine(), path.toStdString())) {
            std::cerr << "corvid-editor: " << refused->cause.Said()
                      << "\ncorvid-editor: " << refused->FixLine(true) << '\n';
            return 1;
        }
    }
#if defined(Q_OS_LINUX)
    // Without a display the toolkit would abort; say so instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::cerr << "corvid-editor: no display to open the window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set); corvid-cli works without one\n";
        return 1;
    }
#endif

    line.emulator = parser.isSet(emulator);
    line.inBootloader = inBootloader;
    line.ports = parser.values(port);
    line.layout = parser.isSet(layout) ? corvid::ParseLayoutName(parser.value(layout).toStdString())
                                       : std::nullopt;
    line.language = parser.isSet(language)
                        ? corvid::ParseLanguageChoice(parser.value(language).toStdString())
                        : std::nullopt;
    line.preset = preset;
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    CommandLine line;
    if (const std::optional<int> ended = ReadCommandLine(argc, argv, line)) {
        return *ended;
    }
    QApplication app(argc, argv);
    // One editor at a time over one data folder: a later start hands its preset to the first.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    corvid::OneInstance instance(documents);
    const std::optional<std::filesystem::path> file =
        line.preset ? std::optional(std::filesystem::path(
                          QFileInfo(*line.preset).absoluteFilePath().toStdU16String()))
                    : std::nullopt;
    if (instance.HandOver({file})) {
        return 0;
    }
    corvid::SetUpApplication();

    corvid::RealClock clock;
    corvid::QtDialogs dialogs;
    const std::unique_ptr<corvid::FtdiDriver> driver =
        MakeDriver(clock, line.emulator, line.inBootloader, line.ports);

    const auto openUrl = [](const std::string& address) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    };
    corvid::Editor editor(
        {.driver = *driver,
         .clock = clock,
         .dialogs = dialogs,
         .documents = documents.toStdString(),
         .webBase = corvid::WebBase(),
         .checkVersion = true,
         .openUrl = openUrl,
         .watchDevices = true,
         .namedPort = line.ports.isEmpty() ? std::string() : line.ports.front().toStdString(),
         .emulated = line.emulator,
         .layout = line.layout,
         .language = line.language});
    editor.Show();
    // Without its socket the editor still runs; a later start then opens a second one.
    instance.Listen(
        [&editor](const corvid::OneInstance::Request& request) { editor.TakeOver(request.file); });
    if (file) {
        QTimer::singleShot(0, &app, [&editor, file] { editor.TakeOver(file); });
    }
    return QApplication::exec();
}
