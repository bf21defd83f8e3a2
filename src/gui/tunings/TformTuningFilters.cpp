/*
 * Builds a resizable window with a table-group list, a tuning list, a response chart and a label
 * of string cuts. Changing either list redraws everything through ShowResponse, and so do showing
 * the window, a look change or a language change. FormCreate keeps a pointer to the PedalState,
 * which is read on each show to preselect the tuning; the state must therefore outlive the window.
 * ShowResponse plots one curve per tuning table in the chosen group, marks each open string of the
 * chosen tuning and lists each string's cut.
 */
#include "tunings/TformTuningFilters.h"

#include "base/Text.h"
#include "parameters/FXsettings.h"
#include "tunings/TuningResponse.h"
#include "widgets/Accessibility.h"
#include "widgets/CaptionTranslator.h"
#include "widgets/QtText.h"
#include "widgets/ResponseView.h"
#include "widgets/TypeScale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvid {

TformTuningFilters::TformTuningFilters() : QWidget(nullptr, Qt::Window) {
    setObjectName("formTuningFilters");
    setWindowTitle(Text::N("Tuning Filters"));
    resize(640, 640);

    cmbTableGroup = new QComboBox(this);
    cmbTableGroup->setObjectName("cmbTableGroup");
    // The combo's index is the position in tableGroups, and ShowResponse relies on this.
    for (const TableGroup& group : tableGroups) {
        cmbTableGroup->addItem(group.title);
    }
    cmbTuning = new QComboBox(this);
    cmbTuning->setObjectName("cmbTuning");
    // The tuning index is the position in FXsettings::tuningNames, and it is passed straight to
    // StringCuts.
    for (const char* name : FXsettings::tuningNames) {
        cmbTuning->addItem(name);
    }
    // The items are marked for translation, and the combo widens to fit them.
    CaptionTranslator::TranslateItems(*cmbTuning);
    chartView = new ResponseView(Text::N("Gain of the note filters against frequency"), this);
    chartView->setObjectName("chartView");
    chartView->setMinimumSize(480, 300);
    CloseOnEscape(*this);
    lblStringCuts = new QLabel(this);
    lblStringCuts->setObjectName("lblStringCuts");
    lblStringCuts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStringCuts->setFont(type::Mono());
    // The label's height is fixed, so the chart, with stretch 1, takes all the spare height.
    lblStringCuts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* choices = new QFormLayout;
    choices->addRow(Text::N("&Filters:"), cmbTableGroup);
    choices->addRow(Text::N("&Tuning:"), cmbTuning);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(chartView, 1);
    layout->addWidget(lblStringCuts);

    // These are connected only after both lists are filled, so filling them draws nothing.
    connect(cmbTableGroup, &QComboBox::currentIndexChanged, this, [this] { ShowResponse(); });
    connect(cmbTuning, &QComboBox::currentIndexChanged, this, [this] { ShowResponse(); });
}

void TformTuningFilters::FormCreate(const PedalState& state) {
    state_ = &state;
}

void TformTuningFilters::showEvent(QShowEvent* event) {
    // A selectedTuning out of range leaves the combo where it was. Before FormCreate, the state is
    // skipped entirely.
    if (state_ != nullptr && state_->selectedTuning < FXsettings::tuningCount) {
        cmbTuning->setCurrentIndex(state_->selectedTuning);
    }
    // This is called directly, because setCurrentIndex with the index already shown emits no
    // currentIndexChanged.
    ShowResponse();
    QWidget::showEvent(event);
}

void TformTuningFilters::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A hidden window is not redrawn here; its next show draws it anyway.
    if ((IsLookChange(*event) || event->type() == QEvent::LanguageChange) && isVisible()) {
        ShowResponse();
    }
}

void TformTuningFilters::ShowResponse() {
    // currentIndex is -1 while the combo is empty. It is raised to 0, so the first group is used.
    const TableGroup& group =
        tableGroups.at(static_cast<std::size_t>(std::max(cmbTableGroup->currentIndex(), 0)));
    std::vector<std::vector<ResponsePoint>> curves;
    // Both bounds are inclusive: first 2 and last 4 give three curves.
    for (std::size_t t = group.first; t <= group.last; ++t) {
        curves.push_back(TableResponse(tuningTables.at(t)));
    }
    std::vector<ChartMarker> markers;
    QStringList lines;
    // The tuning index goes in as it stands. When no string cuts come back, the label says no
    // tuning is selected.
    for (const StringCut& cut : StringCuts(cmbTuning->currentIndex(), group)) {
        markers.push_back({Text::tr("%1 string").arg(Q(cut.string.name)), cut.hz});
        lines << Q(FormatStringCut(cut));
    }
    lblStringCuts->setText(lines.isEmpty() ? Text::tr("No tuning selected: no strings to mark")
                                           : Text::tr("Deepest cut at each open string:") + '\n' +
                                                 lines.join('\n'));
    chartView->Plot(group.title, curves, markers);
}

} // namespace corvid
