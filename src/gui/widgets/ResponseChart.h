#pragma once

#include "filters/PeakingFilter.h"

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

class QEvent;
class QPalette;

namespace corvid {

// A frequency marked on a response plot (an open string, a chosen note).
struct ChartMarker {
    QString name;
    double hz;
};

// The colour a fraction t of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, double t);

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colours of a response plot in a look: its plot area a shade from the window's colour, the
// text the window's, the curves in the look's accent (its highlight), and the markers in shades
// between text and accent, each with its own dash pattern; curves and markers stand 3:1 from the
// plot area.
struct ChartColours {
    QColor background;
    QColor text;
    QColor curve;
    std::vector<QColor> markers;
    std::vector<QList<qreal>> dashes;
};
ChartColours ResponseChartColours(const QPalette& palette, std::size_t markerCount);

// Whether a window's event is a new look (style sheet or palette), after which its charts,
// whose colours are fixed when they are made, are made again.
bool IsLookChange(const QEvent& event);

} // namespace corvid
