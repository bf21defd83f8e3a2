#include "widgets/ResponseView.h"

#include "base/Text.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPalette>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace corvid {

namespace {

// Gain curves in dB against a log frequency axis, 30 Hz to 1 kHz, labelled at 50, 100, 200, 500
// and 1000 Hz, with dashed markers named in the legend; in the look's colours and font.
QChart* MakeResponseChart(const QString& title,
                          const std::vector<std::vector<ResponsePoint>>& curves,
                          const std::vector<ChartMarker>& markers, const QPalette& palette,
                          const QFont& font) {
    const ChartColours colours = ResponseChartColours(palette, markers.size());
    auto* chart = new QChart;
    chart->setBackgroundBrush(palette.color(QPalette::Window));
    chart->setPlotAreaBackgroundBrush(colours.background);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setTitleBrush(colours.text);
    QFont titleFont = font;
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    const QColor grid = Blend(colours.background, colours.text, 0.3);
    const QColor minorGrid = Blend(colours.background, colours.text, 0.15);
    const auto dress = [&](QAbstractAxis* axis) {
        axis->setLabelsBrush(colours.text);
        axis->setLabelsFont(font);
        axis->setTitleBrush(colours.text);
        axis->setTitleFont(titleFont);
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(minorGrid);
    };

    // The series run on a log axis that draws the line and the grid, a line for every 10 Hz
    // and every 100 Hz; a second axis over the same decades names 50, 100, 200, 500 and 1000,
    // since a log axis names only the powers of ten.
    auto* axisX = new QLogValueAxis;
    axisX->setBase(10);
    axisX->setRange(kResponseFromHz, kResponseToHz);
    axisX->setMinorTickCount(8);
    axisX->setLabelsVisible(false);
    dress(axisX);
    auto* labelsX = new QCategoryAxis;
    labelsX->setRange(std::log10(kResponseFromHz), std::log10(kResponseToHz));
    labelsX->setStartValue(std::log10(kResponseFromHz));
    for (const int hz : {50, 100, 200, 500, 1000}) {
        labelsX->append(QString::number(hz), std::log10(hz));
    }
    labelsX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    labelsX->setLineVisible(false);
    labelsX->setGridLineVisible(false);
    labelsX->setTitleText(Text::tr("Frequency (Hz)"));
    dress(labelsX);
    auto* axisY = new QValueAxis;
    axisY->setTitleText(Text::tr("Gain (dB)"));
    dress(axisY);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(labelsX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    double lowest = 0.0;
    double highest = 0.0;
    const QPen curvePen(colours.curve, 1.2);
    for (const std::vector<ResponsePoint>& curve : curves) {
        auto* series = new QLineSeries;
        series->setPen(curvePen);
        for (const ResponsePoint& point : curve) {
            series->append(point.hz, point.db);
            lowest = std::min(lowest, point.db);
            highest = std::max(highest, point.db);
        }
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    // Ticks on whole decibels: every 1 dB for a shallow filter, every 5 dB for a deep one.
    const double step = highest - lowest > 10.0 ? 5.0 : 1.0;
    const double top = std::ceil((highest + step / 2) / step) * step;
    const double bottom = std::floor((lowest - step / 2) / step) * step;
    axisY->setRange(bottom, top);
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0.0);
    axisY->setTickInterval(step);
    axisY->setLabelFormat("%.0f");

    for (std::size_t i = 0; i < markers.size(); ++i) {
        auto* marker = new QLineSeries;
        marker->setName(markers[i].name);
        QPen pen(colours.markers[i], 1.5, Qt::CustomDashLine);
        pen.setDashPattern(colours.dashes[i]);
        marker->setPen(pen);
        marker->append(markers[i].hz, bottom);
        marker->append(markers[i].hz, top);
        chart->addSeries(marker);
        marker->attachAxis(axisX);
        marker->attachAxis(axisY);
    }
    // The legend names the markers; the curves are told apart by the title and their notches.
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->legend()->setLabelColor(colours.text);
    chart->legend()->setFont(font);
    const QList<QLegendMarker*> legend = chart->legend()->markers();
    for (qsizetype i = 0; i < legend.size(); ++i) {
        legend[i]->setVisible(i >= static_cast<qsizetype>(curves.size()));
    }
    chart->legend()->setVisible(!markers.empty());
    return chart;
}

} // namespace

ResponseView::ResponseView(const QString& description, QWidget* parent) : QWidget(parent) {
    auto* view = new QChartView(this);
    shown_ = view;
    view->setRenderHint(QPainter::Antialiasing);
    // A picture, not a control: Tab passes it by; its name says what it shows.
    setFocusPolicy(Qt::NoFocus);
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    view->setAccessibleName(description);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void ResponseView::Plot(const QString& title, const std::vector<std::vector<ResponsePoint>>& curves,
                        const std::vector<ChartMarker>& markers) {
    auto* view = static_cast<QChartView*>(shown_);
    QChart* old = view->chart();
    // In its window's colours and font: a look's style sheet gives them to the window.
    view->setChart(
        MakeResponseChart(title, curves, markers, window()->palette(), window()->font()));
    delete old;
}

QChart* ResponseView::Chart() const {
    return static_cast<QChartView*>(shown_)->chart();
}

} // namespace corvid
