#include "widgets/EmptyState.h"

#include <QAbstractItemView>
#include <QEvent>

namespace corvid {

namespace {

constexpr int kMarginPx = 16;

} // namespace

EmptyState::EmptyState(QAbstractItemView& view, const QString& text)
    : QLabel(text, view.viewport()), view_(view) {
    setObjectName("emptyState");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // Clicks go to the list beneath, as if the line were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Read in the list's own words by a screen reader, as its description.
    view.setAccessibleDescription(text);
    view.viewport()->installEventFilter(this);
    QAbstractItemModel* model = view.model();
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model, signal, this, &EmptyState::Follow);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &EmptyState::Follow);
    Follow();
}

bool EmptyState::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.viewport() && event->type() == QEvent::Resize) {
        Follow();
    }
    return QLabel::eventFilter(watched, event);
}

void EmptyState::Follow() {
    const QRect area = view_.viewport()->rect().adjusted(kMarginPx, kMarginPx, -kMarginPx, 0);
    setGeometry(area.x(), area.y(), area.width(), heightForWidth(area.width()));
    setVisible(view_.model()->rowCount() == 0);
}

} // namespace corvid
