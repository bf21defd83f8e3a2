/*
 * Shows the console calculator's latest filter as a plot of gain against frequency, in a window of
 * its own. ShowFilter stores the title, coefficients and note, then plots them and brings the
 * window forward. When the look changes, changeEvent re-plots from the stored values, but only
 * once a filter has been shown.
 */
#include "devtools/TformFilterResponse.h"

#include "widgets/Accessibility.h"
#include "widgets/ResponseView.h"

#include <QVBoxLayout>

namespace corvid {

TformFilterResponse::TformFilterResponse(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("formFilterResponse");
    setWindowTitle("Filter Response");
    resize(460, 340);
    chartView = new ResponseView("Gain of the filter against frequency", this);
    chartView->setObjectName("chartView");
    CloseOnEscape(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(chartView);
}

void TformFilterResponse::ShowFilter(const QString& title, const BiquadCoefficients& filter,
                                     const QString& note, double noteHz) {
    title_ = title;
    filter_ = filter;
    note_ = note;
    noteHz_ = noteHz;
    Plot();
    show();
    raise();
}

void TformFilterResponse::Plot() {
    // Plots the response of the coefficients after AsFixedPoint, with the note marked at noteHz_.
    chartView->Plot(title_, {FilterResponse(AsFixedPoint(filter_))}, {{note_, noteHz_}});
}

void TformFilterResponse::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (IsLookChange(*event) && !title_.isEmpty()) {
        Plot();
    }
}

} // namespace corvid
