/*
 * Builds a fixed-size tool window with eight note check boxes, a Save button and a disabled Get
 * button. FormCreate stores three callbacks and only then connects the boxes and Save, so no box
 * change reaches the logic before it runs. Ticking or clearing a box reports the new state to
 * `ticked_`, then asks `boxEnabled_` again for every box. Save gathers the ticks into a
 * NoteCutChoice indexed by note code and hands it to `save_`.
 */
#include "tunings/TformNoteTrackingFilter.h"

#include "base/Text.h"
#include "widgets/Accessibility.h"

#include <QCheckBox>
#include <QPushButton>

namespace corvid {

namespace {

// A box's object name and its top-left corner in the window, in pixels.
struct BoxPlace {
    const char* name;
    int x;
    int y;
};

// Indexed by note code in the same order as noteCutNames. The boxes form two columns of four, at x
// 8 and x 65, with rows 18 px apart starting at y 8.
constexpr std::array<BoxPlace, noteCutNoteCount> kBoxes = {{
    {"chkA2", 8, 8},
    {"chkAdiesis2", 8, 26},
    {"chkB2", 8, 44},
    {"chkC3", 8, 62},
    {"chkCdiesis3", 65, 8},
    {"chkD3", 65, 26},
    {"chkDdiesis3", 65, 44},
    {"chkE3", 65, 62},
}};

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

TformNoteTrackingFilter::TformNoteTrackingFilter()
    : QWidget(nullptr, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("formNoteTrackingFilter");
    setWindowTitle(Text::N("Note Cut"));
    setFixedSize(222, 115);
    CloseOnEscape(*this);
    // Each box is 55 by 17 px and takes its caption from noteCutNames at the same code.
    for (std::size_t code = 0; code < noteCutNoteCount; ++code) {
        auto* box = new QCheckBox(noteCutNames[code], this);
        box->setObjectName(kBoxes[code].name);
        box->setGeometry(kBoxes[code].x, kBoxes[code].y, 55, 17);
        box->setAccessibleName(QString("Cut %1").arg(noteCutNames[code]));
        noteBoxes[code] = box;
    }
    // The named pointers alias the array entries, so both always refer to the same eight boxes.
    chkA2 = noteBoxes[0];
    chkAdiesis2 = noteBoxes[1];
    chkB2 = noteBoxes[2];
    chkC3 = noteBoxes[3];
    chkCdiesis3 = noteBoxes[4];
    chkD3 = noteBoxes[5];
    chkDdiesis3 = noteBoxes[6];
    chkE3 = noteBoxes[7];

    btnSave = new QPushButton(Text::N("Save"), this);
    btnSave->setObjectName("btnSave");
    btnSave->setGeometry(16, 85, kButtonWidth, kButtonHeight);
    // Return saves the choice from any of the boxes.
    btnSave->setDefault(true);
    btnGet = new QPushButton(Text::N("Get"), this);
    btnGet->setObjectName("btnGet");
    // Get sits 112 px to the right of Save, and both are on the row at y 85.
    btnGet->setGeometry(16 + 112, 85, kButtonWidth, kButtonHeight);
    // Reading the notes back is not offered by the pedal yet: a disabled button says so.
    btnGet->setEnabled(false);
    btnGet->setToolTip(Text::N("Reading the notes back from the pedal is not available"));
}

void TformNoteTrackingFilter::FormCreate(std::function<void(bool ticked)> ticked,
                                         std::function<bool(bool ticked)> boxEnabled,
                                         std::function<void(const NoteCutChoice&)> save) {
    ticked_ = std::move(ticked);
    boxEnabled_ = std::move(boxEnabled);
    save_ = std::move(save);
    for (std::size_t code = 0; code < noteBoxes.size(); ++code) {
        // `code` is captured by value, so each box reports its own index.
        connect(noteBoxes[code], &QCheckBox::toggled, this, [this, code] { NoteBoxChange(code); });
    }
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
}

void TformNoteTrackingFilter::NoteBoxChange(std::size_t code) {
    // `ticked_` runs first, so the logic has counted this change before `boxEnabled_` is asked
    // about each box.
    ticked_(noteBoxes.at(code)->isChecked());
    UpdateNoteCheckBoxes();
}

void TformNoteTrackingFilter::UpdateNoteCheckBoxes() {
    for (QCheckBox* box : noteBoxes) {
        // The callback sees only whether this box is ticked. Every ticked box therefore gets one
        // answer and every clear box gets another.
        box->setEnabled(boxEnabled_(box->isChecked()));
    }
}

void TformNoteTrackingFilter::btnSaveClick() {
    NoteCutChoice chosen{};
    for (std::size_t code = 0; code < noteBoxes.size(); ++code) {
        // Entry `code` is true when the box for that note is ticked.
        chosen[code] = noteBoxes[code]->isChecked();
    }
    save_(chosen);
}

} // namespace corvid
