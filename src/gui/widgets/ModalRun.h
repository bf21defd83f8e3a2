#pragma once

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace corvid {

// Runs a dialog until it is closed and returns its result, as QDialog::exec does. In the page,
// whose one thread must keep going back to the browser, it waits suspended instead of in a
// nested event loop (which there spins while events of the outer loop are pending).
int RunModal(QDialog& dialog);

// Shows a menu at a point of the screen until it closes and returns the action chosen (none
// when dismissed), as QMenu::exec does.
QAction* RunMenu(QMenu& menu, const QPoint& at);

} // namespace corvid
