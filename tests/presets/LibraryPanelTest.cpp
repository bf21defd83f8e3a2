#include "presets/LibraryPanel.h"
#include "app/StudioWindow.h"
#include "presets/GigView.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "presets/Setlists.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corvid::testing {
namespace {

namespace fs = std::filesystem;

// Input Level of the n-th test preset: each preset tells itself apart by it.
constexpr std::uint32_t Level(int n) {
    return 0x00100000u * static_cast<std::uint32_t>(n + 1);
}

fs::path PresetFolder(const TestEditor& t) {
    return fs::path(t.Documents()) / "KALVO" / "Corvid MK3" / "Preset";
}

void SavePreset(const fs::path& file, int n) {
    ParameterSet parameters;
    parameters.Value(slot::InputLevel) = Level(n);
    parameters.Value(slot::Dry) = 0x00300000u;
    std::string error;
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(WritePresetBytes(file, BuildPresetText(parameters), error)) << error;
}

// Studio against the emulated pedal, with the presets named in the library.
void WithPresets(TestEditor& t, const std::vector<std::string>& paths) {
    t.layout = Layout::Studio;
    for (std::size_t n = 0; n < paths.size(); ++n) {
        SavePreset(PresetFolder(t) / paths[n], static_cast<int>(n));
    }
}

std::vector<std::string> Rows(const QTreeWidget& list) {
    std::vector<std::string> rows;
    for (int n = 0; n < list.topLevelItemCount(); ++n) {
        rows.push_back(list.topLevelItem(n)->text(0).toStdString());
    }
    return rows;
}

std::uint32_t PedalInputLevel(TestEditor& t) {
    return t.pedal().state.dsp[t.core().state().parameters.Address(slot::InputLevel)];
}

// The Input Level values the pedal was sent, in order (a DSP write is 7 bytes: 01, the address,
// the value).
std::vector<std::uint32_t> InputLevelWrites(TestEditor& t) {
    const std::vector<std::uint8_t> bytes = t.pedal().ReceivedBytes();
    const std::uint16_t address = t.core().state().parameters.Address(slot::InputLevel);
    std::vector<std::uint32_t> values;
    for (std::size_t at = 0; at + 7 <= bytes.size(); ++at) {
        if (bytes[at] == 0x01 && bytes[at + 1] == (address >> 8) &&
            bytes[at + 2] == (address & 0xFF)) {
            values.push_back(static_cast<std::uint32_t>(bytes[at + 3]) << 24 |
                             static_cast<std::uint32_t>(bytes[at + 4]) << 16 |
                             static_cast<std::uint32_t>(bytes[at + 5]) << 8 | bytes[at + 6]);
            at += 6;
        }
    }
    return values;
}

// Studio's dock holds the library: three letters find a preset by name, bank or tag; choosing
// one shows its values beside the editor's; Enter loads it as one undo step.
TEST(LibraryPanel, FindsPreviewsAndLoadsAPresetAsOneStep) {
    TestEditor t([](TestEditor& e) {
        WithPresets(e, {"Bass/Deep Sub.txt", "Bass/Growl.txt", "Lead/Fuzz Lead.txt", "Clean.txt"});
    });
    t.editor->Show();
    LibraryPanel& panel = *t.editor->formLibrary;
    EXPECT_EQ(t.editor->formStudio->libraryDock->widget(), &panel);
    EXPECT_EQ(Rows(*panel.list),
              (std::vector<std::string>{"Clean", "Deep Sub", "Fuzz Lead", "Growl"}));
    ASSERT_TRUE(t.core().library().Tag("Lead/Fuzz Lead.txt", {"warm"}));
    ASSERT_TRUE(t.core().library().Star("Clean.txt", true));
    panel.Refresh();

    struct Case {
        const char* typed;
        std::vector<std::string> rows;
    };
    for (const Case& c : {Case{"gro", {"Growl"}}, Case{"BAS", {"Deep Sub", "Growl"}},
                          Case{"war", {"Fuzz Lead"}}, Case{"xyz", {}}}) {
        panel.search->clear();
        QTest::keyClicks(panel.search, c.typed);
        EXPECT_EQ(Rows(*panel.list), c.rows) << c.typed;
    }
    EXPECT_TRUE(panel.emptyState->isVisibleTo(&panel));
    EXPECT_EQ(panel.emptyState->text(), "No preset matches.");
    panel.search->clear();
    panel.favouritesOnly->setChecked(true);
    EXPECT_EQ(Rows(*panel.list), (std::vector<std::string>{"\u2605 Clean"}));
    panel.favouritesOnly->setChecked(false);

    // Nothing chosen: the preview says what it will show.
    const auto* nothingChosen = panel.preview->findChild<QLabel*>("emptyState");
    ASSERT_NE(nothingChosen, nullptr);
    EXPECT_TRUE(nothingChosen->isVisibleTo(&panel));
    // On a laptop's screen the values show whole: no row is cut by the preview's scroll edge.
    t.editor->formStudio->resize(1366, 768 - 32);
    QApplication::processEvents();
    panel.Choose("Bass/Deep Sub.txt");
    QApplication::processEvents();
    EXPECT_EQ(panel.preview->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(nothingChosen->isVisibleTo(&panel));
    ASSERT_EQ(panel.preview->topLevelItemCount(), static_cast<int>(parameterCount));
    const PresetValues editor = t.core().state().parameters.Values();
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const QTreeWidgetItem* row = panel.preview->topLevelItem(static_cast<int>(slot));
        const bool differs = row->text(0).startsWith("\u2260 ");
        ParameterSet preset;
        preset.Value(slot::InputLevel) = Level(0);
        preset.Value(slot::Dry) = 0x00300000u;
        EXPECT_EQ(differs, preset.Values()[slot] != editor[slot]) << slot;
        EXPECT_EQ(row->text(1).toStdString(), ValueInUnits(slot, preset.Values()[slot]));
        EXPECT_EQ(row->toolTip(1).toStdString(),
                  differs ? "The editor holds " + ValueInUnits(slot, editor[slot]) : "");
    }

    const std::uint32_t before = PedalInputLevel(t);
    panel.list->setFocus();
    QTest::keyClick(panel.list, Qt::Key_Return);
    EXPECT_EQ(PedalInputLevel(t), Level(0));
    EXPECT_EQ(t.core().state().parameters.Value(slot::InputLevel), Level(0));
    // The preview now shows nothing different in Input Level.
    EXPECT_FALSE(panel.preview->topLevelItem(slot::InputLevel)->text(0).startsWith("\u2260"));
    ASSERT_TRUE(t.core().parameters().Undo());
    EXPECT_EQ(PedalInputLevel(t), before);
}

// A large library lists a window full of rows at once and the rest between events; a preset
// chosen before its row is listed is chosen when the row comes.
TEST(LibraryPanel, ALargeLibraryShowsItsFirstRowsAtOnce) {
    constexpr int kPresets = 350;
    TestEditor t([](TestEditor& e) {
        e.layout = Layout::Studio;
        for (int n = 0; n < kPresets; ++n) {
            SavePreset(PresetFolder(e) / QString("P%1.txt").arg(n, 3, 10, QChar('0')).toStdString(),
                       0);
        }
    });
    t.editor->Show();
    LibraryPanel& panel = *t.editor->formLibrary;
    QApplication::processEvents();
    panel.Refresh();
    const int first = panel.list->topLevelItemCount();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, kPresets);
    EXPECT_EQ(Rows(*panel.list).front(), "P000");
    panel.Choose("P349.txt");
    QTRY_COMPARE(panel.list->topLevelItemCount(), kPresets);
    ASSERT_NE(panel.list->currentItem(), nullptr);
    EXPECT_EQ(panel.list->currentItem()->text(0), "P349");
    EXPECT_EQ(Rows(*panel.list).back(), "P349");
}

// Auditioning: the arrows load at once; arrows pressed faster than the loads go out coalesce,
// the latest wins, and no load interleaves with another.
TEST(LibraryPanel, AuditionLoadsTheLatestChoiceAndNothingInBetween) {
    TestEditor t([](TestEditor& e) {
        WithPresets(e, {"A1.txt", "A2.txt", "A3.txt", "A4.txt", "A5.txt"});
    });
    t.editor->Show();
    LibraryPanel& panel = *t.editor->formLibrary;
    QApplication::setActiveWindow(t.editor->formStudio.get());
    panel.audition->setChecked(true);
    panel.Choose("A1.txt");
    panel.list->setFocus();
    ASSERT_TRUE(panel.list->hasFocus());

    // One arrow, then three faster than the wire: the first goes out, of the three only the
    // last.
    t.pedal().ClearRecords();
    QTest::keyClick(panel.list, Qt::Key_Down);
    QApplication::processEvents();
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(panel.list, Qt::Key_Down);
    }
    QApplication::processEvents();
    EXPECT_EQ(panel.Chosen(), "A5.txt");
    // A2 went out whole, A3 and A4 never, A5 last: the pedal holds exactly the chosen file.
    EXPECT_EQ(InputLevelWrites(t), (std::vector<std::uint32_t>{Level(1), Level(4)}));
    EXPECT_EQ(PedalInputLevel(t), Level(4));
    // Each load one undo step.
    ASSERT_TRUE(t.core().parameters().Undo());
    EXPECT_EQ(PedalInputLevel(t), Level(1));

    // Without audition the arrows only choose.
    panel.audition->setChecked(false);
    t.pedal().ClearRecords();
    QTest::keyClick(panel.list, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(panel.Chosen(), "A4.txt");
    EXPECT_TRUE(t.pedal().ReceivedBytes().empty());
}

// A preset written by another program appears without a click, and goes when deleted. On a
// short screen (at twice the scale) the library starts folded; it follows once unfolded.
TEST(LibraryPanel, FollowsTheFolderOnDisk) {
    TestEditor t([](TestEditor& e) { WithPresets(e, {"Bank/One.txt"}); });
    t.editor->Show();
    LibraryPanel& panel = *t.editor->formLibrary;
    if (!panel.isVisible()) {
        t.editor->formStudio->libraryAction->trigger();
    }
    ASSERT_TRUE(panel.isVisible());
    ASSERT_EQ(panel.list->topLevelItemCount(), 1);
    SavePreset(PresetFolder(t) / "Bank" / "Two.txt", 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.list->topLevelItemCount() == 2; }, 5000));
    fs::remove(PresetFolder(t) / "Bank" / "One.txt");
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.list->topLevelItemCount() == 1; }, 5000));
    EXPECT_EQ(Rows(*panel.list), (std::vector<std::string>{"Two"}));
}

// A setlist built by Add to Setlist and reordered by a drag; the Gig view steps through it with
// the keys a footswitch controller sends and two large targets, loading each; the gig sheet is
// printed from the File menu.
TEST(LibraryPanel, ASetlistIsSteppedThroughOnStageAndPrinted) {
    TestEditor t([](TestEditor& e) {
        WithPresets(e, {"Set/Opener.txt", "Set/Middle.txt", "Set/Closer.txt"});
        e.dialogs.texts = {"Friday"};
    });
    t.editor->Show();
    LibraryPanel& panel = *t.editor->formLibrary;
    EXPECT_FALSE(panel.gigButton->isEnabled());
    panel.StartGig();
    EXPECT_EQ(t.dialogs.messages.back(), "A setlist needs a name");
    ASSERT_EQ(panel.NewSetlist(), "Friday");
    for (const char* path : {"Set/Closer.txt", "Set/Opener.txt", "Set/Middle.txt"}) {
        panel.AddToSetlist("Friday", path);
    }
    // The drag: Closer from the top to the end.
    ASSERT_TRUE(panel.setlist->model()->moveRow({}, 0, {}, 3));
    EXPECT_EQ(t.core().library().Setlists().Load("Friday").value.presets,
              (std::vector<std::string>{"Set/Opener.txt", "Set/Middle.txt", "Set/Closer.txt"}));
    EXPECT_EQ(panel.setlist->item(0)->text(), "1. Set / Opener");

    panel.StartGig();
    GigView& gig = *panel.gigView;
    EXPECT_EQ(gig.current->text(), "Set / Opener");
    EXPECT_EQ(gig.next->text(), "Next: Set / Middle  \u25B6");
    EXPECT_FALSE(gig.previous->isEnabled());
    EXPECT_EQ(PedalInputLevel(t), Level(0));
    // Stage type: the name in a fifth of the window's height, light on dark.
    gig.resize(900, 600);
    QApplication::processEvents();
    EXPECT_GE(gig.current->height(), 600 / 5);
    EXPECT_LT(gig.palette().color(QPalette::Window).lightness(), 40);
    EXPECT_GT(gig.current->palette().color(QPalette::WindowText).lightness(), 200);
    struct Step {
        Qt::Key key;
        const char* current;
        std::uint32_t level;
    };
    // The keys a footswitch-to-keyboard controller sends, on the view or on a focused target.
    gig.next->setFocus();
    for (const Step& step : {Step{Qt::Key_Space, "Set / Middle", Level(1)},
                             Step{Qt::Key_PageDown, "Set / Closer", Level(2)},
                             Step{Qt::Key_Right, "Set / Closer", Level(2)},
                             Step{Qt::Key_PageUp, "Set / Middle", Level(1)},
                             Step{Qt::Key_Left, "Set / Opener", Level(0)},
                             Step{Qt::Key_Down, "Set / Middle", Level(1)},
                             Step{Qt::Key_Up, "Set / Opener", Level(0)}}) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : static_cast<QWidget*>(&gig),
                        step.key);
        EXPECT_EQ(gig.current->text().toStdString(), step.current);
        EXPECT_EQ(PedalInputLevel(t), step.level) << step.current;
    }
    gig.next->click();
    EXPECT_EQ(gig.position->text(), "2 / 3");
    EXPECT_EQ(gig.previous->text(), "\u25C0  Previous: Set / Opener");
    gig.Start({"Empty", {}});
    EXPECT_EQ(gig.current->text(), "This setlist is empty.");
    EXPECT_EQ(gig.position->text(), "");
    EXPECT_FALSE(gig.next->isEnabled());

    const fs::path pdf = fs::path(t.Documents()) / "friday.pdf";
    t.dialogs.fileNames = {pdf};
    t.dialogs.choices = {0};
    t.editor->menuExportGigSheet->trigger();
    EXPECT_EQ(t.dialogs.offered.back().front(), "Setlist: Friday");
    QFile written(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_EQ(t.dialogs.saved, std::vector<fs::path>{pdf});
}

// The gig view, the setlist's questions and the core's messages speak the language chosen, and
// the gig view says its words again when the language changes.
TEST(LibraryPanel, TheGigViewAndTheMessagesFollowTheLanguage) {
    TestEditor t([](TestEditor& e) {
        WithPresets(e, {"Set/Opener.txt", "Set/Closer.txt"});
        e.language = "de";
        e.dialogs.texts = {"Freitag"};
    });
    t.editor->Show();
    EXPECT_FALSE(t.core().presets().Revert());
    EXPECT_EQ(t.dialogs.messages.back(), "Es wurde kein Preset geladen oder gespeichert.");
    LibraryPanel& panel = *t.editor->formLibrary;
    ASSERT_EQ(panel.NewSetlist(), "Freitag");
    EXPECT_EQ(t.dialogs.questions.back(), "Name der neuen Setlist:");
    for (const char* path : {"Set/Opener.txt", "Set/Closer.txt"}) {
        panel.AddToSetlist("Freitag", path);
    }
    panel.StartGig();
    GigView& gig = *panel.gigView;
    EXPECT_EQ(gig.windowTitle(), "B\u00fchnenansicht \u2013 Freitag");
    EXPECT_EQ(gig.previous->text(), "Erstes Preset des Sets");
    EXPECT_EQ(gig.next->text(), "N\u00e4chstes: Set / Closer  \u25B6");

    t.editor->languageItems.at(2).second->trigger();
    QApplication::processEvents();
    EXPECT_EQ(gig.windowTitle(), "Vista live \u2013 Freitag");
    EXPECT_EQ(gig.next->text(), "Successivo: Set / Closer  \u25B6");
    EXPECT_EQ(panel.gigButton->text(), "Vista live");
    EXPECT_EQ(panel.setlistChoice->placeholderText(), "Nessuna");
}

} // namespace
} // namespace corvid::testing
