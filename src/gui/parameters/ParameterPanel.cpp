/*
 * Builds the parameter panel and links it to the pedal. The constructor builds seven sections of
 * cells, one cell per parameter slot: a dial, switch, check box or list, each with a caption and
 * sometimes a typed read-out. It registers each cell in per-slot arrays and in cells_ for the
 * layout code. FormCreate must come next. It stores the pedal state and the actions, then connects
 * the controls, so user changes go out through actions_. The Set and Select methods move controls
 * from outside with signals blocked, so nothing is sent back. Each of them refreshes the read-out
 * and tooltips from the held value.
 */
#include "parameters/ParameterPanel.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "link/PedalState.h"
#include "widgets/CaptionTranslator.h"
#include "widgets/CommandButton.h"
#include "widgets/QtText.h"
#include "widgets/RotaryDial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace corvid {

namespace {

// A slot the table marks as not assignable. Its control is only an indicator: it gets no dial
// connection and is skipped when controls are enabled or disabled.
bool Fixed(std::size_t slot) {
    return !parameterTable.at(slot).assignable;
}

// Used both as the accessible description and as the tooltip of an editable read-out; RangeText
// supplies the range shown.
std::string TypingHint(std::size_t slot) {
    return corvid::Text::Phrase("Type %1 or a percentage, then Enter; Escape restores",
                                {RangeText(slot)});
}

} // namespace

// Order matters here. Each cell goes into cells_ as it is built. BuildControls comes after the
// tuning cell because its PlaceControls moves the tuning widgets. rows_ and sections_ must exist
// before Arrange runs.
ParameterPanel::ParameterPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("parameterPanel");
    setAccessibleName(Text::N("Parameters"));

    QGroupBox* voices = Section("sectionVoices", Text::N("Voices"),
                                Text::N("The dry signal and the octave voices' levels"),
                                {DialCell(slot::Dry), DialCell(slot::SubMix),
                                 DialCell(slot::Minus1Oct), DialCell(slot::Minus2Oct)},
                                true);
    QGroupBox* tone =
        Section("sectionTone", Text::N("Tone"), Text::N("The filters and the tracking range"),
                {DialCell(slot::LowPass), DialCell(slot::HighPass), DialCell(slot::Range)}, true);
    QGroupBox* harmonic = Section("sectionHarmonic", Text::N("Harmonic"),
                                  Text::N("The first harmonic's level and pitch"),
                                  {DialCell(slot::FirstHarmonic), PitchCell()}, true);
    QGroupBox* wave = Section(
        "sectionWave", Text::N("Wave"), Text::N("The wave voice, its clipping and the split"),
        {SwitchCell(slot::Wave), DialCell(slot::WaveClip), SwitchCell(slot::Split)}, true);
    QGroupBox* input =
        Section("sectionInput", Text::N("Input"),
                Text::N("The level into the octave effect; the dry signal keeps its own"),
                {DialCell(slot::InputLevel)}, false);

    // A plain widget with its own grid, so PlaceControls can restack the caption, list and Note
    // Cut button when the panel turns compact.
    auto* tuningCell = new QWidget;
    tuningGrid_ = new QGridLayout(tuningCell);
    tuningGrid_->setContentsMargins(0, 0, 0, 0);
    tuningGrid_->setSpacing(kGrid);
    tuningCaption_ = new QLabel(Text::N("Tuning"));
    tuningList = new QComboBox;
    tuningList->setObjectName("tuningList");
    tuningList->setAccessibleName(Text::N("Tuning"));
    tuningCaption_->setBuddy(tuningList);
    // List indexes follow the order of tuningNames; SelectTuning shows no entry for an index past
    // the end.
    for (const char* name : FXsettings::tuningNames) {
        tuningList->addItem(name);
    }
    CaptionTranslator::TranslateItems(*tuningList);
    noteCutButton = new CommandButton(Text::N("Note Cu&t\u2026"));
    noteCutButton->setObjectName("noteCutButton");
    noteCutButton->setAccessibleDescription(Text::N("Chooses the notes the pedal cuts"));
    QGroupBox* tracking = Section(
        "sectionTracking", Text::N("Tracking"),
        Text::N("The guitar's tuning and the notes the tracking leaves out"),
        {tuningCell, NoteCutCell(slot::DominantNoteCut), NoteCutCell(slot::HighNotesCut)}, false);

    // BuildControls ends in PlaceControls, which reaches tuningGrid_ and the tuning widgets, so
    // those must already exist.
    QGroupBox* controls = BuildControls();

    // Roomy, in two columns: Voices | Tone, Harmonic | Wave and Input, Tracking | Controls.
    waveAndInput_ = new QHBoxLayout;
    waveAndInput_->setSpacing(2 * kGrid);
    // ColumnsFor and Arrange pick sections by position (0 Voices through 6 Controls), so this
    // order must not change.
    sections_ = {voices, tone, harmonic, wave, input, tracking, controls};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kGrid, kGrid, kGrid, kGrid);
    column->setSpacing(kGrid);
    fixedNote = new QLabel(kFixedSectionsNote);
    fixedNote->setObjectName("fixedNote");
    fixedNote->setWordWrap(true);
    fixedNote->setProperty("role", "note");
    column->addWidget(fixedNote);
    grid_ = new QGridLayout;
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(kGrid);
    column->addLayout(grid_, 1);
    // These rows are used only in the compact three- or four-row arrangements; while unused they
    // have no parent, and the destructor deletes them.
    for (QHBoxLayout*& row : rows_) {
        row = new QHBoxLayout;
        row->setSpacing(kGrid);
    }
    LineUpCaptions();
    // Starts with one column; resize events and the parent's resize filter choose the count that
    // fits.
    Arrange(1);
}

// Shared by every cell builder. It records the control in controls_ and any read-out in readouts
// by slot, then places the cell for the current roomy or compact mode.
QWidget* ParameterPanel::Cell(std::size_t slot, QWidget* control, bool withReadout) {
    const ParameterInfo& info = parameterTable.at(slot);
    auto* cell = new QWidget;
    // A grid, not widgets within widgets, so the control stays its caption's sibling, which is
    // how a screen reader finds the caption that names it (a drop-down's own name is its entry).
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kGrid / 2);
    grid->setVerticalSpacing(kGrid / 2);
    control->setObjectName(info.control);
    control->setAccessibleName(info.name);
    auto* caption = new QLabel(info.name);
    caption->setBuddy(control);
    // Every slot below parameterCount needs a cell before FormCreate, because ShowReadout and
    // SetParameterControlsEnabled use controls_[slot] without checking for null.
    controls_[slot] = control;
    if (Fixed(slot)) {
        // An indicator: it shows the value read last and takes neither mouse nor keys.
        control->setAttribute(Qt::WA_TransparentForMouseEvents);
        control->setFocusPolicy(Qt::NoFocus);
        control->setAccessibleDescription(kFixedControlNote);
    }
    QLineEdit* readout = nullptr;
    if (withReadout) {
        readout = new QLineEdit;
        readout->setObjectName(QString(info.control) + "Readout");
        readout->setAlignment(Qt::AlignHCenter);
        readout->setAccessibleName(QString(info.name) + " value");
        readout->setProperty("role", "readout");
        if (Fixed(slot)) {
            readout->setReadOnly(true);
            readout->setAccessibleDescription(kFixedControlNote);
        } else {
            readout->setAccessibleDescription(Q(TypingHint(slot)));
            // The panel's eventFilter gives this read-out Escape to restore, select-all on focus
            // and restore on leaving.
            readout->installEventFilter(this);
            connect(readout, &QLineEdit::returnPressed, this,
                    [this, slot] { ReadoutEntered(slot); });
        }
        readouts[slot] = readout;
    }
    // PlaceCell, FitReadout and LineUpCaptions walk cells_, and their CellParts give the layout
    // code the caption and read-out.
    cells_.push_back({cell, grid, control, caption, readout, slot});
    PlaceCell(cells_.back());
    return cell;
}

QWidget* ParameterPanel::DialCell(std::size_t slot) {
    auto* dial = new RotaryDial(parameterTable.at(slot).name);
    dials[slot] = dial;
    return Cell(slot, dial, true);
}

QWidget* ParameterPanel::SwitchCell(std::size_t slot) {
    auto* toggle = new OnOffSwitch(parameterTable.at(slot).name);
    toggle->setFixedSize(48, 24);
    switches[slot] = toggle;
    return Cell(slot, toggle, false);
}

QWidget* ParameterPanel::NoteCutCell(std::size_t slot) {
    auto* box = new QCheckBox;
    noteCutBoxes[slot] = box;
    return Cell(slot, box, false);
}

QWidget* ParameterPanel::PitchCell() {
    pitchList = new QComboBox;
    // 25 entries from -12 to +12. An index maps to a semitone offset index - 12, so index 12 is 0;
    // choosePitch receives the index.
    for (int i = -12; i <= 12; ++i) {
        pitchList->addItem(i > 0 ? QString("+%1").arg(i) : QString::number(i));
    }
    // No entry is shown until the pedal's pitch is selected through SelectPitch.
    pitchList->setCurrentIndex(-1);
    pitchList->setMinimumWidth(kCellWidth - 2 * kGrid);
    return Cell(slot::HarmonicPitch, pitchList, false);
}

// Keeps a pointer to state, so the state must outlive the panel. Fills every read-out first, then
// connects. Values shown here therefore send nothing.
void ParameterPanel::FormCreate(const PedalState& state, PanelActions actions) {
    state_ = &state;
    actions_ = std::move(actions);
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        ShowReadout(slot);
        if (dials[slot] != nullptr && !Fixed(slot)) {
            connect(dials[slot], &RotaryDial::angleChanged, this,
                    [this, slot] { DialTurned(slot); });
        }
        if (noteCutBoxes[slot] != nullptr) {
            connect(noteCutBoxes[slot], &QCheckBox::toggled, this, [this, slot](bool ticked) {
                // The action may answer with the tick to show. If that differs from the user's
                // tick, the box is reset quietly so toggled does not fire again. With no answer,
                // the tick stays.
                if (const std::optional<bool> shown = actions_.controls.tickNoteCut(slot, ticked);
                    shown && *shown != ticked) {
                    const QSignalBlocker quiet(noteCutBoxes[slot]);
                    noteCutBoxes[slot]->setChecked(*shown);
                }
                ShowReadout(slot);
            });
        }
    }
    connect(pitchList, &QComboBox::currentIndexChanged, this, [this](int index) {
        actions_.controls.choosePitch(index);
        ShowReadout(slot::HarmonicPitch);
    });
    connect(tuningList, &QComboBox::currentIndexChanged, this,
            [this](int index) { actions_.controls.chooseTuning(index); });
    for (std::size_t k = 0; k < controlCount; ++k) {
        connect(assignLists[k], &QComboBox::currentIndexChanged, this, [this, k](int index) {
            // A refused assignment puts the list back on its first entry without signalling again.
            if (!actions_.controls.chooseAssignment(k, index)) {
                const QSignalBlocker quiet(assignLists[k]);
                assignLists[k]->setCurrentIndex(0);
            }
        });
    }
    for (QButtonGroup* group : {shortPress_, longPress_}) {
        // buttonToggled fires for the button turned off and the one turned on. Acting only on "on"
        // sends one message per change, carrying both presses' choices.
        connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
            if (on) {
                actions_.controls.chooseFootswitch(shortPressBypass->isChecked(),
                                                   longPressBypass->isChecked());
            }
        });
    }
}

// Fixed controls keep their state. Read-outs follow their controls, as do the tuning list,
// footswitch radios and assignment lists.
void ParameterPanel::SetParameterControlsEnabled(bool enabled) {
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        if (!Fixed(slot)) {
            controls_[slot]->setEnabled(enabled);
            if (readouts[slot] != nullptr) {
                readouts[slot]->setEnabled(enabled);
            }
        }
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             tuningList, shortPressBypass, shortPressPreset, longPressBypass, longPressPreset}) {
        control->setEnabled(enabled);
    }
    for (QComboBox* list : assignLists) {
        list->setEnabled(enabled);
    }
}

// Does nothing until FormCreate has given the panel a state. A fixed control's tooltip gives the
// reason it is fixed plus the raw value. An editable one shows only the raw value, since its
// read-out carries the typing hint.
void ParameterPanel::ShowReadout(std::size_t slot) {
    if (state_ == nullptr) {
        return;
    }
    // The raw value, as the pedal holds it, goes under the mouse; the read-out speaks units.
    const std::uint32_t value = state_->parameters.Value(slot);
    const std::string raw = Text::Phrase("Raw value: 0x%1", {HexField(value, 8)});
    const std::string why = Fixed(slot) ? Text::Phrase(kFixedControlNote) : TypingHint(slot);
    controls_[slot]->setToolTip(Q(Fixed(slot) ? why + "\n" + raw : raw));
    QLineEdit* readout = readouts.at(slot);
    if (readout == nullptr) {
        return;
    }
    readout->setToolTip(Q(why + "\n" + raw));
    readout->setText(Q(ValueInWords(slot, value)));
    // A dynamic property change does not restyle a widget, so unpolish and polish make the style
    // sheet drop the refused look.
    readout->setProperty("refused", false);
    readout->style()->unpolish(readout);
    readout->style()->polish(readout);
}

// ParseValueText returns an empty string on success and fills value. Otherwise it returns the
// message, which is passed to actions_.say.
void ParameterPanel::ReadoutEntered(std::size_t slot) {
    std::uint32_t value = 0;
    const std::string why =
        ParseValueText(slot, readouts[slot]->text().trimmed().toStdString(), value);
    if (!why.empty()) {
        // The typed text stays for mending; Escape brings the value back.
        QLineEdit* readout = readouts[slot];
        readout->setProperty("refused", true);
        readout->style()->unpolish(readout);
        readout->style()->polish(readout);
        actions_.say(why);
        return;
    }
    actions_.setValue(slot, value);
    ShowReadout(slot);
    // Selected so the next keystrokes replace the value rather than append to it.
    readouts[slot]->selectAll();
}

void ParameterPanel::DialTurned(std::size_t slot) {
    RotaryDial* dial = dials[slot];
    // turnDial returns the angle to snap to, or nothing when the slot is assigned elsewhere.
    const std::optional<int> snapped = actions_.controls.turnDial(slot, dial->angle());
    // Left alone (assigned): the dial goes back to the value held.
    const int shown = snapped.value_or(
        LevelToDialAngle(state_->parameters.Value(slot), parameterTable[slot].scale));
    // Set with the dial's signals blocked so the correction does not call DialTurned again.
    if (shown != dial->angle()) {
        const QSignalBlocker quiet(dial);
        dial->setAngle(shown);
    }
    ShowReadout(slot);
}

// Watches two kinds of object. One is the parent, installed by changeEvent, whose resizes
// re-choose the column count. The others are the editable read-outs.
bool ParameterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        Arrange(ColumnsFitting(Room()));
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        if (watched != readouts[slot]) {
            continue;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            ShowReadout(slot);
            // Consumed, so the line edit never sees this Escape.
            return true;
        }
        // Typing starts afresh; leaving without Enter keeps the value as it was.
        if (event->type() == QEvent::FocusIn) {
            // Queued so it runs after the focus change, and any click that caused it, have been
            // handled by the line edit; done at once, that handling would clear the selection.
            QMetaObject::invokeMethod(readouts[slot], &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (event->type() == QEvent::FocusOut) {
            ShowReadout(slot);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Blocks the groups, which carry the only connections, so setting the radios from the pedal does
// not send chooseFootswitch back.
void ParameterPanel::SetFootswitchRadios(bool shortBypass, bool longBypass) {
    for (QButtonGroup* group : {shortPress_, longPress_}) {
        group->blockSignals(true);
    }
    (shortBypass ? shortPressBypass : shortPressPreset)->setChecked(true);
    (longBypass ? longPressBypass : longPressPreset)->setChecked(true);
    for (QButtonGroup* group : {shortPress_, longPress_}) {
        group->blockSignals(false);
    }
}

void ParameterPanel::SelectAssignment(std::size_t control, int index) {
    const QSignalBlocker quiet(assignLists.at(control));
    assignLists[control]->setCurrentIndex(index);
}

void ParameterPanel::SelectTuning(int index) {
    const QSignalBlocker quiet(tuningList);
    // An index beyond the list, such as a tuning this build does not name, shows no entry.
    tuningList->setCurrentIndex(index < tuningList->count() ? index : -1);
}

void ParameterPanel::SetDialAngle(std::size_t slot, int angle) {
    // at() throws for a slot out of range. For a slot without a dial the angle is ignored, but the
    // read-out is still refreshed.
    if (RotaryDial* dial = dials.at(slot)) {
        const QSignalBlocker quiet(dial);
        dial->setAngle(angle);
    }
    ShowReadout(slot);
}

void ParameterPanel::SetSwitch(std::size_t slot, bool on) {
    if (OnOffSwitch* toggle = switches.at(slot)) {
        toggle->setOn(on);
    }
    ShowReadout(slot);
}

void ParameterPanel::SelectPitch(int index) {
    const QSignalBlocker quiet(pitchList);
    pitchList->setCurrentIndex(index);
    ShowReadout(slot::HarmonicPitch);
}

void ParameterPanel::SetNoteCutBox(std::size_t slot, bool ticked) {
    if (QCheckBox* box = noteCutBoxes.at(slot)) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
    ShowReadout(slot);
}

} // namespace corvid
