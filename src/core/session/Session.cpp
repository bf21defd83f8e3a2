/*
 * Builds every module of one session in a single object, wires their callbacks to the driver, the
 * clock and each other, and gives the front ends per-area operation objects that all point at it.
 * Work that talks to the pedal goes through RunJob, which refuses while the link is busy, runs the
 * work under a Communication::Job, and then sends live edits queued meanwhile. Attempt turns a
 * false result into a refusal whose reason is the last message the remembering dialogs saw. The
 * MIDI channel and note cut, which the pedal never reports, are recalled from and kept in a file
 * keyed by serial number. History keeps the pedal's last read state before an operation changes
 * it.
 */
#include "session/Session.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "session/DiagnosticReport.h"
#include "session/SessionModules.h"

#include <QDate>
#include <QDateTime>
#include <QEventLoop>

namespace corvid {

// The members are built in their declaration order in SessionModules, not in this list's order.
// Each takes references to ones declared before it (dialogs before d2xx, settings before
// dataFolder, state before communication), so reordering the fields there would hand modules
// references to unbuilt objects.
SessionModules::SessionModules(SessionEnvironment environment, SessionViews views)
    : env(std::move(environment)), views(views), dialogs(env.dialogs), d2xx(env.driver, dialogs),
      dataFolder(env.documents, settings, dialogs),
      logs(dataFolder.DeviceFolder() / LogFiles::kFolderName, env.log,
           [] { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }),
      algorithms(dialogs), communication(d2xx, logs, dialogs, env.clock, views.connection, state),
      upload(communication, d2xx, algorithms, logs, dialogs, env.clock, views.upload),
      fx(state, communication, logs, dialogs, env.clock, views.parameters, views.commands),
      tunings(communication, logs, dialogs, env.clock), noteCut(communication, logs, env.clock),
      midi(communication, logs), presets(dataFolder, fx, logs, dialogs),
      library(presets.PresetFolder()), setlists(dataFolder.DeviceFolder() / "Setlists"),
      backups(communication, fx, tunings, logs, dialogs, env.clock),
      history(dataFolder.DeviceFolder() / (env.emulatedPedal ? PedalHistory::kEmulatorFolderName
                                                             : PedalHistory::kFolderName),
              logs, dialogs),
      look(dataFolder, dialogs, views.look),
      bootloader(communication, d2xx, logs, dialogs, env.clock, views.bootloader),
      firmware(bootloader, communication, logs, dialogs, env.clock, views.bootloader,
               views.upgrade),
      updates(env.checkVersion ? env.webBase : std::string(), settings, logs, dialogs, env.clock,
              views.updates),
      eeprom(communication, logs, dialogs, env.clock, views.eeprom),
      impulseResponse(logs, dialogs,
                      [this](const std::string& name) -> std::optional<std::string> {
                          // The impulse response loader looks up an effect by loading the
                          // algorithm resource named for it and taking its first line. It gets
                          // nullopt when the resource fails to load or has no lines.
                          if (!algorithms.LoadResourceLines(AlgorithmResourceName(name)) ||
                              algorithms.resourceLines.empty()) {
                              return std::nullopt;
                          }
                          return algorithms.resourceLines.front();
                      }),
      sentSettings(dataFolder.DeviceFolder() / SentSettingsFile::kFileName) {}

// m_ is declared before the operation objects, so the modules exist before each operation object
// takes its reference to *m_.
Session::Session(SessionEnvironment environment, SessionViews views)
    : m_(std::make_unique<SessionModules>(std::move(environment), views)), link_(*m_),
      parameters_(*m_), tunings_(*m_), presets_(*m_), library_(*m_), backups_(*m_), firmware_(*m_),
      tools_(*m_), preferences_(*m_), updates_(*m_) {
    SessionModules& m = *m_;
    Clock& clock = m.env.clock;
    // The driver wakes the clock when it has events. The lambda holds a reference to the
    // environment's clock, and the destructor clears the notification again.
    m.env.driver.SetEventNotification([&clock] { clock.Wake(); });
    // A failing driver call reports the device as lost, passing the call's name to communication.
    m.d2xx.onDeviceGone = [&m](const std::string& failedCall) {
        m.communication.DeviceLost(failedCall);
    };
    // Before a restore overwrites the pedal, its last read state is kept in history. When the
    // backup changes nothing, only a log line is written.
    m.backups.beforeOverwrite = [this](bool changes) {
        m_->RecordHistory("Restore", false, changes);
    };
    Log& log = m.logs;
    m.env.driver.SetNoteSink([&log](const std::string& text) { log.PrintToConsole(text); });
    // Watching is optional. When it is on, the timer polls for the device every kWatchIntervalMs
    // (1000 ms), and the modules own the timer so it stops with them.
    if (m.env.watchDevices) {
        m.watchTimer =
            clock.CreateTimer(kWatchIntervalMs, [&m] { m.communication.WatchForDevice(); });
        m.watchTimer->Start();
    }
}

Session::~Session() {
    // The callbacks capture references into the modules, which m_ frees only after this body runs.
    // Clearing them here stops the driver, which outlives the session, from calling into freed
    // objects.
    m_->env.driver.SetEventNotification({});
    m_->env.driver.SetNoteSink({});
}

// ---- Views.

LinkOperations& Session::link() {
    return link_;
}

ParameterOperations& Session::parameters() {
    return parameters_;
}

TuningOperations& Session::tunings() {
    return tunings_;
}

PresetOperations& Session::presets() {
    return presets_;
}

LibraryOperations& Session::library() {
    return library_;
}

BackupOperations& Session::backups() {
    return backups_;
}

FirmwareOperations& Session::firmware() {
    return firmware_;
}

ToolOperations& Session::tools() {
    return tools_;
}

PreferenceOperations& Session::preferences() {
    return preferences_;
}

UpdateOperations& Session::updates() {
    return updates_;
}

const PedalState& Session::state() const {
    return m_->state;
}

const Settings& Session::settings() const {
    return m_->settings;
}

// ---- Start-up.

Result<> Session::Start() {
    SessionModules& m = *m_;
    m.communication.DetectDevice();
    m.communication.SetDefaultPortSettings();
    m.communication.firmwareUpgradeMode = false;
    // The list is copied into algorithmList because resourceLines is overwritten by every later
    // resource load. A missing list is refused with the message already shown, or with "nothing
    // was done" when none was shown.
    return m_->Attempt([&m] {
        if (!m.algorithms.LoadResourceLines("octave")) {
            return false;
        }
        m.algorithmList = m.algorithms.resourceLines;
        return true;
    });
}

// ---- The link.

// ---- Settings.

void Session::ShowState() {
    m_->fx.ShowState();
}

// ---- Jobs.

// ---- Live edits.

// ---- Operations on the pedal.

Result<> SessionModules::RunJob(const std::function<bool()>& work) {
    SessionModules& m = *this;
    if (m.communication.Busy()) {
        return Result<>::Refused(corvid::Text::Phrase("another operation is talking to the pedal"));
    }
    Result<> result;
    {
        // The job is scoped so that it is released before SendPendingEdits runs. That loop stops
        // while Busy() is true, so queued edits would otherwise stay unsent.
        const Communication::Job job(m.communication);
        result = Attempt(work);
    }
    SendPendingEdits();
    return result;
}

Result<> SessionModules::Attempt(const std::function<bool()>& work,
                                 const std::string& silentFailure) {
    std::string& shown = this->dialogs.lastMessage;
    // Clearing lastMessage first keeps a message from an earlier operation from being reported as
    // this failure's reason.
    shown.clear();
    if (work()) {
        return Result<>::Done();
    }
    return Result<>::Refused(shown.empty() ? silentFailure : shown);
}

Result<> SessionModules::Refuse(const std::string& why) {
    // The warning is shown before refusing. The remembering dialogs also record it as lastMessage.
    this->dialogs.ShowMessage(why, MessageKind::Warning);
    return Result<>::Refused(why);
}

void SessionModules::SendPendingEdits() {
    SessionModules& m = *this;
    // Edits are sent in the map's key order, one Job each, and the loop stops as soon as the link
    // is busy. Each entry is moved out and erased before it runs, so the loop always advances.
    while (!m.pendingEdits.empty() && !m.communication.Busy()) {
        const std::function<void()> send = std::move(m.pendingEdits.begin()->second);
        m.pendingEdits.erase(m.pendingEdits.begin());
        const Communication::Job job(m.communication);
        send();
    }
}

void SessionModules::RecallSentSettings() {
    SessionModules& m = *this;
    const SentSettings sent =
        m.env.emulatedPedal ? SentSettings{} : m.sentSettings.Read(m.state.serialNumber);
    m.state.midiChannel = sent.midiChannel;
    m.state.midi = sent.midiChannel ? Origin::Pedal : Origin::Unknown;
    m.state.noteCut = sent.noteCut.value_or(std::array<std::uint8_t, 2>{0xFF, 0xFF});
    m.state.noteCutNotes = sent.noteCut ? Origin::Pedal : Origin::Unknown;
}

void SessionModules::KeepSentSettings() {
    SessionModules& m = *this;
    // The file is keyed by serial number, so nothing is kept without one. Note cut is written only
    // when its origin is Pedal, so unknown notes are never recorded as sent.
    if (m.env.emulatedPedal || m.state.serialNumber.empty()) {
        return;
    }
    SentSettings sent;
    sent.midiChannel = m.state.midiChannel;
    if (m.state.noteCutNotes == Origin::Pedal) {
        sent.noteCut = m.state.noteCut;
    }
    // A convenience for a later run: failing to keep it must not fail what was sent.
    std::string error;
    if (!m.sentSettings.Write(m.state.serialNumber, sent, error)) {
        m.logs.PrintToConsole("Sent settings not kept: " + error);
    }
}

void SessionModules::RecordHistory(const std::string& operation, bool sinceStart, bool changes) {
    SessionModules& m = *this;
    if (!changes) {
        m.logs.PrintToConsole("history: " + operation + " changes nothing the pedal holds");
        return;
    }
    std::optional<PedalBackup> lastRead;
    const bool samePedal = m.state.deviceInfoSerialNumber == m.state.serialNumber;
    // An earlier state is used only when it was read in this connection. With sinceStart, a state
    // read earlier from the same serial number also counts; otherwise history gets nullopt.
    if (m.state.deviceInfo && (m.state.readThisConnection || (sinceStart && samePedal))) {
        lastRead = BackupFromDeviceInfo(*m.state.deviceInfo);
        lastRead->serialNumber = m.state.serialNumber;
    }
    m.history.Record(lastRead, operation,
                     QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString());
}

bool SessionModules::SendHeldTuning() {
    SessionModules& m = *this;
    // A change is assumed when nothing was read or the read tuning differs from the selected one.
    // For example, read 3 and selected 3 gives only a log line. History is recorded before
    // sending, so it is kept even when SetTuning fails.
    RecordHistory("Set Tuning", false,
                  !m.state.deviceInfo || m.state.deviceInfo->tuning != m.state.selectedTuning);
    if (!m.tunings.SetTuning(m.state.selectedTuning)) {
        return false;
    }
    // The tuning is marked as the pedal's only after the pedal took it.
    m.state.tuning = Origin::Pedal;
    return true;
}

} // namespace corvid
