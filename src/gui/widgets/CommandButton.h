#pragma once

#include "widgets/WrapButton.h"

#include <QPushButton>

namespace corvid {

// A push button placed by a layout: it asks for room to keep its caption clear of its sides
// inside whatever padding the look gives, as the designed windows' buttons do.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override {
        return QPushButton::sizeHint() + QSize(2 * WrapButton::kCaptionMarginPx, 0);
    }
    QSize minimumSizeHint() const override {
        return QPushButton::minimumSizeHint() + QSize(2 * WrapButton::kCaptionMarginPx, 0);
    }
};

} // namespace corvid
