#pragma once

// How the gallery takes, checks, compares and gathers its pictures.
#include <QImage>
#include <QPixmap>
#include <QString>

#include <string>
#include <variant>
#include <vector>

class QDir;
class QWidget;

namespace corvid::gallery {

// Lets the window manager map, frame and paint what was just shown.
void Settle(int ms);
// Whether pictures hold the window manager's frame (under X11).
bool Framed();
// Waits until the window is on the screen with its frame and has kept its place and size.
void WaitUntilSettled(QWidget& window);
// The picture of a window, or why it cannot be trusted.
std::variant<QPixmap, std::string> Picture(QWidget& window);
// Two runs' pictures, file by file: 0 when none differ, else 1 (each differing one named).
int Compare(const QDir& first, const QDir& second);

struct Shot {
    QString name;
    QPixmap picture;
};

// The pictures of one look in rows, each under its name, on a neutral grey.
QImage ContactSheet(int look, const std::vector<Shot>& shots);

} // namespace corvid::gallery
