#pragma once

#include "widgets/TypeScale.h"

#include <QPushButton>

namespace corvid {

// A push button whose caption wraps onto further lines when it does not fit on one.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The least room between a caption and every edge of its button's contents, so no caption
    // runs into the outline.
    static constexpr int kCaptionMarginPx = type::kCaptionMarginPx;

    // The font the caption is drawn in: the button's own, unless the wrapped caption needs more
    // room than the button has; then the largest size (in whole pixels) at which it fits.
    QFont FittedFont() const;
    // The room for the caption: the button's contents, kCaptionMarginPx in from each edge.
    QRect CaptionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvid
