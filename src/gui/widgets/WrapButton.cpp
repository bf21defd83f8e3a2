/*
 * Draws a push button's caption wrapped inside the button's contents, shrinking the font one pixel
 * at a time until the wrapped caption fits.
 */
#include "widgets/WrapButton.h"

#include <QFontInfo>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace corvid {

namespace {

constexpr int kWrapFlags = Qt::AlignCenter | Qt::TextWordWrap;
constexpr int kSmallestPixelSize = 9;

} // namespace

QRect WrapButton::CaptionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
        .adjusted(kCaptionMarginPx, kCaptionMarginPx, -kCaptionMarginPx, -kCaptionMarginPx);
}

QFont WrapButton::FittedFont() const {
    const QRect area = CaptionArea();
    QFont fitted = font();
    // A font sized in points reports a pixel size of -1; QFontInfo gives the size it actually
    // resolves to, so the loop below can count in pixels.
    if (fitted.pixelSize() < 0) {
        fitted.setPixelSize(QFontInfo(fitted).pixelSize());
    }
    // Stops at kSmallestPixelSize even when the caption still overflows the area; it is then drawn
    // at that size anyway.
    while (fitted.pixelSize() > kSmallestPixelSize &&
           !area.contains(QFontMetrics(fitted).boundingRect(area, kWrapFlags, text()))) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return fitted;
}

void WrapButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the frame and state, and the caption is drawn
    // afterwards, wrapped in the fitted font.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = CaptionArea();
    painter.setFont(FittedFont());
    painter.drawItemText(area, kWrapFlags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace corvid
