/*
 * Builds the effect parameter window at fixed pixel positions and ties its controls to the core
 * through ParameterActions. The constructor only lays widgets out; FormCreate must follow to store
 * the state and actions, fill the lists and connect the handlers. Until then state_ is null and
 * the value strip stays quiet. A user edit runs a handler that passes the control's value to
 * actions_, which may answer with a corrected value that is shown with signals blocked. The
 * ParameterView setters show the core's values the same blocked way, and the event filter with
 * shown_ keeps lblValue on the slot last pointed at or focused.
 */
#include "parameters/TformFXsettings.h"

#include "base/Text.h"
#include "link/PedalState.h"

#include "widgets/CaptionTranslator.h"
#include "widgets/QtText.h"
#include "widgets/RotaryDial.h"
#include "widgets/TypeScale.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace corvid {

namespace {

// Dials are square; AddDial centres a caption under one with this size, e.g. a 56 px caption
// starts at x + (40 - 56) / 2 = x - 8.
constexpr int kDialSize = 40;
// The strip's text until a control is pointed at or focused.
constexpr const char* kPointAtAControl = "Point at a control to see its value.";

// Geometry is in the parent's coordinates, so the children placed inside a frame are measured from
// the frame's corner.
QFrame* AddFrame(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(x, y, w, h);
    // Outlined; each look draws the outline its own way.
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// The object name set here is what Dial and Control look up with findChild through the parameter
// table, so a control's name must match its table entry.
template <typename W> W* Named(W* widget, const char* name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

// Qt::Window makes the widget a top-level window although it has no parent; the hint goes with the
// fixed size set below.
TformFXsettings::TformFXsettings()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("formFXsettings");
    // The caption is the effect's name once it is opened; until then this names it.
    setAccessibleName("Effect parameters");
    // Every geometry below is absolute within this 333 x 517 area, so moving one control can mean
    // moving its neighbours.
    setFixedSize(333, 517);

    dialDry = AddDial("dialDry", "Dry", this, 15, 8);
    dialMinus1Oct = AddDial("dialMinus1Oct", "-1 OCT", this, 75, 8);
    swtWave = Named(new OnOffSwitch("Wave", this), "swtWave", 136, 16, 41, 21);
    AddCaption("Wave", this, 136, 38, 41);
    dialInputLevel = AddDial("dialInputLevel", "Input Level", this, 208, 8);
    dialClipWave = AddDial("dialClipWave", "Wave Clip", this, 267, 8);

    dialSubMix = AddDial("dialSubMix", "Sub Mix", this, 15, 72);
    dialMinus2Oct = AddDial("dialMinus2Oct", "-2 OCT", this, 75, 72);
    swtSplit = Named(new OnOffSwitch("Split", this), "swtSplit", 136, 61, 41, 21);
    AddCaption("Split", this, 136, 83, 41);

    // Taller than the designed 96 by one row, for the button that opens the note cut window.
    QFrame* tracking = AddFrame(this, "frameTracking", 185, 73, 141, 118);
    // Placed in the frame's coordinates: 8, 4 is measured from the frame's corner, not from the
    // window's.
    AddCaption("Tracking Functions", tracking, 8, 4, 125)->setAlignment(Qt::AlignLeft);
    cmbGuitarTuning = Named(new QComboBox(tracking), "cmbGuitarTuning", 8, 22, 125, 22);
    cmbGuitarTuning->setAccessibleName("Guitar tuning");
    chkDominantNoteCut =
        Named(new QCheckBox("Dominant Notes Cut", tracking), "chkDominantNoteCut", 8, 48, 130, 20);
    chkHighNoteCut =
        Named(new QCheckBox("High Notes Cut", tracking), "chkHighNoteCut", 8, 70, 130, 20);
    btnNoteCut = Named(new QPushButton("Note Cut…", tracking), "btnNoteCut", 8, 93, 80, 20);
    btnNoteCut->setToolTip("Choose the notes the pedal cuts");

    dialLowPass = AddDial("dialLowPass", "Low Pass", this, 15, 136);
    dialHighPass = AddDial("dialHighPass", "High Pass", this, 75, 136);
    dialRange = AddDial("dialRange", "Range", this, 15, 208);

    // Within the left column (it once reached under the assignment lists): the dial over its
    // pitch, the frame's foot level with the second assignment list.
    QFrame* harmonic = AddFrame(this, "frameHarmonic", 63, 200, 114, 116);
    // An 80 px caption for the longer name: x = 37 + (40 - 80) / 2 = 17 within the frame.
    dial1stHarmonic = AddDial("dial1stHarmonic", "1st Harmonic", harmonic, 37, 6, 80);
    AddCaption("1st Harmonic Pitch", harmonic, 4, 68, 106);
    cmbVariableWavePitch = Named(new QComboBox(harmonic), "cmbVariableWavePitch", 8, 86, 98, 22);
    cmbVariableWavePitch->setMaxVisibleItems(12);
    cmbVariableWavePitch->setAccessibleName("1st Harmonic Pitch");

    AddCaption("Assign Controls", this, 195, 199, 120)->setAlignment(Qt::AlignLeft);
    // Indexed by control like assignLists: entry k names list k and captions it.
    const std::array<const char*, controlCount> listNames = {
        "cmbAssignCtrlUNO", "cmbAssignCtrlDUE", "cmbAssignCtrlTRE", "cmbAssignCtrlQUATTRO",
        "cmbAssignRemote"};
    const std::array<const char*, controlCount> listCaptions = {
        "Control I", "Control II", "Control III", "Control IV", "Remote Footswitch"};
    // A caption over each list, a list every 52 px: room between a list and the next caption.
    for (std::size_t k = 0; k < controlCount; ++k) {
        // Lists land at y = 235, 287, 339, 391 and 443, each caption 16 px above its list; the
        // last list ends at 465, inside the 517 px window.
        const int y = 235 + 52 * static_cast<int>(k);
        AddCaption(listCaptions[k], this, 195, y - 16, 120)->setAlignment(Qt::AlignLeft);
        assignLists[k] = Named(new QComboBox(this), listNames[k], 195, y, 120, 22);
        assignLists[k]->setAccessibleName(listCaptions[k]);
    }
    // Named aliases of the same widgets that assignLists holds.
    cmbAssignCtrlUNO = assignLists[0];
    cmbAssignCtrlDUE = assignLists[1];
    cmbAssignCtrlTRE = assignLists[2];
    cmbAssignCtrlQUATTRO = assignLists[3];
    cmbAssignRemote = assignLists[4];

    // The two press groups on one left edge, the first level with Control III.
    AddCaption("Footswitch Short Press:", this, 15, 323, 160)->setAlignment(Qt::AlignLeft);
    chkBypassShortPress =
        Named(new QRadioButton("Bypass", this), "chkBypassShortPress", 15, 341, 130, 19);
    chkChangePresetShortPress = Named(new QRadioButton("Change Preset", this),
                                      "chkChangePresetShortPress", 15, 360, 130, 19);
    AddCaption("Footswitch Long Press:", this, 15, 391, 160)->setAlignment(Qt::AlignLeft);
    chkBypassLongPress =
        Named(new QRadioButton("Bypass", this), "chkBypassLongPress", 15, 409, 130, 19);
    chkChangePresetLongPress = Named(new QRadioButton("Change Preset", this),
                                     "chkChangePresetLongPress", 15, 428, 130, 19);
    // The four radio buttons share one parent and would otherwise form a single exclusive set; the
    // two groups make each press a separate Bypass/Change Preset choice.
    shortPress_ = new QButtonGroup(this);
    shortPress_->addButton(chkBypassShortPress);
    shortPress_->addButton(chkChangePresetShortPress);
    longPress_ = new QButtonGroup(this);
    longPress_->addButton(chkBypassLongPress);
    longPress_->addButton(chkChangePresetLongPress);
    // Defaults until the core shows the pedal's values; set before FormCreate connects the groups,
    // so no handler runs.
    chkBypassShortPress->setChecked(true);
    chkChangePresetLongPress->setChecked(true);
    // In its fixed places, as its captions: a longer language's words would be cut.
    for (QWidget* choice : std::initializer_list<QWidget*>{
             chkDominantNoteCut, chkHighNoteCut, chkBypassShortPress, chkChangePresetShortPress,
             chkBypassLongPress, chkChangePresetLongPress}) {
        CaptionTranslator::KeepVerbatim(*choice);
    }

    // The layout is tight: the caption size keeps every caption inside its place.
    type::UseFont(*this, type::Caption());
    // A control that cannot be used says why, to the mouse and to a screen reader.
    for (QWidget* fixed : FixedControls()) {
        fixed->setEnabled(false);
        fixed->setToolTip(kFixedControlNote);
        fixed->setAccessibleDescription(kFixedControlNote);
    }
    for (QComboBox* list : {cmbVariableWavePitch, cmbGuitarTuning}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    lblValue = new QLabel(kPointAtAControl, this);
    lblValue->setObjectName("lblValue");
    lblValue->setGeometry(15, 452, 165, 60);
    lblValue->setWordWrap(true);
    lblValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblValue->setProperty("role", "note");
    lblValue->setFont(type::Caption());
    // Each slot's control, found by its object name, reports Enter and FocusIn to eventFilter,
    // which shows that slot's value.
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        Control(slot)->installEventFilter(this);
    }
}

// Makes a kDialSize dial named for parameter-table lookup and a centred caption under it at y +
// kDialSize.
RotaryDial* TformFXsettings::AddDial(const char* name, const char* caption, QWidget* parent, int x,
                                     int y, int captionWidth) {
    auto* dial = Named(new RotaryDial(caption, parent), name, x, y, kDialSize, kDialSize);
    // No wider than the gap to the next dial and the frame beside it.
    AddCaption(caption, parent, x + (kDialSize - captionWidth) / 2, y + kDialSize, captionWidth);
    return dial;
}

QLabel* TformFXsettings::AddCaption(const char* text, QWidget* parent, int x, int y, int w) {
    auto* label = new QLabel(text, parent);
    // The designed window's captions keep their English until its fixed places make room for
    // the longer words of other languages.
    CaptionTranslator::KeepVerbatim(*label);
    label->setGeometry(x, y, w, 16);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// The ten controls that start disabled and are disabled again whenever the window's controls are
// enabled.
std::array<QWidget*, 10> TformFXsettings::FixedControls() const {
    return {dialDry,      dialMinus1Oct, dialSubMix,      dialMinus2Oct, dialLowPass,
            dialHighPass, dialRange,     dial1stHarmonic, swtWave,       swtSplit};
}

// findChild returns null when the slot's named control is not a RotaryDial, so callers pass only
// dial slots.
RotaryDial* TformFXsettings::Dial(std::size_t slot) const {
    return findChild<RotaryDial*>(parameterTable.at(slot).control);
}

void TformFXsettings::FormCreate(ParameterActions actions, QAction& enableAllItem,
                                 const PedalState& state) {
    // Stored first, so a hover or focus once the handlers are connected finds a state to read.
    state_ = &state;
    actions_ = std::move(actions);
    enableAllItem_ = &enableAllItem;
    // Only these six dials get handlers; the fixed ones are disabled and have none.
    connect(dialInputLevel, &RotaryDial::angleChanged, this, [this] { OnChange_dialInputLevel(); });
    connect(dialClipWave, &RotaryDial::angleChanged, this, [this] { dialClipWaveChange(); });
    connect(dialDry, &RotaryDial::angleChanged, this, [this] { dialDryChange(); });
    connect(dialMinus1Oct, &RotaryDial::angleChanged, this, [this] { dialMinus1OctChange(); });
    connect(dialMinus2Oct, &RotaryDial::angleChanged, this, [this] { dialMinus2OctChange(); });
    connect(dialSubMix, &RotaryDial::angleChanged, this, [this] { dialSubMixChange(); });

    // The parameter objects already exist (FXsettings); here the lists get their entries.
    for (std::size_t k = 0; k < controlCount; ++k) {
        for (const std::string& entry : AssignmentEntries(k)) {
            assignLists[k]->addItem(Q(entry));
        }
    }
    for (std::size_t k = 0; k < controlCount; ++k) {
        assignLists[k]->setCurrentIndex(0);
        connect(assignLists[k], &QComboBox::currentIndexChanged, this,
                [this, k] { AssignOnChange(k); });
    }

    // hintTexts is read by position: 0 for Dominant Notes Cut, 1 for High Notes Cut, 2 for Input
    // Level.
    chkDominantNoteCut->setToolTip(Q(hintTexts[0]));
    chkHighNoteCut->setToolTip(Q(hintTexts[1]));
    dialInputLevel->setToolTip(Q(hintTexts[2]));

    // Twenty-five entries from "-12" to "+12": index 0 is "-12", 12 is "0" and 15 is "+3";
    // choosePitch gets the list index, not the semitone count.
    for (int i = -12; i <= 12; ++i) {
        cmbVariableWavePitch->addItem(i > 0 ? QString("+%1").arg(i) : QString::number(i));
    }
    // No entry shows until SelectPitch sets one; this happens before the connect, so no handler
    // runs.
    cmbVariableWavePitch->setCurrentIndex(-1);
    connect(cmbVariableWavePitch, &QComboBox::currentIndexChanged, this,
            [this] { VariWavePitchOnChange(); });
    // The tuning list's index is the index into FXsettings::tuningNames, and that index is what
    // chooseTuning receives.
    for (const char* name : FXsettings::tuningNames) {
        cmbGuitarTuning->addItem(name);
    }
    cmbGuitarTuning->setCurrentIndex(0);
    connect(cmbGuitarTuning, &QComboBox::currentIndexChanged, this,
            [this] { cmbGuitarTuningChange(); });
    connect(chkDominantNoteCut, &QCheckBox::toggled, this, [this] { chkDominantNoteCutChange(); });
    connect(chkHighNoteCut, &QCheckBox::toggled, this, [this] { chkHighNoteCutChange(); });
    for (QButtonGroup* group : {shortPress_, longPress_}) {
        // buttonToggled fires for the button turned off and for the one turned on; acting only on
        // the second sends one chooseFootswitch per change.
        connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
            if (on) {
                FootswitchOnChange();
            }
        });
    }
}

void TformFXsettings::SetParameterControlsEnabled(bool enabled) {
    // Every descendant, frames and captions included, follows the flag before the fixed controls
    // and the note cut button are set apart.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setEnabled(enabled);
    }
    for (QWidget* fixed : FixedControls()) {
        fixed->setEnabled(false);
    }
    // Opening the note cut window changes nothing; it works in every state, like its menu item.
    // Its frame is enabled for it; the frame's other controls keep their own state.
    btnNoteCut->parentWidget()->setEnabled(true);
    btnNoteCut->setEnabled(true);
}

void TformFXsettings::OnClickEnableAllParameters() {
    // The core flips the setting and reports the new state; the menu item mirrors it, and only
    // these four of the ten fixed controls follow it.
    const bool enabled = actions_.toggleAllParameters();
    enableAllItem_->setChecked(enabled);
    for (RotaryDial* dial : {dialDry, dialSubMix, dialMinus1Oct, dialMinus2Oct}) {
        dial->setEnabled(enabled);
    }
}

void TformFXsettings::DialChanged(std::size_t slot) {
    // Only dial slots reach here through the six handlers above, so the lookup finds a dial.
    RotaryDial* dial = Dial(slot);
    // The snapped angle is shown quietly: the turn has been written once already.
    if (const std::optional<int> snapped = actions_.turnDial(slot, dial->angle());
        snapped && *snapped != dial->angle()) {
        const QSignalBlocker quiet(dial);
        dial->setAngle(*snapped);
    }
    // Read from the state after the write, so the strip shows the value the core kept.
    ShowValue(slot);
}

void TformFXsettings::OnChange_dialInputLevel() {
    DialChanged(slot::InputLevel);
}

void TformFXsettings::dialClipWaveChange() {
    DialChanged(slot::WaveClip);
}

void TformFXsettings::dialDryChange() {
    DialChanged(slot::Dry);
}

void TformFXsettings::dialMinus1OctChange() {
    DialChanged(slot::Minus1Oct);
}

void TformFXsettings::dialMinus2OctChange() {
    DialChanged(slot::Minus2Oct);
}

void TformFXsettings::dialSubMixChange() {
    DialChanged(slot::SubMix);
}

void TformFXsettings::VariWavePitchOnChange() {
    actions_.choosePitch(cmbVariableWavePitch->currentIndex());
}

void TformFXsettings::NoteCutChanged(QCheckBox* box, std::size_t slot) {
    // Same pattern as DialChanged: the core may keep the box from changing, and the box is put
    // back quietly to what the core reports.
    if (const std::optional<bool> shown = actions_.tickNoteCut(slot, box->isChecked());
        shown && *shown != box->isChecked()) {
        const QSignalBlocker quiet(box);
        box->setChecked(*shown);
    }
}

void TformFXsettings::chkDominantNoteCutChange() {
    NoteCutChanged(chkDominantNoteCut, slot::DominantNoteCut);
}

void TformFXsettings::chkHighNoteCutChange() {
    NoteCutChanged(chkHighNoteCut, slot::HighNotesCut);
}

void TformFXsettings::cmbGuitarTuningChange() {
    // An empty selection (-1) is never passed to the core.
    if (cmbGuitarTuning->currentIndex() >= 0) {
        actions_.chooseTuning(cmbGuitarTuning->currentIndex());
    }
}

void TformFXsettings::AssignOnChange(std::size_t control) {
    QComboBox* list = assignLists[control];
    // A refused assignment puts the list back to its first entry, blocked so the reset does not
    // call chooseAssignment again.
    if (!actions_.chooseAssignment(control, list->currentIndex())) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
}

void TformFXsettings::FootswitchOnChange() {
    // Both presses are sent together on every change, read from whichever radio is checked now.
    actions_.chooseFootswitch(chkBypassShortPress->isChecked(), chkBypassLongPress->isChecked());
}

void TformFXsettings::SetFootswitchRadios(bool shortPressBypass, bool longPressBypass) {
    // Blocking the groups silences buttonToggled, the only footswitch signal connected in
    // FormCreate.
    const QSignalBlocker quietShort(shortPress_);
    const QSignalBlocker quietLong(longPress_);
    (shortPressBypass ? chkBypassShortPress : chkChangePresetShortPress)->setChecked(true);
    (longPressBypass ? chkBypassLongPress : chkChangePresetLongPress)->setChecked(true);
}

void TformFXsettings::SelectAssignment(std::size_t control, int index) {
    const QSignalBlocker quiet(assignLists.at(control));
    assignLists.at(control)->setCurrentIndex(index);
}

void TformFXsettings::SelectTuning(int index) {
    const QSignalBlocker quiet(cmbGuitarTuning);
    // A tuning this editor does not know: show none rather than pretend it is "no tuning".
    cmbGuitarTuning->setCurrentIndex(index < cmbGuitarTuning->count() ? index : -1);
}

void TformFXsettings::SetDialAngle(std::size_t slot, int angle) {
    // Blocked so showing the core's angle does not call turnDial back; the strip refreshes only if
    // it shows this slot.
    const QSignalBlocker quiet(Dial(slot));
    Dial(slot)->setAngle(angle);
    RefreshValue(slot);
}

void TformFXsettings::SetSwitch(std::size_t slot, bool on) {
    // Any slot other than Wave is taken as Split.
    OnOffSwitch* control = slot == slot::Wave ? swtWave : swtSplit;
    const QSignalBlocker quiet(control);
    control->setOn(on);
    RefreshValue(slot);
}

void TformFXsettings::SelectPitch(int index) {
    const QSignalBlocker quiet(cmbVariableWavePitch);
    // The placeholder appears while no entry is selected and is cleared once a pitch is shown.
    cmbVariableWavePitch->setPlaceholderText(index < 0 ? kNoPitch : QString());
    cmbVariableWavePitch->setCurrentIndex(index);
    RefreshValue(slot::HarmonicPitch);
}

void TformFXsettings::SetNoteCutBox(std::size_t slot, bool ticked) {
    // Any slot other than DominantNoteCut is taken as High Notes Cut.
    QCheckBox* box = slot == slot::DominantNoteCut ? chkDominantNoteCut : chkHighNoteCut;
    const QSignalBlocker quiet(box);
    box->setChecked(ticked);
    RefreshValue(slot);
}

QWidget* TformFXsettings::Control(std::size_t slot) const {
    return findChild<QWidget*>(parameterTable.at(slot).control);
}

void TformFXsettings::ShowValue(std::size_t slot) {
    // Before FormCreate there is no state to read, so hovering or focusing shows nothing.
    if (state_ == nullptr) {
        return;
    }
    // Remembered so RefreshValue updates the strip when this slot changes from elsewhere.
    shown_ = slot;
    const std::string value = std::string(parameterTable[slot].name) + ": " +
                              ValueInWords(slot, state_->parameters.Value(slot));
    // A parameter that cannot be assigned gets a second line saying why its control does not move.
    const bool fixed = !parameterTable[slot].assignable;
    lblValue->setText(Q(fixed ? value + "\n" + Text::Phrase(kFixedControlNote) : value));
}

void TformFXsettings::RefreshValue(std::size_t slot) {
    // An empty shown_ never equals a slot, so nothing refreshes before the first ShowValue.
    if (shown_ == slot) {
        ShowValue(slot);
    }
}

bool TformFXsettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        // Checks every slot, so it also works for controls inside the frames.
        for (std::size_t slot = 0; slot < parameterCount; ++slot) {
            if (watched == Control(slot)) {
                ShowValue(slot);
            }
        }
    }
    // The base filter does not consume the event, so the control still gets its Enter or FocusIn.
    return QWidget::eventFilter(watched, event);
}

} // namespace corvid
