#pragma once

#include <QLabel>

class QAbstractItemView;

namespace corvid {

// A line drawn over a list while it has no rows, saying why it is empty and how it fills, so an
// empty table is never mistaken for a broken one. It follows the list's rows by itself.
class EmptyState : public QLabel {
public:
    EmptyState(QAbstractItemView& view, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QAbstractItemView& view_;
};

} // namespace corvid
