#include "app/Editor.h"
#include "app/StudioWindow.h"
#include "firmware/Bootloader.h"
#include "firmware/TformFirmwareUpgrade.h"
#include "link/ParameterModel.h"
#include "parameters/ParameterPanel.h"
#include "parameters/TformFXsettings.h"
#include "preferences/Language.h"
#include "preferences/Look.h"
#include "presets/TformCompare.h"
#include "presets/TformHistory.h"
#include "support/Fixtures.h"
#include "tunings/TformNoteTrackingFilter.h"
#include "tunings/TformTuningFilters.h"
#include "updates/TformNewVersionMsg.h"
#include "updates/tformFXInfo.h"
#include "widgets/WrapButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace corvid::testing {
namespace {

// The room a control gives its caption against what the caption needs, in its own font.
std::optional<std::string> Clipped(QWidget* widget) {
    const QFontMetrics metrics(widget->font());
    const auto report = [&](const QString& text, int need, int room) -> std::optional<std::string> {
        if (need <= room) {
            return std::nullopt;
        }
        return widget->window()->objectName().toStdString() + "/" +
               widget->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
               std::to_string(need) + " px, has " + std::to_string(room);
    };
    if (auto* wrap = qobject_cast<WrapButton*>(widget)) {
        // Wrapped onto as many lines as it takes, at the body size: a caption set smaller than
        // its neighbours to fit would not be of the type scale.
        if (wrap->FittedFont().pixelSize() != QFontInfo(wrap->font()).pixelSize()) {
            return report(wrap->text() + " (shrunk)", QFontInfo(wrap->font()).pixelSize(),
                          wrap->FittedFont().pixelSize());
        }
        const QRect area = wrap->CaptionArea();
        const QRect need =
            QFontMetrics(wrap->FittedFont())
                .boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, wrap->text());
        if (need.height() > area.height()) {
            return report(wrap->text() + " (height)", need.height(), area.height());
        }
        return report(wrap->text(), need.width(), area.width());
    }
    // A mnemonic's marker is not drawn ("Sa&ve" shows "Save").
    const auto shown = [](QString text) {
        return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
    };
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The same room from the sides as a wrapping caption keeps.
        const QRect area =
            button->style()
                ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                .adjusted(WrapButton::kCaptionMarginPx, 0, -WrapButton::kCaptionMarginPx, 0);
        return report(button->text(), metrics.horizontalAdvance(shown(button->text())),
                      area.width());
    }
    // A box whose caption is a label of its own.
    if (auto* box = qobject_cast<QCheckBox*>(widget); box && !box->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return report(box->text(), metrics.horizontalAdvance(box->text()), area.width());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect area =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return report(radio->text(), metrics.horizontalAdvance(radio->text()), area.width());
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
        // Wrapped at its words: each word fits the width and every line the height.
        const QRect room = label->contentsRect();
        const QRect need = metrics.boundingRect(
            room, static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
        if (need.height() > room.height()) {
            return report(label->text() + " (height)", need.height(), room.height());
        }
        return report(label->text(), need.width(), room.width());
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
        // A trailing blank ("Device Firmware Version: ") takes no visible room, nor does the
        // mnemonic's marker of a label that names its buddy ("&Tuning:").
        QString shown = label->text().trimmed();
        if (label->buddy() != nullptr) {
            shown.replace("&&", "\x01").remove('&').replace('\x01', '&');
        }
        return report(label->text(), metrics.horizontalAdvance(shown),
                      label->contentsRect().width());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // Every entry, and what it shows when none is chosen.
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) {
            shown << combo->itemText(i);
        }
        if (!combo->placeholderText().isEmpty()) {
            shown << combo->placeholderText();
        }
        std::optional<std::string> worst;
        for (const QString& text : shown) {
            if (!worst) {
                worst = report(text, metrics.horizontalAdvance(text), field.width());
            }
        }
        return worst;
    }
    return std::nullopt;
}

std::vector<QWidget*> Windows(Editor& editor) {
    return {editor.formMain.get(),
            editor.formFXsettings.get(),
            editor.formNoteTrackingFilter.get(),
            editor.formPrint.get(),
            editor.formNewVersionMsg.get(),
            editor.formFirmwareUpgrade.get(),
            editor.formTuningFilters.get(),
            editor.formHistory.get(),
            editor.formCompare.get(),
            editor.formFXInfo.get()};
}

std::vector<std::string> ClippedCaptions(Editor& editor) {
    std::vector<std::string> clipped;
    for (QWidget* window : Windows(editor)) {
        window->ensurePolished();
        for (QWidget* child : window->findChildren<QWidget*>()) {
            child->ensurePolished();
            if (!child->isHidden()) {
                if (std::optional<std::string> problem = Clipped(child)) {
                    clipped.push_back(*problem);
                }
            }
        }
    }
    return clipped;
}

// Every two visible controls side by side in a window (or in one of its frames) that overlap.
std::vector<std::string> OverlappingControls(Editor& editor) {
    std::vector<std::string> overlaps;
    const auto name = [](const QWidget* w) {
        const QString own = w->objectName();
        if (!own.isEmpty()) {
            return own.toStdString();
        }
        const auto* label = qobject_cast<const QLabel*>(w);
        return std::string(w->metaObject()->className()) +
               (label != nullptr ? " \"" + label->text().toStdString() + "\"" : std::string());
    };
    for (QWidget* window : Windows(editor)) {
        std::vector<QWidget*> parents = {window};
        for (QFrame* frame : window->findChildren<QFrame*>()) {
            if (frame->metaObject() == &QFrame::staticMetaObject) {
                parents.push_back(frame);
            }
        }
        for (QWidget* parent : parents) {
            std::vector<QWidget*> controls;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isHidden() && !child->isWindow() && !qobject_cast<QMenuBar*>(child)) {
                    controls.push_back(child);
                }
            }
            for (std::size_t i = 0; i < controls.size(); ++i) {
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                        overlaps.push_back(window->objectName().toStdString() + ": " +
                                           name(controls[i]) + " and " + name(controls[j]));
                    }
                }
            }
        }
    }
    return overlaps;
}

TEST(Captions, TheDesignFontStandsInForArial) {
    EXPECT_EQ(QFontInfo(QFont("Arial")).family(), QFontInfo(QFont("Liberation Sans")).family());
}

// In English and in the pseudo-language (every translated text 40 % longer), so a longer
// language cannot cut a caption either.
TEST(Captions, EveryCaptionFitsAndNoControlsOverlapInEveryLook) {
    for (const char* language : {"en", kPseudoLanguage}) {
        TestEditor t([language](TestEditor& e) { e.language = language; });
        // The effect's "?" shows once an effect with a page is chosen.
        QListWidget* list = t.main().lstEffects;
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
        ASSERT_FALSE(t.main().btnGetFXInfo->isHidden());
        // The pitch list as it shows a value that is not one of its entries.
        t.editor->formFXsettings->SelectPitch(-1);
        // The longer of the two paths the upgrade window names.
        t.editor->formFirmwareUpgrade->ShowPath(PathText(BootloaderPath::Compatible));
        // Shown, so the windows built with layouts are laid out.
        for (QWidget* window : Windows(*t.editor)) {
            window->show();
        }
        for (int n = 0; n < Look::styleCount; ++n) {
            ASSERT_TRUE(t.core().preferences().ApplyLook(n));
            EXPECT_EQ(ClippedCaptions(*t.editor), std::vector<std::string>{})
                << language << ", look " << n;
            EXPECT_EQ(OverlappingControls(*t.editor), std::vector<std::string>{})
                << language << ", look " << n;
        }
        t.core().preferences().ApplyLook(0);
    }
}

// A caption that cannot fit its button at its size is drawn smaller until it does, and no
// smaller than 9 px.
TEST(Captions, AWrapButtonTooSmallForItsCaptionShrinksItToFit) {
    WrapButton roomy("Set Footswitch Mode");
    roomy.setFont(type::Body());
    roomy.setGeometry(0, 0, 95, 44);
    EXPECT_EQ(roomy.FittedFont().pixelSize(), type::kBodyPx);
    WrapButton tight("Set Footswitch Mode");
    tight.setFont(type::Body());
    tight.setGeometry(0, 0, 80, 33);
    const int fitted = tight.FittedFont().pixelSize();
    EXPECT_LT(fitted, type::kBodyPx);
    EXPECT_GE(fitted, 9);
    const QRect area = tight.CaptionArea();
    EXPECT_TRUE(
        area.contains(QFontMetrics(tight.FittedFont())
                          .boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, tight.text())) ||
        fitted == 9);
    WrapButton tiny("Set Footswitch Mode");
    tiny.setFont(type::Body());
    tiny.setGeometry(0, 0, 20, 20);
    EXPECT_EQ(tiny.FittedFont().pixelSize(), 9);
}

// One type scale: one family and three sizes. The main window's buttons and texts are body
// text like every other window's, the two-line captions no smaller than their neighbours; the
// parameter window's dense captions are the caption size.
TEST(Captions, EveryWindowSpeaksInTheTypeScale) {
    TestEditor t;
    for (QPushButton* button :
         {t.main().btnUpload, t.main().btnSaveParameters, t.main().btnSetFootswitchMode}) {
        EXPECT_EQ(static_cast<WrapButton*>(button)->FittedFont().pixelSize(), type::kBodyPx)
            << button->objectName().toStdString();
    }
    const std::vector<int> sizes = {type::kBodyPx, type::kCaptionPx, type::kTitlePx};
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const QFontInfo font(widget->font());
            // A table of figures in columns is set in the built-in fixed-width face.
            if (font.family() != QFontInfo(type::Mono()).family()) {
                EXPECT_EQ(font.family(), QFontInfo(type::Body()).family())
                    << widget->objectName().toStdString();
            }
            // The Gig view's stage type is the body enlarged, on purpose.
            if (!widget->window()->inherits("corvid::GigView")) {
                EXPECT_TRUE(std::ranges::find(sizes, font.pixelSize()) != sizes.end())
                    << window->objectName().toStdString() << "/"
                    << widget->objectName().toStdString() << " " << font.pixelSize() << " px";
            }
        }
    }
    // The fixed-width face is the built-in one, whatever the machine's fonts call "monospace".
    EXPECT_EQ(QFontInfo(type::Mono()).family(), type::kMonoFamily);
    EXPECT_TRUE(QFontInfo(type::Mono()).fixedPitch());
    EXPECT_EQ(QFontInfo(t.main().btnRequest->font()).pixelSize(), type::kBodyPx);
    EXPECT_EQ(QFontInfo(t.editor->formFXsettings->cmbAssignCtrlUNO->font()).pixelSize(),
              type::kCaptionPx);
}

// Whether a control belongs to one of the tool windows Studio shows in a tab (they are checked
// as the windows they are above).
bool InsideTool(const QWidget* widget, const QWidget& studio) {
    for (const QWidget* up = widget->parentWidget(); up != &studio; up = up->parentWidget()) {
        if (up->objectName().startsWith("form")) {
            return true;
        }
    }
    return false;
}

void NothingInStudioIsClipped(const char* language) {
    TestEditor t([language](TestEditor& e) {
        e.layout = Layout::Studio;
        e.language = language;
    });
    t.editor->Show();
    StudioWindow& studio = *t.editor->formStudio;
    std::vector<std::string> problems;
    for (int look = 0; look < Look::styleCount; ++look) {
        t.core().preferences().ApplyLook(look);
        for (const auto& [size, library] :
             {std::pair(QSize(1024, 640), true), std::pair(QSize(960, 540), true),
              std::pair(QSize(960, 540), false), std::pair(QSize(1920, 1080), true)}) {
            studio.libraryDock->setVisible(library);
            studio.resize(size);
            for (int tab = 0; tab < studio.tabs->count(); ++tab) {
                studio.tabs->setCurrentIndex(tab);
                QApplication::processEvents();
                const std::string where = std::string(language) + ", look " + std::to_string(look) +
                                          ", " + std::to_string(size.width()) + " wide" +
                                          (library ? "" : ", no library") + ", tab " +
                                          std::to_string(tab) + ": ";
                if (studio.size() != size) {
                    problems.push_back(where + "the window would not take the size");
                }
                // The pedal bar's commands are one row, of one width where there is room for it
                // (the widest size), and never run into each other.
                const std::vector<QPushButton*> row = {studio.requestButton, studio.storeButton,
                                                       studio.assignButton, studio.footswitchButton,
                                                       studio.tuningButton};
                for (std::size_t n = 1; n < row.size(); ++n) {
                    if (size.width() == 1920 && row[n]->width() != row[0]->width()) {
                        problems.push_back(where + row[n]->objectName().toStdString() +
                                           " is not as wide as its row");
                    }
                    if (row[n]->x() <= row[n - 1]->geometry().right()) {
                        problems.push_back(where + row[n]->objectName().toStdString() +
                                           " runs into the button before it");
                    }
                }
                const auto* area = static_cast<QScrollArea*>(studio.tabs->widget(tab));
                if (area->horizontalScrollBar()->maximum() != 0) {
                    problems.push_back(where + "scrolls sideways");
                }
                for (QWidget* child : studio.findChildren<QWidget*>()) {
                    if (child->isVisible() && !InsideTool(child, studio)) {
                        if (std::optional<std::string> problem = Clipped(child)) {
                            problems.push_back(where + *problem);
                        }
                    }
                }
                // Each read-out holds its widest value in the language's words.
                for (std::size_t slot = 0; slot < parameterCount; ++slot) {
                    const QLineEdit* readout = studio.panel->readouts[slot];
                    const ParameterInfo& info = parameterTable[slot];
                    const std::string widest = ValueInWords(
                        slot, info.encoding == Encoding::StepCount ? info.scale : 1023u << 13);
                    if (readout != nullptr && readout->isVisible() &&
                        readout->fontMetrics().horizontalAdvance(QString::fromStdString(widest)) >
                            readout->contentsRect().width() - 4) {
                        problems.push_back(where + "\"" + widest + "\" does not fit " +
                                           readout->objectName().toStdString());
                    }
                }
            }
        }
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

// From 1024 x 640 (and at twice the scale on a 1920 x 1080 screen, 960 x 540, with the library
// beside the sound and folded away, compact) the Studio window keeps the size given, nothing
// scrolls sideways and no caption is cut, in any tab, in any look, in every language.
class StudioInEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(StudioInEveryLanguage, NothingIsClippedFrom1024x640) {
    NothingInStudioIsClipped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Captions, StudioInEveryLanguage,
                         ::testing::Values("en", "it", "de", "fr", "es", "ja"));

} // namespace
} // namespace corvid::testing
