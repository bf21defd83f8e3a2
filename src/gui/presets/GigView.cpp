#include "presets/GigView.h"

#include "link/PedalState.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "print/GigSheet.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace corvid {

namespace {

constexpr int kGrid = 8;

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

} // namespace

GigView::GigView(const PresetLibrary& library, Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window), library_(library), actions_(std::move(actions)) {
    setObjectName("formGigView");
    setAccessibleName("Gig View");
    setAccessibleDescription("Space or Page Down loads the next preset, Page Up the previous");
    setFocusPolicy(Qt::StrongFocus);
    setlistName = Line("gigSetlist", 1.2, false);
    position = Line("gigPosition", 1.2, false);
    current = Line("gigCurrent", 3.0, true);
    controls = Line("gigControls", 1.5, false);
    next = Line("gigNext", 2.0, false);
    auto* keys =
        new QLabel("Space or Page Down: next preset    Page Up: previous    Escape: close");
    keys->setObjectName("gigKeys");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4 * kGrid, 3 * kGrid, 4 * kGrid, 3 * kGrid);
    column->setSpacing(2 * kGrid);
    column->addWidget(setlistName);
    column->addWidget(position);
    column->addWidget(current);
    column->addWidget(controls);
    column->addStretch(1);
    column->addWidget(next);
    column->addWidget(keys);
    resize(900, 600);
}

void GigView::Start(const Setlist& setlist) {
    run_ = GigRun(setlist);
    setWindowTitle(Q("Gig View \u2013 " + setlist.name));
    Show();
    if (const std::optional<std::string> first = run_.Current(); first && actions_.load) {
        actions_.load(*first);
    }
}

std::string GigView::NameOf(const std::string& path) const {
    const Result<const LibraryEntry*> entry = library_.Resolve(path);
    if (!entry) {
        return path + " (missing)";
    }
    return (entry.value->bank.empty() ? "" : entry.value->bank + " / ") + entry.value->name;
}

void GigView::Show() {
    setlistName->setText(Q(run_.List().name));
    const std::optional<std::string> now = run_.Current();
    if (!now) {
        position->clear();
        current->setText("This setlist is empty.");
        controls->clear();
        next->clear();
        return;
    }
    position->setText(QString("%1 of %2").arg(run_.Index() + 1).arg(run_.List().presets.size()));
    current->setText(Q(NameOf(*now)));
    GigSheetEntry entry;
    if (const Result<const LibraryEntry*> found = library_.Resolve(*now)) {
        std::string problem;
        entry.values = ReadPresetValues(library_.FullPath(*found.value), problem);
        entry.problem = problem;
    }
    QStringList lines;
    if (entry.values && actions_.pedal) {
        const std::vector<std::string> block = GigSheetBlock(entry, actions_.pedal());
        for (std::size_t n = parameterCount; n < block.size(); ++n) {
            lines << Q(block[n]);
        }
    }
    controls->setText(lines.join("\n"));
    const std::optional<std::string> then = run_.Next();
    next->setText(then ? Q("Next: " + NameOf(*then)) : QString("Last preset of the set"));
}

void GigView::keyPressEvent(QKeyEvent* event) {
    bool moved = false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        moved = run_.Forward();
        break;
    case Qt::Key_PageUp:
        moved = run_.Back();
        break;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (moved) {
        Show();
        if (actions_.load) {
            actions_.load(*run_.Current());
        }
    }
}

} // namespace corvid
