#include "widgets/ResponseChart.h"

#include <QEvent>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace corvid {

namespace {

double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The colour nearest to `colour` towards white (or black) whose luminance reaches `target`
// (or falls to it); the colour itself when it is there already.
QColor TowardLuminance(const QColor& colour, double target, bool lighter) {
    const auto reached = [&](const QColor& c) {
        return lighter ? Luminance(c) >= target : Luminance(c) <= target;
    };
    if (reached(colour)) {
        return colour;
    }
    const QColor end = lighter ? QColor(Qt::white) : QColor(Qt::black);
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 30; ++i) {
        const double mid = (low + high) / 2;
        (reached(Blend(colour, end, mid)) ? high : low) = mid;
    }
    return Blend(colour, end, high);
}

// The markers' dash patterns (dash and gap lengths in pen widths), so strings drawn in one
// look's shades are still told apart, on the plot and in the legend.
const std::array<QList<qreal>, 6> kMarkerDashes = {
    QList<qreal>{4, 3},       QList<qreal>{1, 2},       QList<qreal>{8, 3},
    QList<qreal>{4, 2, 1, 2}, QList<qreal>{8, 2, 1, 2}, QList<qreal>{2, 4},
};

} // namespace

QColor Blend(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChartColours ResponseChartColours(const QPalette& palette, std::size_t markerCount) {
    ChartColours colours;
    const QColor window = palette.color(QPalette::Window);
    colours.text = palette.color(QPalette::WindowText);
    // On a dark background the curves are a step lighter and the markers a step lighter again;
    // on a light one each is a step darker. A step is a contrast of 3:1, with a hair to spare.
    // The plot area is drawn a shade further from the middle than the window, like a screen,
    // so a mid-dark look still leaves the markers room for colour.
    const bool dark = Luminance(window) < 0.18;
    colours.background = TowardLuminance(window, dark ? 0.02 : 0.9, !dark);
    const double background = Luminance(colours.background);
    const auto step = [dark](double luminance) {
        return dark ? 3.02 * (luminance + 0.05) - 0.05 : (luminance + 0.05) / 3.02 - 0.05;
    };
    // The curves are the look's one accent as it is, unless it stands too close to the plot.
    const QColor highlight = palette.color(QPalette::Highlight);
    const double curve = step(background);
    colours.curve = ContrastRatio(highlight, colours.background) >= 3.0
                        ? highlight
                        : TowardLuminance(highlight, curve, dark);
    // The markers are shades from the text colour toward the accent (a monochrome look keeps
    // its one hue), each at least a step from the plot area; their dashes tell them apart.
    for (std::size_t i = 0; i < markerCount; ++i) {
        const double t = markerCount > 1 ? 0.5 * static_cast<double>(i % kMarkerDashes.size()) /
                                               static_cast<double>(kMarkerDashes.size() - 1)
                                         : 0.0;
        colours.markers.push_back(
            TowardLuminance(Blend(colours.text, colours.curve, t), curve, dark));
        colours.dashes.push_back(kMarkerDashes[i % kMarkerDashes.size()]);
    }
    return colours;
}

bool IsLookChange(const QEvent& event) {
    return event.type() == QEvent::StyleChange || event.type() == QEvent::PaletteChange;
}

} // namespace corvid
