// corvid-screenshots DIR [LOOK...]: opens every window of the editor over the emulated pedal
// and saves a picture of each in each look (DIR/look-N/NAME.png), with one contact sheet a
// look (DIR/look-N.png). Under X11 with a window manager the pictures hold the window's frame
// and title bar, taken from the screen; elsewhere only the window's contents. Every window is
// driven into one fixed state first, so two runs give the same pictures, and every picture is
// checked: its window's size with the frame, and not blank.
// corvid-screenshots --compare DIR1 DIR2: the pictures of two runs pixel by pixel; names each
// window whose pictures differ and exits 1 if any does.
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
#include "preferences/Language.h"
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
#include "updates/GuideWindow.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"

#include "GalleryPictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <deque>
#include <functional>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace corvid;
using namespace corvid::gallery;

// Nobody answers: questions are No, file choices cancelled, messages only printed.
class UnattendedDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text, MessageKind /*kind*/) override {
        std::cerr << text << '\n';
    }
    bool Confirm(const Question&) override { return false; }
    // The files a scene asks to be chosen, in turn; none: cancelled.
    std::filesystem::path OpenFileName(const FileDialogRequest&) override {
        if (toOpen.empty()) {
            return {};
        }
        std::filesystem::path file = toOpen.front();
        toOpen.pop_front();
        return file;
    }
    std::filesystem::path SaveFileName(const FileDialogRequest&) override { return {}; }
    std::deque<std::filesystem::path> toOpen;
};

// What the pictures are taken of: the editor, its main window and console, the message boxes
// (kept open until the next look) and the Documents folder.
struct Scene {
    Editor& editor;
    UnattendedDialogs& dialogs;
    TformMain& main;
    TformPrint& console;
    QListWidget* effects;
    QDir documents;
    std::unique_ptr<QMessageBox> question = {};
    std::unique_ptr<QMessageBox> message = {};
    std::unique_ptr<QMessageBox> warning = {};
    std::unique_ptr<QMessageBox> error = {};
};

using Windows = std::vector<std::pair<QString, std::function<QWidget&()>>>;

// How each editing window is opened, the way a user opens it where there is a way.
Windows EditingWindows(Scene& s) {
    return {
        {"main", [&s]() -> QWidget& { return s.main; }},
        {"parameters",
         [&s]() -> QWidget& {
             s.effects->setCurrentRow(0);
             emit s.effects->itemClicked(s.effects->item(0));
             return *s.editor.formFXsettings;
         }},
        {"note-cut",
         [&s]() -> QWidget& {
             s.main.menuNoteCut->trigger();
             return *s.editor.formNoteTrackingFilter;
         }},
        {"tuning-filters",
         [&s]() -> QWidget& {
             s.main.menuTuningFilters->trigger();
             // A tuning, so the open strings are marked and the key shows.
             s.editor.formTuningFilters->cmbTuning->setCurrentIndex(1);
             return *s.editor.formTuningFilters;
         }},
        {"history",
         [&s]() -> QWidget& {
             s.main.menuHistory->trigger();
             return *s.editor.formHistory;
         }},
        {"compare",
         [&s]() -> QWidget& {
             s.main.menuCompare->trigger();
             // A preset beside the editor and the pedal: the rows that differ are marked, and
             // both loads can be used.
             s.dialogs.toOpen = {std::filesystem::path(s.documents.path().toStdString()) / "KALVO" /
                                 "Corvid MK3" / "Preset" / "Bass" / "Growl.txt"};
             s.editor.formCompare->btnChooseFile->click();
             return *s.editor.formCompare;
         }},
        {"connection-doctor",
         [&s]() -> QWidget& {
             s.main.menuConnectionDoctor->trigger();
             return *s.editor.formConnectionDoctor;
         }},
        {"effect-page",
         [&s]() -> QWidget& {
             s.main.btnGetFXInfo->click();
             return *s.editor.formFXInfo;
         }},
        {"library",
         [&s]() -> QWidget& {
             s.editor.menuPresetLibrary->trigger();
             s.editor.formLibrary->Choose("Bass/Deep Sub.txt");
             return *s.editor.formLibrary;
         }},
        {"gig-view",
         [&s]() -> QWidget& {
             s.editor.formLibrary->StartGig();
             return *s.editor.formLibrary->gigView;
         }},
    };
}

// The console, the Info windows and the boxes, opened as the user opens them.
Windows ToolAndInfoWindows(Scene& s) {
    return {
        {"console",
         [&s]() -> QWidget& {
             s.console.show();
             return s.console;
         }},
        {"filter-response",
         [&s]() -> QWidget& {
             s.console.cmbNotePicker->setCurrentIndex(5);
             s.console.edtQ->setText("4");
             s.console.edtBoost->setText("-6");
             s.console.btnGetNoteFrequency->click();
             return *s.console.formFilterResponse;
         }},
        {"firmware-upgrade",
         [&s]() -> QWidget& {
             // Offered in the menu once the pedal is in its bootloader.
             Editor::ShowBeside(*s.editor.formFirmwareUpgrade, s.main);
             // Part way through, so the bar and the path line show.
             s.editor.formFirmwareUpgrade->SetUpgradeProgress(120, 211);
             s.editor.formFirmwareUpgrade->ShowPath("fast (8E1)");
             return *s.editor.formFirmwareUpgrade;
         }},
        {"user-guide",
         [&s]() -> QWidget& {
             s.main.menuUserGuide->trigger();
             return *s.editor.formGuide;
         }},
        {"new-version",
         [&s]() -> QWidget& {
             s.main.ShowNewVersionNotice();
             return *s.editor.formNewVersionMsg;
         }},
        {"question",
         [&s]() -> QWidget& {
             s.question = EditorMessageBox("Save Parameters to pedal?", BoxKind::Question, &s.main);
             s.question->show();
             return *s.question;
         }},
        // One box at a time: boxes centre on the same window, and one left open would lie
        // under (or, if the window manager is slow to restack, over) the next one's picture.
        {"message",
         [&s]() -> QWidget& {
             s.question.reset();
             s.message = EditorMessageBox(
                 "File saved successfully: " +
                     (s.documents.filePath("KALVO/Corvid MK3/Preset/Bass Octave.txt"))
                         .toStdString(),
                 BoxKind::Information, &s.main);
             s.message->show();
             return *s.message;
         }},
        {"warning",
         [&s]() -> QWidget& {
             s.message.reset();
             s.warning = EditorMessageBox("Select a tuning first", BoxKind::Warning, &s.main);
             s.warning->show();
             return *s.warning;
         }},
        {"error",
         [&s]() -> QWidget& {
             s.warning.reset();
             s.error = EditorMessageBox(
                 "Error loading file: " +
                     s.documents.filePath("KALVO/Corvid MK3/Preset/Empty.txt").toStdString() +
                     ": the file is empty",
                 BoxKind::Error, &s.main);
             s.error->show();
             return *s.error;
         }},
    };
}

// Every window, in the order they are pictured.
Windows HowEachWindowOpens(Scene& s) {
    Windows windows = EditingWindows(s);
    for (auto& window : ToolAndInfoWindows(s)) {
        windows.push_back(std::move(window));
    }
    return windows;
}

// A sound a player might keep, so every read-out shows a value of its own, and a small library
// in two banks with a tag, a star and a setlist, so its dock is not empty.
void PrepareSound(EmulatedDriver& driver, const QDir& documents) {
    driver.pedal.state.values = {
        0x00500000, 0x00400000, 0x00600000, 0x00200000,          waveOnValue, 12, 4, 0x00300000,
        1,          10,         0x00400000, pitchRatioTable[19], 0x00280000,  0,  1};
    driver.pedal.state.tuning = 1;
    const std::filesystem::path presets =
        std::filesystem::path(documents.path().toStdString()) / "KALVO" / "Corvid MK3" / "Preset";
    const std::vector<std::string> library = {"Bass/Deep Sub.txt",    "Bass/Growl.txt",
                                              "Bass/Round Floor.txt", "Lead/Fuzz Octave.txt",
                                              "Lead/Glass.txt",       "Clean Double.txt"};
    for (std::size_t n = 0; n < library.size(); ++n) {
        ParameterSet preset;
        for (std::size_t slot = 0; slot < parameterCount; ++slot) {
            preset.Value(slot) = driver.pedal.state.values[slot];
        }
        preset.Value(slot::InputLevel) = 0x00100000u * static_cast<std::uint32_t>(n + 2);
        preset.Value(slot::Dry) = 0x00080000u * static_cast<std::uint32_t>(n + 4);
        std::string error;
        std::filesystem::create_directories((presets / library[n]).parent_path());
        WritePresetBytes(presets / library[n], BuildPresetText(preset), error);
    }
    {
        PresetLibrary marks(presets);
        marks.Refresh();
        marks.Tag("Bass/Deep Sub.txt", {"dub", "warm"});
        marks.Star("Lead/Glass.txt", true);
        SetlistStore setlists(presets.parent_path() / "Setlists");
        setlists.Create("Friday Set");
        for (const char* preset : {"Clean Double.txt", "Bass/Growl.txt", "Lead/Fuzz Octave.txt"}) {
            setlists.Add("Friday Set", preset);
        }
    }
}

// The looks named (all of them when none is), or nullopt when one is not a look (said why).
std::optional<std::vector<int>> Looks(const QStringList& names) {
    std::vector<int> looks;
    for (const QString& look : names) {
        bool number = false;
        const int n = look.toInt(&number);
        if (!number || !Look::StyleSheet(n)) {
            std::cerr << "corvid-screenshots: no look " << look.toStdString() << '\n';
            return std::nullopt;
        }
        looks.push_back(n);
    }
    if (looks.empty()) {
        for (int n = 0; n < Look::styleCount; ++n) {
            looks.push_back(n);
        }
    }
    return looks;
}

// Every window in one look: a picture of each and the contact sheet of them all; 1 (said why)
// when one fails.
int PictureLook(int look, Scene& scene, const Windows& windows, const QDir& out, bool studioOnly) {
    Editor& editor = scene.editor;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &scene.main) {
            window->close();
        }
    }
    scene.question.reset();
    scene.message.reset();
    scene.warning.reset();
    scene.error.reset();
    editor.session->preferences().ApplyLook(look);
    Settle(300);
    const QString folder = QString("look-%1").arg(look);
    if (!out.mkpath(folder)) {
        std::cerr << "corvid-screenshots: cannot make " << out.filePath(folder).toStdString()
                  << '\n';
        return 1;
    }
    std::vector<Shot> shots;
    // Pictures the window, checks the picture and keeps it; false (said why) when it fails.
    const auto take = [&](const QString& name, QWidget& window) {
        if (!window.isVisible()) {
            std::cerr << "corvid-screenshots: " << name.toStdString() << " did not open in look "
                      << look << '\n';
            return false;
        }
        std::variant<QPixmap, std::string> picture = Picture(window);
        if (const auto* why = std::get_if<std::string>(&picture)) {
            std::cerr << "corvid-screenshots: " << name.toStdString() << " in look " << look << ": "
                      << *why << '\n';
            return false;
        }
        shots.push_back({name, std::get<QPixmap>(picture)});
        const QString file = out.filePath(folder + "/" + name + ".png");
        if (!shots.back().picture.save(file)) {
            std::cerr << "corvid-screenshots: cannot write " << file.toStdString() << '\n';
            return false;
        }
        return true;
    };
    for (const auto& [name, open] : studioOnly ? decltype(windows){} : windows) {
        if (!take(name, open())) {
            return 1;
        }
    }
    // Studio last, as a user meets it: one window on a laptop's screen, or filling a screen
    // at twice the scale.
    editor.SwitchLayout(Layout::Studio);
    StudioWindow& studio = *editor.formStudio;
    if (studioOnly) {
        studio.setGeometry(studio.screen()->availableGeometry());
        studio.showMaximized();
    } else {
        studio.resize(1366, 768);
    }
    if (!take("studio", studio)) {
        return 1;
    }
    // A tool in its tab, History, and the console in its dock.
    if (!studioOnly) {
        studio.tabs->setCurrentIndex(StudioWindow::kHistory);
        if (!take("studio-history", studio)) {
            return 1;
        }
        studio.tabs->setCurrentIndex(StudioWindow::kSound);
        studio.consoleDock->show();
        if (!take("studio-console", studio)) {
            return 1;
        }
        studio.consoleDock->hide();
    }
    editor.SwitchLayout(Layout::Classic);
    const QString sheet = out.filePath(folder + ".png");
    if (!ContactSheet(look, shots).save(sheet)) {
        std::cerr << "corvid-screenshots: cannot write " << sheet.toStdString() << '\n';
        return 1;
    }
    std::cout << sheet.toStdString() << '\n';
    return 0;
}

// One look from the same start as every other: a fresh home folder, pedal and editor, so a look
// pictured alone comes out as it does in a full run (the gig view loads a preset, a window
// keeps its place).
int PictureLookFromTheStart(int look, const QString& home, const QDir& out, bool studioOnly,
                            const std::string& language) {
    QDir(home).removeRecursively();
    QDir().mkpath(home + "/Documents");
    RealClock clock;
    UnattendedDialogs dialogs;
    EmulatedDriver driver(clock);
    const QDir documents(home + "/Documents");
    PrepareSound(driver, documents);
    Editor editor({.driver = driver,
                   .clock = clock,
                   .dialogs = dialogs,
                   .documents = documents.path().toStdString(),
                   .emulated = true,
                   .layout = Layout::Classic,
                   .language = language});
    editor.Show();
    TformMain& main = *editor.formMain;
    // Connected and read, so the windows show a pedal's values.
    main.menuConnect->trigger();
    Settle(300);
    if (main.btnRequest->isEnabled()) {
        main.btnRequest->click();
    }
    Settle(300);
    TformPrint& console = *editor.formPrint;
    QListWidget* effects = main.lstEffects;
    // One state for every picture of every run, whatever order the windows open in: the effect
    // chosen (so the "?" shows), the console's filter fields filled, the pointer out of the way.
    effects->setCurrentRow(0);
    emit effects->itemClicked(effects->item(0));
    console.cmbNotePicker->setCurrentIndex(5);
    console.edtQ->setText("4");
    console.edtBoost->setText("-6");
    QCursor::setPos(main.screen()->geometry().bottomRight());

    Scene scene{editor, dialogs, main, console, effects, documents};
    const Windows windows = HowEachWindowOpens(scene);

    return PictureLook(look, scene, windows, out, studioOnly);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string(argv[1]) == "--compare") {
        QGuiApplication app(argc, argv);
        return Compare(QDir(QString::fromLocal8Bit(argv[2])),
                       QDir(QString::fromLocal8Bit(argv[3])));
    }
    // A home of fixed name, so every path the windows show is the same in every run (and short).
    const QString home = QDir::temp().filePath("corvid-screenshots-home");
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    QApplication app(argc, argv);
    // A caret that blinks would be caught at different moments.
    QApplication::setCursorFlashTime(0);
    QStringList arguments = QApplication::arguments().mid(1);
    // --studio-only: the Studio window alone, filling the screen (taken at twice the scale).
    const bool studioOnly = !arguments.isEmpty() && arguments.front() == "--studio-only";
    if (studioOnly) {
        arguments.removeFirst();
    }
    // --lang CODE: the windows in that language (English whatever the machine's otherwise).
    std::string language = "en";
    if (arguments.size() >= 2 && arguments.front() == "--lang") {
        const std::optional<std::string> code = ParseLanguageChoice(arguments[1].toStdString());
        if (!code) {
            std::cerr << "corvid-screenshots: no language " << arguments[1].toStdString() << '\n';
            return 2;
        }
        language = *code;
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.front().startsWith('-')) {
        std::cerr << "usage: corvid-screenshots [--studio-only] [--lang CODE] DIR [LOOK...]\n"
                     "       corvid-screenshots --compare DIR1 DIR2\n";
        return 2;
    }
    const QDir out(arguments.front());
    const std::optional<std::vector<int>> looks = Looks(arguments.mid(1));
    if (!looks) {
        return 2;
    }

    SetUpApplication();
    for (const int look : *looks) {
        if (PictureLookFromTheStart(look, home, out, studioOnly, language) != 0) {
            return 1;
        }
    }
    return 0;
}
