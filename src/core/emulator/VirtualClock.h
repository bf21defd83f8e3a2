#pragma once

#include "base/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace corvid {

// Virtual time for the emulated pedal: a pause advances the clock at once and is recorded;
// timers fire as time passes. Tests and the soak run hours of wire time in seconds with it.
class VirtualClock : public Clock {
public:
    std::int64_t NowMs() const override { return now_; }
    // A protocol pause: recorded, then time moves on at once.
    void Sleep(int ms) override;
    // Time moves on until a timer's callback wakes the wait, or the limit; not recorded.
    void Wait(int limitMs) override;
    void Wake() override { woken_ = true; }
    std::unique_ptr<ClockTimer> CreateTimer(int intervalMs,
                                            std::function<void()> onTimeout) override;

    std::vector<int> pauses;
    // Runs at each protocol pause, as the user's input would be taken then.
    std::function<void()> onSleep;

private:
    struct Timer;
    // Fires the timers due up to `to` in time order; stops early, at the timer's time, once a
    // callback has woken the clock and wakeable is set.
    void Advance(std::int64_t to, bool wakeable = false);

    std::int64_t now_ = 1000;
    bool woken_ = false;
    std::vector<Timer*> timers_;
};

} // namespace corvid
