#include "updates/GuideWindow.h"

#include "widgets/Accessibility.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace corvid {

namespace {

const QUrl kGuide("qrc:/guide/user-guide.md");

// Which section explains which window, by the window's object name.
struct Explained {
    const char* window;
    const char* section;
};
constexpr std::array kSections = {
    Explained{"formStudio", "Studio and Classic"},
    Explained{"formMain", "Editing the effect"},
    Explained{"formFXsettings", "Editing the effect"},
    Explained{"formCompare", "Editing the effect"},
    Explained{"formHistory", "Editing the effect"},
    Explained{"formLibrary", "The preset library, setlists and the gig sheet"},
    Explained{"formGigView", "The preset library, setlists and the gig sheet"},
    Explained{"formPrint", "The debug console's tools"},
    Explained{"formFilterResponse", "The debug console's tools"},
    Explained{"formFirmwareUpgrade", "Upgrading the firmware"},
    Explained{"formConnectionDoctor", "Troubleshooting"},
    Explained{"formTuningFilters", "Tunings, note cut and MIDI"},
    Explained{"formNoteTrackingFilter", "Tunings, note cut and MIDI"},
    Explained{"formFXInfo", "Version check, Info and the effect page"},
    Explained{"formNewVersionMsg", "Version check, Info and the effect page"},
};

// The guide's resource file, beside the program: in the build tree and a Windows install, or in
// the package's share folder.
bool FindGuide() {
    if (QFile::exists(kGuide.path().prepend(':'))) {
        return true;
    }
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& file : {dir + "/corvid-guide.rcc", dir + "/../corvid-guide.rcc",
                                dir + "/../share/corvid-editor/corvid-guide.rcc"}) {
        if (QFile::exists(file) && QResource::registerResource(file)) {
            return true;
        }
    }
    return false;
}

} // namespace

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("formGuide");
    setWindowTitle("Corvid Editor User Guide");
    text = new QTextBrowser;
    text->setObjectName("guideText");
    text->setAccessibleName("User guide");
    // Links inside the guide stay here; the rest go to the user's browser.
    text->setOpenExternalLinks(false);
    connect(text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link to a heading of the guide ("#troubleshooting") scrolls to it.
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
            ShowSection(HeadingFor(url.fragment()));
        } else if (url.scheme() == "qrc" || url.isRelative()) {
            text->setSource(kGuide.resolved(url), QTextDocument::MarkdownResource);
        } else if (openUrl_) {
            openUrl_(url.toString().toStdString());
        }
    });
    text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(760, 640);
    CloseOnEscape(*this);
}

void GuideWindow::FormCreate(std::function<void(const std::string&)> openUrl) {
    openUrl_ = std::move(openUrl);
}

void GuideWindow::ShowSection(const QString& section) {
    section_ = section;
    if (!FindGuide()) {
        text->setPlainText("The user guide is not installed with this program: corvid-guide.rcc "
                           "belongs beside it, or in share/corvid-editor.");
    } else if (text->source() != kGuide) {
        text->setSource(kGuide, QTextDocument::MarkdownResource);
        FitPictures();
    }
    show();
    raise();
    activateWindow();
    ScrollToSection();
}

void GuideWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The text is laid out at the window's width once it is shown.
    QTimer::singleShot(0, this, [this] { ScrollToSection(); });
}

// A picture wider than the window's text (Studio is pictured at 1366 px) is shown at that width,
// so the guide never scrolls sideways.
void GuideWindow::FitPictures() {
    QTextDocument& document = *text->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid()) {
                continue;
            }
            const QImage image =
                document.resource(QTextDocument::ImageResource, QUrl(picture.name()))
                    .value<QImage>();
            if (image.width() > kPictureWidth) {
                picture.setWidth(kPictureWidth);
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.setCharFormat(picture);
            }
        }
    }
}

void GuideWindow::ScrollToSection() {
    if (section_.isEmpty()) {
        text->verticalScrollBar()->setValue(0);
        return;
    }
    // Each heading is an anchor of its own name, so the browser lays the text out as far as it
    // needs and brings the heading to the top.
    QTextDocument& document = *text->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == section_) {
            QTextCursor heading(block);
            heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat anchor;
            anchor.setAnchor(true);
            anchor.setAnchorNames({section_});
            heading.mergeCharFormat(anchor);
        }
    }
    text->scrollToAnchor(section_);
}

QString GuideWindow::HeadingFor(const QString& fragment) const {
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) {
            continue;
        }
        // As a heading is linked to on the web: lower case, spaces as hyphens, no punctuation.
        QString slug;
        for (const QChar c : block.text().toLower()) {
            if (c.isLetterOrNumber() || c == '-') {
                slug += c;
            } else if (c.isSpace()) {
                slug += '-';
            }
        }
        if (slug == fragment) {
            return block.text();
        }
    }
    return {};
}

QString GuideWindow::SectionFor(const QWidget* widget) {
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
        for (const Explained& explained : kSections) {
            if (up->objectName() == explained.window) {
                return explained.section;
            }
        }
    }
    return {};
}

} // namespace corvid
