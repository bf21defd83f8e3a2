#include "widgets/ModalRun.h"

#include "base/WebClock.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPointer>

#include <map>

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

namespace {

// `from`'s items again in `into`, each copy mapped to its original. The copies trigger nothing
// themselves: an item's own slot may ask a question or for a file, which cannot wait while the
// menu's own wait runs.
void Mirror(const QMenu& from, QMenu& into, std::map<QAction*, QAction*>& originals) {
    for (QAction* action : from.actions()) {
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            into.addSeparator();
        } else if (const QMenu* inner = action->menu()) {
            QMenu* copy = into.addMenu(inner->title());
            copy->setEnabled(action->isEnabled());
            Mirror(*inner, *copy, originals);
        } else {
            QAction* copy = into.addAction(action->icon(), action->text());
            copy->setEnabled(action->isEnabled());
            copy->setCheckable(action->isCheckable());
            copy->setChecked(action->isChecked());
            originals[copy] = action;
        }
    }
}

} // namespace

QAction* RunMenu(QMenu& menu, const QPoint& at) {
    if (ProgramSuspended()) {
        return nullptr;
    }
    QMenu shown(menu.parentWidget());
    std::map<QAction*, QAction*> originals;
    Mirror(menu, shown, originals);
    QAction* chosen = nullptr;
    QObject::connect(&shown, &QMenu::triggered,
                     [&chosen, &originals](QAction* copy) { chosen = originals[copy]; });
    shown.popup(at);
    while (shown.isVisible()) {
        emscripten_sleep(kLookEveryMs);
    }
    // Out of the wait: the item's slot runs as it would from a menu on the desktop.
    if (chosen != nullptr) {
        chosen->trigger();
    }
    return chosen;
}

} // namespace corvid
