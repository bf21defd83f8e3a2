#include "widgets/ResponseView.h"

#include "base/Text.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvid {

// The browser's build has no Qt Charts: the window keeps its other contents and says so.
ResponseView::ResponseView(const QString& description, QWidget* parent) : QWidget(parent) {
    auto* note = new QLabel(Text::tr("The plot is drawn in the desktop editor only."), this);
    shown_ = note;
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setAccessibleName(description);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
}

void ResponseView::Plot(const QString& title, const std::vector<std::vector<ResponsePoint>>&,
                        const std::vector<ChartMarker>&) {
    static_cast<QLabel*>(shown_)->setText(
        title + "\n\n" + Text::tr("The plot is drawn in the desktop editor only."));
}

QChart* ResponseView::Chart() const {
    return nullptr;
}

} // namespace corvid
