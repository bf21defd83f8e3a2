#pragma once

#include "parameters/TformFXsettings.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvid {

class OnOffSwitch;
class RotaryDial;
struct PedalState;

// What the panel asks beyond the parameter window's actions: a value typed into a read-out
// written as the command line writes it (true when written), and a line for the status bar.
struct PanelActions {
    ParameterActions controls;
    std::function<bool(std::size_t slot, std::uint32_t value)> setValue;
    std::function<void(const std::string& message)> say;
};

// The fifteen parameters in headed sections, each dial with a read-out in the player's units
// that can be typed into (a switch, a list or a box shows its value itself), then the controls'
// assignments and the footswitch. The fixed parameters are indicators: set on the pedal itself.
// Like the parameter window it keeps no logic: every change goes to the core, and the core tells it
// what to show.
class ParameterPanel : public QWidget, public ParameterView {
    Q_OBJECT
public:
    static constexpr const char* kFixedSectionsNote = QT_TRANSLATE_NOOP(
        "corvid::Text", "Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; "
                        "shown here as last read.");

    explicit ParameterPanel(QWidget* parent = nullptr);
    ~ParameterPanel() override;

    // Connects the controls; the read-outs show what `state` holds from now on.
    void FormCreate(const PedalState& state, PanelActions actions);
    // Before a pedal was connected, the controls that write stay off.
    void SetParameterControlsEnabled(bool enabled);
    // Shows the read-out of a slot as the state holds it, dropping what was typed.
    void ShowReadout(std::size_t slot);
    // Compact: for a short window, small dials with their caption and read-out beside them, the
    // sections in three rows and the controls in three lines; roomy: large dials, captions
    // below, one or two columns.
    void SetCompact(bool compact);
    bool Compact() const { return compact_; }

    // ParameterView: each shows quietly, without running the control's handler.
    void SetFootswitchRadios(bool shortPressBypass, bool longPressBypass) override;
    void SelectAssignment(std::size_t control, int index) override;
    void SelectTuning(int index) override;
    void SetDialAngle(std::size_t slot, int angle) override;
    void SetSwitch(std::size_t slot, bool on) override;
    void SelectPitch(int index) override;
    void SetNoteCutBox(std::size_t slot, bool ticked) override;

    // By slot: the dial of a level or step, null for the others.
    std::array<RotaryDial*, parameterCount> dials{};
    std::array<OnOffSwitch*, parameterCount> switches{};
    std::array<QCheckBox*, parameterCount> noteCutBoxes{};
    // The dials' read-outs; null where the control shows its own value.
    std::array<QLineEdit*, parameterCount> readouts{};
    QComboBox* pitchList = nullptr;
    QComboBox* tuningList = nullptr;
    QPushButton* noteCutButton = nullptr;
    // Above the sections: which controls are set on the pedal itself.
    QLabel* fixedNote = nullptr;
    std::array<QComboBox*, controlCount> assignLists{};
    QRadioButton* shortPressBypass = nullptr;
    QRadioButton* shortPressPreset = nullptr;
    QRadioButton* longPressBypass = nullptr;
    QRadioButton* longPressPreset = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kGrid = 8;
    static constexpr int kDialSize = 48;
    static constexpr int kCompactDialSize = 32;
    static constexpr int kCellWidth = 104;

    // A cell of a section: the control, its caption and, for a dial, its read-out, in a grid
    // that places them below or beside the control.
    struct CellParts {
        QWidget* cell;
        QGridLayout* grid;
        QWidget* control;
        QLabel* caption;
        QLineEdit* readout;
        // The parameter, whose widest value in the language shown sets the read-out's width.
        std::size_t slot;
    };
    QGroupBox* Section(const char* name, const char* title, const char* description,
                       std::initializer_list<QWidget*> cells, bool fixed);
    QWidget* Cell(std::size_t slot, QWidget* control, bool withReadout);
    QWidget* DialCell(std::size_t slot);
    QWidget* SwitchCell(std::size_t slot);
    QWidget* NoteCutCell(std::size_t slot);
    QWidget* PitchCell();
    void ReadoutEntered(std::size_t slot);
    void DialTurned(std::size_t slot);

    QGroupBox* BuildControls();
    // The sections in reading order, set in one or two columns as the width allows, or in the
    // compact rows where they fit.
    void Arrange(int columns);
    // The columns (1 or 2), or the compact rows (3, or 4 for a longer language) or one section
    // a row (0), for a width.
    int ColumnsFor(int width) const;
    // ColumnsFor, with the roomy controls stacked in one column where that keeps the sound in
    // two: a long language's lists ("Tonhöhe 1. Harmonische") widen their usual two columns.
    int ColumnsFitting(int width);
    // The width the sections may take: the scroll area's view when the panel scrolls.
    int Room() const;
    void PlaceCell(const CellParts& parts);
    // A compact read-out as wide as its widest value in the present font.
    void FitReadout(const CellParts& parts);
    // In roomy cells a long name ("Tonhöhe 1. Harmonische") wraps onto a second line; when one
    // does, every caption of its section keeps two lines, so the read-outs still line up.
    void LineUpCaptions();
    // Tab through the sections in the order they read in.
    void OrderTabs(const std::vector<QWidget*>& sections);
    // The controls' lists and the presses; the tuning, its caption and Note Cut.
    void PlaceControls();

    // By slot: the dial, switch, box or list that shows it.
    std::array<QWidget*, parameterCount> controls_{};
    const PedalState* state_ = nullptr;
    std::vector<CellParts> cells_;
    // Voices, Tone, Harmonic, Wave, Input, Tracking and Controls; Wave and Input share a cell
    // of the roomy grid.
    std::vector<QWidget*> sections_;
    // Layouts, not widgets, so a section keeps its parent (and its place in the focus chain)
    // wherever it is set.
    QHBoxLayout* waveAndInput_ = nullptr;
    QGridLayout* grid_ = nullptr;
    // The compact rows.
    std::array<QHBoxLayout*, 4> rows_{};
    int columns_ = -1;
    bool compact_ = false;
    bool controlsStacked_ = false;
    QGridLayout* controlGrid_ = nullptr;
    std::array<QLabel*, controlCount> controlCaptions_{};
    QWidget* shortPressLine_ = nullptr;
    QWidget* longPressLine_ = nullptr;
    QGridLayout* tuningGrid_ = nullptr;
    QLabel* tuningCaption_ = nullptr;
    PanelActions actions_;
    QButtonGroup* shortPress_ = nullptr;
    QButtonGroup* longPress_ = nullptr;
};

} // namespace corvid
