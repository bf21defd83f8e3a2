// How the parameter panel lays its sections, cells and controls out: roomy (large dials,
// captions below, one or two columns) or compact for a short window (small dials with their
// caption and read-out beside them, three rows).
#include "parameters/ParameterPanel.h"

#include "base/Text.h"
#include "widgets/CaptionTranslator.h"
#include "widgets/RotaryDial.h"

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <tuple>

namespace corvid {

namespace {

// Empties a box layout; the widgets stay, for the next layout to take.
void Clear(QLayout& layout) {
    while (QLayoutItem* item = layout.takeAt(0)) {
        delete item;
    }
}

} // namespace

ParameterPanel::~ParameterPanel() {
    // The layouts the present arrangement leaves out belong to nothing else.
    std::vector<QLayout*> spares(rows_.begin(), rows_.end());
    spares.push_back(waveAndInput_);
    for (QLayout* spare : spares) {
        if (spare->parent() == nullptr) {
            delete spare;
        }
    }
}

QGroupBox* ParameterPanel::Section(const char* name, const char* title, const char* description,
                                   std::initializer_list<QWidget*> cells, bool fixed) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    box->setAccessibleName(title);
    // The panel says once, above the sections, which controls are set on the pedal; a screen
    // reader hears it with each section it concerns.
    box->setAccessibleDescription(fixed ? QString("%1. %2").arg(description, kFixedControlNote)
                                        : QString(description));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kGrid, kGrid, kGrid, kGrid);
    row->setSpacing(2 * kGrid);
    for (QWidget* cell : cells) {
        row->addWidget(cell, 0, Qt::AlignTop);
    }
    row->addStretch();
    return box;
}

QGroupBox* ParameterPanel::BuildControls() {
    auto* controls = new QGroupBox(Text::N("Controls and Footswitch"));
    controls->setObjectName("sectionControls");
    controls->setAccessibleName(Text::N("Controls and Footswitch"));
    controls->setAccessibleDescription(
        Text::N("What Controls I to IV and the remote footswitch change, and what a short and a "
                "long press of the footswitch do; Assign and Set Footswitch Mode send them"));
    controlGrid_ = new QGridLayout(controls);
    controlGrid_->setContentsMargins(kGrid, kGrid, kGrid, kGrid);
    controlGrid_->setHorizontalSpacing(2 * kGrid);
    controlGrid_->setVerticalSpacing(kGrid / 2);
    for (std::size_t k = 0; k < controlCount; ++k) {
        auto* caption = new QLabel(controlNames[k]);
        auto* list = new QComboBox;
        list->setObjectName(QString("assignList%1").arg(k));
        list->setAccessibleName(controlNames[k]);
        caption->setBuddy(list);
        for (const std::string& entry : AssignmentEntries(k)) {
            list->addItem(QString::fromStdString(entry));
        }
        CaptionTranslator::TranslateItems(*list);
        assignLists[k] = list;
        controlCaptions_[k] = caption;
    }
    // Each press on one line: what it does, then its two choices.
    const auto pressLine = [this](const char* title, QRadioButton*& bypass, QRadioButton*& preset) {
        auto* box = new QWidget;
        auto* line = new QHBoxLayout(box);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(2 * kGrid);
        line->addWidget(new QLabel(title));
        const char* bypassing = QT_TRANSLATE_NOOP("corvid::Text", "Bypass");
        const char* changing = QT_TRANSLATE_NOOP("corvid::Text", "Change Preset");
        bypass = new QRadioButton(bypassing);
        preset = new QRadioButton(changing);
        bypass->setAccessibleName(Text::tr(title) + " " + Text::tr(bypassing));
        preset->setAccessibleName(Text::tr(title) + " " + Text::tr(changing));
        line->addWidget(bypass);
        line->addWidget(preset);
        line->addStretch();
        auto* group = new QButtonGroup(this);
        group->addButton(bypass);
        group->addButton(preset);
        return std::pair(box, group);
    };
    std::tie(shortPressLine_, shortPress_) =
        pressLine(Text::N("Footswitch Short Press:"), shortPressBypass, shortPressPreset);
    std::tie(longPressLine_, longPress_) =
        pressLine(Text::N("Footswitch Long Press:"), longPressBypass, longPressPreset);
    shortPressBypass->setChecked(true);
    longPressPreset->setChecked(true);
    PlaceControls();
    return controls;
}

void ParameterPanel::SetCompact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    for (const CellParts& parts : cells_) {
        PlaceCell(parts);
    }
    LineUpCaptions();
    PlaceControls();
    for (QWidget* section : sections_) {
        QLayout* inside = section->layout();
        const int margin = compact_ ? kGrid / 2 : kGrid;
        inside->setContentsMargins(margin, margin, margin, margin);
        if (auto* row = qobject_cast<QBoxLayout*>(inside)) {
            row->setSpacing(compact_ ? kGrid : 2 * kGrid);
        }
    }
    // Half the gaps between and around the sections, and in the tuning's column.
    const int gap = compact_ ? kGrid / 2 : kGrid;
    layout()->setContentsMargins(kGrid, gap, kGrid, gap);
    layout()->setSpacing(gap);
    grid_->setSpacing(gap);
    tuningGrid_->setSpacing(gap);
    columns_ = -1;
    Arrange(ColumnsFitting(Room()));
}

void ParameterPanel::PlaceCell(const CellParts& parts) {
    QGridLayout& grid = *parts.grid;
    for (QWidget* widget : {parts.control, static_cast<QWidget*>(parts.caption),
                            static_cast<QWidget*>(parts.readout)}) {
        if (widget != nullptr) {
            grid.removeWidget(widget);
        }
    }
    for (int row = 0; row < 3; ++row) {
        grid.setRowMinimumHeight(row, 0);
        grid.setRowStretch(row, 0);
    }
    const int dial = compact_ ? kCompactDialSize : kDialSize;
    if (auto* rotary = qobject_cast<RotaryDial*>(parts.control)) {
        rotary->setFixedSize(dial, dial);
    }
    if (!compact_) {
        // The control in a band of a large dial's height, its caption and read-out below, so
        // captions and read-outs line up along a section.
        parts.cell->setFixedWidth(kCellWidth);
        grid.setRowMinimumHeight(0, kDialSize);
        grid.addWidget(parts.control, 0, 0, Qt::AlignCenter);
        parts.caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        parts.caption->setWordWrap(true);
        grid.addWidget(parts.caption, 1, 0);
        if (parts.readout != nullptr) {
            parts.readout->setMinimumWidth(0);
            parts.readout->setMaximumWidth(QWIDGETSIZE_MAX);
            grid.addWidget(parts.readout, 2, 0);
        } else {
            grid.setRowStretch(2, 1);
        }
        return;
    }
    parts.cell->setMinimumWidth(0);
    parts.cell->setMaximumWidth(QWIDGETSIZE_MAX);
    parts.caption->setWordWrap(false);
    grid.setRowMinimumHeight(1, 0);
    if (parts.readout != nullptr) {
        // A small dial with its caption above its read-out beside it; the read-out as wide as
        // its widest value.
        grid.addWidget(parts.control, 0, 0, 2, 1, Qt::AlignCenter);
        parts.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid.addWidget(parts.caption, 0, 1);
        FitReadout(parts);
        grid.addWidget(parts.readout, 1, 1);
        return;
    }
    // A switch, a list or a box: its caption above it, on the dials' captions' line.
    parts.caption->setAlignment(Qt::AlignHCenter);
    grid.addWidget(parts.caption, 0, 0);
    grid.addWidget(parts.control, 1, 0, Qt::AlignCenter);
}

void ParameterPanel::FitReadout(const CellParts& parts) {
    const ParameterInfo& info = parameterTable.at(parts.slot);
    const std::string widest = info.encoding == Encoding::StepCount
                                   ? ValueInWords(parts.slot, info.scale)
                                   : ValueInWords(parts.slot, 1023u << 13);
    parts.readout->setFixedWidth(
        parts.readout->fontMetrics().horizontalAdvance(QString::fromStdString(widest)) + 2 * kGrid);
}

void ParameterPanel::LineUpCaptions() {
    if (compact_) {
        return;
    }
    // Asked of the catalog, not the captions: on a language change they may not have their new
    // words yet.
    const auto wraps = [](const CellParts& parts) {
        return parts.caption->fontMetrics().horizontalAdvance(
                   Text::tr(parameterTable.at(parts.slot).name)) > kCellWidth;
    };
    // A section at a time: its read-outs line up, and a section of short names stays low.
    for (const CellParts& parts : cells_) {
        const bool twoLines =
            std::any_of(cells_.begin(), cells_.end(), [&](const CellParts& other) {
                return other.cell->parentWidget() == parts.cell->parentWidget() && wraps(other);
            });
        parts.grid->setRowMinimumHeight(1, twoLines ? 2 * parts.caption->fontMetrics().lineSpacing()
                                                    : 0);
    }
}

void ParameterPanel::PlaceControls() {
    QGridLayout& grid = *controlGrid_;
    for (std::size_t k = 0; k < controlCount; ++k) {
        grid.removeWidget(controlCaptions_[k]);
        grid.removeWidget(assignLists[k]);
    }
    grid.removeWidget(shortPressLine_);
    grid.removeWidget(longPressLine_);
    for (int column = 0; column < 7; ++column) {
        grid.setColumnStretch(column, 0);
    }
    // Roomy: Controls I to III, then IV and the remote, in two columns (or stacked in one),
    // each press on a line of its own; compact: three a line, both presses on the third.
    const int rows = controlsStacked_ && !compact_ ? static_cast<int>(controlCount) : 3;
    for (std::size_t k = 0; k < controlCount; ++k) {
        const int at = static_cast<int>(k);
        const int row = compact_ ? at / 3 : at % rows;
        const int column = compact_ ? (at % 3) * 2 : (at / rows) * 2;
        grid.addWidget(controlCaptions_[k], row, column);
        grid.addWidget(assignLists[k], row, column + 1);
    }
    // Roomy: the tuning's caption, list and Note Cut one below the other; compact: the caption
    // beside the list.
    for (QWidget* widget :
         {static_cast<QWidget*>(tuningCaption_), static_cast<QWidget*>(tuningList),
          static_cast<QWidget*>(noteCutButton)}) {
        tuningGrid_->removeWidget(widget);
    }
    tuningGrid_->addWidget(tuningCaption_, 0, 0);
    tuningGrid_->addWidget(tuningList, compact_ ? 0 : 1, compact_ ? 1 : 0);
    tuningGrid_->addWidget(noteCutButton, compact_ ? 1 : 2, 0, 1, compact_ ? 2 : 1, Qt::AlignLeft);
    // Its section keeps the cell's old size until told, and the columns are chosen from it
    // before the next layout pass.
    tuningGrid_->parentWidget()->updateGeometry();
    if (compact_) {
        grid.addWidget(shortPressLine_, 2, 0, 1, 3);
        grid.addWidget(longPressLine_, 2, 3, 1, 3);
        grid.setColumnStretch(6, 1);
    } else {
        grid.addWidget(shortPressLine_, rows, 0, 1, 4);
        grid.addWidget(longPressLine_, rows + 1, 0, 1, 4);
        grid.setColumnStretch(4, 1);
    }
}

int ParameterPanel::ColumnsFor(int width) const {
    const auto hint = [this](std::size_t n) { return sections_[n]->sizeHint().width(); };
    const int room = width - 2 * kGrid;
    if (compact_) {
        // Voices | Tone, Harmonic | Wave | Tracking, Input | Controls; where the middle row is
        // too wide (a longer language's tracking row), Harmonic | Wave and Tracking | Input
        // share two rows; one a row where even those are too wide.
        const int three =
            std::max({hint(0) + hint(1), hint(2) + hint(3) + hint(5) + kGrid, hint(4) + hint(6)}) +
            kGrid;
        const int four = std::max(
            std::max({hint(0) + hint(1), hint(2) + hint(3), hint(5) + hint(4)}) + kGrid, hint(6));
        return room >= three ? 3 : room >= four ? 4 : 0;
    }
    // Two columns of sections where two fit side by side, one otherwise: nothing is cut off
    // and nothing scrolls sideways.
    int widest = hint(3) + hint(4) + 2 * kGrid;
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        widest = std::max(widest, hint(n));
    }
    return room >= 2 * widest + kGrid ? 2 : 1;
}

int ParameterPanel::ColumnsFitting(int width) {
    const auto stack = [this](bool stacked) {
        if (stacked != controlsStacked_) {
            controlsStacked_ = stacked;
            PlaceControls();
        }
    };
    if (!compact_) {
        for (const bool stacked : {false, true}) {
            stack(stacked);
            if (ColumnsFor(width) == 2) {
                return 2;
            }
        }
        stack(false);
    }
    return ColumnsFor(width);
}

void ParameterPanel::Arrange(int columns) {
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    for (QHBoxLayout* line : rows_) {
        Clear(*line);
    }
    Clear(*waveAndInput_);
    // Taken out, a layout is free to be set again.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            inner->setParent(nullptr);
        } else {
            delete item;
        }
    }
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->setRowStretch(row, 0);
    }
    QWidget* const voices = sections_[0];
    QWidget* const tone = sections_[1];
    QWidget* const harmonic = sections_[2];
    QWidget* const wave = sections_[3];
    QWidget* const input = sections_[4];
    QWidget* const tracking = sections_[5];
    QWidget* const controls = sections_[6];
    if (columns == 3 || columns == 4) {
        const std::vector<std::vector<QWidget*>> lines =
            columns == 3 ? std::vector<std::vector<QWidget*>>{{voices, tone},
                                                              {harmonic, wave, tracking},
                                                              {input, controls}}
                         : std::vector<std::vector<QWidget*>>{
                               {voices, tone}, {harmonic, wave}, {tracking, input}, {controls}};
        for (std::size_t n = 0; n < lines.size(); ++n) {
            grid_->addLayout(rows_[n], static_cast<int>(n), 0);
            for (QWidget* section : lines[n]) {
                rows_[n]->addWidget(section);
            }
            rows_[n]->addStretch();
        }
        OrderTabs({voices, tone, harmonic, wave, tracking, input, controls});
    } else {
        const int across = columns == 2 ? 2 : 1;
        const std::vector<QWidget*> cells = {voices, tone, harmonic, nullptr, tracking, controls};
        for (std::size_t n = 0; n < cells.size(); ++n) {
            const int at = static_cast<int>(n);
            // The last section alone in its row takes the whole row.
            const int span = n + 1 == cells.size() && at % across == 0 ? across : 1;
            if (cells[n] != nullptr) {
                grid_->addWidget(cells[n], at / across, at % across, 1, span);
                continue;
            }
            // Wave and Input share a cell.
            grid_->addLayout(waveAndInput_, at / across, at % across);
            waveAndInput_->addWidget(wave);
            waveAndInput_->addWidget(input);
        }
        OrderTabs(sections_);
    }
    grid_->setRowStretch(grid_->rowCount(), 1);
}

void ParameterPanel::OrderTabs(const std::vector<QWidget*>& sections) {
    QWidget* previous = nullptr;
    for (QWidget* section : sections) {
        for (QWidget* widget : section->findChildren<QWidget*>()) {
            // A drop-down's list is a window of its own.
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->window() == window()) {
                if (previous != nullptr) {
                    QWidget::setTabOrder(previous, widget);
                }
                previous = widget;
            }
        }
    }
}

void ParameterPanel::resizeEvent(QResizeEvent* event) {
    Arrange(ColumnsFitting(Room()));
    QWidget::resizeEvent(event);
}

int ParameterPanel::Room() const {
    const QWidget* view = parentWidget();
    return view != nullptr &&
                   qobject_cast<const QAbstractScrollArea*>(view->parentWidget()) != nullptr
               ? view->width()
               : width();
}

void ParameterPanel::changeEvent(QEvent* event) {
    // In a scroll area the room is its view's: the panel never gets narrower than its last
    // arrangement, so a narrower view must be watched to choose a narrower one.
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
    }
    // A look's font, or a language's words, change the read-outs' widest values and whether a
    // caption takes two lines.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LanguageChange) {
        for (const CellParts& parts : cells_) {
            if (compact_ && parts.readout != nullptr) {
                FitReadout(parts);
            }
        }
        LineUpCaptions();
        // Laid out again once every caption and list holds its new words.
        QMetaObject::invokeMethod(
            this,
            [this] {
                columns_ = -1;
                Arrange(ColumnsFitting(Room()));
            },
            Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

} // namespace corvid
