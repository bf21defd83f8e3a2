/*
 * Shows the connection checks in a window. Run calls the function that FormCreate stored, keeps
 * the findings it returns in checks_, and has Show fill a three-column list and a summary line
 * from them. checks_ is the state every other method reads. Show rebuilds the list from it after
 * each run and again on a language change, and Copy turns the same findings into text through the
 * free FindingsText. Run does nothing until FormCreate has given it a function, so FormCreate must
 * come first.
 */
#include "app/TformConnectionDoctor.h"

#include "base/Text.h"
#include "widgets/Accessibility.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corvid {

TformConnectionDoctor::TformConnectionDoctor() : QWidget(nullptr, Qt::Window) {
    setObjectName("formConnectionDoctor");
    setWindowTitle(Text::N("Connection Doctor"));
    resize(600, 360);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    lblSummary->setWordWrap(true);

    lstChecks = new QTreeWidget(this);
    lstChecks->setObjectName("lstChecks");
    lstChecks->setAccessibleName(Text::N("Checks of the connection"));
    lstChecks->setRootIsDecorated(false);
    lstChecks->setWordWrap(true);
    // The Status and Check columns fit their text, and the last column, cause and fix, stretches
    // over the remaining width.
    lstChecks->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstChecks->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    lstChecks->header()->setStretchLastSection(true);

    btnRunAgain = new QPushButton(Text::N("&Run Again"), this);
    btnRunAgain->setObjectName("btnRunAgain");
    btnCopy = new QPushButton(Text::N("&Copy"), this);
    btnCopy->setObjectName("btnCopy");
    btnCopy->setToolTip(Text::N("Copies the findings, for a message to support"));

    type::OneWidth({btnCopy, btnRunAgain});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnRunAgain);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstChecks, 1);
    layout->addLayout(buttons);

    connect(btnRunAgain, &QPushButton::clicked, this, [this] { Run(); });
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(FindingsText()); });
    CloseOnEscape(*this);
}

void TformConnectionDoctor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The captions follow by themselves; the findings' own words are said again.
    if (event->type() == QEvent::LanguageChange && !checks_.empty()) {
        Show();
    }
}

void TformConnectionDoctor::FormCreate(std::function<std::vector<DoctorCheck>()> run) {
    run_ = std::move(run);
}

void TformConnectionDoctor::Run() {
    // With no function from FormCreate, Run Again does nothing and the list keeps what it showed.
    if (!run_) {
        return;
    }
    // The line check may wait seconds for a silent pedal.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The checks run synchronously on the GUI thread between the two cursor calls. checks_ is
    // replaced as a whole, so an empty result leaves no earlier findings behind.
    checks_ = run_();
    QApplication::restoreOverrideCursor();
    Show();
}

void TformConnectionDoctor::Show() {
    // Clearing the list and setting the headers on every call, not once in the constructor, lets a
    // language change retranslate the headers as well.
    lstChecks->clear();
    lstChecks->setHeaderLabels({Text::tr("Status"), Text::tr("Check"), Text::tr("Cause and fix")});
    const auto count = [this](DoctorCheck::Status status) {
        return std::count_if(checks_.begin(), checks_.end(),
                             [status](const DoctorCheck& c) { return c.status == status; });
    };
    for (const DoctorCheck& check : checks_) {
        // Pass gets the apply icon, Warn the warning icon, and any other status the critical icon.
        const QStyle::StandardPixmap icon =
            check.status == DoctorCheck::Status::Pass   ? QStyle::SP_DialogApplyButton
            : check.status == DoctorCheck::Status::Warn ? QStyle::SP_MessageBoxWarning
                                                        : QStyle::SP_MessageBoxCritical;
        // A check with an empty fix shows its cause alone. Otherwise the fix follows on a second
        // line, which both the wrapped column and the tooltip show.
        const QString text =
            Q(check.cause.Said()) +
            (check.fix.empty() ? QString() : "\n" + Text::tr("Fix: %1").arg(Q(check.fix.Said())));
        auto* item = new QTreeWidgetItem(
            lstChecks, {Text::tr(StatusWord(check.status).c_str()), Q(check.name.Said()), text});
        item->setIcon(0, style()->standardIcon(icon));
        item->setToolTip(2, text);
    }
    // With 2 Fail among 5 checks the summary reads "2 of 5 checks failed". With no failure but 1
    // Warn it counts the warnings. With neither, including an empty checks_, it reads "Every check
    // passed."
    const long failed = count(DoctorCheck::Status::Fail);
    const long warned = count(DoctorCheck::Status::Warn);
    lblSummary->setText(failed > 0 ? Text::tr("%n of %1 checks failed: the fix is beside each.",
                                              nullptr, static_cast<int>(failed))
                                         .arg(checks_.size())
                        : warned > 0 ? Text::tr("Every check passed or warned (%n warnings).",
                                                nullptr, static_cast<int>(warned))
                                     : Text::tr("Every check passed."));
}

QString TformConnectionDoctor::FindingsText() const {
    // The qualified call reaches the free function of the same name, not this member.
    return QString::fromStdString(corvid::FindingsText(checks_));
}

} // namespace corvid
