#include "app/StudioWindow.h"
#include "app/TformMain.h"
#include "base/PathText.h"
#include "link/HexMessage.h"
#include "parameters/ParameterPanel.h"
#include "parameters/TformFXsettings.h"
#include "presets/PresetBar.h"
#include "presets/Presets.h"
#include "presets/TformHistory.h"
#include "support/Fixtures.h"
#include "support/Letters.h"
#include "widgets/QtText.h"
#include "widgets/RotaryDial.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

std::string Kept(const TestEditor& t) {
    QFile file(QString::fromStdString(t.Documents()) + "/KALVO/layout.txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A pedal with values of its own, so a read shows something other than zero.
void Configure(TestEditor& t) {
    t.layout = std::nullopt;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        t.pedal().state.values[slot] = 0x00200000u + static_cast<std::uint32_t>(slot);
    }
}

// Which layout opens: the one layout.txt keeps, Studio for a new user, Classic for one whose data
// folder was there before layouts were, and the command line's for one run.
TEST(Studio, TheKeptLayoutDecidesWhichWindowsOpen) {
    struct Case {
        const char* name;
        // What the data folder holds before the start.
        std::vector<std::pair<std::string, std::string>> files;
        std::optional<Layout> forced;
        Layout shown;
        std::string keptAfter;
    };
    const std::vector<Case> cases = {
        {"new user", {}, std::nullopt, Layout::Studio, "studio"},
        {"studio", {{"layout.txt", "studio"}}, std::nullopt, Layout::Studio, "studio"},
        {"classic", {{"layout.txt", "classic"}}, std::nullopt, Layout::Classic, "classic"},
        {"edited by hand",
         {{"layout.txt", " Classic\r\n"}},
         std::nullopt,
         Layout::Classic,
         " Classic\r\n"},
        {"garbage", {{"layout.txt", "studi0"}}, std::nullopt, Layout::Studio, "studi0"},
        {"empty", {{"layout.txt", ""}}, std::nullopt, Layout::Studio, ""},
        {"existing user", {{"style.txt", "3"}}, std::nullopt, Layout::Classic, "classic"},
        {"--layout classic",
         {{"layout.txt", "studio"}},
         Layout::Classic,
         Layout::Classic,
         "studio"},
        {"--layout studio", {{"style.txt", "3"}}, Layout::Studio, Layout::Studio, "classic"},
    };
    for (const Case& c : cases) {
        TestEditor t([&c](TestEditor& e) {
            e.layout = c.forced;
            // No pedal: the start must not wait on one.
            e.driver.Unplug();
            for (const auto& [name, text] : c.files) {
                Write(fs::path(e.Documents()) / "KALVO" / name, text);
            }
        });
        t.editor->Show();
        EXPECT_EQ(t.editor->CurrentLayout(), c.shown) << c.name;
        EXPECT_EQ(t.editor->formStudio->isVisible(), c.shown == Layout::Studio) << c.name;
        EXPECT_EQ(t.main().isVisible(), c.shown == Layout::Classic) << c.name;
        EXPECT_EQ(
            (c.shown == Layout::Studio ? t.editor->menuLayoutStudio : t.editor->menuLayoutClassic)
                ->isChecked(),
            true)
            << c.name;
        EXPECT_EQ(Kept(t), c.keptAfter) << c.name;
    }
}

// Settings → Layout switches at once, both ways, keeps the choice, and the layout shown again
// shows what was changed in the other; the tools move into Studio's tabs and back out.
TEST(Studio, SwitchingLayoutsShowsTheOtherAndKeepsIt) {
    TestEditor t;
    t.Connect();
    t.main().btnRequest->click();
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    t.editor->menuLayoutStudio->trigger();
    EXPECT_TRUE(studio.isVisible());
    EXPECT_FALSE(t.main().isVisible());
    EXPECT_EQ(Kept(t), "studio");
    EXPECT_FALSE(t.editor->formHistory->isWindow());
    t.main().menuHistory->trigger();
    EXPECT_EQ(studio.tabs->currentIndex(), StudioWindow::kHistory);

    studio.panel->dials[slot::WaveClip]->setAngle(90);
    t.editor->menuLayoutClassic->trigger();
    EXPECT_FALSE(studio.isVisible());
    EXPECT_TRUE(t.main().isVisible());
    EXPECT_EQ(Kept(t), "classic");
    EXPECT_TRUE(t.editor->formHistory->isWindow());
    EXPECT_FALSE(t.editor->formHistory->isVisible());
    EXPECT_EQ(t.editor->formFXsettings->dialClipWave->angle(),
              LevelToDialAngle(t.core().state().parameters.Value(slot::WaveClip), levelScale));
    EXPECT_NE(t.editor->formFXsettings->dialClipWave->angle(), RotaryDial::kMinimum);
}

// Studio opens where it was left, at the size it was left.
TEST(Studio, RemembersItsSizeAndPlace) {
    fs::path kept;
    {
        TestEditor first(Configure);
        first.editor->Show();
        first.editor->formStudio->resize(1100, 700);
        first.editor.reset();
        kept = fs::path(first.Documents()) / "KALVO" / Editor::kStudioGeometryFileName;
        TestEditor second([&kept](TestEditor& e) {
            Configure(e);
            // The folder holds a file already: it would otherwise count as an existing user's.
            e.layout = Layout::Studio;
            Write(fs::path(e.Documents()) / "KALVO" / Editor::kStudioGeometryFileName, [&kept] {
                std::ifstream in(kept, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }());
        });
        second.editor->Show();
        EXPECT_EQ(second.editor->formStudio->size(), QSize(1100, 700));
    }
}

// Studio connects and reads by itself when the pedal is there; reading sends the Request and
// nothing else. With no pedal it says so and connects when one is plugged in.
TEST(Studio, StartsConnectedAndReadWithOnlyARequest) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    EXPECT_EQ(t.pedal().ReceivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00}));
    EXPECT_EQ(studio.stateText->text(), "Connected");
    EXPECT_TRUE(studio.firmwareVersion->text().startsWith("Firmware Version: "));
    // One connection indicator and one algorithm field in the whole window.
    int connected = 0;
    int algorithm = 0;
    for (const QLabel* label : studio.findChildren<QLabel*>()) {
        connected += label->isVisibleTo(&studio) && label->text().contains("onnected") ? 1 : 0;
        algorithm += label->isVisibleTo(&studio) && label->text().contains("Algorithm ") ? 1 : 0;
    }
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(algorithm, 0);
    EXPECT_EQ(studio.pedalName->text(), "Corvid MK3");
    EXPECT_EQ(studio.panel->readouts[slot::InputLevel]->text().toStdString(),
              ValueInUnits(slot::InputLevel, 0x00200000u + slot::InputLevel));
    EXPECT_FALSE(studio.panel->readouts[slot::InputLevel]->text().isEmpty());

    // Of two bridges the user picks one; the pedal is the first, though a plain Connect would
    // open the last one found.
    TestEditor several([](TestEditor& e) {
        Configure(e);
        e.driver.devices.push_back({"KV0MK3E2", "FT230X Basic UART"});
        e.dialogs.choices = {0};
    });
    several.editor->Show();
    ASSERT_EQ(several.dialogs.offered.size(), 1u);
    EXPECT_EQ(
        several.dialogs.offered[0],
        (std::vector<std::string>{"FT230X Basic UART (KV0MK3E1)", "FT230X Basic UART (KV0MK3E2)"}));
    EXPECT_EQ(several.dialogs.questions.back(),
              "2 pedals are connected. Which one shall the editor open?");
    EXPECT_EQ(several.editor->formStudio->stateText->text(), "Connected");
    EXPECT_EQ(several.pedal().ReceivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00}));

    TestEditor waiting([](TestEditor& e) {
        Configure(e);
        e.watchDevices = true;
        e.driver.Unplug();
    });
    waiting.editor->Show();
    StudioWindow& empty = *waiting.editor->formStudio;
    EXPECT_EQ(empty.pedalName->text(), "No pedal found");
    EXPECT_EQ(empty.stateText->text(), "Not connected");
    waiting.driver.Plug();
    waiting.clock.Sleep(Session::kWatchIntervalMs);
    QApplication::processEvents();
    EXPECT_EQ(empty.stateText->text(), "Connected");
    EXPECT_EQ(waiting.pedal().ReceivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00}));
}

// A read-out shows and takes a value in its units (or a level 0-1023): Enter writes it once, as one
// undo step, and the designed window's control follows; the first value past the range is refused
// with the range, nothing sent, and Escape brings the value back.
TEST(Studio, ATypedReadoutWritesOnceOrIsRefusedWithTheRange) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    QLineEdit* readout = studio.panel->readouts[slot::InputLevel];
    const QString before = readout->text();
    struct Case {
        const char* typed;
        const char* refusal;
        const char* shown;
    };
    for (const Case& c :
         {Case{"1024", "Input Level takes a level from 0 to 1023: 1024", nullptr},
          Case{"-1", "Input Level takes a level from 0 to 1023: -1", nullptr},
          Case{"100.1%", "Input Level takes a level from 0 to 1023: 100.1%", nullptr},
          Case{"25%", nullptr, "25.0%"}, Case{"1023", nullptr, "100.0%"},
          Case{"0", nullptr, "0.0%"}}) {
        t.pedal().ClearRecords();
        readout->setFocus();
        readout->setText(c.typed);
        QTest::keyClick(readout, Qt::Key_Return);
        if (c.refusal != nullptr) {
            EXPECT_TRUE(t.pedal().ReceivedBytes().empty()) << c.typed;
            EXPECT_EQ(studio.lastMessage->text().toStdString(), c.refusal);
            EXPECT_EQ(readout->text(), c.typed);
            QTest::keyClick(readout, Qt::Key_Escape);
            EXPECT_EQ(readout->text(), before);
            continue;
        }
        EXPECT_EQ(readout->text().toStdString(), c.shown);
        const std::uint32_t value = t.core().state().parameters.Value(slot::InputLevel);
        EXPECT_EQ(ValueInUnits(slot::InputLevel, value), c.shown);
        // The raw value, as sent, is under the mouse.
        EXPECT_TRUE(readout->toolTip().endsWith(Q("Raw value: 0x" + HexField(value, 8))));
        EXPECT_EQ(t.pedal().state.dsp[t.core().state().parameters.Address(slot::InputLevel)],
                  value);
        EXPECT_EQ(t.pedal().ReceivedBytes().size(), 7u) << "one write of " << c.typed;
        EXPECT_EQ(t.editor->formFXsettings->dialInputLevel->angle(),
                  LevelToDialAngle(value, levelScale));
    }
    // Typed but left without Enter: nothing is sent and the value shows again.
    QApplication::setActiveWindow(&studio);
    t.pedal().ClearRecords();
    readout->setFocus();
    readout->setText("5");
    studio.requestButton->setFocus();
    EXPECT_EQ(readout->text(), "0.0%");
    EXPECT_TRUE(t.pedal().ReceivedBytes().empty());
    // Two writes, two steps: the first undo takes the last back.
    ASSERT_TRUE(t.core().parameters().Undo());
    EXPECT_EQ(readout->text(), "100.0%");
    ASSERT_TRUE(t.core().parameters().Undo());
    EXPECT_EQ(readout->text(), "25.0%");
    ASSERT_TRUE(t.core().parameters().Undo());
    EXPECT_EQ(readout->text(), before);
}

// The preset bar names the preset the values came from and marks it edited while they differ
// from its file; Save writes the file, Revert loads it again, Save As puts the values into a
// bank of the library, and the File menu carries the same three commands.
TEST(Studio, ThePresetBarSaysWhichPresetIsLoadedAndKeepsItsFile) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    PresetBar& bar = *studio.presetBar;
    EXPECT_EQ(bar.presetName->text(), "None loaded");
    EXPECT_FALSE(bar.editedMark->isVisibleTo(&studio));
    EXPECT_FALSE(bar.saveAction->isEnabled());
    for (QAction* action : {bar.saveAction, bar.saveAsAction, bar.revertAction}) {
        EXPECT_TRUE(t.main().menuFile->actions().contains(action));
    }

    const fs::path file = t.core().presets().PresetFolder() / "Bass" / "Deep Sub.txt";
    Write(file, PresetFileBytes(BuildPresetText(InRangeParameters(3))));
    ASSERT_TRUE(t.core().presets().LoadPresetFrom(file));
    EXPECT_EQ(bar.presetName->text(), "Deep Sub (Bass)");
    EXPECT_FALSE(bar.editedMark->isVisibleTo(&studio));

    QLineEdit* readout = studio.panel->readouts[slot::InputLevel];
    readout->setText("10%");
    QTest::keyClick(readout, Qt::Key_Return);
    EXPECT_TRUE(bar.editedMark->isVisibleTo(&studio));
    EXPECT_TRUE(bar.saveAction->isEnabled());
    bar.revertAction->trigger();
    EXPECT_FALSE(bar.editedMark->isVisibleTo(&studio));
    EXPECT_EQ(studio.lastMessage->text(), "Reverted to Deep Sub (Bass)");

    readout->setText("10%");
    QTest::keyClick(readout, Qt::Key_Return);
    bar.saveAction->trigger();
    EXPECT_EQ(studio.lastMessage->text(), "Saved Deep Sub (Bass)");
    EXPECT_FALSE(bar.editedMark->isVisibleTo(&studio));

    t.dialogs.texts = {"Deeper"};
    t.dialogs.choices = {1};
    bar.saveAsAction->trigger();
    EXPECT_EQ(t.dialogs.offered.back(),
              (std::vector<std::string>{"The Preset folder itself", "Bass"}));
    EXPECT_EQ(studio.lastMessage->text(), "Saved as Bass/Deeper.txt");
    EXPECT_EQ(bar.presetName->text(), "Deeper (Bass)");
    EXPECT_TRUE(fs::exists(file.parent_path() / "Deeper.txt"));
}

// A preset file handed in by a later start (or the file manager) brings the editor to the
// front and is offered: refused, nothing changes; accepted, it loads as any preset does.
TEST(Studio, APresetHandedInIsLoadedOnlyWhenAccepted) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    const fs::path file = t.core().presets().PresetFolder() / "Handed.txt";
    Write(file, PresetFileBytes(BuildPresetText(InRangeParameters(3))));
    const PresetValues before = t.core().state().parameters.Values();
    t.dialogs.answers = {false};
    t.editor->TakeOver(file);
    ASSERT_EQ(t.dialogs.questions.size(), 1u);
    EXPECT_EQ(t.dialogs.questions.back(), "Load the preset " + PathText(file) + "?");
    EXPECT_EQ(t.core().state().parameters.Values(), before);
    EXPECT_EQ(studio.presetBar->presetName->text(), "None loaded");
    t.dialogs.answers = {true};
    t.editor->TakeOver(file);
    EXPECT_EQ(studio.presetBar->presetName->text(), "Handed");
    EXPECT_NE(t.core().state().parameters.Values(), before);
    t.editor->TakeOver(std::nullopt);
    EXPECT_EQ(t.dialogs.questions.size(), 2u);
}

// The whole sound fits a 1366 x 768 screen (the window below its title bar) in every look: the
// fifteen parameters, the controls and the footswitch in two columns, nothing scrolled; in every
// language the sound keeps its two columns.
TEST(Studio, TheWholeSoundFitsALaptopScreenInEveryLookAndLanguage) {
    for (const char* language : {"en", "it", "de", "fr", "es", "ja"}) {
        TestEditor t([language](TestEditor& e) {
            Configure(e);
            e.language = language;
        });
        t.editor->Show();
        StudioWindow& studio = *t.editor->formStudio;
        studio.tabs->setCurrentIndex(StudioWindow::kSound);
        const auto* area = static_cast<QScrollArea*>(studio.tabs->widget(StudioWindow::kSound));
        for (int look = 0; look < Look::styleCount; ++look) {
            t.core().preferences().ApplyLook(look);
            studio.resize(1366, 768 - 32);
            QApplication::processEvents();
            const std::string where = std::string(language) + ", look " + std::to_string(look);
            // A longer language's names take a second line and its controls one column (a
            // few lines more), but never the sound's second column.
            if (std::string(language) == "en") {
                EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << where;
            }
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << where;
            const QWidget* voices = studio.panel->findChild<QWidget*>("sectionVoices");
            const QWidget* tone = studio.panel->findChild<QWidget*>("sectionTone");
            EXPECT_EQ(voices->y(), tone->y()) << where << ": one column";
            // The controls' lists and the presses each in a place of its own, stacked or not.
            const ParameterPanel& panel = *studio.panel;
            std::vector<QRect> places;
            for (const QWidget* control : std::initializer_list<const QWidget*>{
                     panel.assignLists[0], panel.assignLists[1], panel.assignLists[2],
                     panel.assignLists[3], panel.assignLists[4], panel.shortPressBypass,
                     panel.longPressBypass}) {
                const QRect place(control->mapTo(&panel, QPoint()), control->size());
                for (const QRect& other : places) {
                    EXPECT_FALSE(place.intersects(other)) << where;
                }
                places.push_back(place);
            }
        }
    }
}

// A 1920 x 1080 screen at twice the scale is 960 x 540: with the library folded away, as it
// starts on so short a screen, the window turns compact (small dials, their read-outs beside
// them, three rows) and the whole sound fits in every look; a taller window is roomy again.
TEST(Studio, TheWholeSoundFitsAShortScreenCompact) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    studio.tabs->setCurrentIndex(StudioWindow::kSound);
    studio.libraryDock->hide();
    const auto* area = static_cast<QScrollArea*>(studio.tabs->widget(StudioWindow::kSound));
    const RotaryDial* dry = studio.panel->dials[slot::Dry];
    const auto section = [&studio](const char* name) {
        return studio.panel->findChild<QWidget*>(name);
    };
    // Where Tab first reaches a widget of the section.
    const auto tabbedAt = [&studio](const QWidget* area) {
        int at = 0;
        for (QWidget* w = studio.nextInFocusChain(); w != &studio; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible() && area->isAncestorOf(w)) {
                return at;
            }
            ++at;
        }
        return -1;
    };
    // The algorithm's list stays just left of Upload, the pedal's caption with its commands.
    const QLabel* pedalCaption = nullptr;
    for (const QLabel* label : studio.findChildren<QLabel*>()) {
        pedalCaption = label->text() == "Pedal:" ? label : pedalCaption;
    }
    const auto barInOrder = [&](bool twoRows) {
        const QRect list = studio.algorithmList->geometry();
        const QRect upload = studio.uploadButton->geometry();
        EXPECT_LE(std::abs(list.center().y() - upload.center().y()), 2);
        EXPECT_GT(upload.x(), list.right());
        EXPECT_LT(upload.x() - list.right(), 24);
        EXPECT_EQ(pedalCaption->isVisible(), !twoRows);
    };
    for (int look = 0; look < Look::styleCount; ++look) {
        t.core().preferences().ApplyLook(look);
        studio.resize(960, 540 - 32);
        QApplication::processEvents();
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "look " << look;
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "look " << look;
        EXPECT_EQ(section("sectionVoices")->y(), section("sectionTone")->y()) << "look " << look;
        EXPECT_EQ(section("sectionHarmonic")->y(), section("sectionTracking")->y())
            << "look " << look;
        EXPECT_LT(dry->height(), 40) << "look " << look;
        // Tab reads the rows: Tracking ends the second, Input starts the third.
        EXPECT_LT(tabbedAt(section("sectionTracking")), tabbedAt(section("sectionInput")))
            << "look " << look;
    }
    // A short laptop window keeps the library beside a compact sound, the pedal's verbs on the
    // preset's row. View -> Presets unfolds the library.
    studio.libraryAction->trigger();
    EXPECT_TRUE(studio.libraryDock->isVisible());
    studio.resize(1366, 640);
    QApplication::processEvents();
    EXPECT_TRUE(studio.panel->Compact());
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    EXPECT_LT(std::abs(studio.requestButton->geometry().center().y() -
                       studio.presetBar->geometry().center().y()),
              studio.requestButton->height() / 2);
    barInOrder(true);
    studio.resize(1366, 768 - 32);
    QApplication::processEvents();
    EXPECT_FALSE(studio.panel->Compact());
    barInOrder(false);
    EXPECT_LT(tabbedAt(section("sectionInput")), tabbedAt(section("sectionTracking")));
    EXPECT_GT(studio.requestButton->y(), studio.presetBar->geometry().bottom());
    EXPECT_EQ(dry->height(), 48);
    EXPECT_EQ(section("sectionVoices")->y(), section("sectionTone")->y());
    EXPECT_GT(section("sectionHarmonic")->y(), section("sectionVoices")->y());
}

// The fixed parameters are indicators: no keys, no mouse, a read-out that cannot be typed into,
// and the reason said once in their section and to a screen reader.
TEST(Studio, FixedParametersAreIndicatorsThatSayWhy) {
    TestEditor t(Configure);
    ParameterPanel& panel = *t.editor->formStudio->panel;
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const bool fixed = !parameterTable[slot].assignable;
        QWidget* control = panel.dials[slot] != nullptr ? static_cast<QWidget*>(panel.dials[slot])
                           : panel.switches[slot] != nullptr
                               ? static_cast<QWidget*>(panel.switches[slot])
                               : nullptr;
        // Only a dial has a read-out: a switch, a list or a box shows its value itself.
        ASSERT_EQ(panel.readouts[slot] != nullptr, panel.dials[slot] != nullptr) << slot;
        if (panel.readouts[slot] != nullptr) {
            EXPECT_EQ(panel.readouts[slot]->isReadOnly(), fixed) << slot;
        }
        if (fixed) {
            ASSERT_NE(control, nullptr) << slot;
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << slot;
            EXPECT_TRUE(control->testAttribute(Qt::WA_TransparentForMouseEvents)) << slot;
            EXPECT_EQ(control->accessibleDescription(), kFixedControlNote) << slot;
            EXPECT_TRUE(control->toolTip().startsWith(kFixedControlNote)) << slot;
        }
    }
    // Said once on screen, above the sections, and to a screen reader with each section.
    std::vector<std::string> saying;
    for (QGroupBox* section : panel.findChildren<QGroupBox*>()) {
        EXPECT_FALSE(section->accessibleDescription().isEmpty()) << section->title().toStdString();
        if (section->accessibleDescription().endsWith(kFixedControlNote)) {
            saying.push_back(section->title().toStdString());
        }
    }
    EXPECT_EQ(saying, (std::vector<std::string>{"Voices", "Tone", "Harmonic", "Wave"}));
    int notes = 0;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        notes += label->text().contains("set on the pedal itself") ? 1 : 0;
    }
    EXPECT_EQ(notes, 1);
}

// Tab goes through the window in reading order: the pedal bar, the tabs, then the sections
// left to right and top to bottom.
TEST(Studio, TabFollowsReadingOrder) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    std::vector<QWidget*> chain;
    for (QWidget* w = studio.nextInFocusChain(); w != &studio; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible()) {
            chain.push_back(w);
        }
    }
    const auto first = [&chain](const QWidget* area) {
        return std::find_if(chain.begin(), chain.end(),
                            [area](const QWidget* w) { return area->isAncestorOf(w); }) -
               chain.begin();
    };
    std::vector<QWidget*> areas = {studio.findChild<QWidget*>("pedalBar"), studio.tabs};
    for (const char* name : {"sectionVoices", "sectionTone", "sectionHarmonic", "sectionWave",
                             "sectionInput", "sectionTracking", "sectionControls"}) {
        areas.push_back(studio.panel->findChild<QWidget*>(name));
    }
    for (std::size_t n = 1; n < areas.size(); ++n) {
        EXPECT_LT(first(areas[n - 1]), first(areas[n])) << areas[n]->objectName().toStdString();
    }
}

// Each of Studio's buttons is enabled exactly when its twin in the designed main window is,
// through every state of the link.
TEST(Studio, ButtonsAreEnabledExactlyWhenTheirClassicTwinsAre) {
    TestEditor t([](TestEditor& e) { e.layout = Layout::Classic; });
    StudioWindow& studio = *t.editor->formStudio;
    TformMain& classic = t.main();
    const std::vector<std::pair<QPushButton*, QPushButton*>> twins = {
        {studio.uploadButton, classic.btnUpload},
        {studio.requestButton, classic.btnRequest},
        {studio.storeButton, classic.btnSaveParameters},
        {studio.assignButton, classic.btnAssign},
        {studio.footswitchButton, classic.btnSetFootswitchMode},
        {studio.tuningButton, classic.btnSetTuning}};
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"at start", [] {}},
        {"connected", [&] { t.Connect(); }},
        {"read", [&] { classic.btnRequest->click(); }},
        {"disconnected", [&] { classic.menuDisconnect->trigger(); }},
        {"upgrade mode",
         [&] {
             t.pedal().state.inBootloader = true;
             classic.menuFirmwareUpgradeMode->trigger();
             t.Connect();
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        for (const auto& [mine, twin] : twins) {
            EXPECT_EQ(mine->isEnabled(), twin->isEnabled())
                << name << ": " << mine->text().toStdString();
        }
        EXPECT_EQ(studio.connectButton->text() == "Disco&nnect",
                  classic.menuDisconnect->isEnabled())
            << name;
    }
    EXPECT_EQ(studio.stateText->text(), "Upgrade mode");
}

// Alt and a letter reach every menu, button and tab of the window, none shared; Ctrl+R reads
// the pedal and Ctrl+Shift+P shows the console.
TEST(Studio, EveryMenuButtonAndTabHasItsOwnLetterAndTheKeysWork) {
    TestEditor t(Configure);
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    ExpectLettersApart(StudioLetters(studio), "");

    QApplication::setActiveWindow(&studio);
    t.pedal().ClearRecords();
    QTest::keyClick(&studio, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(t.pedal().ReceivedBytes(), (std::vector<std::uint8_t>{0x02, 0x00}));
    // The console is a dock below, hidden until View (or Ctrl+Shift+P) shows it.
    EXPECT_FALSE(studio.consoleDock->isVisible());
    QTest::keyClick(&studio, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(studio.consoleDock->isVisible());
    EXPECT_EQ(studio.consoleDock->widget(), t.editor->formPrint.get());
    EXPECT_TRUE(t.main().menuLoadIR->isVisible());
}

} // namespace
} // namespace corvid::testing
