// The editor as a web page: Studio over the pedal the browser lends through Web Serial, or over
// the built-in emulated pedal when the address asks for it ("?emulator").
#include "BrowserDialogs.h"
#include "BrowserStorage.h"
#include "app/Application.h"
#include "app/Editor.h"
#include "base/WebClock.h"
#include "emulator/EmulatedDriver.h"
#include "link/WebSerialDriver.h"
#include "updates/VersionCheck.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <emscripten/val.h>

#include <memory>

namespace {

// The page's own address, as the browser shows it.
QUrl PageAddress() {
    return QUrl(
        QString::fromStdString(emscripten::val::global("location")["href"].as<std::string>()));
}

// The emulated pedal when the address asks for it ("?emulator", or "?emulator=bootloader" for
// one in its bootloader), else the pedal the browser lends.
std::unique_ptr<corvid::FtdiDriver> MakeDriver(corvid::Clock& clock, const QUrlQuery& query) {
    if (!query.hasQueryItem("emulator")) {
        return std::make_unique<corvid::WebSerialDriver>();
    }
    return corvid::EmulatedDriver::Offered(clock, query.queryItemValue("emulator") == "bootloader");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    corvid::SetUpApplication();
    const QUrlQuery query(PageAddress());

    // The page's one thread never returns from exec (the browser runs its loop), so what the
    // editor uses lives for the page's life.
    static corvid::WebClock clock;
    static corvid::BrowserDialogs dialogs;
    static const std::unique_ptr<corvid::FtdiDriver> driver = MakeDriver(clock, query);
    static std::unique_ptr<corvid::BrowserStorage> storage;
    static std::unique_ptr<corvid::Editor> editor;
    static QTimer keeping;
    // Started from the browser's loop: reading the kept files and connecting to the pedal
    // suspend the program, and main itself must reach exec first.
    QTimer::singleShot(0, [emulated = query.hasQueryItem("emulator")] {
        storage = std::make_unique<corvid::BrowserStorage>(QDir::homePath());
        editor = std::make_unique<corvid::Editor>(corvid::EditorEnvironment{
            .driver = *driver,
            .clock = clock,
            .dialogs = dialogs,
            .documents =
                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
            .webBase = corvid::WebBase(),
            .checkVersion = true,
            .openUrl =
                [](const std::string& address) {
                    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
                },
            .emulated = emulated,
            .layout = corvid::Layout::Studio});
        editor->Show();
        QObject::connect(&keeping, &QTimer::timeout, [] { corvid::BrowserStorage::Keep(); });
        keeping.start(1000);
    });
    return QApplication::exec();
}
