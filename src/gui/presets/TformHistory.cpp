/*
 * A window that lists the pedal states PedalHistory has kept, newest first, with each entry's
 * time, its operation and what changed since the entry before it. FormCreate stores the history,
 * the addresses that name the changes and two callbacks; Refresh rebuilds the whole list from
 * them. Restore hands the chosen entry's file to the restore callback and then rebuilds the list.
 * The history and the addresses are held by pointer and must outlive the window.
 */
#include "presets/TformHistory.h"

#include "base/Text.h"
#include "widgets/Accessibility.h"
#include "widgets/EmptyState.h"
#include "widgets/HomePath.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvid {

TformHistory::TformHistory() : QWidget(nullptr, Qt::Window) {
    setObjectName("formHistory");
    setWindowTitle(Text::N("History"));
    resize(520, 360);

    lstHistory = new QTreeWidget(this);
    lstHistory->setObjectName("lstHistory");
    lstHistory->setAccessibleName(Text::N("Kept states of the pedal"));
    lstHistory->setRootIsDecorated(false);
    lstHistory->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstHistory->header()->setStretchLastSection(true);

    new EmptyState(*lstHistory, kNothingKept);

    lblWhy = new QLabel(this);
    lblWhy->setObjectName("lblWhy");
    lblWhy->setWordWrap(true);

    btnRestore = new QPushButton(Text::N("Restore"), this);
    btnRestore->setObjectName("btnRestore");
    // Restore stays off until a row is current; currentItemChanged turns it on.
    btnRestore->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblWhy, 1);
    buttons->addWidget(btnRestore);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstHistory, 1);
    layout->addLayout(buttons);

    connect(lstHistory, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { btnRestore->setEnabled(item != nullptr); });
    connect(btnRestore, &QPushButton::clicked, this, [this] {
        if (const QTreeWidgetItem* item = lstHistory->currentItem(); item != nullptr && restore_) {
            // The entry's file is kept as UTF-16 text, so a path with any characters comes back
            // whole.
            restore_(item->data(0, Qt::UserRole).toString().toStdU16String());
            // Rebuilds the list, which also turns Restore off until a row is chosen again.
            Refresh();
        }
    });
    CloseOnEscape(*this);
}

void TformHistory::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The captions follow by themselves; the list's own words are said again.
    if (event->type() == QEvent::LanguageChange) {
        Refresh();
    }
}

void TformHistory::FormCreate(const PedalHistory& history, const ParameterSet& addresses,
                              std::function<bool()> readThisConnection,
                              std::function<void(const std::filesystem::path&)> restore) {
    history_ = &history;
    addresses_ = &addresses;
    readThisConnection_ = std::move(readThisConnection);
    restore_ = std::move(restore);
}

void TformHistory::Refresh() {
    lstHistory->clear();
    lstHistory->setHeaderLabels(
        {Text::tr("Time (UTC)"), Text::tr("Before"), Text::tr("Changed since the one before")});
    // Before FormCreate only the headers show.
    if (history_ == nullptr) {
        return;
    }
    const std::vector<HistoryEntry> entries = history_->Entries();
    // Newest first: the state before the last change is the one most often wanted back.
    for (std::size_t i = entries.size(); i-- > 0;) {
        // The changes of entry i against the entry before it, named through the algorithm's
        // addresses.
        const std::vector<std::string> changes = history_->Changes(i, *addresses_);
        std::string changed;
        std::string lines;
        for (const std::string& line : changes) {
            // The changes are joined with "; " for the column and one per line for the tooltip.
            changed += (changed.empty() ? "" : "; ") + line;
            lines += (lines.empty() ? "" : "\n") + line;
        }
        auto* item =
            new QTreeWidgetItem(lstHistory, {QString::fromStdString(entries[i].time),
                                             QString::fromStdString(entries[i].operation),
                                             i == 0            ? Text::tr("(the first kept)")
                                             : changes.empty() ? Text::tr("nothing")
                                                               : QString::fromStdString(changed)});
        item->setData(0, Qt::UserRole, QString::fromStdU16String(entries[i].file.u16string()));
        // The whole list, one change a line, where the column is too narrow.
        item->setToolTip(2, QString::fromStdString(lines));
    }
    // Clearing left no current row, so Restore is turned off again.
    btnRestore->setEnabled(false);
    // Why a change now would not be kept, or where the states are.
    lblWhy->setText(
        readThisConnection_ && !readThisConnection_()
            ? Text::tr(PedalHistory::kNothingRead.c_str()) + "."
            : Text::tr("Kept in %1")
                  .arg(FromHome(QString::fromStdU16String(history_->Folder().u16string()))));
}

} // namespace corvid
