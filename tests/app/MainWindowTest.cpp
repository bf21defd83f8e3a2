/*
 * Drives the editor's windows through the TestEditor fixture, which starts the editor against an
 * emulated FTDI driver and pedal, records every message box in dialogs.messages and every console
 * line in LogLines(). Start-up, Scan, Connect and Disconnect are checked through the main window's
 * labels, enabled states and the driver's recorded settings. The console (TformPrint over a
 * LogView) is checked for its line limit, selection, scrolling and the day's log file. History,
 * Compare and Connection Doctor are opened from the menus and checked against the pedal state. A
 * last pair of tests checks that PlaceBeside keeps every tool window on the screen and off its
 * owner.
 */
#include "app/TformConnectionDoctor.h"
#include "app/TformPrint.h"
#include "devtools/TformFilterResponse.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "parameters/TformFXsettings.h"
#include "presets/TformCompare.h"
#include "presets/TformHistory.h"
#include "session/LogFiles.h"
#include "support/Fixtures.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"
#include "widgets/LogView.h"
#include "widgets/Placement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <QGuiApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace corvid::testing {
namespace {

using Lines = std::vector<std::string>;

// Turns Qt text into std::string, so EXPECT_EQ can compare it with plain string literals and print
// both sides when they differ.
std::string Text(const QLabel* label) {
    return label->text().toStdString();
}

std::string Text(const QAction* action) {
    return action->text().toStdString();
}

TEST(StartUp, WithoutDeviceShowsNoDeviceAndStaysQuiet) {
    // The lambda runs before start-up, so the start-up scan finds no device: the label, the serial
    // menu and the stored serial all take their empty state, with no message box and no console
    // line.
    TestEditor t([](TestEditor& t) { t.driver.devices.clear(); });
    EXPECT_EQ(Text(t.main().lblDeviceName), "No device found");
    EXPECT_EQ(Text(t.main().menuSerialNumber), "Device Serial: ");
    EXPECT_TRUE(t.dialogs.messages.empty());
    EXPECT_TRUE(t.LogLines().empty());
    EXPECT_TRUE(t.modules().communication.deviceSerialNumber.empty());
}

TEST(StartUp, CreatesTheWindowsWithOnlyTheMainOneShown) {
    TestEditor t;
    t.editor->Show();
    Editor& e = *t.editor;
    EXPECT_TRUE(e.formMain->isVisible());
    EXPECT_EQ(e.formMain->windowTitle(), "Corvid Editor");
    // A fixed size: with minimumSize equal to maximumSize the main window cannot be resized.
    EXPECT_EQ(e.formMain->size(), QSize(354, 248));
    EXPECT_EQ(e.formMain->minimumSize(), e.formMain->maximumSize());
    const std::vector<std::pair<QWidget*, QString>> others = {
        {e.formFirmwareUpgrade.get(), "Firmware Upgrade"},
        {e.formPrint.get(), "Debug Console"},
        {e.formNoteTrackingFilter.get(), "Note Cut"},
        {e.formNewVersionMsg.get(), "New Version"},
    };
    // The tool windows exist from start-up, but only the main window is shown; each must already
    // carry its caption.
    for (const auto& [window, caption] : others) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), caption);
    }
    EXPECT_FALSE(e.formFXsettings->isVisible());
    EXPECT_FALSE(e.formFXInfo->isVisible());
}

// The caption the platform shows is the window's own: with a display name set, the platform
// appends it ("Debug Console — Corvid Editor").
TEST(StartUp, ThePlatformIsGivenTheCaptionsAsTheyStand) {
    TestEditor t;
    Editor& e = *t.editor;
    // No separate display name is set, so the platform has nothing to append to the window's own
    // title.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    for (QWidget* window : std::initializer_list<QWidget*>{e.formMain.get(), e.formPrint.get()}) {
        // A window gets its platform handle only once it is shown, which is why each window is
        // shown before its handle is checked and hidden again afterwards.
        window->show();
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->title(), window->windowTitle());
        window->hide();
    }
}

TEST(StartUp, MainWindowControlsStartInNoDeviceState) {
    TestEditor t;
    TformMain& m = t.main();
    // Every one of these buttons needs a connected pedal; objectName is streamed so a failure
    // names the button.
    for (QPushButton* button : {m.btnUpload, m.btnRequest, m.btnAssign, m.btnSaveParameters,
                                m.btnSetFootswitchMode, m.btnSetTuning, m.btnGetFXInfo}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    EXPECT_TRUE(m.menuScan->isEnabled());
    EXPECT_TRUE(m.menuConnect->isEnabled());
    EXPECT_FALSE(m.menuDisconnect->isEnabled());
    EXPECT_FALSE(m.menuStartFirmwareUpgrade->isEnabled());
    // The main window is never shown here, so isVisible on its child widgets would be false
    // anyway; menu actions report their own visible flag, and widgets are checked with isHidden,
    // which is true only when the widget was hidden explicitly.
    EXPECT_FALSE(m.menuLoadIR->isVisible());
    EXPECT_FALSE(m.menuEnableAllParameters->isVisible());
    EXPECT_TRUE(m.btnGetFXInfo->isHidden());
    EXPECT_TRUE(m.chkFirmwareUpgradeMode->isHidden());
    EXPECT_EQ(m.btnUpload->text(), "Upload Selected");
    EXPECT_EQ(m.btnSetFootswitchMode->text(), "Set Footswitch Mode");
    // The buttons of a row are one width, tall enough for two lines with their margins.
    EXPECT_EQ(m.btnSetTuning->font().pixelSize(), 12);
    EXPECT_EQ(m.btnRequest->font().family(), "Arial");
    // Upload and Request sit in one row: 9 + 95 + 8 = 112, so columns are 103 apart. Set Tuning,
    // at y = 191, is two rows below Request, at 87 + 2 × (44 + 8).
    EXPECT_EQ(m.btnUpload->geometry(), QRect(9, 87, 95, 44));
    EXPECT_EQ(m.btnRequest->geometry(), QRect(112, 87, 95, 44));
    EXPECT_EQ(m.btnSetTuning->geometry(), QRect(112, 191, 95, 44));
    EXPECT_EQ(Text(m.lblFirmwareVersion), "Device Firmware Version: ");
    EXPECT_EQ(Text(m.lblStatus), "Status: ");
    EXPECT_EQ(Text(m.menuNewAppVersion), "New version available:");
}

TEST(StartUp, OnePedalIsNamedAndItsSerialListed) {
    TestEditor t;
    EXPECT_EQ(Text(t.main().lblDeviceName), "Corvid MK3");
    // The emulated driver starts with one device whose serial is kSerialNumber; start-up names the
    // pedal and stores that serial.
    EXPECT_EQ(Text(t.main().menuSerialNumber), "Device Serial: " + EmulatedDriver::kSerialNumber);
    EXPECT_EQ(t.modules().communication.deviceSerialNumber, EmulatedDriver::kSerialNumber);
}

TEST(StartUp, WithTwoDevicesTheLastDecidesAndTheMenuCollectsBoth) {
    // A second device is added before start-up. The label and the stored serial come from the last
    // device listed, and the serial menu joins both serials with no separator: "Device Serial: " +
    // kSerialNumber + "OTHER42".
    TestEditor t([](TestEditor& t) { t.driver.devices.push_back({"OTHER42", "USB Serial"}); });
    EXPECT_EQ(Text(t.main().lblDeviceName), "USB Serial");
    EXPECT_EQ(Text(t.main().menuSerialNumber),
              "Device Serial: " + EmulatedDriver::kSerialNumber + "OTHER42");
    EXPECT_EQ(t.modules().communication.deviceSerialNumber, "OTHER42");
}

TEST(StartUp, DriverFailureIsShownAndStartUpGoesOn) {
    TestEditor t(
        [](TestEditor& t) { t.driver.FailCall(EmulatedDriver::Call::ListDeviceCount, 4); });
    EXPECT_EQ(t.dialogs.messages, Lines{"GetFTDeviceCount - General IO error..."});
    EXPECT_EQ(t.modules().d2xx.ftBaudRate, 115200u);
    EXPECT_TRUE(t.main().menuShowUpdateMsg->isChecked());
}

TEST(Scan, ReportsEachDeviceByItsBridgeDescription) {
    TestEditor t;
    // Scan names the device by its USB bridge description rather than the pedal name shown at
    // start-up, reports it in a message box and logs the count and each serial.
    t.main().menuScan->trigger();
    EXPECT_EQ(Text(t.main().lblDeviceName), "FT230X Basic UART");
    EXPECT_EQ(t.dialogs.messages, Lines{"FT230X Basic UART found, click Connect"});
    EXPECT_EQ(t.LogLines(),
              (Lines{"FT device count: 1", "FT_Device_String: " + EmulatedDriver::kSerialNumber}));
    EXPECT_EQ(Text(t.main().menuSerialNumber), "Device Serial: " + EmulatedDriver::kSerialNumber);
}

TEST(Scan, WithNothingAttachedSaysNoDeviceFound) {
    TestEditor t;
    t.driver.devices.clear();
    std::string labelDuringMessage;
    // The hook runs while the message box is up; it proves the label is reset to "Device Name"
    // before the message and set to "No device found" only after it.
    t.dialogs.onMessage = [&](const std::string&) {
        labelDuringMessage = Text(t.main().lblDeviceName);
    };
    t.main().menuScan->trigger();
    EXPECT_EQ(labelDuringMessage, "Device Name");
    EXPECT_EQ(t.dialogs.messages, Lines{"No device found"});
    EXPECT_EQ(Text(t.main().lblDeviceName), "No device found");
    EXPECT_EQ(t.LogLines(), Lines{"FT device count: 0"});
    EXPECT_TRUE(t.main().menuConnect->isEnabled());
}

TEST(Connect, OpensConfiguresAndLogs) {
    TestEditor t;
    // Connect opens the device by its serial and configures 115200 baud with 8-bit words; stopBits
    // and parity are checked as the raw values the driver recorded.
    t.Connect();
    TformMain& m = t.main();
    EXPECT_EQ(Text(m.lblDeviceName), "Corvid MK3 connected");
    EXPECT_TRUE(t.driver.open);
    EXPECT_EQ(t.driver.baudRate, 115200u);
    EXPECT_EQ(t.driver.wordLength, 8);
    EXPECT_EQ(t.driver.stopBits, 0);
    EXPECT_EQ(t.driver.parity, 0);
    // Three lines in order: the serial used to open, the handle the emulated driver returns, and
    // the baud rate.
    EXPECT_EQ(t.LogLines(), (Lines{"serial number: " + EmulatedDriver::kSerialNumber,
                                   "FT_HANDLE: 0x00C0FFEE", "baud rate = 115200"}));
    EXPECT_TRUE(m.btnUpload->isEnabled());
    EXPECT_TRUE(m.btnRequest->isEnabled());
    EXPECT_TRUE(m.menuDisconnect->isEnabled());
    EXPECT_FALSE(m.menuScan->isEnabled());
    EXPECT_FALSE(m.menuConnect->isEnabled());
    // Connecting enables Upload, Request and Disconnect but leaves the firmware-upgrade checkbox
    // and Assign disabled.
    EXPECT_FALSE(m.chkFirmwareUpgradeMode->isEnabled());
    EXPECT_FALSE(m.btnAssign->isEnabled());
    // connectedOnce records that a link was opened at least once in this session.
    EXPECT_TRUE(t.core().link().Status().connectedOnce);
    EXPECT_TRUE(t.dialogs.messages.empty());
}

TEST(Connect, DisconnectAndReconnectLeaveTwoBlanks) {
    TestEditor t;
    t.Connect();
    t.main().menuDisconnect->trigger();
    TformMain& m = t.main();
    // Disconnect leaves a trailing space after the name; a second Connect then appends "
    // connected", giving "Corvid MK3  connected" with two spaces.
    EXPECT_EQ(Text(m.lblDeviceName), "Corvid MK3 ");
    EXPECT_FALSE(t.driver.open);
    EXPECT_TRUE(m.menuScan->isEnabled());
    EXPECT_TRUE(m.menuConnect->isEnabled());
    EXPECT_FALSE(m.menuDisconnect->isEnabled());
    EXPECT_FALSE(m.btnUpload->isEnabled());
    EXPECT_FALSE(m.btnRequest->isEnabled());
    t.Connect();
    EXPECT_EQ(Text(m.lblDeviceName), "Corvid MK3  connected");
    EXPECT_TRUE(t.core().link().Status().connectedOnce);
}

TEST(Connect, FailedOpenChangesNothing) {
    TestEditor t;
    // Opening fails with status 2, so the label, the menus and connectedOnce keep their
    // pre-connect values and only the serial line is logged.
    t.driver.FailCall(EmulatedDriver::Call::OpenEx, 2);
    t.Connect();
    EXPECT_EQ(t.dialogs.messages, Lines{"Open_USB_Device_By_Serial_Number - Device not found..."});
    EXPECT_EQ(Text(t.main().lblDeviceName), "Corvid MK3");
    EXPECT_TRUE(t.main().menuConnect->isEnabled());
    EXPECT_FALSE(t.main().btnRequest->isEnabled());
    EXPECT_FALSE(t.core().link().Status().connectedOnce);
    EXPECT_EQ(t.LogLines(), Lines{"serial number: " + EmulatedDriver::kSerialNumber});
}

TEST(Connect, BeforeAnyDeviceWasFoundOpensWithAnEmptySerial) {
    // The device is added after start-up found none. Connect does not rescan: it opens with the
    // serial stored at start-up, which is empty, so the open fails.
    TestEditor t([](TestEditor& t) { t.driver.devices.clear(); });
    t.driver.devices.push_back({EmulatedDriver::kSerialNumber, "FT230X Basic UART"});
    t.Connect();
    EXPECT_EQ(t.dialogs.messages, Lines{"Open_USB_Device_By_Serial_Number - Device not found..."});
    EXPECT_EQ(t.LogLines(), Lines{"serial number: "});
}

TEST(Connect, ConfigurationFailuresAreShownButTheLinkOpens) {
    TestEditor t;
    // Both configuration calls fail after a successful open. The baud-rate failure gives its text,
    // the data-characteristics failure with status 18 gives an empty message, and the link still
    // counts as open.
    t.driver.FailCall(EmulatedDriver::Call::SetBaudRate, 7);
    t.driver.FailCall(EmulatedDriver::Call::SetDataCharacteristics, 18);
    t.Connect();
    EXPECT_EQ(t.dialogs.messages, (Lines{"FT_SetBaudRate - Invalid baud rate...", ""}));
    EXPECT_TRUE(t.main().menuDisconnect->isEnabled());
}

TEST(Connect, FailedCloseKeepsTheConnectedState) {
    TestEditor t;
    t.Connect();
    // Close fails with status 8. The editor keeps its connected label and its connected controls,
    // so the user can try Disconnect again.
    t.driver.FailCall(EmulatedDriver::Call::Close, 8);
    t.main().menuDisconnect->trigger();
    EXPECT_EQ(t.dialogs.messages, Lines{"FT_Close Device not opened for erase..."});
    EXPECT_EQ(Text(t.main().lblDeviceName), "Corvid MK3 connected");
    EXPECT_TRUE(t.main().menuDisconnect->isEnabled());
    EXPECT_TRUE(t.main().btnRequest->isEnabled());
}

TEST(Console, KeyChordShowsItOnlyWithCtrlAndShift) {
    TestEditor t;
    t.editor->Show();
    QWidget* focus = t.main().lstEffects;
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool shows;
    };
    // Ctrl and Shift must both be held for Ctrl+P to show the console; an extra Alt does not stop
    // it.
    const std::vector<Case> cases = {
        {Qt::ControlModifier, false},
        {Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, true},
    };
    for (const Case& c : cases) {
        // Hidden again before each key press, so every case checks only its own chord.
        t.console().hide();
        QTest::keyClick(focus, Qt::Key_P, c.modifiers);
        EXPECT_EQ(t.console().isVisible(), c.shows) << c.modifiers.toInt();
    }
    // Closing the console only hides it; the main window stays visible.
    t.console().close();
    EXPECT_FALSE(t.console().isVisible());
    EXPECT_TRUE(t.main().isVisible());
}

// The console shows the newest 10,000 lines, the oldest dropping off; the session's lines are
// all kept in the day's file in the Logs folder.
TEST(Console, ShowsTheNewestLinesAndTheDaysFileKeepsThemAll) {
    TestEditor t;
    TformPrint& c = t.console();
    for (int i = 0; i < TformPrint::kLinesShown + 5; ++i) {
        c.PlainLine("line " + std::to_string(i));
    }
    EXPECT_EQ(c.Memo1->LineCount(), std::size_t{TformPrint::kLinesShown});
    EXPECT_EQ(c.Memo1->Line(0), "line 5");
    // Clearing empties LogLines, so after Connect it holds only the connect lines, each of which
    // must also appear in the day's file.
    c.btnClear->click();
    t.Connect();
    const std::filesystem::path logs =
        std::filesystem::path(t.Documents()) / "KALVO" / "Corvid MK3" / LogFiles::kFolderName;
    const std::filesystem::path today =
        logs / (QDate::currentDate().toString(Qt::ISODate).toStdString() + ".log");
    ASSERT_TRUE(std::filesystem::exists(today));
    std::ifstream in(today);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(t.LogLines().empty());
    for (const std::string& line : t.LogLines()) {
        EXPECT_NE(kept.find(line), std::string::npos) << line;
    }
}

// Lines are picked whole by mouse (Shift extends) or Shift+arrows and copied as they were
// written; a selection follows its lines as the oldest drop off.
TEST(Console, LinesAreSelectedWholeAndCopied) {
    // The view keeps at most three lines.
    LogView log(3);
    log.resize(300, 200);
    log.show();
    log.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&log));
    log.setFocus();
    // "\r\n" and a lone "\r" both end a line, so this one call adds three lines.
    log.Append("one\r\ntwo\rthree");
    ASSERT_EQ(log.LineCount(), 3u);
    const int line = log.fontMetrics().lineSpacing();
    // The first click lands inside the second row and the Shift-click inside the third, so the
    // selection covers "two" and "three" whole.
    QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, QPoint(10, 4 + line + 1));
    QTest::mouseClick(log.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(10, 4 + 2 * line + 1));
    EXPECT_EQ(log.SelectedText(), "two\nthree");
    QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "two\nthree");
    // Shift+Up moves the selection's moving end up one line, shrinking it to "two".
    QTest::keyClick(&log, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(log.SelectedText(), "two");

    // Appending "four" drops "one", and the selection stays on "two". Appending "five" then drops
    // "two", and a selection whose line is gone becomes empty.
    log.Append("four");
    EXPECT_EQ(log.PlainText(), "two\nthree\nfour");
    EXPECT_EQ(log.SelectedText(), "two");
    log.Append("five");
    EXPECT_EQ(log.SelectedText(), "");
    log.SelectAll();
    EXPECT_EQ(log.SelectedText(), "three\nfour\nfive");
    log.Clear();
    EXPECT_EQ(log.LineCount(), 0u);
    EXPECT_EQ(log.SelectedText(), "");
}

// Home and End go to the first and the last line; Shift+Down past the view's bottom scrolls the
// moving end of the selection into sight. A line break at the end leaves an empty last line.
TEST(Console, KeysScrollTheLogAndKeepTheSelectionInSight) {
    LogView log(100);
    log.resize(240, 90);
    log.show();
    for (int n = 0; n < 20; ++n) {
        log.Append("line " + std::to_string(n));
    }
    log.Append("last\r\n");
    ASSERT_EQ(log.LineCount(), 22u);
    EXPECT_EQ(log.Line(20), "last");
    EXPECT_EQ(log.Line(21), "");
    QScrollBar* bar = log.verticalScrollBar();
    // The view is 90 pixels tall, less than 22 lines need, so the scroll bar has a range.
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(&log, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(&log, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    for (int n = 0; n < 12; ++n) {
        QTest::keyClick(&log, Qt::Key_Down, Qt::ShiftModifier);
    }
    EXPECT_EQ(log.SelectedText().split('\n').size(), 12);
    EXPECT_TRUE(log.SelectedText().endsWith("line 12"));
    // The scroll bar counts lines, so value + pageStep - 1 is the last row in view; it must be
    // exactly 12, the moving end.
    EXPECT_EQ(bar->value() + bar->pageStep() - 1, 12);
}

TEST(Console, ClearUpAndAutoScroll) {
    TestEditor t;
    TformPrint& c = t.console();
    c.show();
    QScrollBar* bar = c.Memo1->verticalScrollBar();
    // PrintToConsole follows the newest line while consoleAutoScroll is on; processEvents lets the
    // view update its scroll range before the checks.
    for (int i = 0; i < 200; ++i) {
        c.PrintToConsole("line " + std::to_string(i));
    }
    QApplication::processEvents();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    c.btnScrollTop->click();
    EXPECT_EQ(bar->value(), 0);
    // CheckBox1 toggles consoleAutoScroll. With it off, a new line is still logged but the view
    // stays at the top.
    c.CheckBox1->click();
    EXPECT_FALSE(c.consoleAutoScroll);
    c.PrintToConsole("more");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(t.LogLines().back(), "more");

    c.CheckBox1->click();
    EXPECT_TRUE(c.consoleAutoScroll);
    // PlainLine does not scroll even with auto-scroll back on. 202 lines = 200 + "more" + "plain".
    c.PlainLine("plain");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(t.LogLines().size(), 202u);

    c.btnClear->click();
    EXPECT_TRUE(t.LogLines().empty());
    // Once cleared, an empty string is still kept as a line of its own.
    c.PrintToConsole("");
    c.PrintToConsole("after");
    EXPECT_EQ(t.LogLines(), (Lines{"", "after"}));
}

// File > Quit closes the main window, which ends the program.
TEST(MainWindow, QuitClosesTheMainWindow) {
    TestEditor t;
    t.main().show();
    ASSERT_TRUE(t.main().isVisible());
    t.main().menuQuit->trigger();
    EXPECT_FALSE(t.main().isVisible());
}

// File > History... lists what was kept before each change, newest first, says why nothing
// would be kept after a new connection, and restores the chosen state.
TEST(HistoryWindow, ListsTheKeptStatesAndRestoresOne) {
    TestEditor t;
    t.Connect();
    // Nothing kept yet: the list says why it is empty, and stops saying it once it has rows.
    t.main().menuHistory->trigger();
    // The empty-state label is a child of the history list, found by its object name.
    const auto* empty = t.editor->formHistory->lstHistory->findChild<QLabel*>("emptyState");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), TformHistory::kNothingKept);
    EXPECT_TRUE(empty->isVisible());
    // Reading the pedal, Store and the footswitch change give two kept states; the newest, from
    // the footswitch change, is row 0.
    ASSERT_TRUE(t.core().parameters().ReadPedalState());
    ASSERT_TRUE(t.core().parameters().Store());
    ASSERT_TRUE(t.core().parameters().SetFootswitch(false, false));
    t.main().menuHistory->trigger();
    TformHistory& window = *t.editor->formHistory;
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(window.lstHistory->topLevelItemCount(), 2);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(window.lstHistory->topLevelItem(0)->text(1), "Set Footswitch Mode");
    EXPECT_EQ(window.lstHistory->topLevelItem(0)->text(2), "nothing");
    EXPECT_EQ(window.lstHistory->topLevelItem(1)->text(1), "Save Parameters");
    EXPECT_TRUE(window.lblWhy->text().startsWith("Kept in "));
    // Restore stays disabled until a row is chosen.
    EXPECT_FALSE(window.btnRestore->isEnabled());

    // The state before the footswitch change goes back.
    window.lstHistory->setCurrentItem(window.lstHistory->topLevelItem(0));
    ASSERT_TRUE(window.btnRestore->isEnabled());
    // Restoring brings back footswitch mode 0 from before the change. The restore keeps the state
    // it replaces, so the list grows to three.
    window.btnRestore->click();
    EXPECT_EQ(t.pedal().state.footswitchMode, 0);
    EXPECT_EQ(window.lstHistory->topLevelItemCount(), 3); // the restore kept one too

    // After a new connection nothing has been read from the pedal yet, so the window explains that
    // with kNothingRead.
    t.main().menuDisconnect->trigger();
    t.Connect();
    t.main().menuHistory->trigger();
    EXPECT_EQ(window.lblWhy->text().toStdString(), PedalHistory::kNothingRead + ".");
}

// File > Compare...: the editor's values, the pedal's and a preset's side by side in the
// controls' terms, the rows that differ marked; a column loads into the editor.
TEST(CompareWindow, ShowsThreeSourcesAndLoadsOne) {
    TestEditor t;
    // With the editor's column alone it says where the others come from.
    t.main().menuCompare->trigger();
    EXPECT_TRUE(t.editor->formCompare->lblNothing->isVisible());
    EXPECT_EQ(t.editor->formCompare->lblNothing->text(), TformCompare::kNothingToCompare);
    t.Connect();
    ASSERT_TRUE(t.core().parameters().ReadPedalState());
    // The pedal's Input Level moves behind the editor's back (its own controls, say).
    t.pedal().state.values[slot::InputLevel] = 512u << 13;
    QTemporaryDir folder;
    const std::filesystem::path preset = folder.filePath("dry.txt").toStdString();
    // Dry at 256, everything else 0.
    std::string text = "\xEF\xBB\xBF"
                       "00200000";
    for (std::size_t slot = 1; slot < parameterCount; ++slot) {
        text += "\r00000000";
    }
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(preset, text, error)) << error;

    t.main().menuCompare->trigger();
    TformCompare& window = *t.editor->formCompare;
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.lblNothing->isVisible());
    QTreeWidgetItem* input = window.tblCompare->topLevelItem(slot::InputLevel);
    EXPECT_EQ(input->text(0), "\u2260 Input Level");
    EXPECT_EQ(input->text(1), "0.0%");
    EXPECT_EQ(input->text(2), "50.0%");
    EXPECT_EQ(input->text(3), "\u2014");
    EXPECT_EQ(window.tblCompare->topLevelItem(slot::Dry)->text(0), "Dry");

    // The fixture's file dialog returns queued names in order, so Choose File picks the preset.
    t.dialogs.fileNames.push_back(preset);
    window.btnChooseFile->click();
    EXPECT_EQ(window.lblFile->text(), "dry.txt");
    // With the preset loaded, Dry differs (25.0% against the others), so its row is now marked.
    EXPECT_EQ(window.tblCompare->topLevelItem(slot::Dry)->text(0), "\u2260 Dry");
    EXPECT_EQ(window.tblCompare->topLevelItem(slot::Dry)->text(3), "25.0%");

    // Loading the pedal column copies its values into the editor state, so the editor column now
    // shows 50.0% too.
    window.btnLoadPedal->click();
    EXPECT_EQ(t.core().state().parameters.Value(slot::InputLevel), 512u << 13);
    EXPECT_EQ(window.tblCompare->topLevelItem(slot::InputLevel)->text(1), "50.0%");
}

// A tool window opens beside the window it belongs to, fully on the screen (its frame
// included), not over that window, and never exactly over another.
// Info > Connection Doctor: every check with its status, a summary, no message box even when
// the pedal is silent; Copy gives the findings as the command line prints them.
TEST(ConnectionDoctorWindow, ShowsEachCheckAndCopiesTheFindings) {
    TestEditor t;
    TformConnectionDoctor& doctor = *t.editor->formConnectionDoctor;
    t.main().menuConnectionDoctor->trigger();
    ASSERT_TRUE(doctor.isVisible());
    // Two checks run against the emulated bridge and line. The check leaves no override cursor
    // behind and leaves the link closed, so Disconnect stays disabled.
    ASSERT_EQ(doctor.lstChecks->topLevelItemCount(), 2);
    EXPECT_EQ(doctor.lstChecks->topLevelItem(1)->text(1), "Line");
    EXPECT_EQ(doctor.lblSummary->text(), "Every check passed.");
    // The busy cursor of the check is gone once it is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(t.main().menuDisconnect->isEnabled());

    // With the pedal silenced, the line check fails. The failure shows in the list and the summary
    // only, with no message box.
    t.pedal().InjectFault(EmulatedPedal::Fault::Silence);
    doctor.btnRunAgain->click();
    EXPECT_EQ(doctor.lblSummary->text(), "1 of 2 checks failed: the fix is beside each.");
    EXPECT_EQ(doctor.lstChecks->topLevelItem(1)->text(0), "fail");
    EXPECT_TRUE(t.dialogs.messages.empty());
    doctor.btnCopy->click();
    // Each finding is a status, two spaces and "Name: text"; a failing check adds a second line,
    // indented six spaces, with the remedy.
    EXPECT_EQ(
        QApplication::clipboard()->text().toStdString(),
        "pass  Bridge: The built-in emulated pedal\n"
        "fail  Line: The pedal takes bytes but does not answer: is it powered, is the "
        "algorithm uploaded?\n"
        "      fix: Power the pedal, then upload the algorithm: corvid-cli --emulator upload\n");
    // In German the window says it again, one failure in the singular; the copy stays English.
    t.editor->languageItems.at(3).second->trigger();
    QApplication::processEvents();
    EXPECT_EQ(doctor.lblSummary->text(),
              "1 von 2 Pr\u00fcfungen ist fehlgeschlagen: Die Abhilfe steht daneben.");
    EXPECT_EQ(doctor.lstChecks->topLevelItem(1)->text(0), "Fehler");
    EXPECT_EQ(doctor.lstChecks->topLevelItem(1)->text(1), "Leitung");
    doctor.btnCopy->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("pass  Bridge"));
}

// A window taller or wider than the screen (a high scale on a small one) is fitted to it.
TEST(ToolWindows, OneLargerThanTheScreenIsFittedToIt) {
    TestEditor t;
    t.editor->Show();
    const QRect screen = t.main().screen()->availableGeometry();
    // Each size exceeds the available screen area in one dimension, by 300 pixels in height, then
    // in width.
    for (const QSize& size :
         {QSize(200, screen.height() + 300), QSize(screen.width() + 300, 200)}) {
        QWidget window(nullptr, Qt::Window);
        window.resize(size);
        PlaceBeside(window, t.main());
        window.show();
        // Checked on frameGeometry, so the frame must fit on the screen too, not just the client
        // area.
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << size.width() << " x " << size.height();
    }
}

TEST(ToolWindows, OpenBesideTheirWindowOnTheScreen) {
    TestEditor t;
    Editor& e = *t.editor;
    e.Show();
    QListWidget* list = t.main().lstEffects;
    list->setCurrentRow(0);
    // setCurrentRow alone does not emit itemClicked, so the click is emitted by hand to select the
    // first effect as a user would.
    emit list->itemClicked(list->item(0));
    const QRect screen = e.formMain->screen()->availableGeometry();
    // The upgrade is offered once the pedal is in its bootloader.
    t.main().menuStartFirmwareUpgrade->setEnabled(true);
    TformPrint& console = *e.formPrint;
    struct Tool {
        std::function<void()> open;
        QWidget* window;
        QWidget* owner;
    };
    // Wraps a menu action into a function that triggers it, so every tool is opened the same way.
    const auto item = [](QAction* action) { return [action] { action->trigger(); }; };
    const std::vector<Tool> tools = {
        {item(t.main().menuNoteCut), e.formNoteTrackingFilter.get(), e.formMain.get()},
        {item(t.main().menuTuningFilters), e.formTuningFilters.get(), e.formMain.get()},
        {item(t.main().menuHistory), e.formHistory.get(), e.formMain.get()},
        {item(t.main().menuCompare), e.formCompare.get(), e.formMain.get()},
        {item(t.main().menuConnectionDoctor), e.formConnectionDoctor.get(), e.formMain.get()},
        {item(t.main().menuStartFirmwareUpgrade), e.formFirmwareUpgrade.get(), e.formMain.get()},
        {[&console] {
             console.show();
             console.btnGetNoteFrequency->click();
         },
         console.formFilterResponse, &console},
    };
    for (const auto& [open, window, owner] : tools) {
        open();
        const std::string name = window->objectName().toStdString();
        ASSERT_TRUE(window->isVisible()) << name;
        const QRect placed = window->frameGeometry();
        EXPECT_TRUE(screen.contains(placed)) << name;
        // Beside the window it belongs to whenever the screen has room for it on some side.
        const QRect main = owner->frameGeometry();
        // There is room when the window's width fits left or right of its owner, or its height
        // fits above or below. For example, an owner whose frame ends at x = 400 on a 1920-wide
        // screen leaves 1519 pixels to its right.
        const bool room =
            placed.width() <=
                std::max(screen.right() - main.right(), main.left() - screen.left()) ||
            placed.height() <= std::max(screen.bottom() - main.bottom(), main.top() - screen.top());
        // Overlap is allowed only when no side has room.
        EXPECT_TRUE(!room || !placed.intersects(main))
            << name << " screen " << screen.width() << "x" << screen.height();
        for (QWidget* other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible()) {
                // No two visible top-level windows may share a top-left corner, so a tool never
                // lands exactly on another window.
                EXPECT_NE(other->frameGeometry().topLeft(), window->frameGeometry().topLeft())
                    << name << " over " << other->objectName().toStdString();
            }
        }
    }
}

} // namespace
} // namespace corvid::testing
