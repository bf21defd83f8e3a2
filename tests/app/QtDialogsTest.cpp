#include "app/QtDialogs.h"
#include "app/StudioWindow.h"
#include "preferences/Look.h"
#include "support/Fixtures.h"
#include "updates/GuideWindow.h"
#include "widgets/HomePath.h"
#include "widgets/ResponseChart.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace corvid::testing {
namespace {

// The real question box, answered as a user would: only Yes acts; Escape and closing it are No.
TEST(QtDialogs, ADismissedQuestionCountsAsNo) {
    const std::vector<std::pair<const char*, std::function<void(QMessageBox&)>>> answers = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"close", [](QMessageBox& box) { box.close(); }},
        {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    QtDialogs dialogs;
    for (const auto& [answer, act] : answers) {
        QString caption;
        QTimer::singleShot(0, [act = act, &caption] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                act(*box);
            }
        });
        const bool yes = dialogs.Confirm({QuestionKind::Risk, "Erase EEPROM addresses 0 to 10?"});
        const bool expected = std::string(answer) == "Yes" || std::string(answer) == "Return";
        EXPECT_EQ(yes, expected) << answer;
        EXPECT_EQ(caption, "Corvid Editor") << answer;
    }
}

// The boxes are the editor's: its caption, its own sign for the kind (the platform's stock
// pictures are on neither the box nor its buttons), and the kind said to a screen reader.
// A dialog belongs to the window in front, or, with none in front (Wayland brings a window
// forward only when the user does), to the layout's window on screen.
TEST(QtDialogs, ADialogBelongsToAWindowEvenWithNoneInFront) {
    TestEditor t([](TestEditor& e) { e.layout = Layout::Studio; });
    t.editor->Show();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(DialogParent(), t.editor->formStudio.get());
    QWidget& guide = *t.editor->formGuide;
    guide.show();
    QApplication::setActiveWindow(&guide);
    EXPECT_EQ(DialogParent(), &guide);
}

TEST(QtDialogs, EachKindOfBoxShowsItsSignAndTheEditorsCaption) {
    const std::vector<std::pair<BoxKind, const char*>> kinds = {
        {BoxKind::Information, "Information"},
        {BoxKind::Warning, "Warning"},
        {BoxKind::Error, "Error"},
        {BoxKind::Question, "Question"},
    };
    std::vector<QImage> signs;
    for (const auto& [kind, name] : kinds) {
        const std::unique_ptr<QMessageBox> box =
            EditorMessageBox("Upload Assignments?", kind, nullptr);
        EXPECT_EQ(box->windowTitle(), "Corvid Editor") << name;
        EXPECT_EQ(box->accessibleDescription(), name);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon) << name;
        const QImage sign = box->iconPixmap().toImage();
        ASSERT_FALSE(sign.isNull()) << name;
        // Drawn, not blank: its middle is the sign's colour, its corner see-through.
        EXPECT_EQ(sign.pixelColor(sign.width() / 2, sign.height() * 3 / 4).alpha(), 255) << name;
        EXPECT_EQ(sign.pixelColor(0, 0).alpha(), 0) << name;
        for (const QImage& other : signs) {
            EXPECT_NE(sign, other) << name;
        }
        signs.push_back(sign);
        EXPECT_EQ(box->buttons().size(), kind == BoxKind::Question ? 2 : 1);
        for (QAbstractButton* button : box->buttons()) {
            EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
        }
        // Room for the caption in the title bar.
        box->show();
        EXPECT_GE(box->width(), 300);
        box->close();
    }
    // The sign follows the scale of the screen: sharp at twice the pixels.
    const QPixmap sharp = KindIcon(BoxKind::Error, QApplication::palette(), 32, 2.0);
    EXPECT_EQ(sharp.size(), QSize(64, 64));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(32, 32));
}

// In every look a warning's sign is amber and an error's red, hues of their own, each standing
// 3:1 from the window; information and a question take the look's accent.
TEST(QtDialogs, WarningsAndErrorsHaveTheirOwnHuesInEveryLook) {
    for (int look = 0; look < Look::styleCount; ++look) {
        const std::optional<std::string> sheet = Look::StyleSheet(look);
        qApp->setStyleSheet(sheet ? QString::fromStdString(*sheet) : QString());
        QMessageBox probe;
        probe.ensurePolished();
        const QPalette palette = probe.palette();
        const QColor warning = KindColour(BoxKind::Warning, palette);
        const QColor error = KindColour(BoxKind::Error, palette);
        EXPECT_EQ(KindColour(BoxKind::Question, palette), palette.color(QPalette::Highlight));
        EXPECT_GE(std::abs(warning.hslHue() - error.hslHue()), 30) << "look " << look;
        for (const QColor& colour : {warning, error}) {
            EXPECT_GE(colour.hslSaturation(), 170) << "look " << look;
            EXPECT_GE(ContrastRatio(colour, palette.color(QPalette::Window)), 3.0)
                << "look " << look << " " << colour.name().toStdString();
        }
    }
    qApp->setStyleSheet({});
}

// A path under the home folder is shown from "~" on one line with its file's name in bold; the
// rest of the message stays as it was, line breaks kept.
TEST(QtDialogs, PathsAreShownShort) {
    const QString home = "/home/ana";
    const std::vector<std::pair<QString, QString>> cases = {
        {"File saved successfully: /home/ana/Documents/KALVO/Corvid MK3/Preset/Deep.txt",
         "File saved successfully: ~/Documents/KALVO/Corvid MK3/Preset/<b>Deep.txt</b>"},
        {"Cannot write /home/ana/Documents/KALVO/style.txt: Permission denied",
         "Cannot write ~/Documents/KALVO/<b>style.txt</b>: Permission denied"},
        {"Error loading file: /home/ana/a&b.txt\r\nNot a preset",
         "Error loading file: ~/<b>a&amp;b.txt</b><br>Not a preset"},
        // A long path keeps its file's name whole and loses the middle of its folders.
        {"Saved: /home/ana/Documents/KALVO/Corvid MK3/Preset/Live/Friday/Bass Octave.txt",
         "Saved: ~/Documents/KALVO/Co\u2026/Preset/Live/Friday/<b>Bass Octave.txt</b>"},
        // Outside the home folder, or a folder that only starts like it: as it was.
        {"File saved successfully: /media/usb/Deep.txt",
         "File saved successfully: /media/usb/Deep.txt"},
        {"File saved successfully: /home/anabel/Deep.txt",
         "File saved successfully: /home/anabel/Deep.txt"},
        {"Select a tuning first", "Select a tuning first"},
    };
    // Written as a reader sees it: no-break spaces and the joiners after slashes taken out.
    const auto read = [](QString rich) {
        return rich.remove(QChar(0x2060)).replace(QChar(0x00A0), ' ').toStdString();
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(read(ShortPaths(text, home)), shown.toStdString());
        EXPECT_EQ(read(ShortPaths(text, home + "/")), shown.toStdString());
    }
    // Nothing inside a path lets a line break: no space, no slash without a joiner.
    const QString unbroken = ShortPaths(cases[3].first, home);
    EXPECT_FALSE(unbroken.mid(unbroken.indexOf('~')).contains(' '));
    EXPECT_EQ(unbroken.count('/') - unbroken.count("</"),
              unbroken.count(QString("/") + QChar(0x2060)));
    // A path alone, as a label shows it.
    for (const auto& [path, shown] : std::vector<std::pair<QString, QString>>{
             {"/home/ana/Documents/KALVO", "~/Documents/KALVO"},
             {"/home/ana", "~"},
             {"/home/anabel/x", "/home/anabel/x"},
             {"/media/usb", "/media/usb"}}) {
        EXPECT_EQ(FromHome(path, home), QDir::toNativeSeparators(shown)) << path.toStdString();
    }
    // The box shows it as rich text only when a path was shortened.
    const auto box = EditorMessageBox("Saved: " + QDir::homePath().toStdString() + "/x.txt",
                                      BoxKind::Information, nullptr);
    EXPECT_EQ(read(box->text()), "Saved: ~/<b>x.txt</b>");
    EXPECT_EQ(box->textFormat(), Qt::RichText);
    const auto plain = EditorMessageBox("1 < 2", BoxKind::Information, nullptr);
    EXPECT_EQ(plain->textFormat(), Qt::PlainText);
}

} // namespace
} // namespace corvid::testing
