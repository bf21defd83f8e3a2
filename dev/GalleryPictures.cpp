#include "GalleryPictures.h"

#include "preferences/Look.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iostream>

namespace corvid::gallery {

// Lets the window manager map, frame and paint what was just shown.
void Settle(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

bool Framed() {
    return QGuiApplication::platformName() == "xcb";
}

// Whether the window's frame is as the window manager drew it: around the window, not on it.
// Qt reads the frame's extents once and keeps them; read while the window manager was still
// framing the window, they came out none (the frame is the window) or nonsense (a frame of 1 x 1
// beside the window), and stay so until the window is made again.
bool FrameRead(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return !Framed() || (frame != window.geometry() && frame.contains(window.geometry()));
}

// Waits (up to 15 s: a busy machine slows the window manager) until the window is on the screen
// with its frame and has kept its place and size for a moment: a picture taken sooner came out
// 1 x 1 or without its frame.
void WaitUntilSettled(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    QRect last;
    int steady = 0;
    while (timer.elapsed() < 15000 && steady < 5) {
        Settle(40);
        const QRect frame = window.frameGeometry();
        const bool shown = window.isVisible() && window.windowHandle() != nullptr &&
                           window.windowHandle()->isExposed() && FrameRead(window);
        steady = shown && frame == last ? steady + 1 : 0;
        last = frame;
    }
    // The window manager paints the frame after it has placed it: a message box pictured sooner
    // came out with what lay under its title bar.
    Settle(Framed() ? 500 : 200);
}

namespace {

std::string Where(const QRect& at) {
    return std::to_string(at.width()) + " x " + std::to_string(at.height()) + " at " +
           std::to_string(at.x()) + ", " + std::to_string(at.y());
}

// Puts the window on the screen framed, in front of everything and active.
void BringForward(QWidget& window) {
    WaitUntilSettled(window);
    // A window can keep a frame in Qt's eyes that is not the one the window manager drew (a
    // message box, now and then: exposed and active, its frame's extents misread). It is made
    // again as a new native window, twice at most, before the picture is given up.
    for (int again = 0; again < 2 && !FrameRead(window); ++again) {
        window.hide();
        window.windowHandle()->destroy();
        Settle(200);
        window.show();
        WaitUntilSettled(window);
    }
    // Nothing else over it: a picture is taken from the screen, where a window left open
    // earlier may lie across this one.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() &&
            other->frameGeometry().intersects(window.frameGeometry())) {
            other->lower();
        }
    }
    window.raise();
    window.activateWindow();
    // An inactive window draws some things in other colours (a disabled button's frame): the
    // picture waits until the window manager has made it the active one.
    QElapsedTimer activation;
    activation.start();
    while (!window.isActiveWindow() && activation.elapsed() < 3000) {
        Settle(20);
    }
    WaitUntilSettled(window);
}

// One grab of the window with its frame, or why it cannot be trusted.
std::variant<QPixmap, std::string> GrabOnce(QWidget& window) {
    QPixmap picture;
    QSize expected;
    if (Framed()) {
        const QRect frame = window.frameGeometry();
        if (!FrameRead(window)) {
            // What the window was, to tell a window manager's slip from the program's.
            const QWidget* active = QApplication::activeWindow();
            return "no frame read (frame " + Where(frame) + ", window " + Where(window.geometry()) +
                   "; exposed " + (window.windowHandle()->isExposed() ? "yes" : "no") + "; modal " +
                   (window.isModal() ? "yes" : "no") + "; active window " +
                   (active != nullptr ? active->objectName().toStdString() : "none") + ")";
        }
        picture =
            window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        expected = frame.size();
    } else {
        picture = window.grab();
        expected = window.size();
    }
    if (picture.deviceIndependentSize().toSize() != expected) {
        return "the picture is " + std::to_string(picture.width()) + " x " +
               std::to_string(picture.height()) + ", the window " +
               std::to_string(expected.width()) + " x " + std::to_string(expected.height());
    }
    const QImage image = picture.toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) {
                return picture;
            }
        }
    }
    return "blank (every pixel " + QColor(first).name().toStdString() + "; frame " +
           Where(window.frameGeometry()) + ", window " + Where(window.geometry()) + "; exposed " +
           (window.windowHandle()->isExposed() ? "yes" : "no") + ")";
}

} // namespace

// The picture of a window, or why it cannot be trusted. It is kept when two grabs a moment
// apart agree: on a busy machine a window's paint or its frame's can come after every event
// said it was done (a box grabbed blank, a frame in its inactive colours).
std::variant<QPixmap, std::string> Picture(QWidget& window) {
    BringForward(window);
    std::variant<QPixmap, std::string> last = std::string("not taken");
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::variant<QPixmap, std::string> grabbed = GrabOnce(window);
        const auto* now = std::get_if<QPixmap>(&grabbed);
        const auto* before = std::get_if<QPixmap>(&last);
        if (now != nullptr && before != nullptr && now->toImage() == before->toImage()) {
            return grabbed;
        }
        last = std::move(grabbed);
        if (now == nullptr) {
            // Not yet on the screen as it should be: brought forward again, painted afresh.
            BringForward(window);
            window.repaint();
        }
        Settle(150);
    }
    if (std::holds_alternative<std::string>(last)) {
        return last;
    }
    return std::string("the picture kept changing");
}

// Two runs' pictures, file by file: 0 differing pixels, or the windows that moved.
int Compare(const QDir& first, const QDir& second) {
    int differing = 0;
    int compared = 0;
    QDirIterator files(first.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = first.relativeFilePath(path);
        const QImage a(path);
        const QImage b(second.filePath(name));
        ++compared;
        if (b.isNull() || a.size() != b.size()) {
            std::cerr << name.toStdString() << ": not the same size in both runs\n";
            ++differing;
            continue;
        }
        int pixels = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                pixels += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        if (pixels > 0) {
            std::cerr << name.toStdString() << ": " << pixels << " pixels differ\n";
            ++differing;
        }
    }
    std::cout << compared << " pictures compared, " << differing << " differ\n";
    return compared > 0 && differing == 0 ? 0 : 1;
}

// The pictures of one look in rows, each under its name, on a neutral grey.
QImage ContactSheet(int look, const std::vector<Shot>& shots) {
    constexpr int kGap = 16;
    constexpr int kCaption = 20;
    constexpr int kRowWidth = 1900;
    QFont font = QApplication::font();
    font.setPixelSize(13);
    struct Placed {
        QPoint at;
        const Shot* shot;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap + 28;
    int rowHeight = 0;
    int width = 0;
    for (const Shot& shot : shots) {
        const QSize size = shot.picture.deviceIndependentSize().toSize();
        if (x > kGap && x + size.width() > kRowWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({{x, y}, &shot});
        x += size.width() + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, size.height() + kCaption);
    }
    QImage sheet(width, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(0x50, 0x50, 0x50));
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    QFont title = font;
    title.setPixelSize(18);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QPoint(kGap, kGap + 16),
                     QString("Look %1 - %2").arg(look).arg(Look::lookNames[look]));
    painter.setFont(font);
    for (const Placed& p : placed) {
        painter.drawText(p.at + QPoint(0, 14), p.shot->name);
        painter.drawPixmap(p.at + QPoint(0, kCaption), p.shot->picture);
    }
    return sheet;
}

} // namespace corvid::gallery
