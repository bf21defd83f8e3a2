/*
 * Builds and drives the classic main window. It places fixed-size labels, six command buttons and
 * the effect list at set coordinates, and FormCreate wires them and the menus to the Session.
 * FormCreate stores pointers to the session, dialogs, console and the other windows, and the
 * handlers dereference them directly, so it must run before any command or view call. Commands
 * pass straight to the session's parts, and the session answers through the view methods, which
 * decide which buttons and items are enabled. upgradeMode_ is shared: the menu tick, the hidden
 * check box and the Request flow set it, and Connect hands it to the link.
 */
#include "app/TformMain.h"

#include "algorithms/AlgorithmLibrary.h"
#include "app/TformPrint.h"
#include "base/Text.h"
#include "parameters/EditHistory.h"
#include "parameters/TformFXsettings.h"
#include "preferences/DataFolder.h"
#include "preferences/Look.h"
#include "preferences/MidiChannel.h"
#include "print/DataArchive.h"
#include "session/Session.h"
#include "updates/EffectInfo.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"
#include "widgets/LogView.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"
#include "widgets/WrapButton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace corvid {

namespace {

// Names a widget, puts it at a fixed position and size in its parent's coordinates and gives it
// the body font. It returns the same pointer, so a widget can be made, placed and stored in one
// expression.
template <typename W> W* Place(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    widget->setFont(type::Body());
    return widget;
}

// The six buttons: two columns of one width, rows tall enough for a two-line caption with
// WrapButton's margin above and below.
constexpr int kButtonW = 95;
constexpr int kButtonH = 44;
// Column 0 ends at 9 + 95 = 104, leaving an 8-pixel gap before column 1 at 112.
constexpr std::array<int, 2> kButtonX = {9, 112};
// Row tops are 52 apart, a 44-pixel button plus an 8-pixel gap: 87 + 52 = 139 and 139 + 52 = 191.
constexpr std::array<int, 3> kButtonY = {87, 139, 191};

} // namespace

// A top-level window that asks for a title, a system menu, and minimise and close buttons, with a
// fixed size.
TformMain::TformMain()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName("formMain");
    setWindowTitle("Corvid Editor");
    // The designed 354 x 217, taller by what the buttons' two-line captions need.
    setFixedSize(354, 248);
    move(37, 31);
    // Menus and controls must both exist before FormCreate connects them.
    BuildMenus();
    BuildControls();
}

TformMain::~TformMain() {
    // Removes the application-wide filter that ConnectCommands installs, so no later event is
    // passed to a destroyed window.
    qApp->removeEventFilter(this);
}

void TformMain::BuildControls() {
    lblDeviceName = Place(new QLabel("No device found", this), "lblDeviceName", 9, 32, 198, 17);
    lblFirmwareVersion =
        Place(new QLabel("Device Firmware Version: ", this), "lblFirmwareVersion", 9, 49, 198, 19);
    lblStatus = Place(new QLabel("Status: ", this), "lblStatus", 9, 68, 198, 17);
    // Maps a column (0 or 1) and a row (0 to 2) to the grid: column 1, row 2 is placed at x 112, y
    // 191.
    const auto button = [](QPushButton* made, const char* name, int column, int row) {
        return Place(made, name, kButtonX[column], kButtonY[row], kButtonW, kButtonH);
    };
    // Captions that may need two lines use WrapButton, and the short ones are plain buttons.
    btnUpload = button(new WrapButton("Upload Selected", this), "btnUpload", 0, 0);
    btnRequest = button(new QPushButton("Request", this), "btnRequest", 1, 0);
    btnSaveParameters = button(new WrapButton("Save Parameters", this), "btnSaveParameters", 0, 1);
    btnAssign = button(new QPushButton("Assign", this), "btnAssign", 1, 1);
    btnSetFootswitchMode =
        button(new WrapButton("Set Footswitch Mode", this), "btnSetFootswitchMode", 0, 2);
    btnSetTuning = button(new QPushButton("Set Tuning", this), "btnSetTuning", 1, 2);
    // Under the effect list, whose selection it explains; nothing else is there.
    btnGetFXInfo = Place(new QPushButton("?", this), "btnGetFXInfo", 321, 216, 24, 22);
    // The button stays hidden and disabled until ChooseAlgorithm picks an effect.
    btnGetFXInfo->setCursor(Qt::WhatsThisCursor);
    btnGetFXInfo->setVisible(false);
    btnGetFXInfo->setEnabled(false);
    // x 215 is 8 pixels right of the button columns, which end at 112 + 95 = 207.
    lstEffects = Place(new QListWidget(this), "lstEffects", 215, 32, 130, 178);
    lstEffects->setAccessibleName("Effects");
    // Hidden; its toggle only sets upgradeMode_, and ShowDeviceOpened disables it.
    chkFirmwareUpgradeMode = Place(new QCheckBox("Firmware Upgrade Mode", this),
                                   "chkFirmwareUpgradeMode", 9, 248, 198, 17);
    chkFirmwareUpgradeMode->setVisible(false);
}

void TformMain::FormCreate(Session& session, Dialogs& dialogs, TformPrint& console,
                           TformFXsettings& parameters, TformNewVersionMsg& notice,
                           tformFXInfo& effectInfo,
                           std::function<void(const std::string&)> openUrl) {
    session_ = &session;
    dialogs_ = &dialogs;
    console_ = &console;
    parameters_ = &parameters;
    notice_ = &notice;
    effectInfo_ = &effectInfo;
    openUrl_ = std::move(openUrl);
    // The six command buttons start disabled. ShowDeviceOpened enables Upload and Request, and
    // ShowParametersRead enables the other four.
    for (QPushButton* button : {btnRequest, btnAssign, btnSaveParameters, btnUpload,
                                btnSetFootswitchMode, btnSetTuning}) {
        button->setEnabled(false);
    }
    lstEffects->clear();
    // The effect list is filled only when the session starts successfully; otherwise it stays
    // empty.
    if (session.Start()) {
        FillAlgorithmList();
    }
    session.preferences().PrepareDataFolder();
    FillRecentPresets();
    // The tick mirrors the saved setting, and menuInfoClick refreshes it each time the Info menu
    // opens.
    menuShowUpdateMsg->setChecked(session.settings().showUpdateMessage);
    session.updates().StartVersionCheck();
    // session_ is set by now, so the info lines can be filled; before this point ShowInfoLines
    // returns early.
    ShowInfoLines();
    BuildLookMenu();
    session.preferences().ApplySavedLook();
    BuildMidiChannelMenu();
    // Signals are connected after everything they touch is in place. Each call connects every
    // handler again, so a second FormCreate would run each command twice.
    ConnectCommands();
}

void TformMain::ConnectCommands() {
    connect(menuScan, &QAction::triggered, this, [this] { menuScanClick(); });
    connect(menuQuit, &QAction::triggered, this, [this] { close(); });
    connect(menuUndo, &QAction::triggered, this, [this] { session_->parameters().Undo(); });
    connect(menuRedo, &QAction::triggered, this, [this] { session_->parameters().Redo(); });
    // The items name the steps they would take, as the menu opens.
    connect(menuEdit, &QMenu::aboutToShow, this, [this] {
        const EditHistory& history = session_->parameters().Edits();
        // An ampersand is put before the history's text, so its first letter becomes the item's
        // mnemonic.
        menuUndo->setText(QString::fromStdString("&" + history.UndoText()));
        menuRedo->setText(QString::fromStdString("&" + history.RedoText()));
        menuUndo->setEnabled(history.CanUndo());
        menuRedo->setEnabled(history.CanRedo());
    });
    // Closed again, the items answer their keys whatever the history holds.
    connect(menuEdit, &QMenu::aboutToHide, this, [this] {
        menuUndo->setEnabled(true);
        menuRedo->setEnabled(true);
    });
    connect(menuConnect, &QAction::triggered, this, [this] { ConnectOnClick(); });
    connect(menuDisconnect, &QAction::triggered, this, [this] { menuDisconnectClick(); });
    // The handler sets the tick from the state it toggles.
    connect(menuEnableAllParameters, &QAction::triggered, this,
            [this] { parameters_->OnClickEnableAllParameters(); });
    connect(menuShowUpdateMsg, &QAction::triggered, this,
            [this](bool checked) { session_->preferences().SetShowUpdateMessage(checked); });
    // A click selects the effect and opens its settings window. The arrow keys only move the
    // current row (see move_up_or_down) and do not select the effect in the session.
    connect(lstEffects, &QListWidget::itemClicked, this, [this] { effetto_cliccato(); });
    connect(btnUpload, &QPushButton::clicked, this, [this] { btnUploadClick(); });
    connect(btnRequest, &QPushButton::clicked, this, [this] { btnRequestClick(); });
    connect(btnSaveParameters, &QPushButton::clicked, this, [this] { btnSaveParametersClick(); });
    connect(btnAssign, &QPushButton::clicked, this, [this] { btnAssignClick(); });
    connect(btnSetFootswitchMode, &QPushButton::clicked, this,
            [this] { btnSetFootswitchModeClick(); });
    connect(btnSetTuning, &QPushButton::clicked, this, [this] { btnSetTuningClick(); });
    connect(menuSavePreset, &QAction::triggered, this, [this] { menuSavePresetClick(); });
    // menuInfoClick runs each time the Info menu opens, not when one of its items is clicked.
    connect(menuInfo, &QMenu::aboutToShow, this, [this] { menuInfoClick(); });
    connect(menuSupport, &QAction::triggered, this, [this] { menuSupportClick(); });
    connect(menuBackUpPedal, &QAction::triggered, this, [this] { menuBackUpPedalClick(); });
    connect(menuRestorePedal, &QAction::triggered, this, [this] { menuRestorePedalClick(); });
    connect(menuSaveReport, &QAction::triggered, this, [this] { menuSaveReportClick(); });
    // The export is given today's date in ISO form, year-month-day.
    connect(menuExportData, &QAction::triggered, this, [this] {
        ExportAllData(*dialogs_, session_->preferences().DataFolderPath(),
                      QDate::currentDate().toString(Qt::ISODate).toStdString());
    });
    connect(menuImportData, &QAction::triggered, this,
            [this] { ImportAllData(*dialogs_, session_->preferences().DataFolderPath()); });
    connect(menuLoadIR, &QAction::triggered, this,
            [this] { session_->tools().LoadImpulseResponse(); });
    connect(btnGetFXInfo, &QPushButton::clicked, this, [this] { btnGetFXInfoClick(); });
    connect(menuFirmwareUpgradeMode, &QAction::triggered, this,
            [this] { menuFirmwareUpgradeModeClick(); });
    connect(chkFirmwareUpgradeMode, &QCheckBox::toggled, this,
            [this] { chkFirmwareUpgradeModeChange(); });
    connect(menuLoadPreset, &QAction::triggered, this, [this] { menuLoadPresetClick(); });
    // The recent list is rebuilt each time its menu opens, so it follows presets loaded or saved
    // since the last time.
    connect(menuRecentPresets, &QMenu::aboutToShow, this, [this] { FillRecentPresets(); });
    connect(menuUploadTuningsData, &QAction::triggered, this,
            [this] { menuUploadTuningsDataClick(); });
    // The console chord works wherever the focus is inside this window.
    qApp->installEventFilter(this);
}

void TformMain::menuScanClick() {
    session_->link().Scan();
}

void TformMain::ConnectOnClick() {
    // upgradeMode_ decides which kind of connection the link opens. The parameter window's
    // controls are enabled only when Connect reports success.
    if (session_->link().Connect(upgradeMode_)) {
        parameters_->SetParameterControlsEnabled(true);
    }
}

void TformMain::menuDisconnectClick() {
    // The controls are disabled only when the link reports that it disconnected.
    if (session_->link().Disconnect()) {
        parameters_->SetParameterControlsEnabled(false);
    }
}

void TformMain::FillAlgorithmList() {
    // Only appends to the list; FormCreate clears it before the first fill.
    for (const std::string& line : session_->parameters().Algorithms()) {
        lstEffects->addItem(QString::fromStdString(line));
    }
}

// Selects row index in the list and in the session and returns the item's name. An index with no
// item, such as -1 when no row is current, gives an empty name, which the session is still told.
std::string TformMain::ChooseAlgorithm(int index) {
    Log& log = *console_;
    lstEffects->setCurrentRow(index);
    log.PrintToConsole("efx index :" + std::to_string(index));
    const QListWidgetItem* item = lstEffects->item(index);
    const std::string name = item != nullptr ? item->text().toStdString() : std::string();
    log.PrintToConsole("selected effect name: " + name);
    session_->parameters().SelectAlgorithm(name);
    // Once a name has been chosen the button stays enabled; only its visibility follows the
    // selection afterwards.
    if (!name.empty()) {
        btnGetFXInfo->setEnabled(true);
    }
    // The "?" is there for an effect that has a page.
    btnGetFXInfo->setVisible(!name.empty() &&
                             EffectInfoPage(AlgorithmResourceName(name)).has_value());
    return name;
}

void TformMain::effetto_cliccato() {
    const std::string name = ChooseAlgorithm(lstEffects->currentRow());
    TformFXsettings& settings = *parameters_;
    // The settings window is closed and shown again so that it reopens against the right edge of
    // this window's frame, titled with the effect. Its controls are enabled only if the link has
    // connected at least once.
    if (settings.isVisible()) {
        settings.close();
    }
    const QRect frame = frameGeometry();
    settings.move(frame.x() + frame.width(), frame.y());
    settings.show();
    settings.setWindowTitle(QString::fromStdString(name));
    settings.SetParameterControlsEnabled(session_->link().Status().connectedOnce);
}

// Returns true for Up and Down whether or not the row moved, so the caller consumes the key. At
// the first or last row the key is swallowed and nothing moves. Any other key returns false and
// passes on.
bool TformMain::move_up_or_down(int key) {
    const int row = lstEffects->currentRow();
    if (key == Qt::Key_Up) {
        console_->PrintToConsole("arrow up pressed");
        if (row > 0) {
            lstEffects->setCurrentRow(row - 1);
        }
        return true;
    }
    if (key == Qt::Key_Down) {
        console_->PrintToConsole("arrow down pressed");
        if (row < lstEffects->count() - 1) {
            lstEffects->setCurrentRow(row + 1);
        }
        return true;
    }
    return false;
}

void TformMain::btnUploadClick() {
    session_->parameters().UploadAlgorithm(session_->parameters().SelectedAlgorithm());
}

void TformMain::btnRequestClick() {
    // Goes on only when ReadPedalState returns false, the pedal waits in its bootloader and the
    // user agrees. Every other case returns here.
    if (session_->parameters().ReadPedalState() || !session_->link().Status().waitsInBootloader ||
        !dialogs_->Confirm(
            {QuestionKind::Confirm, Text::Phrase("Open the firmware upgrade now?")})) {
        return;
    }
    // The upgrade talks to the bootloader in a connection of its own.
    session_->link().Disconnect();
    // The tick and upgradeMode_ are set together, so the reconnect below opens the upgrade's
    // connection.
    menuFirmwareUpgradeMode->setChecked(true);
    upgradeMode_ = true;
    ConnectOnClick();
    // The upgrade starts only if that item is enabled by now, as ShowBootloaderReady does.
    if (menuStartFirmwareUpgrade->isEnabled()) {
        menuStartFirmwareUpgrade->trigger();
    }
}

void TformMain::btnSaveParametersClick() {
    session_->parameters().Store();
}

void TformMain::btnAssignClick() {
    session_->parameters().Assign();
}

void TformMain::btnSetFootswitchModeClick() {
    // The choice as held: made in either layout's radios.
    const PedalState& state = session_->state();
    session_->parameters().SetFootswitch(state.shortPressBypass, state.longPressBypass);
}

void TformMain::btnSetTuningClick() {
    session_->tunings().SetTuning();
}

void TformMain::menuSavePresetClick() {
    session_->presets().SavePreset();
}

void TformMain::menuLoadPresetClick() {
    session_->presets().LoadPreset();
}

void TformMain::FillRecentPresets() {
    // Entries are numbered from 1 as their mnemonic and show the file name, with the full path as
    // status and tool tip: the second path reads "&2 " and then its file name.
    menuRecentPresets->clear();
    int number = 1;
    for (const std::filesystem::path& path : session_->settings().recentPresets) {
        const QString full = QString::fromStdU16String(path.u16string());
        QAction* item = menuRecentPresets->addAction(QString("&%1 %2").arg(number++).arg(
            QString::fromStdU16String(path.filename().u16string())));
        item->setStatusTip(full);
        item->setToolTip(full);
        // path is captured by value, so each item loads its own file.
        connect(item, &QAction::triggered, this,
                [this, path] { session_->presets().LoadPresetFrom(path); });
    }
    // With no recent presets, a single disabled item says so.
    if (session_->settings().recentPresets.empty()) {
        menuRecentPresets->addAction(Text::tr("No recent presets"))->setEnabled(false);
    }
}

void TformMain::menuUploadTuningsDataClick() {
    session_->tunings().UploadTuningData();
}

void TformMain::menuFirmwareUpgradeModeClick() {
    // The item ticks itself; the next Connect follows the tick.
    upgradeMode_ = menuFirmwareUpgradeMode->isChecked();
    // An upgrade resets the pedal: offer to keep its settings while it can still be read.
    if (upgradeMode_ && session_->link().Status().deviceOpen &&
        dialogs_->Confirm(
            {QuestionKind::Confirm, Text::Phrase("Back up the pedal's settings first?")})) {
        menuBackUpPedalClick();
    }
}

bool TformMain::menuBackUpPedalClick() {
    const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // The date is passed to the backup. A result that holds no path returns false without a
    // message here.
    const Result<std::filesystem::path> written = session_->backups().BackUpToChosenFile(date);
    if (!written) {
        return false;
    }
    dialogs_->ShowMessage(Text::Phrase("File saved successfully: %1", {written.value.string()}),
                          MessageKind::Information);
    return true;
}

void TformMain::menuRestorePedalClick() {
    // Only a successful restore gets a message.
    if (const Result<std::filesystem::path> restored =
            session_->backups().RestoreFromChosenFile()) {
        dialogs_->ShowMessage(Text::Phrase("Pedal restored from: %1", {restored.value.string()}),
                              MessageKind::Information);
    }
}

void TformMain::menuSaveReportClick() {
    Dialogs& dialogs = *dialogs_;
    const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // Offers a dated name, corvid-report-<date>.txt, in the data folder. An empty path means no
    // file was chosen.
    const std::filesystem::path file = dialogs.SaveFileName(
        {Text::Phrase("Save Diagnostic Report"), Text::Phrase("Text files (*.txt)"), "txt",
         session_->preferences().DataFolderPath() / ("corvid-report-" + date + ".txt")});
    if (file.empty()) {
        return;
    }
    std::string error;
    // The report is given the console's whole text. WriteFileAtomically fills error when it fails.
    if (!WriteFileAtomically(
            file, session_->tools().Report(console_->Memo1->PlainText().toStdString()), error)) {
        dialogs.ShowMessage(Text::Phrase("Error saving file: %1", {error}), MessageKind::Error);
        return;
    }
    // Saved decides whether the success message follows; when it returns false nothing more is
    // shown.
    if (!dialogs.Saved(file)) {
        return;
    }
    dialogs.ShowMessage(Text::Phrase("File saved successfully: %1", {file.string()}),
                        MessageKind::Information);
}

void TformMain::chkFirmwareUpgradeModeChange() {
    // The hidden check box and the menu tick both set upgradeMode_, and the last change wins.
    upgradeMode_ = chkFirmwareUpgradeMode->isChecked();
}

void TformMain::menuInfoClick() {
    // The notice's own box may have changed the setting since.
    menuShowUpdateMsg->setChecked(session_->settings().showUpdateMessage);
    console_->PrintToConsole("current app version: " + session_->updates().EditorVersion());
}

void TformMain::menuSupportClick() {
    openUrl_(ContactAddress(session_->updates().WebBase()));
}

void TformMain::btnGetFXInfoClick() {
    const std::string& name = session_->parameters().SelectedAlgorithm();
    // Does nothing when the selected effect has no page, the same test that shows or hides the
    // button.
    if (const std::optional<std::string> page = EffectInfoPage(AlgorithmResourceName(name))) {
        effectInfo_->ShowPage(name, *page);
    }
}

void TformMain::SetNewVersionText(const std::string& text) {
    menuNewAppVersion->setText(QString::fromStdString(text));
}

void TformMain::ShowNewVersionNotice() {
    // Over the window in use: this one, or the Studio window while this one is hidden.
    const QWidget* active = QApplication::activeWindow();
    // With no active window, this one is used even while it is hidden.
    notice_->ShowCentredOn(isVisible() || active == nullptr ? *this : *active);
}

void TformMain::ShowBootloaderReady() {
    // In the bootloader only the upgrade can start: Request and Upload stay off until
    // ShowUpgradeModeOff.
    menuStartFirmwareUpgrade->setEnabled(true);
    btnRequest->setEnabled(false);
    btnUpload->setEnabled(false);
}

void TformMain::ShowUpgradeModeOff() {
    // Clears both the flag and the tick, so the next Connect opens a normal connection.
    upgradeMode_ = false;
    menuFirmwareUpgradeMode->setChecked(false);
    btnRequest->setEnabled(true);
    btnUpload->setEnabled(true);
}

void TformMain::SetStyleSheet(const std::string& sheet) {
    // The sheet applies to the whole application, so every window takes it.
    qApp->setStyleSheet(QString::fromStdString(sheet));
}

void TformMain::menuMIDIchannelsClickItem(QAction* item) {
    // The item's caption is passed as the channel text.
    session_->tunings().SetMidiChannel(item->text().toStdString());
}

void TformMain::SetDeviceLabel(const std::string& text) {
    lblDeviceName->setText(QString::fromStdString(text));
}

void TformMain::ShowSerialNumbers(const std::string& serials) {
    // Kept so that a language change can redraw the serial line.
    serials_ = serials;
    ShowInfoLines();
}

void TformMain::ShowInfoLines() {
    // A language change can arrive before FormCreate; until then session_ is null and nothing is
    // shown.
    if (session_ == nullptr) {
        return;
    }
    menuAppVersion->setText(Text::tr("Editor Version: ") + " " +
                            QString::fromStdString(session_->updates().EditorVersion()));
    menuSerialNumber->setText(Text::tr("Device Serial: ") + QString::fromStdString(serials_));
}

void TformMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ShowInfoLines();
    }
}

void TformMain::SetFirmwareVersionLabel(const std::string& text) {
    lblFirmwareVersion->setText(QString::fromStdString(text));
}

void TformMain::SetStatusLabel(const std::string& text) {
    lblStatus->setText(StatusText(text));
}

void TformMain::ShowParametersRead() {
    // Reading the parameters enables the four buttons that act on them.
    for (QPushButton* button : {btnAssign, btnSaveParameters, btnSetFootswitchMode, btnSetTuning}) {
        button->setEnabled(true);
    }
}

void TformMain::SetAssignEnabled(bool enabled) {
    btnAssign->setEnabled(enabled);
}

void TformMain::ShowDeviceClosed() {
    // Once the device closes, Scan and Connect are available again and the listed buttons are
    // disabled.
    menuScan->setEnabled(true);
    menuConnect->setEnabled(true);
    menuDisconnect->setEnabled(false);
    for (QPushButton* button :
         {btnUpload, btnRequest, btnAssign, btnSaveParameters, btnSetFootswitchMode}) {
        button->setEnabled(false);
    }
}

void TformMain::ShowDeviceOpened() {
    btnUpload->setEnabled(true);
    btnRequest->setEnabled(true);
    // The upgrade check box is locked while the device is open.
    chkFirmwareUpgradeMode->setEnabled(false);
    menuScan->setEnabled(false);
    menuConnect->setEnabled(false);
    menuDisconnect->setEnabled(true);
}

bool TformMain::eventFilter(QObject* watched, QEvent* event) {
    // The list's own arrow handling would move a second step; ours moves exactly one.
    if (event->type() == QEvent::KeyPress && watched == lstEffects &&
        move_up_or_down(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    // Ctrl+Shift+P on any widget whose top-level window is this one opens the console. Key presses
    // in other windows pass through untouched.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers();
        if (key->key() == Qt::Key_P && held.testFlag(Qt::ControlModifier) &&
            held.testFlag(Qt::ShiftModifier)) {
            console_->show();
            console_->raise();
            // A developer tool: reachable once the console has been opened.
            menuLoadIR->setVisible(true);
            menuLoadIR->setEnabled(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TformMain::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever other windows are open.
    event->accept();
    QApplication::quit();
}

} // namespace corvid
