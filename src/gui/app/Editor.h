#pragma once

#include "preferences/Language.h"
#include "preferences/Layout.h"
#include "session/Session.h"
#include "session/ViewTee.h"
#include "widgets/CaptionTranslator.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace corvid {

class StudioWindow;
class LibraryPanel;
struct ParameterActions;
class TformMain;
class TformPrint;
class TformFirmwareUpgrade;
class tformFXInfo;
class GuideWindow;
class TformFXsettings;
class TformNoteTrackingFilter;
class TformNewVersionMsg;
class TformTuningFilters;
class TformHistory;
class TformCompare;
class TformConnectionDoctor;

// What the outside world gives the editor: tests pass an emulated pedal, scripted dialogs, a
// virtual clock, a temporary Documents folder, a recording opener and a local web site.
struct EditorEnvironment {
    FtdiDriver& driver;
    Clock& clock;
    Dialogs& dialogs;
    std::filesystem::path documents = {};
    // The maker's web site, and whether to check it for a newer editor at start-up.
    std::string webBase = {};
    bool checkVersion = false;
    // Opens an address in the user's web browser.
    std::function<void(const std::string&)> openUrl = {};
    // Whether the serial ports are watched for the pedal coming and going.
    bool watchDevices = false;
    // For the connection doctor: the port named on the command line (empty: the pedal's
    // bridge), or the built-in emulated pedal, which has no port to check.
    std::string namedPort = {};
    bool emulated = false;
    // The layout for this run only (corvid-editor --layout); unset: the one kept.
    std::optional<Layout> layout = std::nullopt;
    // The language for this run only (corvid-editor --lang); unset: the one kept.
    std::optional<std::string> language = std::nullopt;
};

// The windows over one session: the seven windows are built in their fixed order, then the
// session with the windows as its views, then each window is created over the objects it uses.
// Both layouts live over the one session and are told the same; only one is shown.
class Editor {
public:
    // Where Studio's size and place are kept between runs.
    static constexpr const char* kStudioGeometryFileName = "studio-window.txt";

    explicit Editor(EditorEnvironment environment);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Shows the layout chosen; Studio then connects to a pedal by itself and reads it.
    void Show();
    // Settings → Layout: hides one layout, shows the other at once and keeps the choice.
    void SwitchLayout(Layout layout);
    // Settings -> Language: every open window speaks it at once, and it is kept.
    void SwitchLanguage(const std::string& choice);
    Layout CurrentLayout() const { return layout_; }
    // A later start's request: the shown layout comes to the front and offers the preset file
    // given, if any (nothing is sent unless the user says so).
    void TakeOver(const std::optional<std::filesystem::path>& file);
    // Shows a tool window beside the window it was opened from, in front.
    static void ShowBeside(QWidget& window, const QWidget& from);

    // Before the windows: the language is in place as they are built, and outlives them.
    Translations translations;
    CaptionTranslator captions;
    // Declared first of the windows, so destroyed last: the tool windows it holds while Studio
    // is on leave it as they go.
    std::unique_ptr<StudioWindow> formStudio;
    std::unique_ptr<TformMain> formMain;
    // Studio's left dock; in Classic a window of its own (File → Preset Library…).
    std::unique_ptr<LibraryPanel> formLibrary;
    std::unique_ptr<TformFirmwareUpgrade> formFirmwareUpgrade;
    std::unique_ptr<TformPrint> formPrint;
    std::unique_ptr<tformFXInfo> formFXInfo;
    std::unique_ptr<TformFXsettings> formFXsettings;
    std::unique_ptr<TformNoteTrackingFilter> formNoteTrackingFilter;
    std::unique_ptr<TformNewVersionMsg> formNewVersionMsg;
    // Opened from the Settings menu; built after the seven.
    std::unique_ptr<TformTuningFilters> formTuningFilters;
    // Opened from the File menu.
    std::unique_ptr<TformHistory> formHistory;
    std::unique_ptr<TformCompare> formCompare;
    // Opened from the Info menu.
    std::unique_ptr<TformConnectionDoctor> formConnectionDoctor;
    std::unique_ptr<GuideWindow> formGuide;
    std::unique_ptr<ViewTee> views;
    std::unique_ptr<Session> session;
    QAction* menuPresetLibrary = nullptr;
    QAction* menuExportGigSheet = nullptr;
    QAction* menuLayoutStudio = nullptr;
    QAction* menuLayoutClassic = nullptr;
    // Settings -> Language: "System" first, then each language in its own name.
    std::vector<std::pair<std::string, QAction*>> languageItems;

private:
    void MakeToolWindows(const EditorEnvironment& environment);
    void BuildStudio(const ParameterActions& actions);
    void BuildLanguageMenu(QMenu& settings);
    // File -> Export Gig Sheet: a setlist or a bank, chosen, printed to a PDF.
    void ExportGigSheet();
    // The window tool windows open beside: the shown layout's main window.
    const QWidget& Anchor() const;
    // A tool window: its tab in Studio, a window beside the main one in Classic.
    void OpenTool(QWidget& tool, int tab);
    std::filesystem::path GeometryFile() const;
    // Studio at start: connects and reads when exactly one pedal is there, asks which of several,
    // and waits for one when there is none.
    void ConnectAtStart();
    void ConnectAndRead();
    void ShowLayout(Layout layout);
    // The tool windows Studio shows as tabs.
    std::vector<std::pair<int, QWidget*>> EmbeddedTools() const;

    Dialogs* dialogs_ = nullptr;
    Layout layout_ = Layout::Studio;
    std::optional<Layout> forcedLayout_;
    // Whether Studio was shown (and its geometry is worth keeping).
    bool geometryShown_ = false;
};

} // namespace corvid
