#pragma once

#include "base/Services.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

namespace corvid {

// The page's clock. A page has one thread, and the browser delivers the pedal's bytes, timers
// and painting only while it runs: a pause suspends the program (asyncify) and hands the thread
// back until the time is up or, for a wait, until bytes arrive. Clicks and keys are dropped
// meanwhile (the desktop's clock holds them back), so no second exchange starts inside one.
class WebClock : public Clock {
public:
    WebClock() { elapsed_.start(); }
    std::int64_t NowMs() const override { return elapsed_.elapsed(); }
    std::int64_t NowUs() const override { return elapsed_.nsecsElapsed() / 1000; }
    void Sleep(int ms) override;
    void Wait(int limitMs) override;
    void Wake() override;
    std::unique_ptr<ClockTimer> CreateTimer(int intervalMs,
                                            std::function<void()> onTimeout) override;

private:
    // Hands the thread to the browser for at most ms; a wakeable pause ends early on Wake.
    void Pause(int ms, bool wakeable);

    QElapsedTimer elapsed_;
    int pausing_ = 0;
    bool woken_ = false;
    // Drops clicks and keys while pausing_ is not 0; made with the first pause.
    std::unique_ptr<QObject> inputHold_;
};

// Whether the page's program is suspended (a pause or a dialog waiting) and this runs in the
// meantime, from a timer or the browser; it can then not be suspended again until it resumes.
bool ProgramSuspended();

} // namespace corvid
