#pragma once

#include "session/BackupOperations.h"
#include "session/FirmwareOperations.h"
#include "session/LibraryOperations.h"
#include "session/LinkOperations.h"
#include "session/ParameterOperations.h"
#include "session/PreferenceOperations.h"
#include "session/PresetOperations.h"
#include "session/SessionTypes.h"
#include "session/ToolOperations.h"
#include "session/TuningOperations.h"
#include "session/UpdateOperations.h"

#include <memory>

namespace corvid {

struct SessionModules;

// One editing session without windows: the link to the pedal, the state of every module and the
// log. The windows and the command-line tool are front ends over it: they read its state through
// the const views and ask for everything else through the operations of an area (the link, the
// parameters, the presets ...), each a small class of its own; every exchange with the pedal runs
// as one job of the session's.
class Session {
public:
    static constexpr int kWatchIntervalMs = 1000;

    Session(SessionEnvironment environment, SessionViews views);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // What the editor believes the pedal holds.
    const PedalState& state() const;
    // The user's settings, as read from the data folder and changed since.
    const Settings& settings() const;
    // The start-up steps of the link: silent detection, port defaults, and the algorithm list
    // ("octave"). Refused when the list is missing (already shown).
    Result<> Start();
    // Tells the views everything the state holds (a layout shown again catches up).
    void ShowState();

    // The operations, by area.
    LinkOperations& link();
    ParameterOperations& parameters();
    TuningOperations& tunings();
    PresetOperations& presets();
    LibraryOperations& library();
    BackupOperations& backups();
    FirmwareOperations& firmware();
    ToolOperations& tools();
    PreferenceOperations& preferences();
    UpdateOperations& updates();

private:
    friend struct SessionInternals;

    std::unique_ptr<SessionModules> m_;
    LinkOperations link_;
    ParameterOperations parameters_;
    TuningOperations tunings_;
    PresetOperations presets_;
    LibraryOperations library_;
    BackupOperations backups_;
    FirmwareOperations firmware_;
    ToolOperations tools_;
    PreferenceOperations preferences_;
    UpdateOperations updates_;
};

} // namespace corvid
