#include "preferences/Language.h"
#include "app/StudioWindow.h"
#include "app/TformConnectionDoctor.h"
#include "app/TformMain.h"
#include "parameters/ParameterPanel.h"
#include "presets/TformHistory.h"
#include "support/Fixtures.h"
#include "support/Letters.h"
#include "widgets/RotaryDial.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace corvid::testing {
namespace {

void Studio(TestEditor& t, const char* language) {
    t.layout = std::nullopt;
    t.language = language;
}

std::string Kept(const TestEditor& t) {
    std::ifstream in(std::filesystem::path(t.Documents()) / "KALVO" / kLanguageFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Studio window, the Settings menu and a refusal from the core in German; Settings ->
// Language switches every open window at once and keeps the choice; English comes back exactly.
TEST(Languages, TheWindowsAndTheCoreSpeakTheChosenLanguageAndSwitchAtOnce) {
    TestEditor t([](TestEditor& e) { Studio(e, "de"); });
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    TformMain& classic = t.main();
    classic.menuSettings->ensurePolished();
    QLineEdit* readout = studio.panel->readouts[slot::InputLevel];
    const auto refusal = [&] {
        readout->setFocus();
        readout->setText("1024");
        QTest::keyClick(readout, Qt::Key_Return);
        QTest::keyClick(readout, Qt::Key_Escape);
        return studio.lastMessage->text();
    };
    EXPECT_EQ(studio.requestButton->text(), "Vom &Pedal lesen");
    EXPECT_EQ(studio.tabs->tabText(0), "&Klang");
    EXPECT_EQ(classic.menuSettings->title(), "&Einstellungen");
    EXPECT_EQ(classic.menuTuningFilters->text(), "Stimmungs&filter");
    EXPECT_EQ(studio.stateText->text(), "Verbunden");
    EXPECT_EQ(studio.firmwareVersion->text(), "Firmware-Version: 05");
    EXPECT_EQ(refusal(), "Eingangspegel nimmt einen Pegel von 0 bis 1023: 1024");

    // Italian from the menu: the windows already open speak it at once; the choice is kept.
    t.editor->languageItems.at(2).second->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Kept(t), "it");
    EXPECT_EQ(studio.requestButton->text(), "Leggi &dal pedale");
    EXPECT_EQ(classic.menuSettings->title(), "Imposta&zioni");
    EXPECT_EQ(classic.menuTuningFilters->text(), "&Filtri accordatura");
    EXPECT_EQ(studio.stateText->text(), "Collegato");
    EXPECT_EQ(studio.firmwareVersion->text(), "Versione firmware: 05");
    EXPECT_EQ(refusal(), "Livello d'ingresso accetta un livello da 0 a 1023: 1024");

    // English is exactly today's texts.
    t.editor->languageItems.at(1).second->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Kept(t), "en");
    EXPECT_EQ(studio.requestButton->text(), "&Read from pedal");
    EXPECT_EQ(classic.menuSettings->title(), "&Settings");
    EXPECT_EQ(studio.stateText->text(), "Connected");
    EXPECT_EQ(studio.firmwareVersion->text(), "Firmware Version: 05");
    EXPECT_EQ(refusal(), "Input Level takes a level from 0 to 1023: 1024");
    // "System" first, then each language in its own name.
    std::vector<std::string> offered;
    for (const auto& [code, item] : t.editor->languageItems) {
        offered.push_back(item->text().toStdString());
    }
    EXPECT_EQ(offered,
              (std::vector<std::string>{"System", "English", "Italiano", "Deutsch", "Fran\u00e7ais",
                                        "Espa\u00f1ol", "\u65e5\u672c\u8a9e"}));
}

// An open window's own words (the history's rows, the Info menu's lines) are said again in the
// new language; the doctor, not run yet, stays empty rather than reporting a pass.
TEST(Languages, OpenWindowsSayTheirWordsAgainAndTheDoctorWaitsToBeRun) {
    TestEditor t;
    t.Connect();
    ASSERT_TRUE(t.core().parameters().ReadPedalState());
    ASSERT_TRUE(t.core().parameters().Store());
    ASSERT_TRUE(t.core().parameters().SetFootswitch(false, false));
    t.main().menuHistory->trigger();
    const QTreeWidget& history = *t.editor->formHistory->lstHistory;
    ASSERT_EQ(history.topLevelItemCount(), 2);
    EXPECT_EQ(history.topLevelItem(0)->text(2), "nothing");
    EXPECT_TRUE(t.main().menuAppVersion->text().startsWith("Editor Version: "));

    t.editor->languageItems.at(3).second->trigger();
    QApplication::processEvents();
    EXPECT_EQ(history.topLevelItem(0)->text(2), "nichts");
    EXPECT_EQ(history.topLevelItem(1)->text(2), "(das erste aufbewahrte)");
    EXPECT_TRUE(t.main().menuAppVersion->text().startsWith("Editor-Version: "));
    EXPECT_TRUE(t.main().menuSerialNumber->text().startsWith("Seriennummer: "));
    const TformConnectionDoctor& doctor = *t.editor->formConnectionDoctor;
    EXPECT_EQ(doctor.lstChecks->topLevelItemCount(), 0);
    EXPECT_TRUE(doctor.lblSummary->text().isEmpty());
}

// A compact read-out makes room for the new language's words as soon as it is chosen.
TEST(Languages, ACompactReadOutMakesRoomForTheNewLanguagesWords) {
    TestEditor t([](TestEditor& e) { Studio(e, "en"); });
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    // Compact: a short window, the library folded away.
    studio.libraryDock->hide();
    studio.resize(960, 540);
    QApplication::processEvents();
    const QLineEdit& readout = *studio.panel->readouts[slot::LowPass];
    const int english = readout.width();
    t.editor->languageItems.at(3).second->trigger();
    QApplication::processEvents();
    EXPECT_GT(readout.width(), english);
    EXPECT_GE(readout.width(), readout.fontMetrics().horizontalAdvance("Stufe 24 von 24"));
}

// In a longer language, a window made smaller (a laptop's screen at twice the scale, the library
// folded away) turns compact and lays the sections out for the room its view has, measured with
// the compact tracking row: nothing scrolls sideways in any look, and the sections keep pairs.
TEST(Languages, ShrunkToCompactInALongerLanguageNothingScrollsSideways) {
    for (int look = 0; look < Look::styleCount; ++look) {
        TestEditor t([](TestEditor& e) { Studio(e, "de"); });
        t.core().preferences().ApplyLook(look);
        t.editor->Show();
        StudioWindow& studio = *t.editor->formStudio;
        studio.resize(1366, 768);
        QApplication::processEvents();
        studio.libraryDock->hide();
        // Compact and wide enough for three rows first, then narrower.
        studio.resize(1366, 540 - 32);
        QApplication::processEvents();
        studio.resize(960, 540 - 32);
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        const auto* area = static_cast<QScrollArea*>(studio.tabs->widget(StudioWindow::kSound));
        ASSERT_TRUE(studio.panel->Compact()) << "look " << look;
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "look " << look;
        // Too wide for three rows, the sections pair up in four.
        const auto top = [&studio](const char* name) {
            return studio.panel->findChild<QWidget*>(name)->y();
        };
        EXPECT_EQ(top("sectionHarmonic"), top("sectionWave")) << "look " << look;
        EXPECT_EQ(top("sectionTracking"), top("sectionInput")) << "look " << look;
        EXPECT_LT(top("sectionWave"), top("sectionTracking")) << "look " << look;
    }
}

// The parameters' names and the controls' lists in the language chosen, the lists as wide as
// their new entries. In roomy cells a long name wraps onto a second line, and then every name of
// its section keeps two lines, so the section's read-outs line up.
TEST(Languages, TheParametersNamesAndTheControlsListsAreTranslatedAndLineUp) {
    TestEditor t([](TestEditor& e) { Studio(e, "en"); });
    t.editor->Show();
    ParameterPanel& panel = *t.editor->formStudio->panel;
    const auto caption = [&](const QWidget* control) -> QLabel& {
        for (QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->buddy() == control) {
                return *label;
            }
        }
        throw std::runtime_error("no caption");
    };
    const auto lines = [](const QLabel& label) {
        return label.height() / label.fontMetrics().lineSpacing();
    };
    QLabel& pitch = caption(panel.pitchList);
    QLabel& harmonic = caption(panel.dials[slot::FirstHarmonic]);
    QLabel& dry = caption(panel.dials[slot::Dry]);
    for (const QLabel* label : {&pitch, &harmonic, &dry}) {
        EXPECT_EQ(lines(*label), 1) << label->text().toStdString();
    }

    t.editor->languageItems.at(3).second->trigger();
    // A caption's new height reaches the section a layout a round of events.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    EXPECT_EQ(pitch.text(), "Tonh\u00f6he 1. Harmonische");
    EXPECT_EQ(caption(panel.dials[slot::InputLevel]).text(), "Eingangspegel");
    EXPECT_EQ(lines(pitch), 2);
    EXPECT_EQ(lines(harmonic), 2) << "the section's other caption";
    EXPECT_EQ(lines(dry), 1) << "a section of short names";
    QComboBox& list = *panel.assignLists[0];
    EXPECT_EQ(list.itemText(0), "Nicht zugewiesen");
    EXPECT_EQ(list.itemText(1), Text::tr(parameterTable[AssignableSlots(0).front()].name));
    EXPECT_NE(list.itemText(1), parameterTable[AssignableSlots(0).front()].name);
    for (int n = 0; n < list.count(); ++n) {
        EXPECT_GT(list.width(), list.fontMetrics().horizontalAdvance(list.itemText(n)))
            << list.itemText(n).toStdString();
    }
    // Compact, a caption sits beside its small dial on one line again, and its cell is as low
    // as a cell of short names.
    t.editor->formStudio->libraryDock->hide();
    t.editor->formStudio->resize(960, 540);
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    ASSERT_TRUE(panel.Compact());
    EXPECT_EQ(lines(harmonic), 1);
    EXPECT_EQ(panel.readouts[slot::FirstHarmonic]->parentWidget()->height(),
              panel.readouts[slot::Dry]->parentWidget()->height());
}

// In every language each menu, button and tab of Studio has a letter of its own, as in English.
TEST(Languages, EveryLanguageKeepsStudiosLettersApart) {
    for (const LanguageOffer& language : kLanguages) {
        TestEditor t([&language](TestEditor& e) { Studio(e, language.code); });
        t.editor->Show();
        StudioWindow& studio = *t.editor->formStudio;
        ExpectLettersApart(StudioLetters(studio), std::string(language.code) + " ");
        // And each menu's items too.
        for (QAction* title : studio.menuBar()->actions()) {
            QMenu* menu = title->menu();
            menu->ensurePolished();
            Letters items;
            for (QAction* item : menu->actions()) {
                // The Info menu's lines that only say something have no letter.
                if (item->isVisible() && !item->isSeparator() && item->text().contains('&')) {
                    items[QKeySequence::mnemonic(item->text()).toString()].push_back(
                        item->text().toStdString());
                }
            }
            ExpectLettersApart(items, std::string(language.code) + " ");
        }
    }
}

} // namespace
} // namespace corvid::testing
