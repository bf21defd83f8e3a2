#include "widgets/ModalRun.h"

#include "base/WebClock.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>

#include <emscripten.h>

namespace corvid {

namespace {

// The browser's frame: short enough that a click on the dialog's button ends it at once.
constexpr int kLookEveryMs = 16;

} // namespace

int RunModal(QDialog& dialog) {
    // Asked for from a timer while the program is suspended already: no answer can be waited
    // for, so the question counts as declined.
    if (ProgramSuspended()) {
        return QDialog::Rejected;
    }
    // Modal to the whole page, as exec makes it (open would block only its parent window).
    if (dialog.windowModality() == Qt::NonModal) {
        dialog.setWindowModality(Qt::ApplicationModal);
    }
    dialog.show();
    const QPointer<QDialog> alive(&dialog);
    while (alive != nullptr && dialog.isVisible()) {
        emscripten_sleep(kLookEveryMs);
    }
    return alive != nullptr ? dialog.result() : QDialog::Rejected;
}

QAction* RunMenu(QMenu& menu, const QPoint& at) {
    if (ProgramSuspended()) {
        return nullptr;
    }
    QPointer<QAction> chosen;
    const QMetaObject::Connection picked =
        QObject::connect(&menu, &QMenu::triggered, [&chosen](QAction* action) { chosen = action; });
    menu.popup(at);
    while (menu.isVisible()) {
        emscripten_sleep(kLookEveryMs);
    }
    QObject::disconnect(picked);
    return chosen;
}

} // namespace corvid
