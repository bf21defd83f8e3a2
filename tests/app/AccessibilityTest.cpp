/*
 * Checks the editor's keyboard and assistive-technology behaviour through a TestEditor fixture.
 * Windows lists the twelve windows that are walked. Interactive decides which widgets must be
 * reachable by Tab. The tests cover names and focus chains, menu mnemonics and standard shortcuts,
 * Return and Escape handling, the values read from dials and switches, and hints used as
 * descriptions.
 */
#include "app/Editor.h"
#include "app/StudioWindow.h"
#include "app/TformMain.h"
#include "app/TformPrint.h"
#include "devtools/TformFilterResponse.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "parameters/TformFXsettings.h"
#include "presets/TformCompare.h"
#include "presets/TformHistory.h"
#include "support/Fixtures.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"
#include "widgets/LogView.h"
#include "widgets/RotaryDial.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>

#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace corvid::testing {
namespace {

// The filter response window is a plain pointer held by the print window; the others are owned
// pointers read with get().
std::vector<QWidget*> Windows(Editor& e) {
    return {e.formMain.get(),
            e.formPrint.get(),
            e.formFXsettings.get(),
            e.formNoteTrackingFilter.get(),
            e.formFirmwareUpgrade.get(),
            e.formFXInfo.get(),
            e.formNewVersionMsg.get(),
            e.formTuningFilters.get(),
            e.formHistory.get(),
            e.formCompare.get(),
            e.formPrint->formFilterResponse,
            e.formStudio.get()};
}

// Something a user operates, as opposed to a label, a frame or an indicator.
bool Interactive(const QWidget* widget) {
    // A widget counts when it is one of the listed operable classes and none of the exclusions
    // below apply.
    return (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
            qobject_cast<const QComboBox*>(widget) != nullptr ||
            qobject_cast<const QLineEdit*>(widget) != nullptr ||
            qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
            qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
            qobject_cast<const LogView*>(widget) != nullptr ||
            qobject_cast<const QTextEdit*>(widget) != nullptr ||
            qobject_cast<const RotaryDial*>(widget) != nullptr) &&
           // Studio's fixed parameters are indicators: neither mouse nor keys reach them.
           !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
           qobject_cast<const QScrollBar*>(widget) == nullptr &&
           // A list's column titles belong to the list, which Tab reaches.
           qobject_cast<const QHeaderView*>(widget) == nullptr &&
           // A dock's close button: the View menu folds and unfolds the dock from the keys.
           widget->objectName() != "qt_dockwidget_closebutton";
}

// Every control a user can operate is reached by Tab and says what it is; every window has a
// name.
TEST(Accessibility, EveryControlHasANameAndTabReachesIt) {
    TestEditor t;
    std::vector<std::string> problems;
    for (QWidget* window : Windows(*t.editor)) {
        // A window whose accessible interface is missing fails the whole test at once, rather than
        // being listed with the other problems.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(face, nullptr);
        if (face->text(QAccessible::Name).isEmpty()) {
            problems.push_back(window->objectName().toStdString() + " has no name");
        }
        std::set<QWidget*> chain;
        // Follows the focus ring from the window until it comes back, collecting every widget Tab
        // can land on.
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            chain.insert(w);
        }
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Inside a hidden dock is hidden too.
            if (!child->isVisibleTo(window) || child->window() != window) {
                continue;
            }
            const std::string where = window->objectName().toStdString() + "/" +
                                      child->objectName().toStdString() + " (" +
                                      child->metaObject()->className() + ")";
            // StrongFocus and TabFocus both carry this bit; ClickFocus and NoFocus do not.
            const bool tabbed = (child->focusPolicy() & Qt::TabFocus) != 0;
            // An operable widget fails if either its policy refuses Tab or it is absent from the
            // ring.
            if (Interactive(child) && (!tabbed || chain.count(child) == 0)) {
                problems.push_back(where + " is not reached by Tab");
            }
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
            // Every Tab-focusable widget needs a non-blank name, whether or not it counts as
            // interactive.
            if (tabbed &&
                (control == nullptr || control->text(QAccessible::Name).trimmed().isEmpty())) {
                problems.push_back(where + " has no name");
            }
        }
    }
    // Problems are gathered and compared to an empty list, so one run lists every offending
    // widget.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// Alt and a letter open each menu; a letter then picks each command (none shared in a menu).
// The information items (versions, the serial number) are texts, not commands.
TEST(Accessibility, EveryMenuAndCommandHasItsOwnMnemonic) {
    TestEditor t;
    TformMain& m = t.main();
    const std::set<QAction*> information = {m.menuAppVersion, m.menuNewAppVersion,
                                            m.menuSerialNumber};
    std::vector<std::string> problems;
    const auto check = [&](const QList<QAction*>& actions, const std::string& where) {
        std::set<QString> used;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible() || information.count(action) != 0) {
                continue;
            }
            // Yields the Alt+letter sequence for text with an & marker, or an empty one when there
            // is none.
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            // A failed insert means another item in the same menu already uses that letter.
            if (key.isEmpty() || !used.insert(key).second) {
                problems.push_back(where + ": " + action->text().toStdString());
            }
        }
    };
    // Menu titles are checked against each other first, then each menu's commands among
    // themselves.
    check(m.MenuBar1->actions(), "menu bar");
    for (QAction* title : m.MenuBar1->actions()) {
        check(title->menu()->actions(), title->text().toStdString());
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    // The standard platform keys, whatever they are on the running system.
    EXPECT_EQ(m.menuLoadPreset->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(m.menuSavePreset->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(m.menuQuit->shortcut(), QKeySequence(QKeySequence::Quit));
}

// Return presses the focused button; in the note cut window, from a box, the Save button; in
// the console, from a field, its row's button once the field's value has taken effect.
TEST(Accessibility, ReturnPressesTheButtonItBelongsTo) {
    TestEditor t;
    t.Connect();
    QSignalSpy request(t.main().btnRequest, &QPushButton::clicked);
    QTest::keyClick(t.main().btnRequest, Qt::Key_Return);
    EXPECT_EQ(request.count(), 1);

    TformNoteTrackingFilter& noteCut = *t.editor->formNoteTrackingFilter;
    noteCut.show();
    // Space ticks note box 7, and Return from the box then presses Save. The pedal's note cut is
    // then expected to read 0x07, 0xFF.
    QTest::keyClick(noteCut.noteBoxes[7], Qt::Key_Space);
    QTest::keyClick(noteCut.noteBoxes[7], Qt::Key_Return);
    EXPECT_EQ(t.pedal().state.noteCut, (std::array<std::uint8_t, 2>{0x07, 0xFF}));

    TformPrint& console = t.console();
    QSignalSpy calculate(console.btnGetNoteFrequency, &QPushButton::clicked);
    console.show();
    // Selecting first makes the typed "2" replace the Q field's value rather than append to it.
    console.edtQ->selectAll();
    QTest::keyClicks(console.edtQ, "2");
    QTest::keyClick(console.edtQ, Qt::Key_Return);
    // Lets queued events run before the click count and the calculator's Q are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(calculate.count(), 1);
    ASSERT_TRUE(t.console().Calculator().lastFilter);
    EXPECT_EQ(t.console().Calculator().filterQ, 2.0);
}

TEST(Accessibility, DialsAndSwitchesAnnounceTheirValue) {
    TestEditor t;
    TformFXsettings& w = *t.editor->formFXsettings;
    // An angle of 90 is expected to be reported as position 134 of 269 positions along the dial's
    // travel.
    w.dialInputLevel->setAngle(90);
    QAccessibleInterface* dial = QAccessible::queryAccessibleInterface(w.dialInputLevel);
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->role(), QAccessible::Dial);
    ASSERT_NE(dial->valueInterface(), nullptr);
    EXPECT_EQ(dial->valueInterface()->currentValue().toInt(), 134); // positions along the travel
    EXPECT_EQ(dial->text(QAccessible::Value), "134 of 269");
    w.swtWave->setOn(true);
    QAccessibleInterface* sw = QAccessible::queryAccessibleInterface(w.swtWave);
    EXPECT_EQ(sw->text(QAccessible::Value), "on");
    EXPECT_TRUE(sw->state().checked);
}

// The three hints are what assistive technology reads as those controls' descriptions.
TEST(Accessibility, HintsAreTheDescriptions) {
    TestEditor t;
    TformFXsettings& w = *t.editor->formFXsettings;
    // Hint texts 0 to 2 belong to the two note cut boxes and the input level dial, in that order.
    const auto& hintTexts = TformFXsettings::hintTexts;
    const std::vector<std::pair<QWidget*, std::string>> hinted = {
        {w.chkDominantNoteCut, hintTexts[0]},
        {w.chkHighNoteCut, hintTexts[1]},
        {w.dialInputLevel, hintTexts[2]}};
    for (const auto& [control, hint] : hinted) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Description).toStdString(), hint)
            << control->objectName().toStdString();
    }
}

TEST(Accessibility, EscapeClosesTheToolWindows) {
    TestEditor t;
    // Eight tool windows; the main, print, settings and studio windows are not in this list.
    for (QWidget* window : {static_cast<QWidget*>(t.editor->formNoteTrackingFilter.get()),
                            static_cast<QWidget*>(t.editor->formTuningFilters.get()),
                            static_cast<QWidget*>(t.editor->formHistory.get()),
                            static_cast<QWidget*>(t.editor->formCompare.get()),
                            static_cast<QWidget*>(t.editor->formFirmwareUpgrade.get()),
                            static_cast<QWidget*>(t.editor->formFXInfo.get()),
                            static_cast<QWidget*>(t.editor->formNewVersionMsg.get()),
                            static_cast<QWidget*>(t.editor->formPrint->formFilterResponse)}) {
        window->show();
        // Makes the window active before the key press, so Escape goes to it.
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

} // namespace
} // namespace corvid::testing
