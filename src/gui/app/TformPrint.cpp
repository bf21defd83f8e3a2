/*
 * Builds the debug console. It holds a log view capped at its newest lines, with Clear, To top and
 * Follow controls. Below them are developer tools for reading and erasing EEPROM, sending one raw
 * DSP value, and calculating filter coefficients for a chosen note, Q and gain. The constructor
 * only places the widgets, fills the note list and connects the three log controls. FormCreate
 * must run before the tools are used: it stores the session, creates the calculator, fills the Q
 * and gain fields, and connects the tool buttons and fields, which pass their text on to the
 * session's tools or the calculator. A successful calculation is plotted in a separate filter
 * response window.
 */
#include "app/TformPrint.h"

#include "devtools/TformFilterResponse.h"
#include "session/Session.h"
#include "widgets/LogView.h"
#include "widgets/Placement.h"
#include "widgets/TypeScale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace corvid {

TformPrint::TformPrint(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("formPrint");
    setWindowTitle("Debug Console");
    setFixedSize(506, 652);

    // The console is a fixed 506 by 652 window set at x 1075 at the top of the screen, with every
    // child at a fixed rectangle rather than in a layout.
    move(1075, 0);

    // The newest lines only: a console left open through a rehearsal must not grow without end
    // (the whole log is kept in the day's file).
    Memo1 = new LogView(kLinesShown, this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(8, 122, 489, 520);
    Memo1->setAccessibleName("Log");

    // Every tool in words, every field with its label; one font size throughout.
    const auto caption = [this](const char* text, QRect place) {
        auto* label = new QLabel(text, this);
        label->setGeometry(place);
        return label;
    };
    btnClear = new QPushButton("Clear", this);
    btnClear->setObjectName("btnClear");
    btnClear->setGeometry(8, 6, 49, 25);
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });

    btnScrollTop = new QPushButton("To top", this);
    btnScrollTop->setObjectName("btnScrollTop");
    btnScrollTop->setGeometry(65, 6, 60, 25);
    connect(btnScrollTop, &QPushButton::clicked, this, [this] { btnScrollTopClick(); });

    CheckBox1 = new QCheckBox("Follow new lines", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(133, 6, 140, 25);
    // Follow starts checked, in step with consoleAutoScroll's starting value.
    CheckBox1->setChecked(true);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Change(); });

    const auto button = [this](const char* name, const char* text, QRect place) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(place);
        return b;
    };
    const auto field = [this, &caption](const char* name, const char* text, const char* label,
                                        const char* tip, QRect labelPlace, QRect place) {
        auto* f = new QLineEdit(text, this);
        f->setObjectName(name);
        f->setGeometry(place);
        f->setToolTip(tip);
        f->setAccessibleName(tip);
        caption(label, labelPlace)->setBuddy(f);
        return f;
    };
    edtStartAddress = field("edtStartAddress", "0", "EEPROM from", "EEPROM start address",
                            {8, 38, 80, 20}, {90, 36, 60, 22});
    edtEndAddress = field("edtEndAddress", "16383", "to", "EEPROM end address", {154, 38, 18, 20},
                          {174, 36, 61, 22});
    btnReadEEPROM = button("btnReadEEPROM", "Read EEPROM", {243, 35, 104, 24});
    btnEraseEeprom = button("btnEraseEeprom", "Erase EEPROM", {351, 35, 110, 24});
    // The address and value fields start out holding the words addr and data as real text, and
    // btnSendClick sends whatever text they hold.
    edtAddress = field("edtAddress", "addr", "DSP address", "DSP address, 4 hex digits",
                       {8, 66, 80, 20}, {90, 64, 46, 22});
    edtData = field("edtData", "data", "value", "DSP value, 8 hex digits", {142, 66, 40, 20},
                    {184, 64, 76, 22});
    btnSend = button("btnSend", "Send", {266, 63, 60, 24});
    cmbNotePicker = new QComboBox(this);
    cmbNotePicker->setObjectName("cmbNotePicker");
    cmbNotePicker->setGeometry(90, 92, 62, 22);
    cmbNotePicker->setAccessibleName("Note");
    caption("Filter note", {8, 94, 80, 20})->setBuddy(cmbNotePicker);
    // The values in effect, so the first calculation is the one the fields show.
    edtQ = field("edtQ", "", "Q", "Q", {158, 94, 14, 20}, {176, 92, 42, 22});
    edtBoost = field("edtBoost", "", "gain dB", "Gain in dB (negative cuts)", {224, 94, 50, 20},
                     {276, 92, 42, 22});
    btnGetNoteFrequency = button("btnGetNoteFrequency", "Coefficients", {326, 91, 100, 24});
    // Right-aligned in the top row; ShowReadProgress writes to it.
    lblReadProgress = new QLabel(this);
    lblReadProgress->setObjectName("lblReadProgress");
    lblReadProgress->setGeometry(280, 10, 218, 18);
    lblReadProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A separate window owned by the console, hidden until a Coefficients click shows it.
    formFilterResponse = new TformFilterResponse(this);
    // The log is read last: Tab goes through the tools' rows first.
    setTabOrder(btnGetNoteFrequency, Memo1);
    type::UseFont(*this, type::Body());

    // FormCreate
    consoleAutoScroll = true;
    // A note's row in this list is the index that ChooseNote receives.
    for (const std::string& note : NotePickerNames()) {
        cmbNotePicker->addItem(QString::fromStdString(note));
    }
    cmbNotePicker->setCurrentIndex(0);
}

// Call this once. The session pointer serves the EEPROM and Send buttons, and the calculator
// reports its refusals through dialogs. The lambdas below keep a reference to the calculator made
// here, and each call connects every button again. The Q and gain fields then show the
// calculator's starting values as Shortest writes them.
void TformPrint::FormCreate(Session& session, Dialogs& dialogs) {
    session_ = &session;
    calculator_ = std::make_unique<CoefficientCalculator>(*this, dialogs);
    CoefficientCalculator& calculator = *calculator_;
    edtQ->setText(QString::fromStdString(CoefficientCalculator::Shortest(calculator.filterQ)));
    edtBoost->setText(
        QString::fromStdString(CoefficientCalculator::Shortest(calculator.filterGainDb)));
    connect(btnEraseEeprom, &QPushButton::clicked, this, [this] { btnEraseEepromClick(); });
    connect(btnReadEEPROM, &QPushButton::clicked, this, [this] { btnReadEEPROMClick(); });
    connect(btnSend, &QPushButton::clicked, this, [this] { btnSendClick(); });
    connect(cmbNotePicker, &QComboBox::currentIndexChanged, this,
            [&calculator](int index) { calculator.ChooseNote(index); });
    // A field takes effect when its edit is done (Enter or leaving it), not at every keystroke:
    // "-" on the way to "-6" is no number yet.
    connect(edtQ, &QLineEdit::editingFinished, this, [this, &calculator] {
        // isModified is set only by the user's edits, so leaving an untouched field, or pressing
        // Enter a second time, sends nothing. The flag is cleared before the calculator sees the
        // text.
        if (edtQ->isModified()) {
            edtQ->setModified(false);
            calculator.SetQ(edtQ->text().toStdString());
        }
    });
    connect(edtBoost, &QLineEdit::editingFinished, this, [this, &calculator] {
        if (edtBoost->isModified()) {
            edtBoost->setModified(false);
            calculator.SetGain(edtBoost->text().toStdString());
        }
    });
    connect(btnGetNoteFrequency, &QPushButton::clicked, this,
            [this] { btnGetNoteFrequencyClick(); });
    // Return in a field presses its row's button, once the field's own edit has taken effect.
    const auto pressOnReturn = [](QLineEdit* field, QPushButton* button) {
        // The queued click runs later from the event loop, after the same Return's editingFinished
        // has already passed the field's text to the calculator.
        QObject::connect(field, &QLineEdit::returnPressed, button, &QPushButton::click,
                         Qt::QueuedConnection);
    };
    pressOnReturn(edtStartAddress, btnReadEEPROM);
    pressOnReturn(edtEndAddress, btnReadEEPROM);
    pressOnReturn(edtAddress, btnSend);
    pressOnReturn(edtData, btnSend);
    pressOnReturn(edtQ, btnGetNoteFrequency);
    pressOnReturn(edtBoost, btnGetNoteFrequency);
}

void TformPrint::btnEraseEepromClick() {
    // The range fields' text goes to the session's tools exactly as typed.
    session_->tools().EraseEeprom(edtStartAddress->text().toStdString(),
                                  edtEndAddress->text().toStdString());
}

void TformPrint::btnReadEEPROMClick() {
    session_->tools().ReadEeprom(edtStartAddress->text().toStdString(),
                                 edtEndAddress->text().toStdString());
}

void TformPrint::btnSendClick() {
    session_->tools().WriteRaw(edtAddress->text().toStdString(), edtData->text().toStdString());
}

void TformPrint::btnGetNoteFrequencyClick() {
    CoefficientCalculator& calculator = *calculator_;
    // Nothing is shown when the calculation fails or leaves no filter to plot.
    if (!calculator.ComputeCoefficients() || !calculator.lastFilter) {
        return;
    }
    // Read before ShowFilter shows the window, so the plot is placed beside the console only when
    // it was hidden; an open plot stays where it is.
    const bool first = !formFilterResponse->isVisible();
    formFilterResponse->ShowFilter(
        QString("%1, Q %2, %3 dB")
            .arg(cmbNotePicker->currentText())
            .arg(QString::fromStdString(CoefficientCalculator::Shortest(calculator.filterQ)))
            .arg(QString::fromStdString(CoefficientCalculator::Shortest(calculator.filterGainDb))),
        *calculator.lastFilter, cmbNotePicker->currentText(), calculator.noteFrequency);
    if (first) {
        PlaceBeside(*formFilterResponse, *this);
    }
}

void TformPrint::ShowReadProgress(std::size_t received, std::size_t expected) {
    // For example, 40 values received of 100 reads 40/100.
    lblReadProgress->setText(QString("%1/%2").arg(received).arg(expected));
    lblReadProgress->setToolTip(
        QString("EEPROM values received: %1 of %2").arg(received).arg(expected));
}

void TformPrint::AppendLine(const std::string& text) {
    // The view stays where it is unless we scroll it.
    Memo1->Append(text);
}

void TformPrint::PrintToConsole(const std::string& text) {
    AppendLine(text);
    // Only PrintToConsole follows to the bottom, and only while Follow is checked; PlainLine
    // leaves the view where it is.
    if (consoleAutoScroll) {
        QScrollBar* bar = Memo1->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

void TformPrint::PlainLine(const std::string& text) {
    AppendLine(text);
}

void TformPrint::btnClearClick() {
    Memo1->Clear();
}

void TformPrint::btnScrollTopClick() {
    // Scrolls only, leaving Follow as it is, so while Follow is checked the next PrintToConsole
    // line moves the view back down.
    Memo1->verticalScrollBar()->setValue(0);
}

void TformPrint::CheckBox1Change() {
    // PrintToConsole reads this flag on every line.
    consoleAutoScroll = CheckBox1->isChecked();
}

} // namespace corvid
