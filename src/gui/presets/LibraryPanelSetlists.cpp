/*
 * Builds the setlist part of the library dock and keeps it in step with the library's setlists.
 * FillSetlists refills the setlist choice from the library's names, keeping a chosen name when it
 * still exists, and then FillSetlist rebuilds the rows of the chosen setlist, each holding its
 * preset's path in Qt::UserRole. Every change (adding, reordering, taking out, making a new
 * setlist) goes through LibraryOperations, shows any failure through the dialogs, and then
 * refills, so the rows show what the library holds rather than what was asked. StartGig loads the
 * chosen setlist into a GigView that is made once and kept.
 */
#include "presets/LibraryPanel.h"

#include "base/Services.h"
#include "base/Text.h"
#include "presets/GigView.h"
#include "presets/Setlists.h"
#include "widgets/ModalRun.h"
#include "widgets/QtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvid {

// The setlist part of the dock: its choice, its New button, its presets in order and the Gig
// View button.
QWidget* LibraryPanel::MakeSetlistBox() {
    setlistChoice = new QComboBox;
    setlistChoice->setObjectName("setlistChoice");
    setlistChoice->setAccessibleName(Text::N("Setlist"));
    setlistChoice->setPlaceholderText(Text::N("No setlists yet"));
    newSetlist = new QToolButton;
    newSetlist->setText(Text::N("New\u2026"));
    newSetlist->setObjectName("setlistNew");
    newSetlist->setAccessibleName(Text::N("New Setlist"));
    newSetlist->setToolTip(Text::N("Make an empty setlist"));
    gigButton = new QToolButton;
    gigButton->setText(Text::N("Gig View"));
    gigButton->setObjectName("setlistGig");
    gigButton->setToolTip(
        Text::N("The setlist on stage: Space or Page Down loads the next preset"));
    gigButton->setAccessibleDescription(gigButton->toolTip());
    setlist = new QListWidget;
    setlist->setObjectName("setlistList");
    setlist->setAccessibleName(Text::N("The setlist's presets in order"));
    setlist->setAccessibleDescription(
        Text::N("Drag presets here from the list above, or drag to reorder; Delete takes one out"));
    // Drags reorder rows in place; KeepSetlistOrder then reads the new order back from the rows'
    // stored paths.
    setlist->setDragDropMode(QAbstractItemView::InternalMove);
    setlist->setContextMenuPolicy(Qt::CustomContextMenu);
    setlist->installEventFilter(this);
    setlist->viewport()->installEventFilter(this);

    auto* setlistRow = new QHBoxLayout;
    setlistRow->setSpacing(kGrid);
    auto* setlistCaption = new QLabel(Text::N("Setlist"));
    setlistCaption->setBuddy(setlistChoice);
    setlistRow->addWidget(setlistCaption);
    setlistRow->addWidget(setlistChoice, 1);
    setlistRow->addWidget(newSetlist);
    auto* setlistBox = new QWidget;
    auto* setlistColumn = new QVBoxLayout(setlistBox);
    setlistColumn->setContentsMargins(0, 0, 0, 0);
    setlistColumn->setSpacing(kGrid);
    setlistColumn->addLayout(setlistRow);
    setlistColumn->addWidget(setlist);
    setlistColumn->addWidget(gigButton, 0, Qt::AlignLeft);
    return setlistBox;
}

std::string LibraryPanel::ChosenSetlist() const {
    // Index -1 means no setlist is chosen, either because there are none or because only the
    // placeholder shows, and it gives an empty name.
    return setlistChoice->currentIndex() < 0 ? std::string()
                                             : setlistChoice->currentText().toStdString();
}

void LibraryPanel::FillSetlists(const std::string& chosen) {
    // An empty `chosen` keeps whatever setlist is chosen now, so a plain refill does not jump to
    // another one.
    const std::string keep = chosen.empty() ? ChosenSetlist() : chosen;
    {
        // Signals stay quiet while the choice is emptied and refilled; FillSetlist is called once
        // at the end instead.
        const QSignalBlocker quiet(setlistChoice);
        setlistChoice->clear();
        for (const std::string& name : library_.Setlists().Names()) {
            setlistChoice->addItem(Q(name));
        }
        // findText gives -1 when the kept name is gone, and max(0, …) falls back to the first
        // setlist: with names {A, B} and keep "C", A is chosen.
        setlistChoice->setCurrentIndex(
            std::max(0, static_cast<int>(setlistChoice->findText(Q(keep)))));
        // With no names, index -1 is set so that the placeholder shows and ChosenSetlist gives an
        // empty name.
        if (setlistChoice->count() == 0) {
            setlistChoice->setCurrentIndex(-1);
        }
    }
    FillSetlist();
}

void LibraryPanel::FillSetlist() {
    // The model's signals are blocked so that clearing and adding rows reaches no listener on the
    // model as a change to the setlist.
    const QSignalBlocker quiet(setlist->model());
    setlist->clear();
    const std::string name = ChosenSetlist();
    // The Gig View needs a chosen setlist.
    gigButton->setEnabled(!name.empty());
    if (name.empty()) {
        return;
    }
    const Result<Setlist> chosen = library_.Setlists().Load(name);
    if (!chosen) {
        // On failure a single row carries the reason and no path, so ShowSetlistMenu offers
        // nothing for it.
        new QListWidgetItem(Q(chosen.reason), setlist);
        return;
    }
    int number = 0;
    for (const std::string& path : chosen.value.presets) {
        const std::string shown = library_.Presets().ShownName(path);
        // Rows are numbered from 1, as in "1. Name".
        auto* item = new QListWidgetItem(Q(std::to_string(++number) + ". " + shown), setlist);
        item->setData(Qt::UserRole, Q(path));
    }
}

void LibraryPanel::KeepSetlistOrder() {
    Setlist order{ChosenSetlist(), {}};
    for (int row = 0; row < setlist->count(); ++row) {
        order.presets.push_back(setlist->item(row)->data(Qt::UserRole).toString().toStdString());
    }
    if (const Result<> kept = library_.SaveSetlist(order); !kept) {
        dialogs_.ShowMessage(kept.reason, MessageKind::Error);
    }
    // Refills after the save because the dragged rows still carry their old numbers.
    FillSetlist();
}

void LibraryPanel::AddToSetlist(const std::string& name, const std::string& path, int at) {
    const Result<> added = library_.AddToSetlist(
        name, path, at < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(at)));
    if (!added) {
        dialogs_.ShowMessage(added.reason, MessageKind::Error);
    }
    // Refills and shows `name` even when adding failed.
    FillSetlists(name);
}

std::string LibraryPanel::NewSetlist() {
    const std::optional<std::string> name =
        dialogs_.AskText(Text::Phrase("Name of the new setlist:"), {});
    // A cancelled or empty name makes nothing and returns an empty name.
    if (!name || name->empty()) {
        return {};
    }
    if (const Result<> made = library_.CreateSetlist(*name); !made) {
        dialogs_.ShowMessage(made.reason, MessageKind::Error);
        return {};
    }
    FillSetlists(*name);
    return *name;
}

void LibraryPanel::StartGig() {
    const Result<Setlist> chosen = library_.Setlists().Load(ChosenSetlist());
    if (!chosen) {
        dialogs_.ShowMessage(chosen.reason, MessageKind::Error);
        return;
    }
    // The Gig View is made on first use and kept. Its loads resolve a library path to an entry; a
    // path that no longer resolves loads nothing.
    if (!gigView) {
        gigView = std::make_unique<GigView>(
            library_.Presets(),
            GigView::Actions{.load =
                                 [this](const std::string& path) {
                                     if (const Result<const LibraryEntry*> entry =
                                             library_.Presets().Resolve(path)) {
                                         // Goes through Load, so a load already running takes the
                                         // newest path when it ends.
                                         Load(library_.Presets().FullPath(*entry.value));
                                     }
                                 },
                             .pedal = actions_.pedal});
    }
    gigView->show();
    gigView->raise();
    gigView->activateWindow();
    gigView->setFocus();
    // The window is shown, raised and focused before Start, so that its keys reach it from the
    // first preset on.
    gigView->Start(chosen.value);
}

void LibraryPanel::ShowSetlistMenu(const QPoint& at) {
    QListWidgetItem* item = setlist->itemAt(at);
    // A click on blank space or on the error row, which holds no path, gets no menu.
    if (item == nullptr || item->data(Qt::UserRole).isNull()) {
        return;
    }
    QMenu menu(this);
    // The row is captured when the menu opens. It is the index in the saved setlist because the
    // rows were filled in that order.
    const int row = setlist->row(item);
    menu.addAction(Text::tr("&Take Out of the Setlist"), this, [this, row] {
        if (const Result<> removed =
                library_.RemoveFromSetlist(ChosenSetlist(), static_cast<std::size_t>(row));
            !removed) {
            dialogs_.ShowMessage(removed.reason, MessageKind::Error);
        }
        FillSetlist();
    });
    RunMenu(menu, setlist->viewport()->mapToGlobal(at));
}

} // namespace corvid
