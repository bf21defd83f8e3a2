#include "presets/TformCompare.h"

#include "base/Text.h"
#include "widgets/Accessibility.h"
#include "widgets/TypeScale.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvid {

TformCompare::TformCompare() : QWidget(nullptr, Qt::Window) {
    setObjectName("formCompare");
    setWindowTitle(Text::N("Compare"));
    resize(560, 400);

    tblCompare = new QTreeWidget(this);
    tblCompare->setObjectName("tblCompare");
    tblCompare->setAccessibleName(Text::N("Values side by side"));
    tblCompare->setRootIsDecorated(false);
    tblCompare->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The names whole, however long a language makes them; the values share what is left.
    tblCompare->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    lblFile = new QLabel(Text::N("No file chosen"), this);
    lblFile->setObjectName("lblFile");
    btnChooseFile = new QPushButton(Text::N("Choose File\u2026"), this);
    btnChooseFile->setObjectName("btnChooseFile");
    btnLoadPedal = new QPushButton(Text::N("Load Pedal into Editor"), this);
    btnLoadPedal->setObjectName("btnLoadPedal");
    btnLoadFile = new QPushButton(Text::N("Load File into Editor"), this);
    btnLoadFile->setObjectName("btnLoadFile");
    lblNothing = new QLabel(kNothingToCompare, this);
    lblNothing->setObjectName("lblNothing");
    lblNothing->setWordWrap(true);

    type::GiveCaptionRoom(*btnChooseFile);
    // The row keeps its own captions' room: a second keeper on the same buttons would undo its
    // one width, by more or less as the two happened to run.
    type::OneWidth({btnLoadPedal, btnLoadFile});
    auto* file = new QHBoxLayout;
    file->addWidget(lblFile, 1);
    file->addWidget(btnChooseFile);
    // Both loads as tall as their row: a look that gives a disabled button another border
    // would otherwise leave one a pixel shorter, as the layout last measured it.
    for (QPushButton* load : {btnLoadPedal, btnLoadFile}) {
        load->setSizePolicy(load->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    // The note on a line of its own: a longer language needs the row for the loads.
    auto* loads = new QHBoxLayout;
    loads->addStretch(1);
    loads->addWidget(btnLoadPedal);
    loads->addWidget(btnLoadFile);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(tblCompare, 1);
    layout->addWidget(lblNothing);
    layout->addLayout(loads);

    connect(btnChooseFile, &QPushButton::clicked, this, [this] {
        const std::filesystem::path path =
            sources_.chooseFile ? sources_.chooseFile() : std::filesystem::path();
        if (path.empty()) {
            return;
        }
        std::string reason;
        columns_[kFile] = sources_.readFile(path, reason);
        lblFile->setText(QString::fromStdU16String(path.filename().u16string()) +
                         (columns_[kFile] ? QString() : ": " + QString::fromStdString(reason)));
        Show();
    });
    const auto load = [this](Column column) {
        if (columns_[column] && sources_.load) {
            sources_.load(*columns_[column]);
            columns_[kEditor] = sources_.editor();
            Show();
        }
    };
    connect(btnLoadPedal, &QPushButton::clicked, this, [load] { load(kPedal); });
    connect(btnLoadFile, &QPushButton::clicked, this, [load] { load(kFile); });
    CloseOnEscape(*this);
}

void TformCompare::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The captions follow by themselves; the table's own words are said again.
    if (event->type() == QEvent::LanguageChange) {
        Show();
    }
}

void TformCompare::FormCreate(Sources sources) {
    sources_ = std::move(sources);
}

void TformCompare::Open() {
    columns_[kEditor] = sources_.editor ? std::optional(sources_.editor()) : std::nullopt;
    columns_[kPedal] = sources_.pedal ? sources_.pedal() : std::nullopt;
    Show();
}

void TformCompare::Show() {
    tblCompare->clear();
    tblCompare->setHeaderLabels(
        {Text::tr("Parameter"), Text::tr("Editor"), Text::tr("Pedal"), Text::tr("File")});
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        auto* row = new QTreeWidgetItem(tblCompare);
        // A row differs when two of the columns that hold values disagree.
        std::optional<std::uint32_t> first;
        bool differs = false;
        for (int column = 0; column < kColumns; ++column) {
            const std::optional<PresetValues>& values = columns_[column];
            QString text = "\u2014";
            if (values) {
                const std::uint32_t value = (*values)[slot];
                text = QString::fromStdString(ValueInWords(slot, value));
                differs = differs || (first && *first != value);
                first = first.value_or(value);
            }
            row->setText(column + 1, text);
        }
        const QString name = Text::tr(parameterTable[slot].name);
        row->setText(0, differs ? "\u2260 " + name : name);
        for (int column = 0; column <= kColumns && differs; ++column) {
            QFont bold = tblCompare->font();
            bold.setBold(true);
            row->setFont(column, bold);
        }
    }
    btnLoadPedal->setEnabled(columns_[kPedal].has_value());
    btnLoadFile->setEnabled(columns_[kFile].has_value());

    // Only the editor's own column: say where the others come from.
    lblNothing->setVisible(!columns_[kPedal] && !columns_[kFile]);
}

} // namespace corvid
