#include "app/QtDialogs.h"

#include "base/Text.h"

#include "widgets/HomePath.h"
#include "widgets/ModalRun.h"
#include "widgets/ResponseChart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvid {

namespace {

// The editor's name on its boxes, not the program's file name the platform would show.
const QString kCaption = QStringLiteral("Corvid Editor");
constexpr int kMinimumWidthPx = 300;
constexpr int kIconSidePx = 32;
// A path longer than this is shortened in its folders' middle, its file's name kept whole.
constexpr qsizetype kPathChars = 56;
constexpr qsizetype kFolderChars = 16;

// What a screen reader says the box is, before its text.
QString KindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Information:
        return Text::tr("Information");
    case BoxKind::Warning:
        return Text::tr("Warning");
    case BoxKind::Error:
        return Text::tr("Error");
    case BoxKind::Question:
        return Text::tr("Question");
    }
    return {};
}

// Where a path that starts at `from` ends: at the end of its line, or where the message goes on
// after it ("…/style.txt: Permission denied").
qsizetype PathEnd(const QString& text, qsizetype from) {
    qsizetype end = text.size();
    for (const QString& after :
         {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral(": ")}) {
        const qsizetype at = text.indexOf(after, from);
        if (at >= 0) {
            end = std::min(end, at);
        }
    }
    return end;
}

// A path's text that no line breaks: no-break spaces, and a word joiner after each slash (a
// line may otherwise break after one).
QString Unbreakable(QString text) {
    return text.replace(' ', QChar(0x00A0)).replace("/", QString("/") + QChar(0x2060));
}

} // namespace

QString ShortPaths(const QString& text, const QString& home) {
    const QString prefix = QDir::fromNativeSeparators(home).chopped(home.endsWith('/') ? 1 : 0);
    const QString plain = QDir::fromNativeSeparators(text);
    if (prefix.isEmpty() || !plain.contains(prefix + '/')) {
        return text;
    }
    QString rich;
    qsizetype done = 0;
    for (qsizetype at = plain.indexOf(prefix + '/'); at >= 0;
         at = plain.indexOf(prefix + '/', done)) {
        const qsizetype end = PathEnd(plain, at);
        const QString path = QDir::fromNativeSeparators(FromHome(plain.mid(at, end - at), home));
        const qsizetype name = path.lastIndexOf('/') + 1;
        // The path stays on one line, its folders shortened in the middle when it is long.
        QString folder = path.left(name);
        if (path.size() > kPathChars && folder.size() > kFolderChars) {
            const qsizetype keep = std::max(kFolderChars, kPathChars - (path.size() - name));
            folder = folder.left(keep / 2) + "\u2026" + folder.right(keep - keep / 2 - 1);
        }
        rich += text.mid(done, at - done).toHtmlEscaped() + Unbreakable(folder.toHtmlEscaped()) +
                "<b>" + Unbreakable(path.mid(name).toHtmlEscaped()) + "</b>";
        done = end;
    }
    rich += text.mid(done).toHtmlEscaped();
    rich.replace("\r\n", "<br>").replace('\n', "<br>");
    return rich;
}

QColor KindColour(BoxKind kind, const QPalette& palette) {
    const QColor accent = palette.color(QPalette::Highlight);
    if (kind == BoxKind::Information || kind == BoxKind::Question) {
        return accent;
    }
    // Amber for a warning, red for an error, as strong as the look's accent, then lighter or
    // darker until they stand 3:1 from the window.
    const int hue = kind == BoxKind::Warning ? 38 : 2;
    const QColor window = palette.color(QPalette::Window);
    const int saturation = std::max(170, accent.hslSaturation());
    const int step = window.lightness() < 128 ? 6 : -6;
    QColor colour = QColor::fromHsl(hue, saturation, std::clamp(accent.lightness(), 60, 190));
    for (int lightness = colour.lightness();
         ContrastRatio(colour, window) < 3.0 && lightness + step >= 0 && lightness + step <= 255;) {
        lightness += step;
        colour = QColor::fromHsl(hue, saturation, lightness);
    }
    return colour;
}

QPixmap KindIcon(BoxKind kind, const QPalette& palette, int side, qreal pixelRatio) {
    QPixmap icon(QSize(side, side) * pixelRatio);
    icon.setDevicePixelRatio(pixelRatio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(1, 1, side - 2, side - 2);
    const QColor fill = KindColour(kind, palette);
    // The glyph in black or white, whichever stands out more from the sign.
    const QColor mark = ContrastRatio(fill, Qt::white) >= ContrastRatio(fill, Qt::black)
                            ? QColor(Qt::white)
                            : QColor(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    QString glyph;
    QRectF glyphArea = area;
    switch (kind) {
    case BoxKind::Information:
    case BoxKind::Question:
        painter.drawEllipse(area);
        glyph = kind == BoxKind::Information ? "i" : "?";
        break;
    case BoxKind::Warning: {
        const QPolygonF triangle(
            {QPointF(area.center().x(), area.top()), area.bottomRight(), area.bottomLeft()});
        painter.drawPolygon(triangle);
        glyph = "!";
        glyphArea.setTop(area.top() + area.height() / 4);
        break;
    }
    case BoxKind::Error: {
        QPolygonF octagon;
        for (int corner = 0; corner < 8; ++corner) {
            const double angle = (corner + 0.5) * std::numbers::pi / 4;
            octagon << area.center() +
                           QPointF(std::cos(angle), std::sin(angle)) * side / 2.0 * 0.95;
        }
        painter.drawPolygon(octagon);
        glyph = "\u00D7";
        break;
    }
    }
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(side * 5 / 8);
    painter.setFont(font);
    painter.setPen(mark);
    painter.drawText(glyphArea, Qt::AlignCenter, glyph);
    return icon;
}

std::unique_ptr<QMessageBox> EditorMessageBox(const std::string& text, BoxKind kind,
                                              QWidget* parent) {
    const bool question = kind == BoxKind::Question;
    const QString shown = ShortPaths(QString::fromStdString(text), QDir::homePath());
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, kCaption, shown,
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box->setTextFormat(shown == QString::fromStdString(text) ? Qt::PlainText : Qt::RichText);
    // The platform's stock pictures (a speech bubble, coloured balls on Yes and No) belong to no
    // look of the editor's: the kind's own sign, in the look's colours, says what the box is.
    for (QAbstractButton* button : box->buttons()) {
        button->setIcon(QIcon());
    }
    box->ensurePolished();
    box->setIconPixmap(KindIcon(kind, box->palette(), kIconSidePx, box->devicePixelRatioF()));
    box->setAccessibleDescription(KindName(kind));
    // Wide enough for the caption in the title bar and a short question on one line; a
    // message box takes no minimum width of its own, its layout does.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(kMinimumWidthPx, 0, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    if (question) {
        // Only an explicit Yes acts: Escape or closing the question counts as No, so a
        // dismissed question never erases or overwrites anything.
        box->setEscapeButton(box->button(QMessageBox::No));
        box->setDefaultButton(QMessageBox::Yes);
    }
    return box;
}

QWidget* DialogParent() {
    if (QWidget* active = QApplication::activeWindow(); active != nullptr) {
        return active;
    }
    // The editor is not in front (under Wayland a window comes to the front only when the user
    // brings it): a dialog still belongs to the layout's window on screen, not to no window.
    for (const char* name : {"formStudio", "formMain"}) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible()) {
                return window;
            }
        }
    }
    return nullptr;
}

void QtDialogs::ShowMessage(const std::string& text, MessageKind kind) {
    const BoxKind box = kind == MessageKind::Error     ? BoxKind::Error
                        : kind == MessageKind::Warning ? BoxKind::Warning
                                                       : BoxKind::Information;
    RunModal(*EditorMessageBox(text, box, DialogParent()));
}

bool QtDialogs::Confirm(const Question& question) {
    const std::unique_ptr<QMessageBox> box =
        EditorMessageBox(question.text, BoxKind::Question, DialogParent());
    RunModal(*box);
    return box->clickedButton() == box->button(QMessageBox::Yes);
}

int QtDialogs::ChooseItem(const std::string& question, const std::vector<std::string>& items) {
    QStringList entries;
    for (const std::string& item : items) {
        entries << QString::fromStdString(item);
    }
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle("Corvid Editor");
    dialog.setLabelText(QString::fromStdString(question));
    dialog.setComboBoxItems(entries);
    dialog.setComboBoxEditable(false);
    if (RunModal(dialog) != QDialog::Accepted) {
        return -1;
    }
    return static_cast<int>(entries.indexOf(dialog.textValue()));
}

std::optional<std::string> QtDialogs::AskText(const std::string& question,
                                              const std::string& initial) {
    QInputDialog dialog(DialogParent());
    dialog.setWindowTitle(kCaption);
    dialog.setLabelText(QString::fromStdString(question));
    dialog.setTextValue(QString::fromStdString(initial));
    if (RunModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().trimmed().toStdString();
}

std::filesystem::path QtDialogs::ChooseFolder(const FileDialogRequest& request) {
    const QString folder =
        QFileDialog::getExistingDirectory(DialogParent(), QString::fromStdString(request.title),
                                          QString::fromStdU16String(request.folder.u16string()));
    return folder.isEmpty() ? std::filesystem::path()
                            : std::filesystem::path(folder.toStdU16String());
}

namespace {

std::filesystem::path RunFileDialog(const FileDialogRequest& request,
                                    QFileDialog::AcceptMode mode) {
    QFileDialog dialog(DialogParent(), QString::fromStdString(request.title),
                       QString::fromStdU16String(request.folder.u16string()),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdU16String());
}

} // namespace

std::filesystem::path QtDialogs::OpenFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::filesystem::path QtDialogs::SaveFileName(const FileDialogRequest& request) {
    return RunFileDialog(request, QFileDialog::AcceptSave);
}

} // namespace corvid
