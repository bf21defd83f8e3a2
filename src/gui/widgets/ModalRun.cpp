/*
 * Outside the page, each waits in the dialog's or menu's own exec.
 */
#include "widgets/ModalRun.h"

#include <QDialog>
#include <QMenu>

namespace corvid {

int RunModal(QDialog& dialog) {
    return dialog.exec();
}

QAction* RunMenu(QMenu& menu, const QPoint& at) {
    return menu.exec(at);
}

} // namespace corvid
