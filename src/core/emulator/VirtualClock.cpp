/*
 * Runs virtual time. Sleep records each pause, calls onSleep, then jumps the clock. Wait jumps
 * until a timer callback calls Wake or the limit passes. Advance fires the registered timers in
 * due order on the way. Each Timer adds itself to its clock's list when built and removes itself
 * when destroyed, so the clock must outlive every timer it creates.
 */
#include "emulator/VirtualClock.h"

#include <algorithm>
#include <utility>

namespace corvid {

struct VirtualClock::Timer : ClockTimer {
    Timer(VirtualClock& clock, int interval, std::function<void()> callback)
        : clock(clock), interval(interval), callback(std::move(callback)) {
        clock.timers_.push_back(this);
    }
    ~Timer() override { std::erase(clock.timers_, this); }
    void Start() override {
        active = true;
        due = clock.now_ + interval;
    }
    void Stop() override { active = false; }
    bool IsActive() const override { return active; }

    VirtualClock& clock;
    int interval;
    std::function<void()> callback;
    bool active = false;
    std::int64_t due = 0;
};

void VirtualClock::Sleep(int ms) {
    pauses.push_back(ms);
    if (onSleep) {
        onSleep();
    }
    // A negative pause is still recorded but never moves time backwards.
    Advance(now_ + std::max(ms, 0));
}

void VirtualClock::Wait(int limitMs) {
    // A Wake that came before this wait returns at once without moving time, and it is used up.
    if (std::exchange(woken_, false)) {
        return;
    }
    Advance(now_ + std::max(limitMs, 0), true);
    woken_ = false;
}

void VirtualClock::Advance(std::int64_t to, bool wakeable) {
    // Fire due timers in time order; a callback may stop or start timers.
    for (;;) {
        Timer* next = nullptr;
        for (Timer* timer : timers_) {
            if (timer->active && timer->due <= to && (!next || timer->due < next->due)) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        now_ = next->due;
        // The next due time is set before the callback runs, so a callback that calls Start or
        // Stop overrides it. A timer left behind fires once per missed interval: interval 100 and
        // due 1000, advanced to 1350, fires at 1000, 1100, 1200 and 1300.
        next->due += next->interval;
        next->callback();
        if (wakeable && woken_) {
            return;
        }
    }
    now_ = to;
}

std::unique_ptr<ClockTimer> VirtualClock::CreateTimer(int intervalMs,
                                                      std::function<void()> onTimeout) {
    return std::make_unique<Timer>(*this, intervalMs, std::move(onTimeout));
}

} // namespace corvid
