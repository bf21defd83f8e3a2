/*
 * A docked panel that lists the preset library with search, order and favourite filters, previews
 * the chosen preset's values beside the editor's, and edits setlists. The constructor only builds
 * widgets; FormCreate takes the actions, connects the signals and fills the lists, so it must run
 * before the panel is used. Refresh rereads the library, re-watches its folders and refills; each
 * folder change restarts a settle timer, so a burst of changes causes one refresh. Fill lists a
 * first batch of rows and ListMore adds the rest through a zero-interval timer, with wanted_
 * holding a choice whose row has not been listed yet. Loads go through Load, which collapses
 * choices made while a load runs into the newest one.
 */
#include "presets/LibraryPanel.h"

#include "base/Services.h"
#include "base/Text.h"
#include "presets/GigView.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "presets/Setlists.h"
#include "widgets/CaptionTranslator.h"
#include "widgets/EmptyState.h"
#include "widgets/ModalRun.h"
#include "widgets/QtText.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvid {

namespace {

// Files written by another program arrive in bursts: the listing waits for the last.
constexpr int kSettleMs = 150;

} // namespace

// Builds every widget but connects almost none of their signals; FormCreate does that once the
// actions exist. library and dialogs are held by reference.
LibraryPanel::LibraryPanel(LibraryOperations& library, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), library_(library), dialogs_(dialogs) {
    setObjectName("formLibrary");
    setWindowTitle(Text::N("Preset Library"));
    setAccessibleName(Text::N("Preset Library"));

    search = new QLineEdit;
    search->setObjectName("librarySearch");
    search->setPlaceholderText(Text::N("Search name, bank or tag"));
    search->setAccessibleName(Text::N("Search presets"));
    search->setClearButtonEnabled(true);
    order = new QComboBox;
    order->setObjectName("libraryOrder");
    order->setAccessibleName(Text::N("Order"));
    // Fill reads the current index: 1 means newest first and any other index means by name, so the
    // order of these items matters.
    order->addItems({Text::N("By name"), Text::N("Newest first")});
    CaptionTranslator::TranslateItems(*order);
    // No letters: the window's menus and buttons have them all.
    favouritesOnly = new QCheckBox(Text::N("Favourites"));
    favouritesOnly->setObjectName("libraryFavourites");
    audition = new QCheckBox(Text::N("Audition"));
    audition->setObjectName("libraryAudition");
    audition->setToolTip(Text::N("The arrow keys load the next or previous preset at once"));
    audition->setAccessibleDescription(audition->toolTip());

    list = new QTreeWidget;
    list->setObjectName("libraryList");
    list->setAccessibleName(Text::N("Presets"));
    list->setAccessibleDescription(Text::N("Enter or a double click loads the preset"));
    list->setHeaderLabels({"Preset", "Bank", "Tags"});
    list->setRootIsDecorated(false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->header()->setStretchLastSection(true);
    // eventFilter takes Enter and Return on the list to load the chosen row.
    list->installEventFilter(this);
    // Rows are dragged into the setlist below.
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragOnly);

    preview = new QTreeWidget;
    preview->setObjectName("libraryPreview");
    preview->setAccessibleName(Text::N("The chosen preset's values"));
    // Two columns fit the narrow dock; what the editor holds is each changed row's tooltip.
    preview->setHeaderLabels({"Parameter", "Preset"});
    preview->setRootIsDecorated(false);
    preview->setSelectionMode(QAbstractItemView::NoSelection);
    new EmptyState(*preview,
                   Text::N("Choose a preset to see its values here, beside the editor's."));

    // Shown above the list only when Fill finds no rows; its text tells an empty library apart
    // from a search with no match.
    emptyState = new QLabel;
    emptyState->setObjectName("libraryEmpty");
    emptyState->setWordWrap(true);

    // Two short rows keep the dock narrow enough for the pedal bar at 2x scale. Each drop-down
    // has a visible caption: a screen reader names it from its label.
    auto* filters = new QHBoxLayout;
    filters->setSpacing(kGrid);
    auto* orderCaption = new QLabel(Text::N("Order"));
    orderCaption->setBuddy(order);
    filters->addWidget(orderCaption);
    filters->addWidget(order, 1);
    auto* playing = new QHBoxLayout;
    playing->setSpacing(2 * kGrid);
    playing->addWidget(favouritesOnly);
    playing->addWidget(audition);
    playing->addStretch(1);
    QWidget* setlistBox = MakeSetlistBox();

    // The list, the preview and the setlist share the height as the user drags.
    parts_ = new QSplitter(Qt::Vertical);
    parts_->setObjectName("libraryParts");
    // Parts cannot be dragged shut, so each keeps at least its minimum size.
    parts_->setChildrenCollapsible(false);
    parts_->addWidget(list);
    parts_->addWidget(preview);
    parts_->addWidget(setlistBox);
    // Spare height is shared 3:3:2, so 800 spare pixels give the list and the preview 300 each and
    // the setlist 200.
    parts_->setStretchFactor(0, 3);
    parts_->setStretchFactor(1, 3);
    parts_->setStretchFactor(2, 2);
    // Once the user drags a handle, FitPreview stops resizing the parts.
    connect(parts_, &QSplitter::splitterMoved, this, [this] { partsMoved_ = true; });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kGrid, kGrid, kGrid, kGrid);
    column->setSpacing(kGrid);
    column->addWidget(search);
    column->addLayout(filters);
    column->addLayout(playing);
    column->addWidget(emptyState);
    column->addWidget(parts_, 1);

    watcher_ = new QFileSystemWatcher(this);
    settle_ = new QTimer(this);
    // Single-shot and restarted on each change, so the refresh runs kSettleMs after the last
    // change of a burst.
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    more_ = new QTimer(this);
    more_->setSingleShot(true);
    // A zero interval runs the next batch once pending events have been handled, so input keeps
    // flowing between batches.
    more_->setInterval(0);
    connect(more_, &QTimer::timeout, this, [this] { ListMore(kRowsAPass); });
}

LibraryPanel::~LibraryPanel() = default;

// The width is fixed at 32 grid units to keep the dock narrow; the height is the layout's own
// hint.
QSize LibraryPanel::sizeHint() const {
    return {32 * kGrid, QWidget::sizeHint().height()};
}

// Must run once before use. It stores the actions, connects every signal and fills both the preset
// list and the setlist choices.
void LibraryPanel::FormCreate(Actions actions) {
    actions_ = std::move(actions);
    connect(search, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(order, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
    connect(favouritesOnly, &QCheckBox::toggled, this, [this] { Fill(); });
    connect(list, &QTreeWidget::currentItemChanged, this, [this] {
        ShowPreview();
        // Arrows pressed faster than a load goes out are all taken before the load starts,
        // so only the latest choice is sent.
        if (audition->isChecked() && list->hasFocus() && !auditionQueued_) {
            auditionQueued_ = true;
            // One queued call per burst: the flag stays set until the call runs, and LoadChosen
            // then reads whatever row is current at that moment.
            QTimer::singleShot(0, this, [this] {
                auditionQueued_ = false;
                LoadChosen();
            });
        }
    });
    connect(list, &QTreeWidget::itemActivated, this, [this] { LoadChosen(); });
    connect(list, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowMenu(at); });
    // Each directory change restarts the settle timer instead of refreshing at once.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, settle_,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(settle_, &QTimer::timeout, this, [this] { Refresh(); });
    connect(setlistChoice, &QComboBox::currentIndexChanged, this, [this] { FillSetlist(); });
    connect(newSetlist, &QToolButton::clicked, this, [this] { NewSetlist(); });
    connect(gigButton, &QToolButton::clicked, this, [this] { StartGig(); });
    // A setlist row keeps its preset's library path under UserRole; a row whose path no longer
    // resolves loads nothing.
    connect(setlist, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (const Result<const LibraryEntry*> entry =
                library_.Presets().Resolve(item->data(Qt::UserRole).toString().toStdString())) {
            Load(library_.Presets().FullPath(*entry.value));
        }
    });
    connect(setlist, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowSetlistMenu(at); });
    // Rows reordered by dragging inside the setlist are written back to the library.
    connect(setlist->model(), &QAbstractItemModel::rowsMoved, this, [this] { KeepSetlistOrder(); });
    Refresh();
    FillSetlists({});
}

// Any notice from the library is shown as a warning only after the lists are refilled, so the
// panel behind the message is already current.
void LibraryPanel::Refresh() {
    const std::string notice = library_.Refresh();
    Watch();
    Fill();
    FillSetlist();
    if (!notice.empty()) {
        dialogs_.ShowMessage(notice, MessageKind::Warning);
    }
}

void LibraryPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing rereads the library, and Watch starts watching because the panel is now
    // visible.
    Refresh();
    // The splitter has its height once the shown window is laid out.
    QTimer::singleShot(0, this, [this] { FitPreview(); });
}

void LibraryPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The captions follow by themselves; the lists' own words are said again.
    if (event->type() == QEvent::LanguageChange && isVisible()) {
        Fill();
        FillSetlist();
    }
}

void LibraryPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Runs after the hide, so isVisible is false and Watch only drops the watched folders.
    Watch();
}

void LibraryPanel::Watch() {
    // Existing paths are dropped first, so after each call the watched set matches the current
    // folder and banks.
    if (!watcher_->directories().isEmpty()) {
        watcher_->removePaths(watcher_->directories());
    }
    // Watched only while shown: on Windows a watched folder cannot be deleted or renamed.
    if (!isVisible()) {
        return;
    }
    std::error_code error;
    // Makes the Preset folder if it is missing so that it can be watched; a failure is not
    // reported.
    std::filesystem::create_directories(library_.Presets().Folder(), error);
    QStringList folders = {QString::fromStdU16String(library_.Presets().Folder().u16string())};
    for (const std::string& bank : library_.Presets().Banks()) {
        // The bank name's bytes are taken as UTF-8 and converted to UTF-16 for Qt, so non-ASCII
        // bank names map to their folders.
        folders << QString::fromStdU16String(
            (library_.Presets().Folder() /
             std::filesystem::path(std::u8string(bank.begin(), bank.end())))
                .u16string());
    }
    watcher_->addPaths(folders);
}

void LibraryPanel::Fill() {
    // A choice still waiting for its row survives the refill; otherwise the current row is kept.
    const std::string chosen = wanted_.empty() ? Chosen() : wanted_;
    more_->stop();
    {
        // Signals are blocked so clearing does not run the preview and audition handlers.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    unlisted_.clear();
    next_ = 0;
    const std::vector<const LibraryEntry*> found = library_.Presets().Find(
        {.text = search->text().trimmed().toStdString(),
         .favouritesOnly = favouritesOnly->isChecked(),
         .order = order->currentIndex() == 1 ? LibraryQuery::Order::NewestFirst
                                             : LibraryQuery::Order::Name});
    // Copies: the library may be read again before the last rows are listed.
    unlisted_.reserve(found.size());
    for (const LibraryEntry* entry : found) {
        unlisted_.push_back(*entry);
    }
    // An empty library gets guidance and a search with no result gets a short note; when rows are
    // found the label is only hidden.
    if (library_.Presets().Entries().empty()) {
        emptyState->setText(
            Text::tr("No presets yet. File \u2192 Save Preset keeps the pedal's values "
                     "here; each folder inside the Preset folder is a bank."));
    } else if (found.empty()) {
        emptyState->setText(Text::tr("No preset matches."));
    }
    emptyState->setVisible(found.empty());
    // Only kFirstRows are listed now and ListMore schedules the rest; the first two columns are
    // sized from this first batch.
    ListMore(kFirstRows);
    for (int column = 0; column < 2; ++column) {
        list->resizeColumnToContents(column);
    }
    // A row that is already listed becomes current; otherwise, while batches remain, Choose keeps
    // the path in wanted_.
    Choose(chosen);
}

// A window full of rows is listed at once and the rest a batch at a time between events, so
// a large library opens and filters without the window freezing.
void LibraryPanel::ListMore(std::size_t count) {
    // end is clamped to the list's size: with 1000 rows, next_ at 900 and a count of 200, end is
    // 1000 and this pass lists 100.
    const std::size_t end = std::min(unlisted_.size(), next_ + count);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(end - next_));
    for (; next_ < end; ++next_) {
        const LibraryEntry& entry = unlisted_[next_];
        QStringList tags;
        for (const std::string& tag : entry.tags) {
            tags << Q(tag);
        }
        auto* row = new QTreeWidgetItem(
            {(entry.favourite ? "\u2605 " : "") + Q(entry.name), Q(entry.bank), tags.join(", ")});
        row->setData(0, Qt::UserRole, Q(entry.path));
        row->setToolTip(
            0,
            QDateTime::fromMSecsSinceEpoch(entry.modifiedMs).toString("'Saved' yyyy-MM-dd HH:mm"));
        rows.push_back(row);
    }
    {
        // Blocked because adding rows can make one current, which would otherwise run the preview
        // and audition handlers.
        const QSignalBlocker quiet(list);
        list->addTopLevelItems(rows);
    }
    // When rows remain, the zero-interval timer lists the next batch after pending events.
    if (next_ < unlisted_.size()) {
        more_->start();
        return;
    }
    // All rows are listed: the copies are dropped, and a choice still waiting for its row is made
    // now.
    unlisted_.clear();
    next_ = 0;
    if (!wanted_.empty()) {
        // A copy is passed because Choose clears wanted_ before comparing, which would empty a
        // reference to it.
        Choose(std::string(wanted_));
    }
}
// Empty when no row is current; otherwise the row's library path.
std::string LibraryPanel::Chosen() const {
    const QTreeWidgetItem* row = list->currentItem();
    return row == nullptr ? std::string() : row->data(0, Qt::UserRole).toString().toStdString();
}

void LibraryPanel::Choose(const std::string& path) {
    // Blocked so that setting the row does not audition; the preview is refreshed directly
    // instead.
    const QSignalBlocker quiet(list);
    wanted_.clear();
    for (int n = 0; n < list->topLevelItemCount(); ++n) {
        QTreeWidgetItem* row = list->topLevelItem(n);
        if (row->data(0, Qt::UserRole).toString().toStdString() == path) {
            list->setCurrentItem(row);
            ShowPreview();
            return;
        }
    }
    // Not listed yet: chosen when its row comes.
    if (more_->isActive()) {
        wanted_ = path;
    }
    ShowPreview();
}

// Rebuilt from the file on each call; an empty choice or a path that no longer resolves leaves the
// preview blank.
void LibraryPanel::ShowPreview() {
    preview->clear();
    const Result<const LibraryEntry*> entry = library_.Presets().Resolve(Chosen());
    if (Chosen().empty() || !entry) {
        return;
    }
    std::string error;
    const std::optional<PresetValues> values =
        ReadPresetValues(library_.Presets().FullPath(*entry.value), error);
    // A file that cannot be read shows one row with the reader's error.
    if (!values) {
        new QTreeWidgetItem(preview, {Text::tr("Not a preset"), Q(error)});
        return;
    }
    // Without an editorValues action, every slot is compared with a default PresetValues.
    const PresetValues editor = actions_.editorValues ? actions_.editorValues() : PresetValues{};
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        // A row that differs from the editor gets a ≠ mark, bold type in both columns and a
        // tooltip with the editor's value.
        const bool differs = (*values)[slot] != editor[slot];
        const QString name = Text::tr(parameterTable[slot].name);
        auto* row = new QTreeWidgetItem(
            preview, {differs ? "\u2260 " + name : name, Q(ValueInWords(slot, (*values)[slot]))});
        if (differs) {
            QFont bold = row->font(0);
            bold.setBold(true);
            const QString now =
                Q(Text::Phrase("The editor holds %1", {ValueInWords(slot, editor[slot])}));
            for (int column = 0; column < 2; ++column) {
                row->setFont(column, bold);
                row->setToolTip(column, now);
            }
        }
    }
    preview->resizeColumnToContents(0);
    FitPreview();
}

// The chosen preset's values show whole, until the user drags the handles: a row cut by the
// scroll edge would hide the last parameter. The room comes from the setlist below first, whose
// few rows leave it room to spare, then from the list above.
void LibraryPanel::FitPreview() {
    const int rows = preview->topLevelItemCount();
    QList<int> sizes = parts_->sizes();
    // Nothing is fitted after a user drag, on an empty preview, or before the splitter has real
    // sizes (list part at zero).
    if (partsMoved_ || rows == 0 || sizes.size() != 3 || sizes[0] == 0) {
        return;
    }
    // The height for every row is the header, plus rows times the first row's height, plus both
    // frame edges: a 24-pixel header, 20 rows of 18 and a frame of 1 need 24 + 360 + 2 = 386.
    const int needed = preview->header()->sizeHint().height() + rows * preview->sizeHintForRow(0) +
                       2 * preview->frameWidth();
    int missing = needed - sizes[1];
    // Height is taken from the setlist first, then from the list, each only down to its minimum
    // size hint and never more than is still missing. With 100 missing and the setlist at 150 over
    // a floor of 80, 70 comes from the setlist and 30 from the list.
    for (const int part : {2, 0}) {
        const int floor = parts_->widget(part)->minimumSizeHint().height();
        // The upper bound of at least zero means nothing moves when the preview already fits.
        const int taken = std::clamp(sizes[part] - floor, 0, std::max(0, missing));
        sizes[part] -= taken;
        sizes[1] += taken;
        missing -= taken;
    }
    parts_->setSizes(sizes);
}

// Loads the current row when its path resolves; with no current row it does nothing.
void LibraryPanel::LoadChosen() {
    const Result<const LibraryEntry*> entry = library_.Presets().Resolve(Chosen());
    if (!Chosen().empty() && entry) {
        Load(library_.Presets().FullPath(*entry.value));
    }
}

void LibraryPanel::Load(const std::filesystem::path& file) {
    if (!actions_.load) {
        return;
    }
    // The newest request replaces any earlier one still waiting, so only the latest choice is
    // loaded next.
    pending_ = file;
    // A load already running takes the newest choice when it ends; none interleaves.
    if (loading_) {
        return;
    }
    loading_ = true;
    // Loops until no request arrived during the last load; a call made from inside actions_.load
    // only sets pending_ and returns.
    while (pending_) {
        const std::filesystem::path next = *pending_;
        pending_.reset();
        actions_.load(next);
    }
    loading_ = false;
    // The preview is redrawn because the editor values it compares with may have changed.
    ShowPreview();
}

bool LibraryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter loads the chosen row, and consuming the press keeps the list from handling it as
        // well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LoadChosen();
            return true;
        }
    }
    // Delete removes the current row from the chosen setlist and redraws the setlist.
    if (watched == setlist && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && setlist->currentRow() >= 0) {
        library_.RemoveFromSetlist(ChosenSetlist(),
                                   static_cast<std::size_t>(setlist->currentRow()));
        FillSetlist();
        return true;
    }
    // A preset dragged from the list above goes into the setlist where it is dropped; a drag
    // inside the setlist is the list's own (reordering).
    if (watched == setlist->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Drags that do not come from the preset list fall through to the setlist's own
        // reordering.
        if (drop->source() != list) {
            return false;
        }
        // With no setlist chosen, the drop is refused.
        if (ChosenSetlist().empty()) {
            drop->ignore();
            return true;
        }
        // A copy action, so the preset's row stays in the list above.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (event->type() == QEvent::Drop && !Chosen().empty()) {
            const QListWidgetItem* under = setlist->itemAt(drop->position().toPoint());
            // Dropped on a row, the preset goes in at that row's index; dropped on empty space,
            // the index passed is -1.
            AddToSetlist(ChosenSetlist(), Chosen(), under == nullptr ? -1 : setlist->row(under));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs one library change, shows any refusal text as an error, and refreshes whether the change
// succeeded or not.
void LibraryPanel::Manage(const std::function<std::string()>& change) {
    const std::string refused = change();
    if (!refused.empty()) {
        dialogs_.ShowMessage(refused, MessageKind::Error);
    }
    Refresh();
}

void LibraryPanel::ShowMenu(const QPoint& at) {
    const std::string path = Chosen();
    QMenu menu(this);
    const Result<const LibraryEntry*> entry = library_.Presets().Resolve(path);
    const auto ask = [this](const std::string& question, const std::string& initial) {
        return dialogs_.AskText(question, initial);
    };
    if (!path.empty() && entry) {
        // The entry is copied because each action ends in Manage, whose Refresh rereads the
        // library the pointer points into.
        const LibraryEntry chosen = *entry.value;
        menu.addAction(Text::N("&Load"), this, [this] { LoadChosen(); });
        QMenu* into = menu.addMenu(Text::N("&Add to Setlist"));
        for (const std::string& name : library_.Setlists().Names()) {
            // A setlist's name as the user gave it.
            CaptionTranslator::KeepVerbatim(*into->addAction(
                Q(name), this, [this, name, chosen] { AddToSetlist(name, chosen.path); }));
        }
        into->addSeparator();
        into->addAction(Text::N("&New Setlist\u2026"), this, [this, chosen] {
            // The preset goes into the new setlist only when a name comes back.
            if (const std::string name = NewSetlist(); !name.empty()) {
                AddToSetlist(name, chosen.path);
            }
        });
        menu.addAction(
            chosen.favourite ? Text::N("Take the &Star Away") : Text::N("&Star"), this,
            [this, chosen] {
                // Flips the star: a favourite loses it and any other preset gains it.
                Manage([&] { return library_.Star(chosen.path, !chosen.favourite).reason; });
            });
        menu.addAction(Text::N("&Tags\u2026"), this, [this, chosen, ask] {
            QStringList tags;
            for (const std::string& tag : chosen.tags) {
                tags << Q(tag);
            }
            const std::optional<std::string> typed =
                ask(Text::Phrase("Tags of %1, separated by commas:", {chosen.name}),
                    tags.join(", ").toStdString());
            if (!typed) {
                return;
            }
            // The old tags are all removed before the typed ones are added. An empty entry leaves
            // the preset untagged, and "rock, , live" gives rock and live.
            Manage([&] {
                std::vector<std::string> now;
                for (const QString& tag : Q(*typed).split(',', Qt::SkipEmptyParts)) {
                    if (!tag.trimmed().isEmpty()) {
                        now.push_back(tag.trimmed().toStdString());
                    }
                }
                const Result<> cleared = library_.Untag(chosen.path, chosen.tags);
                return !cleared      ? cleared.reason
                       : now.empty() ? std::string()
                                     : library_.Tag(chosen.path, now).reason;
            });
        });
        menu.addAction(Text::N("&Rename\u2026"), this, [this, chosen, ask] {
            if (const std::optional<std::string> name =
                    ask(Text::Phrase("New name of %1:", {chosen.name}), chosen.name)) {
                Manage([&] { return library_.Rename(chosen.path, *name).reason; });
            }
        });
        menu.addAction(Text::N("D&uplicate"), this, [this, chosen] {
            Manage([&] { return library_.Duplicate(chosen.path).reason; });
        });
        menu.addAction(Text::N("&Move to Bank\u2026"), this, [this, chosen, ask] {
            if (const std::optional<std::string> bank =
                    ask(Text::Phrase("Move %1 to the bank (empty: the Preset folder itself):",
                                     {chosen.name}),
                        chosen.bank)) {
                // A bank typed here that is not there yet is made, as the user asked for it.
                Manage([&] { return library_.Move(chosen.path, *bank, true).reason; });
            }
        });
        menu.addAction(Text::N("&Delete"), this, [this, chosen] {
            if (dialogs_.Confirm({QuestionKind::Confirm,
                                  Text::Phrase("Move %1 to the trash?", {chosen.path})})) {
                Manage([&] { return library_.Delete(chosen.path).reason; });
            }
        });
        menu.addSeparator();
    }
    // Offered even with no preset chosen, like the import and export actions below.
    menu.addAction(Text::N("&New Bank\u2026"), this, [this, ask] {
        if (const std::optional<std::string> bank =
                ask(Text::Phrase("Name of the new bank:"), {})) {
            Manage([&] { return library_.NewBank(*bank).reason; });
        }
    });
    // Imports and the export use the chosen preset's bank, or the Preset folder itself when no
    // preset is chosen.
    const std::string bank = !path.empty() && entry ? entry.value->bank : std::string();
    const auto import = [this, bank](const std::filesystem::path& source) {
        if (source.empty()) {
            return;
        }
        // Each refusal becomes a "name: reason" line, and all of them are shown as one error
        // through Manage, which refreshes even when nothing was refused.
        const ImportReport report = library_.Import({source}, bank);
        std::string refused;
        for (const auto& [name, why] : report.refused) {
            refused += name + ": " + why + "\n";
        }
        Manage([&] { return refused.empty() ? refused : "Not imported:\n" + refused; });
    };
    menu.addAction(Text::N("&Import Preset\u2026"), this, [this, import] {
        import(dialogs_.OpenFileName({"Import Preset", "Preset files (*.txt)", "",
                                      library_.Presets().Folder().parent_path()}));
    });
    menu.addAction(Text::N("Import &Folder\u2026"), this, [this, import] {
        import(dialogs_.ChooseFolder({"Import a Folder of Presets", "", "", {}}));
    });
    menu.addAction(Text::N("&Export Bank\u2026"), this, [this, bank] {
        const std::filesystem::path folder = dialogs_.ChooseFolder(
            {"Export " + (bank.empty() ? "the Preset folder" : bank), "", "", {}});
        if (folder.empty()) {
            return;
        }
        const Result<int> copied = library_.ExportBank(bank, folder);
        // When the copy succeeds and Saved returns false, no message is shown; otherwise the count
        // or the reason is reported.
        if (copied && !dialogs_.Saved(folder)) {
            return;
        }
        dialogs_.ShowMessage(copied ? std::to_string(copied.value) + " presets copied to " +
                                          folder.string()
                                    : copied.reason,
                             copied ? MessageKind::Information : MessageKind::Error);
    });
    // The click point is mapped from the list's viewport to screen coordinates to place the menu.
    RunMenu(menu, list->viewport()->mapToGlobal(at));
}

} // namespace corvid
