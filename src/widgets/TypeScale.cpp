#include "widgets/TypeScale.h"

#include <QPushButton>
#include <QWidget>

namespace corvid::type {

namespace {

QFont Sized(int px, bool bold) {
    QFont font(kFamily);
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

} // namespace

QFont Body() {
    return Sized(kBodyPx, false);
}

QFont Caption() {
    return Sized(kCaptionPx, false);
}

QFont Title() {
    return Sized(kTitlePx, true);
}

void GiveCaptionRoom(QPushButton& button) {
    // The thickest outline of a look and the platform style's own inset, on each side.
    constexpr int kFramePx = 4;
    button.setMinimumWidth(button.fontMetrics().horizontalAdvance(button.text()) +
                           2 * (kCaptionMarginPx + kFramePx));
}

void UseFont(QWidget& widget, const QFont& font) {
    widget.setFont(font);
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->setFont(font);
    }
}

} // namespace corvid::type
