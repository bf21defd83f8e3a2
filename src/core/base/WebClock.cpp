#include "base/WebClock.h"

#include "base/RealClock.h"

#include <QCoreApplication>
#include <QEvent>

#include <emscripten.h>

#include <utility>

namespace {

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off

// Suspends the program for at most ms (asyncify); a wakeable pause leaves Module.corvidWake
// to end it early. The program goes on once the browser's current task is done.
EM_ASYNC_JS(void, corvid_pause_js, (int ms, bool wakeable), {
    await new Promise(function(resolve) {
        var timer = setTimeout(function() {
            Module.corvidWake = undefined;
            resolve();
        }, ms);
        if (wakeable) {
            Module.corvidWake = function() {
                clearTimeout(timer);
                Module.corvidWake = undefined;
                resolve();
            };
        }
    });
});

EM_JS(void, corvid_wake_js, (), {
    if (Module.corvidWake !== undefined) {
        Module.corvidWake();
    }
});

EM_JS(bool, corvid_suspended_js, (), { return Asyncify.currData !== null; });

// clang-format on

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Drops the application's clicks and keys while a pause is under way.
class InputHold : public QObject {
public:
    explicit InputHold(const int& pausing) : pausing_(pausing) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return (pausing_ > 0 && IsUserInput(event->type())) || QObject::eventFilter(watched, event);
    }

private:
    const int& pausing_;
};

} // namespace

namespace corvid {

void WebClock::Sleep(int ms) {
    Pause(ms, false);
}

void WebClock::Wait(int limitMs) {
    if (std::exchange(woken_, false)) {
        return;
    }
    Pause(limitMs, true);
    woken_ = false;
}

void WebClock::Wake() {
    woken_ = true;
    if (pausing_ > 0) {
        corvid_wake_js();
    }
}

void WebClock::Pause(int ms, bool wakeable) {
    if (inputHold_ == nullptr && QCoreApplication::instance() != nullptr) {
        inputHold_ = std::make_unique<InputHold>(pausing_);
        QCoreApplication::instance()->installEventFilter(inputHold_.get());
    }
    const std::int64_t until = NowMs() + std::max(ms, 0);
    // A pause asked for while the program is suspended already (a timer that fired during
    // another pause, a dialog waiting) keeps the thread: the program suspends once at a time.
    if (ProgramSuspended()) {
        while (NowMs() < until && !(wakeable && woken_)) {
        }
        return;
    }
    ++pausing_;
    corvid_pause_js(std::max(ms, 0), wakeable);
    --pausing_;
}

bool ProgramSuspended() {
    return corvid_suspended_js();
}

std::unique_ptr<ClockTimer> WebClock::CreateTimer(int intervalMs, std::function<void()> onTimeout) {
    return MakeQtClockTimer(intervalMs, std::move(onTimeout));
}

} // namespace corvid
