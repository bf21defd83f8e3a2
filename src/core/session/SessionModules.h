#pragma once
// The session's modules. Only the core's own files and the tests include this: the front ends
// reach the session through Session.h alone.

#include "algorithms/AlgorithmLibrary.h"
#include "algorithms/AlgorithmUpload.h"
#include "devtools/EepromTools.h"
#include "devtools/ImpulseResponse.h"
#include "firmware/Bootloader.h"
#include "firmware/FirmwareUpgrade.h"
#include "link/Communication.h"
#include "link/D2XXUnit.h"
#include "parameters/FXsettings.h"
#include "preferences/DataFolder.h"
#include "preferences/Look.h"
#include "preferences/MidiChannel.h"
#include "preferences/SentSettings.h"
#include "presets/Backup.h"
#include "presets/History.h"
#include "presets/PresetLibrary.h"
#include "presets/Presets.h"
#include "presets/Setlists.h"
#include "session/LogFiles.h"
#include "session/Session.h"
#include "tunings/NoteCut.h"
#include "tunings/Tunings.h"
#include "updates/VersionCheck.h"

#include <map>

namespace corvid {

// The front end's dialogs, remembering the last message shown, so that a job that stops can
// say why.
class RememberingDialogs : public Dialogs {
public:
    explicit RememberingDialogs(Dialogs& shown) : shown_(shown) {}
    void ShowMessage(const std::string& text, MessageKind kind) override {
        lastMessage = text;
        if (!quiet) {
            shown_.ShowMessage(text, kind);
        }
    }
    bool Confirm(const Question& question) override { return shown_.Confirm(question); }
    std::filesystem::path OpenFileName(const FileDialogRequest& request) override {
        return shown_.OpenFileName(request);
    }
    std::filesystem::path SaveFileName(const FileDialogRequest& request) override {
        return shown_.SaveFileName(request);
    }
    int ChooseItem(const std::string& question, const std::vector<std::string>& items) override {
        return shown_.ChooseItem(question, items);
    }
    std::optional<std::string> AskText(const std::string& question,
                                       const std::string& initial) override {
        return shown_.AskText(question, initial);
    }
    std::filesystem::path ChooseFolder(const FileDialogRequest& request) override {
        return shown_.ChooseFolder(request);
    }
    bool Saved(const std::filesystem::path& written) override { return shown_.Saved(written); }

    std::string lastMessage;
    // Messages are only remembered (the connection doctor says what it found its own way).
    bool quiet = false;

private:
    Dialogs& shown_;
};

// The modules behind a session and the job runner every operation goes through: the core's own
// files reach them, the front ends never do.
struct SessionModules {
    SessionModules(SessionEnvironment environment, SessionViews views);

    // Keeps the pedal's state as last read in this connection before `operation` changes it.
    // `sinceStart`: a state read from the same pedal in an earlier connection counts too (an
    // upgrade runs in a connection of its own, to the bootloader, where nothing can be read).
    // `changes`: false when the operation leaves what the pedal held as it was, which adds no
    // entry (one to the log).
    void RecordHistory(const std::string& operation, bool sinceStart = false, bool changes = true);
    // Runs `work` as a job: refused at once while another job holds the link; otherwise its
    // result, with the last message shown as the reason when it did not complete. Live edits
    // kept while it ran are sent when it ends.
    Result<> RunJob(const std::function<bool()>& work);
    // Runs `work` (not as a job): done, or refused with the last message shown meanwhile, or
    // `silentFailure` when none was.
    Result<> Attempt(const std::function<bool()>& work,
                     const std::string& silentFailure = "nothing was done");
    // The same for work that yields a value: nullopt when it did not complete.
    template <typename T> Result<T> RunJobFor(const std::function<std::optional<T>()>& work) {
        std::optional<T> value;
        const Result<> ended = RunJob([&] {
            value = work();
            return value.has_value();
        });
        return value ? Result<T>::Done(std::move(*value)) : Result<T>::Refused(ended.reason);
    }
    // Sends the live edits kept while a job ran.
    void SendPendingEdits();
    // The MIDI channel and notes cut this editor last sent the pedal connected (it never reports
    // them), into the state; kept again after each is sent.
    void RecallSentSettings();
    void KeepSentSettings();
    // Sends the tuning held, the pedal's state kept first; true when the pedal took it.
    bool SendHeldTuning();
    // Shows why the pedal cannot take what was asked, and refuses it: nothing is sent.
    Result<> Refuse(const std::string& why);

    SessionEnvironment env;
    SessionViews views;
    RememberingDialogs dialogs;
    // What the editor believes the pedal holds; every operation reads and records it here.
    PedalState state;
    Settings settings;
    D2XXUnit d2xx;
    DataFolder dataFolder;
    // Every log line of the modules: shown in the console and kept in the day's file.
    LogFiles logs;
    AlgorithmLibrary algorithms;
    // The list read at the start, kept apart from the algorithm images read since.
    std::vector<std::string> algorithmList;
    Communication communication;
    AlgorithmUpload upload;
    FXsettings fx;
    Tunings tunings;
    NoteCut noteCut;
    MidiChannel midi;
    Presets presets;
    PresetLibrary library;
    SetlistStore setlists;
    PedalBackups backups;
    // The pedal's state as last read, kept before each operation that overwrites it.
    PedalHistory history;
    Look look;
    Bootloader bootloader;
    FirmwareUpgrade firmware;
    VersionCheck updates;
    EepromTools eeprom;
    ImpulseResponseLoader impulseResponse;
    // What the pedal was last sent and never reports back (not kept for the emulated pedal).
    SentSettingsFile sentSettings;
    bool connectedOnce = false;
    // The last Request found the pedal's bootloader listening instead of the pedal.
    bool waitsInBootloader = false;
    // What the connection doctor found last (the diagnostic report shows it).
    std::vector<DoctorCheck> lastDoctor;
    // Live edits that came while a job ran, by what they change: sent when it ends.
    std::map<std::string, std::function<void()>> pendingEdits;
    std::unique_ptr<ClockTimer> watchTimer;
};

// The modules behind a session, for the core's own files and the tests.
struct SessionInternals {
    using Modules = SessionModules;
    static SessionModules& Of(Session& session) { return *session.m_; }
};

} // namespace corvid
