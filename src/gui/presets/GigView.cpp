/*
 * Shows a setlist full-window for live playing and walks it one preset at a time. Start replaces
 * the GigRun, calls Show and hands the first path to the load action. Show redraws the labels and
 * both targets from the run's index and the library. Step moves the run, redraws and loads again.
 * Keys reach Step two ways: keyPressEvent for the window itself, and eventFilter for the two
 * targets, so a focused button never takes Space as its own click. resizeEvent rescales the type
 * with the window's height, and changeEvent redraws when the language changes.
 */
#include "presets/GigView.h"

#include "base/Text.h"
#include "link/PedalState.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "print/GigSheet.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace corvid {

namespace {

// Spacing unit for the stage layout; margins and gaps are multiples of it (16 between targets, 32
// at the sides, 24 at top and bottom).
constexpr int kGrid = 8;

// Builds a wrapping label with its own font. The pixel size is the body size times scale,
// truncated to an int, so a scale of 2.5 gives two and a half body heights rounded down. The label
// has no parent until a layout takes it.
QLabel* Line(const char* name, double scale, bool bold) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    // Stage type: the body size enlarged, to be read from a step away.
    QFont font = type::Body();
    font.setPixelSize(static_cast<int>(type::kBodyPx * scale));
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A large target for a foot or a hand: it steps, the keys go to the view.
QPushButton* Target(const char* name) {
    auto* target = new QPushButton;
    target->setObjectName(name);
    // Expanding width lets the two targets split their row evenly through their equal stretch;
    // their height is set in resizeEvent.
    target->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return target;
}

// Every rule is scoped to the view's object name, so the sheet reaches only this window and its
// children; the focus rule marks which target holds keyboard focus.
constexpr const char* kStageSheet =
    "#formGigView { background-color: #101010; }"
    "#formGigView QLabel { color: #f2f2f2; }"
    "#formGigView QLabel#gigPosition { color: #ffc940; }"
    "#formGigView QLabel#gigKeys, #formGigView QLabel#gigSetlist { color: #b4b4b4; }"
    "#formGigView QPushButton { background-color: #242424; color: #f2f2f2;"
    " border: 2px solid #707070; border-radius: 10px; padding: 8px; }"
    "#formGigView QPushButton:pressed { background-color: #3a3a3a; }"
    "#formGigView QPushButton:disabled { color: #8c8c8c; border-color: #3c3c3c; }"
    "#formGigView QPushButton:focus { border-color: #ffc940; }";

} // namespace

// Builds and wires the window; nothing is shown or loaded until Start. The library is held by
// reference and must outlive the view.
GigView::GigView(const PresetLibrary& library, Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window), library_(library), actions_(std::move(actions)) {
    setObjectName("formGigView");
    setAccessibleName(Text::N("Gig View"));
    setAccessibleDescription(Text::N(
        "Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous"));
    // StrongFocus lets the window itself take key presses when neither target has focus.
    setFocusPolicy(Qt::StrongFocus);
    // Dark on stage whatever the look: light type on black reads from a step away and does not
    // light up the player.
    setStyleSheet(kStageSheet);
    setlistName = Line("gigSetlist", 1.5, false);
    position = Line("gigPosition", 2.5, true);
    position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count stays on one line beside the set's name, so "3 / 12" is never broken apart.
    position->setWordWrap(false);
    current = Line("gigCurrent", 3.0, true);
    controls = Line("gigControls", 1.5, false);
    previous = Target("gigPrevious");
    next = Target("gigNext");
    auto* keys = new QLabel(Text::N("Space, \u2192 or Page Down: next preset    \u2190 or Page Up: "
                                    "previous    Escape: close"));
    keys->setObjectName("gigKeys");
    auto* top = new QHBoxLayout;
    top->addWidget(setlistName, 1);
    top->addWidget(position);
    auto* targets = new QHBoxLayout;
    targets->setSpacing(2 * kGrid);
    targets->addWidget(previous, 1);
    targets->addWidget(next, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4 * kGrid, 3 * kGrid, 4 * kGrid, 3 * kGrid);
    column->setSpacing(2 * kGrid);
    column->addLayout(top);
    column->addWidget(current);
    column->addWidget(controls);
    column->addStretch(1);
    column->addLayout(targets);
    column->addWidget(keys);
    // Key presses on the targets pass through eventFilter before the buttons see them.
    for (QPushButton* target : {previous, next}) {
        target->installEventFilter(this);
    }
    connect(previous, &QPushButton::clicked, this, [this] { Step(false); });
    connect(next, &QPushButton::clicked, this, [this] { Step(true); });
    resize(900, 600);
}

// The old run is replaced whole, so the set starts again at its first preset even when the view is
// already open. Show runs before the load so the window shows the preset first; an empty set loads
// nothing.
void GigView::Start(const Setlist& setlist) {
    run_ = GigRun(setlist);
    Show();
    if (const std::optional<std::string> first = run_.Current(); first && actions_.load) {
        actions_.load(*first);
    }
}

void GigView::Show() {
    setWindowTitle(Q(Text::Phrase("Gig View \u2013 %1", {run_.List().name})));
    setlistName->setText(Q(run_.List().name));
    const std::optional<std::string> now = run_.Current();
    // An empty set blanks the position and controls and disables both targets.
    if (!now) {
        position->clear();
        current->setText(Text::tr("This setlist is empty."));
        controls->clear();
        for (QPushButton* target : {previous, next}) {
            target->setText(QString());
            target->setEnabled(false);
        }
        return;
    }
    // Index is zero-based and the display one-based: the third preset of twelve shows "3 / 12".
    position->setText(QString("%1 / %2").arg(run_.Index() + 1).arg(run_.List().presets.size()));
    current->setText(Q(library_.ShownName(*now)));
    GigSheetEntry entry;
    // A path that no longer resolves leaves entry without values, so the controls label stays
    // empty; a file that fails to read keeps its problem text.
    if (const Result<const LibraryEntry*> found = library_.Resolve(*now)) {
        std::string problem;
        entry.values = ReadPresetValues(library_.FullPath(*found.value), problem);
        entry.problem = problem;
    }
    QStringList lines;
    if (entry.values && actions_.pedal) {
        const std::vector<std::string> block = GigSheetBlock(entry, actions_.pedal());
        // Only the block's lines from index parameterCount on are shown; with parameterCount + 2
        // lines, just the last two appear.
        for (std::size_t n = parameterCount; n < block.size(); ++n) {
            lines << Q(block[n]);
        }
    }
    controls->setText(lines.join("\n"));
    // The next target names the preset it would load, and is disabled on the last one, so a click
    // there does nothing.
    const std::optional<std::string> then = run_.Next();
    next->setText(then ? Q(Text::Phrase("Next: %1  \u25B6", {library_.ShownName(*then)}))
                       : Text::tr("Last preset of the set"));
    next->setEnabled(then.has_value());
    // At index 0 there is no previous preset; otherwise the target names the preset at Index() -
    // 1, so at index 4 it names the fourth preset of the set.
    const bool first = run_.Index() == 0;
    previous->setText(
        first ? Text::tr("First preset of the set")
              : Q(Text::Phrase("\u25C0  Previous: %1",
                               {library_.ShownName(run_.List().presets[run_.Index() - 1])})));
    previous->setEnabled(!first);
}

std::optional<bool> GigView::StepOf(int key) {
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        return false;
    default:
        return std::nullopt;
    }
}

// The run moves first; Show then redraws, and the load receives the preset the run now stands on.
// When the run cannot move, nothing is redrawn or loaded.
bool GigView::Step(bool forward) {
    if (!(forward ? run_.Forward() : run_.Back())) {
        return false;
    }
    Show();
    if (actions_.load) {
        actions_.load(*run_.Current());
    }
    return true;
}

void GigView::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window. Stepping keys step the set, and any other key goes to QWidget's
    // default handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (const std::optional<bool> forward = StepOf(event->key())) {
        Step(*forward);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GigView::eventFilter(QObject* watched, QEvent* event) {
    // A focused target would take Space as its own click: every stepping key steps the set.
    if (event->type() == QEvent::KeyPress) {
        // Returning true consumes the press, so a focused button never turns Space into a click
        // and the set moves once, not twice.
        if (const std::optional<bool> forward = StepOf(static_cast<QKeyEvent*>(event)->key())) {
            Step(*forward);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GigView::resizeEvent(QResizeEvent* event) {
    // The name takes a fifth of the height, the targets a sixth: read and hit from a step away.
    const int height = event->size().height();
    QFont name = current->font();
    // The size grows with the height but never drops below its floor. At 700 pixels tall the name
    // is 100 pixels, unless three body sizes are larger.
    name.setPixelSize(std::max(type::kBodyPx * 3, height / 7));
    current->setFont(name);
    current->setMinimumHeight(height / 5);
    QFont place = position->font();
    place.setPixelSize(std::max(type::kBodyPx * 2, height / 12));
    position->setFont(place);
    for (QPushButton* target : {previous, next}) {
        QFont font = target->font();
        // At 600 pixels tall, height / 26 gives 23-pixel type and height / 6 makes each target at
        // least 100 pixels high.
        font.setPixelSize(std::max(type::kBodyPx * 3 / 2, height / 26));
        target->setFont(font);
        target->setMinimumHeight(height / 6);
    }
    QWidget::resizeEvent(event);
}

void GigView::changeEvent(QEvent* event) {
    // Only a language change redraws, because Show's texts come from tr and Phrase at the moment
    // Show runs.
    QWidget::changeEvent(event);
    // The captions follow by themselves; the set's words are said again.
    if (event->type() == QEvent::LanguageChange) {
        Show();
    }
}

} // namespace corvid
