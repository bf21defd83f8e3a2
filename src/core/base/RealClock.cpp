/*
 * Runs Qt-based pauses as nested event loops that a single-shot precise timer ends. Wait can be
 * cut short by Wake, which quits the innermost waiting loop. If no wait is running, Wake instead
 * sets a flag that makes the next Wait return at once.
 */
#include "base/RealClock.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>
#include <utility>

namespace corvid {

namespace {

class QtClockTimer : public ClockTimer {
public:
    QtClockTimer(int intervalMs, std::function<void()> onTimeout) {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
    }
    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    bool IsActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

void RunFor(int ms, QEventLoop& loop) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A negative time is clamped to zero, so the loop ends on its first pass.
    limit.start(std::max(ms, 0));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void RealClock::Sleep(int ms) {
    QEventLoop loop;
    RunFor(ms, loop);
}

void RealClock::SleepUs(std::int64_t us) {
    const std::int64_t until = NowUs() + us;
    if (us >= 2000) {
        // The loop pauses one millisecond less than the whole milliseconds, and the system sleep
        // makes up the rest. For 5500 µs that is Sleep(4) and then about 1500 µs of system sleep;
        // below 2000 µs only the system sleep runs.
        Sleep(static_cast<int>(us / 1000) - 1);
    }
    if (const std::int64_t left = until - NowUs(); left > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(left));
    }
}

void RealClock::Wait(int limitMs) {
    // A Wake that came while no wait was running is used up here.
    if (std::exchange(woken_, false)) {
        return;
    }
    QEventLoop loop;
    // Nested waits are handled by restoring the outer loop afterwards, so a later Wake reaches it.
    QEventLoop* outer = std::exchange(waiting_, &loop);
    RunFor(limitMs, loop);
    waiting_ = outer;
    woken_ = false;
}

void RealClock::Wake() {
    if (waiting_ != nullptr) {
        waiting_->quit();
    } else {
        woken_ = true;
    }
}

std::unique_ptr<ClockTimer> RealClock::CreateTimer(int intervalMs,
                                                   std::function<void()> onTimeout) {
    return MakeQtClockTimer(intervalMs, std::move(onTimeout));
}

std::unique_ptr<ClockTimer> MakeQtClockTimer(int intervalMs, std::function<void()> onTimeout) {
    return std::make_unique<QtClockTimer>(intervalMs, std::move(onTimeout));
}

} // namespace corvid
