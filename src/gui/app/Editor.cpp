/*
 * Builds the editor's windows around one Session and links them together. Each link view goes
 * through a ViewTee, so both the classic windows and the Studio window follow the session, and
 * each form's callbacks call session services. Studio reuses the classic window's menus and
 * actions, and it embeds or docks the tool windows that ShowLayout later releases again for
 * Classic. Order matters: the forms exist before the session holds references to them, the main
 * form is created before the others, and Studio is built last. Studio's geometry is read when it
 * is first shown and saved by the destructor.
 */
#include "app/Editor.h"

#include "app/PresetDrop.h"
#include "app/StudioWindow.h"
#include "app/TformConnectionDoctor.h"
#include "app/TformMain.h"
#include "app/TformPrint.h"
#include "base/Text.h"
#include "devtools/TformFilterResponse.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "parameters/TformFXsettings.h"
#include "preferences/DataFolder.h"
#include "presets/History.h"
#include "presets/LibraryPanel.h"
#include "presets/PresetBar.h"
#include "presets/PresetLibrary.h"
#include "presets/Setlists.h"
#include "presets/TformCompare.h"
#include "presets/TformHistory.h"
#include "print/GigSheet.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "updates/GuideWindow.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/VersionCheck.h"
#include "updates/tformFXInfo.h"
#include "widgets/Accessibility.h"
#include "widgets/Placement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QDate>
#include <QDockWidget>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include <vector>

namespace corvid {

Editor::Editor(EditorEnvironment environment) {
    // The language is applied before any window exists, so every window is built already
    // translated. A language given in the environment wins; otherwise the one kept in the data
    // folder under documents is used.
    translations.Apply(environment.language.value_or(
        ReadKeptLanguage(environment.documents / DataFolder::kDataFolderName)));
    formMain = std::make_unique<TformMain>();
    formFirmwareUpgrade = std::make_unique<TformFirmwareUpgrade>();
    formPrint = std::make_unique<TformPrint>();
    formFXInfo = std::make_unique<tformFXInfo>();
    formFXsettings = std::make_unique<TformFXsettings>();
    formNoteTrackingFilter = std::make_unique<TformNoteTrackingFilter>();
    formNewVersionMsg = std::make_unique<TformNewVersionMsg>();
    formTuningFilters = std::make_unique<TformTuningFilters>();
    formStudio = std::make_unique<StudioWindow>();
    // Each view is one classic form, and the tee also passes it to Studio, so a state change
    // reaches both layouts whichever one is shown.
    views = std::make_unique<ViewTee>(LinkViewSet{.connection = *formMain,
                                                  .upload = *formMain,
                                                  .parameters = *formFXsettings,
                                                  .bootloader = *formMain,
                                                  .upgrade = *formFirmwareUpgrade,
                                                  .eeprom = *formPrint},
                                      *formStudio);
    forcedLayout_ = environment.layout;
    dialogs_ = &environment.dialogs;
    // log is formPrint, so the session's messages go to the console window. The forms must already
    // exist here, because SessionViews holds references to them.
    session = std::make_unique<Session>(SessionEnvironment{.driver = environment.driver,
                                                           .clock = environment.clock,
                                                           .dialogs = environment.dialogs,
                                                           .log = *formPrint,
                                                           .documents = environment.documents,
                                                           .webBase = environment.webBase,
                                                           .checkVersion = environment.checkVersion,
                                                           .watchDevices = environment.watchDevices,
                                                           .emulatedPedal = environment.emulated},
                                        SessionViews{*views, *views, *views, *formMain, *formMain,
                                                     *views, *views, *formMain, *views});
    // The start-up sequence runs as the main window is created; the console logs nothing of it.
    formMain->FormCreate(*session, environment.dialogs, *formPrint, *formFXsettings,
                         *formNewVersionMsg, *formFXInfo, environment.openUrl);
    Session& core = *session;
    // Every action captures core by reference and is valid only while the session lives, which is
    // why the destructor hides the windows first.
    const ParameterActions actions = {
        .turnDial = [&core](std::size_t slot, int angle) -> std::optional<int> {
            // A failed Result becomes nullopt; a successful one carries its value.
            const Result<int> turned = core.parameters().TurnDial(slot, angle);
            return turned ? std::optional(turned.value) : std::nullopt;
        },
        .choosePitch = [&core](int index) { core.parameters().ChoosePitch(index); },
        .tickNoteCut = [&core](std::size_t slot, bool ticked) -> std::optional<bool> {
            const Result<bool> shown = core.parameters().TickNoteCut(slot, ticked);
            return shown ? std::optional(shown.value) : std::nullopt;
        },
        .chooseTuning = [&core](int tuning) { core.tunings().ChooseTuning(tuning); },
        .chooseAssignment =
            [&core](std::size_t control, int index) {
                // Only whether the assignment was done is passed back to the window.
                return core.parameters().ChooseAssignment(control, index).done;
            },
        .chooseFootswitch =
            [&core](bool shortPress, bool longPress) {
                core.parameters().ChooseFootswitch(shortPress, longPress);
            },
        .toggleAllParameters = [&core] { return core.parameters().ToggleAllParameters(); }};
    // The parameter window is handed the main form's menuEnableAllParameters, so the main form's
    // FormCreate must have run first.
    formFXsettings->FormCreate(actions, *formMain->menuEnableAllParameters, session->state());
    formNewVersionMsg->FormCreate(
        [&core](bool stop) { core.preferences().StopUpdateNotices(stop); },
        [&core, open = environment.openUrl] {
            // Without an openUrl in the environment, the download button does nothing.
            if (open) {
                open(DownloadAddress(core.updates().WebBase()));
            }
        });
    formPrint->FormCreate(*session, environment.dialogs);
    formFXInfo->FormCreate(environment.openUrl);
    formNoteTrackingFilter->FormCreate(
        [&core](bool ticked) { core.tunings().TickCutNote(ticked); },
        [&core](bool ticked) { return core.tunings().CutNoteBoxEnabled(ticked); },
        [&core](const NoteCutChoice& chosen) { core.tunings().SaveNoteCut(chosen); });
    formFirmwareUpgrade->FormCreate(
        [&core](const std::string& image) { core.firmware().ChooseFirmwareImage(image); },
        [&core] { core.firmware().FlashFirmware({}); });
    TformFirmwareUpgrade& upgrade = *formFirmwareUpgrade;
    QObject::connect(formMain->menuStartFirmwareUpgrade, &QAction::triggered, &upgrade,
                     [&upgrade, this] { ShowBeside(upgrade, Anchor()); });
    formTuningFilters->FormCreate(session->state());

    TformNoteTrackingFilter& noteCut = *formNoteTrackingFilter;
    QObject::connect(formMain->menuNoteCut, &QAction::triggered, &noteCut,
                     [&noteCut, this] { ShowBeside(noteCut, Anchor()); });
    // Opened from the parameter window, the note-cut window goes beside that window rather than
    // beside the layout's front window.
    QObject::connect(formFXsettings->btnNoteCut, &QPushButton::clicked, &noteCut,
                     [&noteCut, this] { ShowBeside(noteCut, *formFXsettings); });
    const auto loadDropped = [&core](const std::filesystem::path& path) {
        core.presets().LoadPresetFrom(path);
    };
    // Both windows accept a dropped preset file and load it through the same lambda.
    new PresetDrop(*formMain, loadDropped);
    new PresetDrop(*formFXsettings, loadDropped);
    // Undo and redo answer their keys in the parameter window as in the main one.
    formFXsettings->addAction(formMain->menuUndo);
    formFXsettings->addAction(formMain->menuRedo);

    MakeToolWindows(environment);

    // Every top-level window is made usable by keyboard, including the filter-response window that
    // formPrint holds. History, Compare and the connection doctor exist only after
    // MakeToolWindows, so that call comes first.
    const std::vector<QWidget*> windows = {formMain.get(),
                                           formPrint.get(),
                                           formFXsettings.get(),
                                           formNoteTrackingFilter.get(),
                                           formFirmwareUpgrade.get(),
                                           formFXInfo.get(),
                                           formNewVersionMsg.get(),
                                           formTuningFilters.get(),
                                           formHistory.get(),
                                           formCompare.get(),
                                           formConnectionDoctor.get(),
                                           formPrint->formFilterResponse};
    for (QWidget* window : windows) {
        OperableByKeyboard(*window);
    }
    // BuildStudio creates the layout menu items, so the item checked below can only be set after
    // it.
    BuildStudio(actions);
    // The data folder was read as the main window was created.
    layout_ = forcedLayout_.value_or(session->settings().layout);
    (layout_ == Layout::Studio ? menuLayoutStudio : menuLayoutClassic)->setChecked(true);
}

void Editor::TakeOver(const std::optional<std::filesystem::path>& file) {
    // The layout's front window is brought forward. A file given with the call is then offered to
    // the session as a preset.
    QWidget& front = layout_ == Layout::Studio ? static_cast<QWidget&>(*formStudio) : *formMain;
    // Only the minimised bit is cleared, so a maximised or full-screen state is kept.
    front.setWindowState(front.windowState() & ~Qt::WindowMinimized);
    front.show();
    front.raise();
    front.activateWindow();
    if (file) {
        session->presets().OfferPresetFrom(*file);
    }
}

// The tool windows of both layouts: History, Compare, the connection doctor, the tuning filters.
void Editor::MakeToolWindows(const EditorEnvironment& environment) {
    Session& core = *session;
    formHistory = std::make_unique<TformHistory>();
    // History gets the backup history and the current parameters, together with callbacks that
    // read this connection's backups and restore a chosen file.
    formHistory->FormCreate(
        session->backups().History(), session->state().parameters,
        [&core] { return core.backups().ReadThisConnection(); },
        [&core](const std::filesystem::path& file) { core.backups().Restore(file); });
    TformHistory& history = *formHistory;
    QObject::connect(formMain->menuHistory, &QAction::triggered, &history, [&history, this] {
        // Refreshed on every opening, so the list includes backups made since the window was
        // built.
        history.Refresh();
        OpenTool(history, StudioWindow::kHistory);
    });

    formCompare = std::make_unique<TformCompare>();
    Dialogs& dialogs = environment.dialogs;
    formCompare->FormCreate(
        {.editor = [&core] { return core.state().parameters.Values(); },
         .pedal = [&core]() -> std::optional<PresetValues> {
             // Without a pedal the column stays empty, without a message.
             if (!core.link().Status().deviceOpen) {
                 return std::nullopt;
             }
             // A failed read also leaves the pedal column empty.
             const Result<PresetValues> read = core.parameters().PeekPedalValues();
             return read ? std::optional(read.value) : std::nullopt;
         },
         .chooseFile =
             [&dialogs, &core] {
                 // The dialog opens in the session's preset folder and lists .txt and .json files.
                 return dialogs.OpenFileName({Text::Phrase("Compare"),
                                              Text::Phrase("Presets and backups (*.txt *.json)"),
                                              "", core.presets().PresetFolder()});
             },
         .readFile = ReadStateFile,
         .load = [&core](const PresetValues& values) { core.presets().LoadPresetValues(values); }});
    TformCompare& compare = *formCompare;
    QObject::connect(formMain->menuCompare, &QAction::triggered, &compare, [&compare, this] {
        compare.Open();
        OpenTool(compare, StudioWindow::kCompare);
    });

    formConnectionDoctor = std::make_unique<TformConnectionDoctor>();
    formConnectionDoctor->FormCreate(
        [&core, port = environment.namedPort, emulated = environment.emulated] {
            return core.link().Doctor(port, SystemView::ThisMachine(), emulated);
        });
    TformConnectionDoctor& doctor = *formConnectionDoctor;
    QObject::connect(formMain->menuConnectionDoctor, &QAction::triggered, &doctor, [&doctor, this] {
        // The window is shown first and then run, so it is on screen while the check runs.
        ShowBeside(doctor, Anchor());
        doctor.Run();
    });

    TformTuningFilters& filters = *formTuningFilters;
    QObject::connect(formMain->menuTuningFilters, &QAction::triggered, &filters,
                     [&filters, this] { OpenTool(filters, StudioWindow::kTuningFilters); });

    formGuide = std::make_unique<GuideWindow>();
    formGuide->FormCreate(environment.openUrl);
    GuideWindow& guide = *formGuide;
    QObject::connect(formMain->menuUserGuide, &QAction::triggered, &guide, [&guide] {
        // The focused widget shows best which part of the program the reader is in; with nothing
        // focused, the active window stands in, and SectionFor picks the guide section from it.
        const QWidget* from = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                     : QApplication::activeWindow();
        // Asked again from the guide itself, it stays where the reader is.
        if (from != nullptr && from->window() == &guide) {
            return;
        }
        guide.ShowSection(GuideWindow::SectionFor(from));
    });
}

void Editor::BuildStudio(const ParameterActions& actions) {
    Session& core = *session;
    StudioWindow& studio = *formStudio;
    // Studio gets the same ParameterActions as the classic parameter window, plus a direct
    // SetParameter and a way to put a line in its own status.
    studio.FormCreate(core, *dialogs_,
                      {.controls = actions,
                       .setValue =
                           [&core](std::size_t slot, std::uint32_t value) {
                               return core.parameters().SetParameter(slot, value).done;
                           },
                       .say = [&studio](const std::string& line) { studio.Say(line); }});
    TformMain& classic = *formMain;
    // The preset bar's commands in the File menu too, after Save Preset, in both layouts.
    const QList<QAction*> file = classic.menuFile->actions();
    // Save Preset must be in the File menu with an item after it; the preset bar's three actions
    // go before that item.
    QAction* afterSave = file.at(file.indexOf(classic.menuSavePreset) + 1);
    classic.menuFile->insertActions(afterSave,
                                    {studio.presetBar->saveAction, studio.presetBar->saveAsAction,
                                     studio.presetBar->revertAction});
    // The same menus and items in both layouts: one set of actions, one set of states.
    for (QMenu* menu : {classic.menuFile, classic.menuEdit, studio.viewMenu, classic.menuConnection,
                        classic.menuSettings, classic.menuFirmwareUpgrade, classic.menuInfo}) {
        // The same QMenu objects go into Studio's menu bar, so an item enabled or checked in one
        // layout is enabled or checked in the other.
        studio.menuBar()->addMenu(menu);
    }
    QMenu* layouts = classic.menuSettings->addMenu(Text::N("La&yout"));
    layouts->setObjectName("menuLayout");
    // The group makes Studio and Classic exclusive: checking one unchecks the other.
    auto* group = new QActionGroup(layouts);
    menuLayoutStudio = layouts->addAction(Text::N("&Studio"));
    menuLayoutClassic = layouts->addAction(Text::N("&Classic"));
    menuLayoutStudio->setObjectName("menuLayoutStudio");
    menuLayoutClassic->setObjectName("menuLayoutClassic");
    for (QAction* item : {menuLayoutStudio, menuLayoutClassic}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    // Choosing a layout saves the choice and switches at once.
    QObject::connect(menuLayoutStudio, &QAction::triggered, &studio,
                     [this] { SwitchLayout(Layout::Studio); });
    QObject::connect(menuLayoutClassic, &QAction::triggered, &studio,
                     [this] { SwitchLayout(Layout::Classic); });
    BuildLanguageMenu(*classic.menuSettings);

    studio.Twin(studio.uploadButton, classic.btnUpload);
    studio.Twin(studio.requestButton, classic.btnRequest);
    studio.Twin(studio.storeButton, classic.btnSaveParameters);
    studio.Twin(studio.assignButton, classic.btnAssign);
    studio.Twin(studio.footswitchButton, classic.btnSetFootswitchMode);
    studio.Twin(studio.tuningButton, classic.btnSetTuning);
    studio.TwinConnection(classic.menuConnect, classic.menuDisconnect);
    QObject::connect(studio.algorithmList, &QComboBox::currentIndexChanged, &studio,
                     [this](int row) {
                         // The choice goes through the main form's ChooseAlgorithm, and Studio is
                         // then refreshed to show the result.
                         formMain->ChooseAlgorithm(row);
                         formStudio->Refresh();
                     });
    TformNoteTrackingFilter& noteCut = *formNoteTrackingFilter;
    QObject::connect(studio.panel->noteCutButton, &QPushButton::clicked, &noteCut,
                     [&noteCut, &studio] { ShowBeside(noteCut, studio); });
    QObject::connect(studio.tabs, &QTabWidget::currentChanged, &studio, [this](int tab) {
        // Ignored in Classic, where Compare and History are separate windows refreshed as their
        // menu items open them.
        if (layout_ != Layout::Studio) {
            return;
        }
        // Compare is reopened and History refreshed when their tab is chosen, as their menu items
        // do in Classic.
        if (tab == StudioWindow::kCompare) {
            formCompare->Open();
        } else if (tab == StudioWindow::kHistory) {
            formHistory->Refresh();
        }
    });
    auto* request = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &studio);
    // Ctrl+R clicks Studio's Request button, so it takes the same path as a click.
    QObject::connect(request, &QShortcut::activated, studio.requestButton, &QPushButton::click);
    // F1 is the user guide's, in every window.
    auto* effectPage = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &studio);
    // Shift+F1 runs the classic window's effect-information handler in Studio too.
    QObject::connect(effectPage, &QShortcut::activated, &classic,
                     [&classic] { classic.btnGetFXInfoClick(); });
    QObject::connect(studio.consoleAction, &QAction::toggled, &studio, [&classic](bool shown) {
        // A developer tool, as in the classic window: reachable once the console was opened.
        if (shown) {
            classic.menuLoadIR->setVisible(true);
            classic.menuLoadIR->setEnabled(true);
        }
    });
    new PresetDrop(studio, [&core](const std::filesystem::path& path) {
        core.presets().LoadPresetFrom(path);
    });
    OperableByKeyboard(studio);

    // The library panel starts as a top-level window of its own; ShowLayout docks it in Studio.
    formLibrary = std::make_unique<LibraryPanel>(core.library(), *dialogs_);
    formLibrary->setWindowFlags(Qt::Window);
    formLibrary->resize(360, 560);
    formLibrary->FormCreate({.load =
                                 [&core](const std::filesystem::path& file) {
                                     // Only whether the preset loaded is returned to the panel.
                                     return core.presets().LoadPresetFrom(file).done;
                                 },
                             .editorValues = [&core] { return core.state().parameters.Values(); },
                             .pedal = [&core]() -> const PedalState& { return core.state(); }});
    menuPresetLibrary = new QAction(Text::N("Preset Librar&y\u2026"), classic.menuFile);
    menuPresetLibrary->setObjectName("menuPresetLibrary");
    classic.menuFile->insertAction(classic.menuBackUpPedal, menuPresetLibrary);
    LibraryPanel& library = *formLibrary;
    QObject::connect(menuPresetLibrary, &QAction::triggered, &library, [&library, this] {
        // In Studio the library lives in its dock, so the item shows the dock and puts the cursor
        // in the search field instead of opening a window.
        if (layout_ == Layout::Studio) {
            formStudio->libraryDock->show();
            library.search->setFocus();
            return;
        }
        library.Refresh();
        ShowBeside(library, *formMain);
    });
    OperableByKeyboard(library);

    menuExportGigSheet = new QAction(Text::N("Export &Gig Sheet\u2026"), classic.menuFile);
    menuExportGigSheet->setObjectName("menuExportGigSheet");
    // Both items go before Back Up Pedal, Preset Library first, so they appear in that order.
    classic.menuFile->insertAction(classic.menuBackUpPedal, menuExportGigSheet);
    QObject::connect(menuExportGigSheet, &QAction::triggered, &library,
                     [this] { ExportGigSheet(); });
    // After the import itself (connected first): a page's folders are not watched.
    QObject::connect(classic.menuImportData, &QAction::triggered, &library,
                     [&library] { library.Refresh(); });
}

void Editor::ExportGigSheet() {
    Session& core = *session;
    // Refreshed first, so setlists and banks added on disk since the last look are offered.
    core.library().Refresh();
    const PresetLibrary& library = core.library().Presets();
    // A setlist or a bank, each said as such.
    std::vector<std::string> items;
    // sources runs parallel to items, so the chosen index picks the same entry in both. The bool
    // marks a setlist, and the string holds its name or the bank.
    std::vector<std::pair<bool, std::string>> sources;
    for (const std::string& name : core.library().Setlists().Names()) {
        items.push_back(Text::Phrase("Setlist: %1", {name}));
        sources.emplace_back(true, name);
    }
    // An empty bank stands for presets that sit directly in the preset folder, offered only when
    // there are some.
    if (!library.Find({.bank = ""}).empty()) {
        items.emplace_back(Text::Phrase("The Preset folder itself"));
        sources.emplace_back(false, "");
    }
    for (const std::string& bank : library.Banks()) {
        items.push_back(Text::Phrase("Bank: %1", {bank}));
        sources.emplace_back(false, bank);
    }
    if (items.empty()) {
        dialogs_->ShowMessage(
            Text::Phrase("No setlists and no presets yet: a gig sheet needs one of them."),
            MessageKind::Warning);
        return;
    }
    const int chosen = dialogs_->ChooseItem(Text::Phrase("Print the gig sheet of:"), items);
    // A negative choice ends the export without a message.
    if (chosen < 0) {
        return;
    }
    const auto& [isSetlist, name] = sources[static_cast<std::size_t>(chosen)];
    std::vector<std::string> paths;
    if (isSetlist) {
        const Result<Setlist> setlist = core.library().Setlists().Load(name);
        if (!setlist) {
            dialogs_->ShowMessage(setlist.reason, MessageKind::Error);
            return;
        }
        // A setlist keeps its own preset order; a bank gives the order Find returns.
        paths = setlist.value.presets;
    } else {
        for (const LibraryEntry* entry : library.Find({.bank = name})) {
            paths.push_back(entry->path);
        }
    }
    // The root folder's empty name becomes "Presets". The title also names the suggested file
    // beside the preset folder, so bank "Live" suggests "Live.pdf".
    const std::string title = name.empty() ? "Presets" : name;
    const std::filesystem::path file = dialogs_->SaveFileName(
        {Text::Phrase("Export Gig Sheet"), Text::Phrase("PDF files (*.pdf)"), "pdf",
         library.Folder().parent_path() / std::filesystem::path(title + ".pdf")});
    if (file.empty()) {
        return;
    }
    // The sheet carries today's date in ISO form and a page size taken from the system locale.
    const Result<> written = WriteGigSheet(
        GigSheetOf(library, paths, title, QDate::currentDate().toString(Qt::ISODate).toStdString()),
        core.state(), file, GigSheetPageSize(QLocale::system()));
    if (!written) {
        dialogs_->ShowMessage(written.reason, MessageKind::Error);
        return;
    }
    // Handed over (a page's download); a failure is said there.
    dialogs_->Saved(file);
}

std::vector<std::pair<int, QWidget*>> Editor::EmbeddedTools() const {
    // These tools are Studio tabs in the Studio layout; ShowLayout embeds or releases exactly
    // these.
    return {{StudioWindow::kCompare, formCompare.get()},
            {StudioWindow::kHistory, formHistory.get()},
            {StudioWindow::kTuningFilters, formTuningFilters.get()}};
}

const QWidget& Editor::Anchor() const {
    // New windows are placed beside the front window of the current layout.
    if (layout_ == Layout::Studio) {
        return *formStudio;
    }
    return *formMain;
}

void Editor::OpenTool(QWidget& tool, int tab) {
    // In Studio a tool is a tab, so opening it selects that tab and brings Studio forward; the
    // tool widget is not shown on its own.
    if (layout_ == Layout::Studio) {
        formStudio->tabs->setCurrentIndex(tab);
        formStudio->raise();
        formStudio->activateWindow();
        return;
    }
    ShowBeside(tool, *formMain);
}

void Editor::ShowBeside(QWidget& window, const QWidget& from) {
    // Placed only when hidden, so a window the user has moved stays where it is.
    if (!window.isVisible()) {
        PlaceBeside(window, from);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

Editor::~Editor() {
    // Geometry is saved only if Studio was shown in this run, so a run spent in Classic leaves the
    // saved geometry alone. A write error is not reported.
    if (geometryShown_) {
        std::string error;
        WriteSettingsText(GeometryFile(), formStudio->saveGeometry().toBase64().toStdString(),
                          error);
    }
    // Hidden while the session still lives: the focus leaving a read-out as a window goes reads
    // the pedal's state, which the session (gone before the windows) holds.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
}

std::filesystem::path Editor::GeometryFile() const {
    // The file lives in the session's data folder.
    return session->preferences().DataFolderPath() / kStudioGeometryFileName;
}

void Editor::Show() {
    ShowLayout(layout_);
    // Only the Studio layout looks for a pedal on its own at start-up.
    if (layout_ == Layout::Studio) {
        ConnectAtStart();
    }
}

void Editor::SwitchLayout(Layout layout) {
    // The choice is saved before the windows change.
    session->preferences().ChooseLayout(layout);
    ShowLayout(layout);
}

void Editor::BuildLanguageMenu(QMenu& settings) {
    QMenu* languages = settings.addMenu(Text::N("L&anguage"));
    languages->setObjectName("menuLanguage");
    auto* group = new QActionGroup(languages);
    // "System" comes first, with kSystemLanguage, followed by every entry of kLanguages.
    std::vector<std::pair<std::string, const char*>> offers = {
        {kSystemLanguage, Text::N("System")}};
    for (const LanguageOffer& offer : kLanguages) {
        offers.emplace_back(offer.code, offer.name);
    }
    const std::string kept = ReadKeptLanguage(session->preferences().DataFolderPath());
    for (const auto& [choice, name] : offers) {
        // Each language in its own name, whatever the language shown.
        QAction* item = languages->addAction(QString::fromUtf8(name));
        item->setCheckable(true);
        // The item matching the kept choice starts checked; if no item matches, none is checked.
        item->setChecked(choice == kept);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, languages,
                         [this, choice = choice] { SwitchLanguage(choice); });
        languageItems.emplace_back(choice, item);
    }
}

void Editor::SwitchLanguage(const std::string& choice) {
    session->preferences().ChooseLanguage(choice);
    translations.Apply(choice);
    // Qt tells the windows of a new translator only from its event loop; said here too, so the
    // windows change whenever the language does (twice is harmless).
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void Editor::ShowLayout(Layout layout) {
    // layout_ changes first, so the tab handler and Anchor already see the new layout while
    // windows move below.
    layout_ = layout;
    (layout == Layout::Studio ? menuLayoutStudio : menuLayoutClassic)->setChecked(true);
    StudioWindow& studio = *formStudio;
    if (layout == Layout::Studio) {
        // Classic's main and parameter windows are hidden, because Studio carries their controls.
        for (QWidget* window :
             {static_cast<QWidget*>(formMain.get()), static_cast<QWidget*>(formFXsettings.get())}) {
            window->hide();
        }
        for (const auto& [tab, tool] : EmbeddedTools()) {
            studio.Embed(tab, *tool);
        }
        formLibrary->hide();
        studio.DockLibrary(*formLibrary);
        formPrint->hide();
        studio.DockConsole(*formPrint);
        // Read only the first time Studio is shown in a run, so later switches keep Studio where
        // it is. A missing or unreadable file leaves the default geometry.
        if (!geometryShown_) {
            std::string text;
            std::string error;
            if (ReadSettingsText(GeometryFile(), text, error)) {
                studio.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(text)));
            }
            geometryShown_ = true;
        }
        // Studio's drop-down always names an algorithm: the parameters need its addresses.
        if (session->parameters().SelectedAlgorithm().empty() &&
            !session->parameters().Algorithms().empty()) {
            formMain->ChooseAlgorithm(0);
        }
        studio.FillAlgorithms();
        studio.show();
    } else {
        for (const auto& [tab, tool] : EmbeddedTools()) {
            // Each tool is released before Studio hides, so it becomes a window of its own again.
            studio.Release(*tool);
        }
        studio.Release(*formLibrary);
        studio.Release(*formPrint);
        studio.hide();
        formMain->show();
    }
    // What the other layout changed, this one shows.
    session->ShowState();
    // Studio is refreshed even when it is being hidden, so it is current when shown next.
    studio.Refresh();
}

void Editor::ConnectAndRead() {
    formMain->ConnectOnClick();
    // Reading never writes: the Request asks and shows, nothing more.
    if (session->link().Status().deviceOpen) {
        // Clicking Studio's Request button runs the same handler as a user's click.
        formStudio->requestButton->click();
    }
}

void Editor::ConnectAtStart() {
    const Result<std::vector<FoundDevice>> found = session->link().ListDevices();
    // A failed listing counts as no pedal.
    const std::size_t count = found ? found.value.size() : 0;
    if (count == 0) {
        // With no pedal, Studio waits and calls ConnectAtStart again, so the search repeats until
        // a pedal appears.
        formStudio->WaitForPedal([this] { ConnectAtStart(); });
        return;
    }
    if (count == 1) {
        // A single pedal is opened without asking.
        ConnectAndRead();
        return;
    }
    std::vector<std::string> items;
    for (const FoundDevice& device : found.value) {
        // Each item shows the device's serial number next to its description, so two pedals with
        // the same description can be told apart.
        items.push_back(device.description + " (" + device.serialNumber + ")");
    }
    const int chosen = dialogs_->ChooseItem(
        Text::Phrase("%1 pedals are connected. Which one shall the editor open?",
                     {std::to_string(count)}),
        items);
    // A cancelled choice or a failed ChooseDevice leaves the editor unconnected, and the status
    // line says how to connect later.
    if (chosen >= 0 &&
        session->link().ChooseDevice(found.value[static_cast<std::size_t>(chosen)].serialNumber)) {
        ConnectAndRead();
        return;
    }
    formStudio->Say(
        Text::Phrase("%1 pedals found: Connection \u2192 Connect opens the last one found",
                     {std::to_string(count)}));
}

} // namespace corvid
