/*
 * Builds the main window's menu bar and fills its Look and MIDI Channel submenus. BuildMenus
 * creates every menu and item through two small helpers that also set object names. It sets the
 * shortcuts, the tick boxes and which items start hidden or disabled, but connects no item to a
 * command. BuildLookMenu and BuildMidiChannelMenu add to menus that BuildMenus made, so they must
 * run after it. The look handlers use session_, which must be set before a look is chosen or the
 * Look menu opens.
 */
#include "app/TformMain.h"

#include "base/Text.h"
#include "preferences/Look.h"
#include "preferences/MidiChannel.h"
#include "session/Session.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace corvid {

namespace {

// Appends a text item to the menu, gives the action the object name `name` and returns it; the
// menu owns the action.
QAction* AddItem(QMenu* menu, const char* name, const char* text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    return action;
}

// The same for a top-level menu on the bar, which owns it.
QMenu* AddMenu(QMenuBar* bar, const char* name, const char* text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(name);
    return menu;
}

} // namespace

void TformMain::BuildMenus() {
    MenuBar1 = new QMenuBar(this);
    MenuBar1->setObjectName("MenuBar1");
    MenuBar1->setGeometry(0, 0, 354, 24);

    // Six menus in the designed width: their titles sit a little closer than the style's own.
    MenuBar1->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 3px; }");
    MenuBar1->ensurePolished();
    menuFile = AddMenu(MenuBar1, "menuFile", Text::N("&File"));
    menuLoadPreset = AddItem(menuFile, "menuLoadPreset", Text::N("&Load Preset"));
    menuSavePreset = AddItem(menuFile, "menuSavePreset", Text::N("&Save Preset"));
    // Standard keys, so the platform picks the binding, such as Ctrl+O and Ctrl+S on Windows and
    // Linux.
    menuLoadPreset->setShortcut(QKeySequence::Open);
    menuSavePreset->setShortcut(QKeySequence::Save);
    // Recent Presets starts empty; FillRecentPresets puts its entries in.
    menuRecentPresets = menuFile->addMenu(Text::N("&Recent Presets"));
    menuRecentPresets->setObjectName("menuRecentPresets");
    menuBackUpPedal = AddItem(menuFile, "menuBackUpPedal", Text::N("&Back Up Pedal\u2026"));
    menuRestorePedal = AddItem(menuFile, "menuRestorePedal", Text::N("R&estore Pedal\u2026"));
    menuExportData = AddItem(menuFile, "menuExportData", Text::N("E&xport All Data\u2026"));
    menuImportData = AddItem(menuFile, "menuImportData", Text::N("Import All &Data\u2026"));
    menuHistory = AddItem(menuFile, "menuHistory", Text::N("&History\u2026"));
    menuCompare = AddItem(menuFile, "menuCompare", Text::N("Co&mpare\u2026"));
    menuLoadIR = AddItem(menuFile, "menuLoadIR", Text::N("Load &IR"));
    // Load IR is built but hidden and disabled, so it can be neither seen nor triggered.
    menuLoadIR->setVisible(false);
    menuLoadIR->setEnabled(false);
    menuFile->addSeparator();
    menuQuit = AddItem(menuFile, "menuQuit", Text::N("&Quit"));
    menuQuit->setShortcut(QKeySequence::Quit);

    menuEdit = AddMenu(MenuBar1, "menuEdit", Text::N("&Edit"));
    menuUndo = AddItem(menuEdit, "menuUndo", Text::N("&Undo"));
    menuUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    menuRedo = AddItem(menuEdit, "menuRedo", Text::N("&Redo"));
    menuRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    menuConnection = AddMenu(MenuBar1, "menuConnection", Text::N("&Connection"));
    menuScan = AddItem(menuConnection, "menuScan", Text::N("&Scan"));
    menuConnect = AddItem(menuConnection, "menuConnect", Text::N("&Connect"));
    menuDisconnect = AddItem(menuConnection, "menuDisconnect", Text::N("&Disconnect"));
    menuDisconnect->setEnabled(false);

    menuSettings = AddMenu(MenuBar1, "menuSettings", Text::N("&Settings"));
    // Look, MIDI and Channel are submenus made by addMenu, so they are named by hand, since
    // AddMenu only adds to the bar. Look and Channel are filled later by BuildLookMenu and
    // BuildMidiChannelMenu.
    menuLook = menuSettings->addMenu(Text::N("&Look"));
    menuLook->setObjectName("menuLook");
    menuMIDI = menuSettings->addMenu(Text::N("&MIDI"));
    menuMIDI->setObjectName("menuMIDI");
    menuMIDIchannel = menuMIDI->addMenu(Text::N("&Channel"));
    menuMIDIchannel->setObjectName("menuMIDIchannel");
    menuEnableAllParameters =
        AddItem(menuSettings, "menuEnableAllParameters", Text::N("&Enable All Parameters"));
    menuEnableAllParameters->setVisible(false);
    menuEnableAllParameters->setCheckable(true);
    menuUploadTuningsData =
        AddItem(menuSettings, "menuUploadTuningsData", Text::N("&Upload Tuning Data"));
    menuNoteCut = AddItem(menuSettings, "menuNoteCut", Text::N("&Note Cut"));
    menuTuningFilters = AddItem(menuSettings, "menuTuningFilters", Text::N("&Tuning Filters"));

    menuFirmwareUpgrade = AddMenu(MenuBar1, "menuFirmwareUpgrade", Text::N("Firmware &Upgrade"));
    menuFirmwareUpgradeMode =
        AddItem(menuFirmwareUpgrade, "menuFirmwareUpgradeMode", Text::N("Upgrade &Mode"));
    // Upgrade Mode is a tick that starts unchecked, and Start Firmware Upgrade starts disabled.
    menuFirmwareUpgradeMode->setCheckable(true);
    menuStartFirmwareUpgrade = AddItem(menuFirmwareUpgrade, "menuStartFirmwareUpgrade",
                                       Text::N("&Start Firmware Upgrade"));
    menuStartFirmwareUpgrade->setEnabled(false);

    menuInfo = AddMenu(MenuBar1, "menuInfo", Text::N("&Info"));
    // From any window: the guide opens at the section of the window in front.
    menuUserGuide = AddItem(menuInfo, "menuUserGuide", Text::N("User &Guide"));
    // With an application-wide context, F1 fires while any window of the application is active,
    // not only this one.
    menuUserGuide->setShortcut(Qt::Key_F1);
    menuUserGuide->setShortcutContext(Qt::ApplicationShortcut);
    menuQuickStart = AddItem(menuInfo, "menuQuickStart", Text::N("&Quick Start"));
    menuQuickStart->setVisible(false);
    menuSupport = AddItem(menuInfo, "menuSupport", Text::N("&Support"));
    // The version and serial lines are disabled, so they show text but cannot be chosen.
    menuAppVersion = AddItem(menuInfo, "menuAppVersion", Text::N("Editor Version: "));
    menuAppVersion->setEnabled(false);
    menuNewAppVersion = AddItem(menuInfo, "menuNewAppVersion", Text::N("New version available:"));
    menuNewAppVersion->setEnabled(false);
    menuSerialNumber = AddItem(menuInfo, "menuSerialNumber", Text::N("Device Serial: "));
    menuSerialNumber->setEnabled(false);
    menuShowUpdateMsg = AddItem(menuInfo, "menuShowUpdateMsg", Text::N("Show &Update Message"));
    menuShowUpdateMsg->setCheckable(true);
    menuConnectionDoctor =
        AddItem(menuInfo, "menuConnectionDoctor", Text::N("Connection &Doctor\u2026"));
    menuSaveReport = AddItem(menuInfo, "menuSaveReport", Text::N("Save Diagnostic &Report\u2026"));
}

// Adds one checkable item per look, captioned 0 up to menuLookCount − 1. Each item carries the
// look's name as its status tip and tool tip, and setToolTipsVisible lets the menu show them.
// Choosing item n asks the session's preferences for look n. The items are not in an exclusive
// group, so the ticks are set afresh from settings().look each time the menu opens. With look 3 in
// the settings, only item 3 shows a tick.
void TformMain::BuildLookMenu() {
    menuLook->setToolTipsVisible(true);
    for (int n = 0; n < Look::menuLookCount; ++n) {
        QAction* item = menuLook->addAction(QString::number(n));
        item->setCheckable(true);
        // lookNames is read at the same index, so it must hold at least menuLookCount names.
        const QString name = Look::lookNames[static_cast<std::size_t>(n)];
        item->setStatusTip(name);
        item->setToolTip(name);
        connect(item, &QAction::triggered, this,
                [this, n] { session_->preferences().ChooseLook(n); });
        lookMenuItems.push_back(item);
    }
    // The look in use carries the check mark as the menu opens.
    connect(menuLook, &QMenu::aboutToShow, this, [this] {
        for (std::size_t n = 0; n < lookMenuItems.size(); ++n) {
            lookMenuItems[n]->setChecked(static_cast<int>(n) == session_->settings().look);
        }
    });
}

// Adds one item per caption in midiChannelCaptions, in order, and each item passes itself to
// menuMIDIchannelsClickItem. midiChannelItems keeps the items in the same order, so an item's
// position there is its caption's position.
void TformMain::BuildMidiChannelMenu() {
    for (const char* caption : midiChannelCaptions) {
        QAction* item = menuMIDIchannel->addAction(caption);
        connect(item, &QAction::triggered, this, [this, item] { menuMIDIchannelsClickItem(item); });
        midiChannelItems.push_back(item);
    }
}

} // namespace corvid
