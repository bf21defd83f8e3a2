// corvid-screenshots DIR [LOOK...]: opens every window of the editor over the emulated pedal
// and saves a picture of each in each look (DIR/look-N/NAME.png), with one contact sheet a
// look (DIR/look-N.png). Under X11 with a window manager the pictures hold the window's frame
// and title bar, taken from the screen; elsewhere only the window's contents.
#include "app/Application.h"
#include "app/Editor.h"
#include "app/QtDialogs.h"
#include "app/StudioWindow.h"
#include "app/TformConnectionDoctor.h"
#include "app/TformMain.h"
#include "app/TformPrint.h"
#include "base/RealClock.h"
#include "devtools/TformFilterResponse.h"
#include "emulator/EmulatedDriver.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "parameters/TformFXsettings.h"
#include "preferences/Look.h"
#include "presets/GigView.h"
#include "presets/LibraryPanel.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "presets/Setlists.h"
#include "presets/TformCompare.h"
#include "presets/TformHistory.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <iostream>
#include <vector>

namespace {

using namespace corvid;

// Nobody answers: questions are No, file choices cancelled, messages only printed.
class UnattendedDialogs : public Dialogs {
public:
    // Messages go to standard error, so the run never stops to wait for a click and the text still
    // shows in its output.
    void ShowMessage(const std::string& text, MessageKind /*kind*/) override {
        std::cerr << text << '\n';
    }
    // Every question gets false as its answer, and both file dialogs return an empty path.
    bool Confirm(const Question&) override { return false; }
    std::filesystem::path OpenFileName(const FileDialogRequest&) override { return {}; }
    std::filesystem::path SaveFileName(const FileDialogRequest&) override { return {}; }
};

// Lets the window manager map, frame and paint what was just shown.
void Settle(int ms) {
    // The loop processes events for up to 20 ms per pass, then sleeps 10 ms so it does not spin.
    // It returns only once at least ms have passed, so it can run up to about one pass longer.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// Raising and activating first keeps other windows from covering this one, because the X11 path
// copies whatever is on screen in that rectangle.
QPixmap Picture(QWidget& window) {
    window.raise();
    window.activateWindow();
    Settle(400);
    // "xcb" is Qt's X11 platform name. frameGeometry includes the title bar and borders, and
    // grabWindow with window id 0 copies that rectangle of the whole desktop.
    if (QGuiApplication::platformName() == "xcb") {
        const QRect frame = window.frameGeometry();
        return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
    // Elsewhere the widget renders itself, so the window manager's frame is absent.
    return window.grab();
}

// The name is both the caption on the contact sheet and the file stem of the saved picture.
struct Shot {
    QString name;
    QPixmap picture;
};

// The pictures of one look in rows, each under its name, on a neutral grey.
QImage ContactSheet(int look, const std::vector<Shot>& shots) {
    // kGap is the margin around and between pictures, kCaption is the strip above each picture for
    // its name, and kRowWidth is where a row wraps.
    constexpr int kGap = 16;
    constexpr int kCaption = 20;
    constexpr int kRowWidth = 1900;
    QFont font = QApplication::font();
    font.setPixelSize(13);
    struct Placed {
        QPoint at;
        const Shot* shot;
    };
    std::vector<Placed> placed;
    int x = kGap;
    // The first row starts below a 28 px band that holds the sheet's title.
    int y = kGap + 28;
    int rowHeight = 0;
    int width = 0;
    for (const Shot& shot : shots) {
        // Placement uses the logical size, so a picture grabbed at device pixel ratio 2 with
        // 1600x1000 pixels takes 800x500 on the sheet, the size drawPixmap paints it at.
        const QSize size = shot.picture.deviceIndependentSize().toSize();
        // Wrapping only when x > kGap means a picture wider than the row still gets a row of its
        // own, with no empty row before it. For example, with widths 1000 and 900, the second
        // picture would end at 1032+900=1932 > 1900, so it starts a new row.
        if (x > kGap && x + size.width() > kRowWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({{x, y}, &shot});
        x += size.width() + kGap;
        // x already includes the trailing gap, so the widest row sets the right margin to kGap.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, size.height() + kCaption);
    }
    // The height is the last row's top plus its tallest picture and caption, plus a bottom margin.
    // main always passes at least the studio shot, so the width is never zero.
    QImage sheet(width, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x50));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont title = font;
    title.setPixelSize(18);
    title.setBold(true);
    painter.setFont(title);
    // Look::lookNames is indexed without a check; main has already accepted look through
    // Look::StyleSheet.
    painter.drawText(QPoint(kGap, kGap + 16),
                     QString("Look %1 - %2").arg(look).arg(Look::lookNames[look]));
    painter.setFont(font);
    for (const Placed& p : placed) {
        // The name's baseline sits 14 px into the 20 px caption strip, and the picture is drawn
        // just below that strip.
        painter.drawText(p.at + QPoint(0, 14), p.shot->name);
        painter.drawPixmap(p.at + QPoint(0, kCaption), p.shot->picture);
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    // --studio-only: the Studio window alone, filling the screen (taken at twice the scale).
    const bool studioOnly = !arguments.isEmpty() && arguments.front() == "--studio-only";
    if (studioOnly) {
        arguments.removeFirst();
    }
    // A missing DIR, or an unknown option in its place, is a usage error with exit code 2.
    if (arguments.isEmpty() || arguments.front().startsWith('-')) {
        std::cerr << "usage: corvid-screenshots [--studio-only] DIR [LOOK...]\n";
        return 2;
    }
    const QDir out(arguments.front());
    std::vector<int> looks;
    for (const QString& look : arguments.mid(1)) {
        bool number = false;
        const int n = look.toInt(&number);
        // A look must parse as an integer and be accepted by Look::StyleSheet. For example, "abc"
        // fails toInt and exits with code 2 before any window opens.
        if (!number || !Look::StyleSheet(n)) {
            std::cerr << "corvid-screenshots: no look " << look.toStdString() << '\n';
            return 2;
        }
        looks.push_back(n);
    }
    // With no LOOK given, every look from 0 to styleCount-1 is taken, in order.
    if (looks.empty()) {
        for (int n = 0; n < Look::styleCount; ++n) {
            looks.push_back(n);
        }
    }

    SetUpApplication();
    RealClock clock;
    UnattendedDialogs dialogs;
    EmulatedDriver driver(clock);
    // A sound a player might keep, so every read-out shows a value of its own.
    driver.pedal.state.values = {
        0x00500000, 0x00400000, 0x00600000, 0x00200000,          waveOnValue, 12, 4, 0x00300000,
        1,          10,         0x00400000, pitchRatioTable[19], 0x00280000,  0,  1};
    driver.pedal.state.tuning = 1;
    // The temporary directory is removed when main returns, so the preset library and the saved
    // files the editor writes never touch a real documents folder.
    QTemporaryDir documents;
    // A small library in two banks with a tag, a star and a setlist, so its dock is not empty.
    const std::filesystem::path presets =
        std::filesystem::path(documents.path().toStdString()) / "KALVO" / "Corvid MK3" / "Preset";
    const std::vector<std::string> library = {"Bass/Deep Sub.txt",    "Bass/Growl.txt",
                                              "Bass/Round Floor.txt", "Lead/Fuzz Octave.txt",
                                              "Lead/Glass.txt",       "Clean Double.txt"};
    for (std::size_t n = 0; n < library.size(); ++n) {
        ParameterSet preset;
        // Each preset starts as a copy of the pedal's current values.
        for (std::size_t slot = 0; slot < parameterCount; ++slot) {
            preset.Value(slot) = driver.pedal.state.values[slot];
        }
        // Only InputLevel and Dry vary with the index, so the presets differ. n=0 gives 0x00200000
        // for both, and n=5 gives 0x00700000 and 0x00480000.
        preset.Value(slot::InputLevel) = 0x00100000u * static_cast<std::uint32_t>(n + 2);
        preset.Value(slot::Dry) = 0x00080000u * static_cast<std::uint32_t>(n + 4);
        std::string error;
        // Bank folders such as Bass and Lead must exist before the file is written.
        std::filesystem::create_directories((presets / library[n]).parent_path());
        WritePresetBytes(presets / library[n], BuildPresetText(preset), error);
    }
    {
        // The braces end the library and setlist objects before the Editor is constructed over the
        // same folder.
        PresetLibrary marks(presets);
        marks.Refresh();
        marks.Tag("Bass/Deep Sub.txt", {"dub", "warm"});
        marks.Star("Lead/Glass.txt", true);
        // presets.parent_path() is .../Corvid MK3, so the setlists sit beside the Preset folder.
        SetlistStore setlists(presets.parent_path() / "Setlists");
        setlists.Create("Friday Set");
        for (const char* preset : {"Clean Double.txt", "Bass/Growl.txt", "Lead/Fuzz Octave.txt"}) {
            setlists.Add("Friday Set", preset);
        }
    }
    // The editor starts in the Classic layout, with separate windows. The loop below switches to
    // Studio and back for each look.
    Editor editor({.driver = driver,
                   .clock = clock,
                   .dialogs = dialogs,
                   .documents = documents.path().toStdString(),
                   .emulated = true,
                   .layout = Layout::Classic});
    editor.Show();
    TformMain& main = *editor.formMain;
    // Connected and read, so the windows show a pedal's values.
    main.menuConnect->trigger();
    Settle(300);
    // The button is clicked only when enabled, which depends on the connection.
    if (main.btnRequest->isEnabled()) {
        main.btnRequest->click();
    }
    Settle(300);
    TformPrint& console = *editor.formPrint;
    QListWidget* effects = main.lstEffects;

    // These boxes are held here so they stay alive after their lambda returns, until the reset at
    // the start of the next look.
    std::unique_ptr<QMessageBox> question;
    std::unique_ptr<QMessageBox> message;
    // How each window is opened, the way a user opens it where there is a way.
    const std::vector<std::pair<QString, std::function<QWidget&()>>> windows = {
        {"main", [&]() -> QWidget& { return main; }},
        {"parameters",
         [&]() -> QWidget& {
             effects->setCurrentRow(0);
             // setCurrentRow does not emit itemClicked, which Qt sends only for a real click, so
             // the signal is emitted by hand to open the settings.
             emit effects->itemClicked(effects->item(0));
             return *editor.formFXsettings;
         }},
        {"note-cut",
         [&]() -> QWidget& {
             main.menuNoteCut->trigger();
             return *editor.formNoteTrackingFilter;
         }},
        {"tuning-filters",
         [&]() -> QWidget& {
             main.menuTuningFilters->trigger();
             // A tuning, so the open strings are marked and the key shows.
             editor.formTuningFilters->cmbTuning->setCurrentIndex(1);
             return *editor.formTuningFilters;
         }},
        {"history",
         [&]() -> QWidget& {
             main.menuHistory->trigger();
             return *editor.formHistory;
         }},
        {"compare",
         [&]() -> QWidget& {
             main.menuCompare->trigger();
             return *editor.formCompare;
         }},
        {"connection-doctor",
         [&]() -> QWidget& {
             main.menuConnectionDoctor->trigger();
             return *editor.formConnectionDoctor;
         }},
        {"effect-page",
         [&]() -> QWidget& {
             main.btnGetFXInfo->click();
             return *editor.formFXInfo;
         }},
        {"library",
         [&]() -> QWidget& {
             editor.menuPresetLibrary->trigger();
             // Choosing a preset fills the library's detail side.
             editor.formLibrary->Choose("Bass/Deep Sub.txt");
             return *editor.formLibrary;
         }},
        {"gig-view",
         [&]() -> QWidget& {
             editor.formLibrary->StartGig();
             return *editor.formLibrary->gigView;
         }},
        {"console",
         [&]() -> QWidget& {
             console.show();
             return console;
         }},
        {"filter-response",
         [&]() -> QWidget& {
             console.cmbNotePicker->setCurrentIndex(5);
             console.edtQ->setText("4");
             console.edtBoost->setText("-6");
             console.btnGetNoteFrequency->click();
             return *console.formFilterResponse;
         }},
        {"firmware-upgrade",
         [&]() -> QWidget& {
             // Offered in the menu once the pedal is in its bootloader.
             Editor::ShowBeside(*editor.formFirmwareUpgrade, main);
             // Part way through, so the bar and the path line show.
             editor.formFirmwareUpgrade->SetUpgradeProgress(120, 211);
             editor.formFirmwareUpgrade->ShowPath("fast (8E1)");
             return *editor.formFirmwareUpgrade;
         }},
        {"new-version",
         [&]() -> QWidget& {
             main.ShowNewVersionNotice();
             return *editor.formNewVersionMsg;
         }},
        {"question",
         [&]() -> QWidget& {
             // With main as parent, the box opens over the main window.
             question = EditorMessageBox("Save Parameters to pedal?", BoxKind::Question, &main);
             question->show();
             return *question;
         }},
        {"message",
         [&]() -> QWidget& {
             // The path is only text in the message; no such file has to exist.
             message = EditorMessageBox(
                 "File saved successfully: " +
                     (documents.filePath("KALVO/Presets/Bass Octave.txt")).toStdString(),
                 BoxKind::Information, &main);
             message->show();
             return *message;
         }},
    };

    for (const int look : looks) {
        // Closing every other top-level window makes each look start from the main window alone,
        // so windows of the previous look do not cover it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &main) {
                window->close();
            }
        }
        // Resetting deletes the message boxes, since close may only hide them.
        question.reset();
        message.reset();
        editor.session->ApplyLook(look);
        Settle(300);
        const QString folder = QString("look-%1").arg(look);
        if (!out.mkpath(folder)) {
            std::cerr << "corvid-screenshots: cannot make " << out.filePath(folder).toStdString()
                      << '\n';
            return 1;
        }
        std::vector<Shot> shots;
        // In --studio-only mode an empty list of the same type skips these windows. The ternary
        // needs both branches to have one type, and the range-for keeps the temporary alive.
        for (const auto& [name, open] : studioOnly ? decltype(windows){} : windows) {
            QWidget& window = open();
            // A window that failed to show would leave a misleading picture, so the run stops with
            // exit code 1.
            if (!window.isVisible()) {
                std::cerr << "corvid-screenshots: " << name.toStdString()
                          << " did not open in look " << look << '\n';
                return 1;
            }
            shots.push_back({name, Picture(window)});
            const QString file = out.filePath(folder + "/" + name + ".png");
            if (!shots.back().picture.save(file)) {
                std::cerr << "corvid-screenshots: cannot write " << file.toStdString() << '\n';
                return 1;
            }
        }
        // Studio last, as a user meets it: one window on a laptop's screen, or filling a screen
        // at twice the scale.
        editor.SwitchLayout(Layout::Studio);
        StudioWindow& studio = *editor.formStudio;
        if (studioOnly) {
            // The geometry is set to the screen's available area before maximising.
            studio.setGeometry(studio.screen()->availableGeometry());
            studio.showMaximized();
        } else {
            // 1366x768 is a common laptop screen size.
            studio.resize(1366, 768);
        }
        Settle(300);
        shots.push_back({"studio", Picture(studio)});
        if (!shots.back().picture.save(out.filePath(folder + "/studio.png"))) {
            std::cerr << "corvid-screenshots: cannot write studio.png\n";
            return 1;
        }
        // The tools in their tabs: History and the console.
        if (!studioOnly) {
            for (const auto& [tab, name] : {std::pair{StudioWindow::kHistory, "studio-history"},
                                            std::pair{StudioWindow::kConsole, "studio-console"}}) {
                studio.tabs->setCurrentIndex(tab);
                Settle(200);
                shots.push_back({name, Picture(studio)});
                if (!shots.back().picture.save(out.filePath(folder + "/" + name + ".png"))) {
                    std::cerr << "corvid-screenshots: cannot write " << name << ".png\n";
                    return 1;
                }
            }
            // Returning to the Sound tab means the next look's first Studio picture shows that tab
            // again.
            studio.tabs->setCurrentIndex(StudioWindow::kSound);
        }
        // Back in the Classic layout, the next look's windows open as separate windows again.
        editor.SwitchLayout(Layout::Classic);
        const QString sheet = out.filePath(folder + ".png");
        if (!ContactSheet(look, shots).save(sheet)) {
            std::cerr << "corvid-screenshots: cannot write " << sheet.toStdString() << '\n';
            return 1;
        }
        // Each finished sheet's path goes to standard output, one line per look. All errors go to
        // standard error.
        std::cout << sheet.toStdString() << '\n';
    }
    return 0;
}
