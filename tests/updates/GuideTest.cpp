#include "app/TformMain.h"
#include "support/Fixtures.h"
#include "updates/GuideWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvid::testing {
namespace {

// Whether the heading is in sight, at the top unless the guide's end is reached first.
bool InSight(const GuideWindow& guide, const QString& heading) {
    const QTextDocument& document = *guide.text->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) {
            const QScrollBar& bar = *guide.text->verticalScrollBar();
            const qreal top =
                document.documentLayout()->blockBoundingRect(block).top() - bar.value();
            return top >= 0 && (top < 8 || bar.value() == bar.maximum()) &&
                   top < guide.text->viewport()->height();
        }
    }
    return false;
}

// Every window has its section in the guide, which opens there; every picture the guide shows
// is built into the program.
TEST(Guide, EveryWindowOpensTheGuideAtItsSection) {
    TestEditor t;
    t.editor->Show();
    GuideWindow& guide = *t.editor->formGuide;
    std::set<std::string> sections;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->objectName().startsWith("form") || window == &guide) {
            continue;
        }
        const QString section = GuideWindow::SectionFor(window);
        ASSERT_FALSE(section.isEmpty()) << window->objectName().toStdString();
        guide.ShowSection(section);
        QApplication::processEvents();
        EXPECT_TRUE(InSight(guide, section)) << window->objectName().toStdString();
        sections.insert(section.toStdString());
    }
    EXPECT_GE(sections.size(), 7u);

    int pictures = 0;
    for (QTextBlock block = guide.text->document()->begin(); block.isValid();
         block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                EXPECT_TRUE(QFile::exists(":/guide/" + name)) << name.toStdString();
                // Studio's 1366 px picture too is shown no wider than the window's text.
                EXPECT_LE(format.toImageFormat().width(), GuideWindow::kPictureWidth)
                    << name.toStdString();
                ++pictures;
            }
        }
    }
    EXPECT_GE(pictures, 15);
}

// A link to one of the guide's headings, as the first steps give, scrolls there.
TEST(Guide, ALinkToAHeadingScrollsToIt) {
    TestEditor t;
    t.editor->Show();
    GuideWindow& guide = *t.editor->formGuide;
    guide.ShowSection("First steps");
    QApplication::processEvents();
    emit guide.text->anchorClicked(QUrl("#troubleshooting"));
    QApplication::processEvents();
    EXPECT_TRUE(InSight(guide, "Troubleshooting"));
    emit guide.text->anchorClicked(QUrl("#studio-and-classic"));
    QApplication::processEvents();
    EXPECT_TRUE(InSight(guide, "Studio and Classic"));
}

// F1 from any window, Info -> User Guide in the menus.
TEST(Guide, F1OpensTheGuideFromTheWindowInFront) {
    TestEditor t;
    t.editor->Show();
    GuideWindow& guide = *t.editor->formGuide;
    EXPECT_EQ(t.main().menuUserGuide->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(t.main().menuInfo->actions().front(), t.main().menuUserGuide);
    QWidget& console = *t.editor->formPrint;
    console.show();
    QApplication::setActiveWindow(&console);
    console.setFocus();
    QTest::keyClick(&console, Qt::Key_F1);
    QApplication::processEvents();
    ASSERT_TRUE(guide.isVisible());
    EXPECT_TRUE(InSight(guide, "The debug console's tools"));

    // A link to the command line's guide stays in the window; one to the web goes to the browser.
    emit guide.text->anchorClicked(QUrl("command-line.md"));
    EXPECT_EQ(guide.text->source(), QUrl("qrc:/guide/command-line.md"));
    EXPECT_TRUE(t.opened.empty());
    emit guide.text->anchorClicked(QUrl("https://kalvo.example/download/"));
    EXPECT_EQ(t.opened, std::vector<std::string>{"https://kalvo.example/download/"});
}

} // namespace
} // namespace corvid::testing
