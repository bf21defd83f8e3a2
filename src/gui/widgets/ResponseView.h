#pragma once

#include "widgets/ResponseChart.h"

#include <QWidget>

class QChart;

namespace corvid {

// Where a window shows a response plot: a chart drawn in the look's colours and font, or, in a
// build without Qt Charts (the browser's), a line saying the plot is not drawn there.
class ResponseView : public QWidget {
public:
    // `description` names what the plot shows, for screen readers.
    ResponseView(const QString& description, QWidget* parent);

    // Draws the curves and markers anew in the window's palette and font.
    void Plot(const QString& title, const std::vector<std::vector<ResponsePoint>>& curves,
              const std::vector<ChartMarker>& markers);
    // The chart drawn last (none before the first Plot, nor in a build without charts).
    QChart* Chart() const;

private:
    // The chart's view, or the line said in its place.
    QWidget* shown_ = nullptr;
};

} // namespace corvid
