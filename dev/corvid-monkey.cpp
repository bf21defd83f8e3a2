// corvid-monkey SECONDS [--seed S]: the window program against the emulated pedal, its replies
// going wrong and its cable pulled at random, driven by random clicks, double clicks, drags,
// wheel turns and keys inside its windows: Studio for the first half, Classic for the second.
// Quit is taken out of reach (as is the window manager's close, which is never sent). At the
// end the dialogs still open are dismissed and the editor must still answer: its event loop
// turns and the pedal, plugged back in, is read. Exit 0 when it did; scripts/monkey runs it.
#include "app/Application.h"
#include "app/Editor.h"
#include "app/QtDialogs.h"
#include "base/RealClock.h"
#include "emulator/EmulatedDriver.h"
#include "session/Session.h"

#include "RunArguments.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

namespace {

using namespace corvid;

constexpr int kInputEveryMs = 15;
constexpr int kFaultEveryMs = 700;
constexpr int kReplugAfterMs = 1500;

class Monkey {
public:
    Monkey(Editor& editor, EmulatedDriver& driver, int seconds, unsigned seed)
        : editor_(editor), driver_(driver), seconds_(seconds), random_(seed) {
        if (const char* trace = std::getenv("CORVID_MONKEY_TRACE"); trace != nullptr) {
            trace_.open(trace);
        }
    }

    void Start() {
        // Quit ends the run, which is not what is being tried.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QAction* action : window->findChildren<QAction*>()) {
                if (action->text().remove('&') == "Quit") {
                    action->setEnabled(false);
                }
            }
        }
        elapsed_.start();
        input_.callOnTimeout([this] { Step(); });
        input_.start(kInputEveryMs);
        faults_.callOnTimeout([this] { Fault(); });
        faults_.start(kFaultEveryMs);
    }

    int events = 0;
    int faults = 0;

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Each input's time, window and kind, to the file CORVID_MONKEY_TRACE names (if any): the
    // last ones before a hang are what scripts/monkey shows.
    void Trace(const QWidget& window, int kind) {
        if (!trace_.is_open()) {
            return;
        }
        trace_ << elapsed_.elapsed() << " ms " << window.objectName().toStdString() << " "
               << (kind < 50   ? "click"
                   : kind < 58 ? "double click"
                   : kind < 68 ? "drag"
                   : kind < 73 ? "wheel"
                               : "key")
               << std::endl;
    }

    void Step() {
        const qint64 ms = elapsed_.elapsed();
        if (ms >= seconds_ * 1000LL) {
            Finish();
            return;
        }
        if (!switched_ && ms >= seconds_ * 500LL) {
            // Half way: Classic, once nothing modal stands in the way.
            if (DismissOne()) {
                return;
            }
            switched_ = true;
            editor_.SwitchLayout(Layout::Classic);
            return;
        }
        QWidget* window = Target();
        if (window == nullptr) {
            return;
        }
        ++events;
        const int kind = Pick(0, 99);
        Trace(*window, kind);
        if (kind < 50) {
            Click(*window, Pick(0, 9) == 0 ? Qt::RightButton : Qt::LeftButton, false);
        } else if (kind < 58) {
            Click(*window, Qt::LeftButton, true);
        } else if (kind < 68) {
            Drag(*window);
        } else if (kind < 73) {
            Wheel(*window);
        } else {
            Key(*window);
        }
    }

    // Where input goes now: an open menu, else the modal dialog, else any window shown.
    QWidget* Target() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            return popup;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            return modal;
        }
        std::vector<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isMinimized() &&
                window->windowType() != Qt::ToolTip && window->width() > 1) {
                shown.push_back(window);
            }
        }
        if (shown.empty()) {
            return nullptr;
        }
        return shown[static_cast<std::size_t>(Pick(0, static_cast<int>(shown.size()) - 1))];
    }

    QPoint Anywhere(const QWidget& window) {
        return {Pick(0, window.width() - 1), Pick(0, window.height() - 1)};
    }

    static void Post(QWidget& window, QPoint at, QEvent::Type type, Qt::MouseButton button,
                     Qt::MouseButtons held) {
        QWidget* target = window.childAt(at);
        if (target == nullptr) {
            target = &window;
        }
        const QPoint local = target->mapFrom(&window, at);
        QCoreApplication::postEvent(target, new QMouseEvent(type, QPointF(local),
                                                            QPointF(target->mapToGlobal(local)),
                                                            button, held, Qt::NoModifier));
    }

    void Click(QWidget& window, Qt::MouseButton button, bool twice) {
        const QPoint at = Anywhere(window);
        Post(window, at, QEvent::MouseButtonPress, button, button);
        Post(window, at, QEvent::MouseButtonRelease, button, Qt::NoButton);
        if (twice) {
            Post(window, at, QEvent::MouseButtonDblClick, button, button);
            Post(window, at, QEvent::MouseButtonRelease, button, Qt::NoButton);
        }
    }

    // Press, a few moves with the button held (a dial turned, a row dragged), release; all to
    // the widget pressed, as a grab would send them.
    void Drag(QWidget& window) {
        const QPoint from = Anywhere(window);
        const QPoint to = Anywhere(window);
        QWidget* target = window.childAt(from);
        if (target == nullptr) {
            target = &window;
        }
        const auto send = [target, &window](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            const QPoint local = target->mapFrom(&window, at);
            QCoreApplication::postEvent(
                target, new QMouseEvent(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                        held, Qt::NoModifier));
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        constexpr int kMoves = 5;
        for (int i = 1; i <= kMoves; ++i) {
            send(QEvent::MouseMove, from + (to - from) * i / kMoves, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void Wheel(QWidget& window) {
        const QPoint at = Anywhere(window);
        QWidget* target = window.childAt(at);
        if (target == nullptr) {
            target = &window;
        }
        const QPoint local = target->mapFrom(&window, at);
        const int delta = Pick(0, 1) == 0 ? 120 : -120;
        QCoreApplication::postEvent(
            target, new QWheelEvent(QPointF(local), QPointF(target->mapToGlobal(local)), {},
                                    QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                    Qt::NoScrollPhase, false));
    }

    void Key(QWidget& window) {
        static const std::vector<int> keys = {
            Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
            Qt::Key_Escape, Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_F1,       Qt::Key_F2,     Qt::Key_0,     Qt::Key_5,
            Qt::Key_9,      Qt::Key_A,        Qt::Key_F,      Qt::Key_Minus, Qt::Key_Period};
        const int key = keys[static_cast<std::size_t>(Pick(0, static_cast<int>(keys.size()) - 1))];
        const int modifier = Pick(0, 9);
        const Qt::KeyboardModifiers modifiers = modifier == 0   ? Qt::ControlModifier
                                                : modifier == 1 ? Qt::AltModifier
                                                : modifier == 2 ? Qt::ShiftModifier
                                                                : Qt::NoModifier;
        QWidget* focus = QApplication::focusWidget();
        QWidget* target =
            focus != nullptr && focus->window() == window.window() ? focus : window.window();
        const QString text = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde &&
                                     modifiers != Qt::ControlModifier &&
                                     modifiers != Qt::AltModifier
                                 ? QString(QChar(key)).toLower()
                                 : QString();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }

    void Fault() {
        if (Pick(0, 2) != 0) {
            return;
        }
        ++faults;
        const int kind = Pick(0, 9);
        EmulatedPedal& pedal = driver_.pedal;
        if (kind == 0 && !unplugged_) {
            unplugged_ = true;
            driver_.Unplug();
            QTimer::singleShot(kReplugAfterMs, [this] {
                driver_.Plug();
                unplugged_ = false;
            });
        } else if (kind == 1) {
            pedal.InjectFault(EmulatedPedal::Fault::Silence);
        } else if (kind <= 3) {
            pedal.InjectFault(EmulatedPedal::Fault::ShortReply,
                              static_cast<std::size_t>(Pick(0, 60)));
        } else if (kind <= 5) {
            pedal.InjectFault(EmulatedPedal::Fault::Split, 0, Pick(1, 2500));
        } else if (kind <= 7) {
            pedal.InjectFault(EmulatedPedal::Fault::Late, 0, Pick(1, 2500));
        } else {
            pedal.InjectFault(EmulatedPedal::Fault::Garbage);
        }
    }

    // Closes the open menu or modal dialog, if any: whether there was one.
    static bool DismissOne() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
            return true;
        }
        return false;
    }

    void Finish() {
        input_.stop();
        faults_.stop();
        driver_.pedal.InjectFault(EmulatedPedal::Fault::None);
        driver_.Plug();
        if (DismissOne()) {
            // Again in a moment: a dialog's own event loop has to end first.
            QTimer::singleShot(50, [this] { Finish(); });
            return;
        }
        Session& session = *editor_.session;
        if (session.link().Status().busy) {
            // A job still ends (a reply waited for): it has its own bound.
            QTimer::singleShot(100, [this] { Finish(); });
            return;
        }
        // A box the final check itself shows (the pedal still settling) is answered, not left
        // to wait for a click that never comes.
        QTimer dismiss;
        dismiss.callOnTimeout([] {
            if (DismissOne()) {
                std::cout << "monkey: dismissed a box the final check showed\n";
            }
        });
        dismiss.start(200);
        const bool connected = session.link().Status().deviceOpen || session.link().Connect().done;
        const Result<> read = session.parameters().ReadPedalState();
        dismiss.stop();
        std::cout << "monkey: " << events << " inputs and " << faults << " faults in " << seconds_
                  << " s over Studio and Classic\n"
                  << "still answering: " << (connected && read ? "yes" : "no");
        if (!read) {
            std::cout << " (" << read.reason << ")";
        }
        std::cout << std::endl;
        QCoreApplication::exit(connected && read ? 0 : 1);
    }

    Editor& editor_;
    EmulatedDriver& driver_;
    int seconds_;
    std::mt19937 random_;
    QElapsedTimer elapsed_;
    QTimer input_;
    QTimer faults_;
    bool switched_ = false;
    bool unplugged_ = false;
    std::ofstream trace_;
};

// The real dialogs, counted.
class ToldDialogs : public QtDialogs {
public:
    void ShowMessage(const std::string& text, MessageKind kind) override {
        ++shown;
        QtDialogs::ShowMessage(text, kind);
    }
    int shown = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::optional<RunArguments> run = ParseRunArguments(argc, argv, 60);
    if (!run) {
        std::cerr << "usage: corvid-monkey SECONDS [--seed S]\n";
        return 2;
    }
    SetUpApplication();
    RealClock clock;
    ToldDialogs dialogs;
    EmulatedDriver driver(clock);
    driver.pedal.keepRecords = false;
    QTemporaryDir documents;
    Editor editor({.driver = driver,
                   .clock = clock,
                   .dialogs = dialogs,
                   .documents = documents.path().toStdString(),
                   .openUrl = [](const std::string&) {},
                   .watchDevices = true,
                   .emulated = true,
                   .layout = Layout::Studio});
    editor.Show();
    Monkey monkey(editor, driver, run->amount, run->seed);
    monkey.Start();
    const int code = QApplication::exec();
    std::cout << "messages shown: " << dialogs.shown << "\n";
    return code;
}
