// request_memory [N]: the window program's memory over N Requests by the Request button (300
// unless given) against the emulated pedal, the way a player leaves the editor open through a
// rehearsal: prints the resident set size at the start, every 100 Requests and at the end.
#include "app/Application.h"
#include "app/Editor.h"
#include "app/TformMain.h"
#include "base/RealClock.h"
#include "emulator/EmulatedDriver.h"

#include "Resident.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <iostream>

namespace {

using namespace corvid;

class Unattended : public Dialogs {
public:
    void ShowMessage(const std::string& text, MessageKind /*kind*/) override {
        std::cerr << text << '\n';
    }
    bool Confirm(const Question&) override { return false; }
    std::filesystem::path OpenFileName(const FileDialogRequest&) override { return {}; }
    std::filesystem::path SaveFileName(const FileDialogRequest&) override { return {}; }
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int requests = argc > 1 ? std::atoi(argv[1]) : 300;
    SetUpApplication();
    RealClock clock;
    Unattended dialogs;
    EmulatedDriver driver(clock);
    QTemporaryDir documents;
    Editor editor({.driver = driver,
                   .clock = clock,
                   .dialogs = dialogs,
                   .documents = documents.path().toStdString(),
                   .emulated = true,
                   .layout = Layout::Classic});
    editor.Show();
    TformMain& main = *editor.formMain;
    main.menuConnect->trigger();
    QApplication::processEvents();
    const auto request = [&] {
        main.btnRequest->click();
        QApplication::processEvents();
    };
    // A few first, so what is made once (fonts, caches) is not counted as growth.
    for (int n = 0; n < 10; ++n) {
        request();
    }
    const long start = ResidentKb();
    std::cout << "requests: " << requests << "\nRSS at start: " << start << " kB\n";
    for (int n = 1; n <= requests; ++n) {
        request();
        if (n % 100 == 0) {
            std::cout << "after " << n << ": " << ResidentKb() << " kB\n";
        }
    }
    const long end = ResidentKb();
    std::cout << "RSS at end: " << end << " kB\ngrowth: " << end - start << " kB ("
              << (requests > 0 ? (end - start) / requests : 0) << " kB a Request)\n";
    return 0;
}
