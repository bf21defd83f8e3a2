/*
 * Carries the editor's edits to the pedal while keeping the held PedalState, the view and the edit
 * history in step. Each edit handler snapshots EditableState, writes over the link through
 * SendParameterValue or WriteNoteCut, which update the held value only on success, and then
 * Recorded adds a history step unless a read from the pedal is under way. Undo and Redo go through
 * TakeStep and ApplyEdit, which replay a step's values and choices and put the step back when a
 * send fails. ReadPedalState decodes the pedal's device info into state and view and clears the
 * history; the Build, Upload, Send and Store methods turn the held state into messages for the
 * pedal.
 */
#include "parameters/FXsettings.h"

#include "base/Text.h"
#include "link/HexMessage.h"
#include "link/PedalCommands.h"

#include <algorithm>

namespace corvid {

namespace {

// Control III's index in the control arrays, used by BuildAssignMessage.
constexpr std::size_t kControlIII = 2;

// The slot a control's list entry names; nullopt for "Not Assigned" and the remote's entries.
std::optional<std::size_t> EntrySlot(std::size_t control, int index) {
    // Index 0 is "Not Assigned"; entries 1 to n map to AssignableSlots(control)[index - 1]. With
    // three assignable slots, index 2 gives the second slot and 4 gives nullopt, as does any
    // control at or past controlGroups.size().
    if (control >= controlGroups.size() || index <= 0) {
        return std::nullopt;
    }
    const std::vector<std::size_t> assignable = AssignableSlots(control);
    if (static_cast<std::size_t>(index) > assignable.size()) {
        return std::nullopt;
    }
    return assignable[static_cast<std::size_t>(index) - 1];
}

} // namespace

bool FXsettings::RefuseAssignedEdit(std::size_t slot) {
    const assignable_parameter* parameter = state.parameters.Assignable(slot);
    // Refuses only for an assignable slot that a pedal control holds, and never while reading from
    // the pedal.
    if (parameter == nullptr || !parameter->is_assigned || readingFromPedal) {
        return false;
    }
    dialogs_.ShowMessage(Text::Phrase(kLockedOut.c_str()), MessageKind::Warning);
    return true;
}

void FXsettings::LoadAlgorithmAddresses(AlgorithmLibrary& algorithms) {
    const std::string name = AlgorithmResourceName(algorithms.selectedEffectName);
    log_.PrintToConsole("resource name: " + name);
    // When the resource cannot be loaded, the addresses stay as they were and no message is shown.
    if (!algorithms.LoadResourceLines(name)) {
        return;
    }
    // Only the resource's first line is used; an empty resource passes an empty line on to
    // LoadParameterAddresses.
    const std::string line0 =
        algorithms.resourceLines.empty() ? std::string() : algorithms.resourceLines.front();
    log_.PrintToConsole(line0);
    std::string error;
    if (!LoadParameterAddresses(line0, state.parameters, error)) {
        dialogs_.ShowMessage(Text::Phrase("Error loading parameter addresses: %1", {error}),
                             MessageKind::Error);
    }
}

void FXsettings::Recorded(const std::string& name, const std::string& key,
                          const EditableState& before) {
    // Changes made while reading from the pedal make no steps; the read clears the history anyway.
    if (!readingFromPedal) {
        history.Record(name, key, before, EditableState::Of(state), clock_.NowMs());
    }
}

bool FXsettings::ApplyEdit(const EditableState& target) {
    // With no device open, the step is applied to the held state only: no range check, nothing
    // sent.
    const bool send = link_.DeviceOpen();
    // A step back to a value no control can set (one the pedal held when it was read) would
    // send it: refused as a whole, nothing sent.
    for (std::size_t slot = 0; slot < parameterCount && send; ++slot) {
        const assignable_parameter* assignable = state.parameters.Assignable(slot);
        const bool sent = parameterTable[slot].addressField != 0 &&
                          (assignable == nullptr || !assignable->is_assigned);
        if (const std::string outside = OutOfRange(slot, target.values[slot]);
            sent && state.parameters.Value(slot) != target.values[slot] && !outside.empty()) {
            dialogs_.ShowMessage(Text::Phrase("Not sent: %1", {outside}), MessageKind::Error);
            return false;
        }
    }
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        const std::uint32_t value = target.values[slot];
        if (state.parameters.Value(slot) == value) {
            continue;
        }
        const assignable_parameter* assignable = state.parameters.Assignable(slot);
        const bool assigned = assignable != nullptr && assignable->is_assigned;
        // Exactly the value the step held, as a preset load sends it.
        if (!send || parameterTable[slot].addressField == 0 || assigned) {
            state.parameters.Value(slot) = value;
        } else if (!SendParameterValue(slot, value)) {
            // Slots sent before the failure stay sent and held; ShowState shows that partial
            // state, and false makes TakeStep put the step back.
            ShowState();
            return false;
        }
    }
    // The values are marked as the editor's even when none changed; the other choices are marked
    // only when they change.
    state.values = Origin::Editor;
    if (state.assignment != target.assignment) {
        state.assignment = target.assignment;
        state.assignments = Origin::Editor;
    }
    if (state.shortPressBypass != target.shortPressBypass ||
        state.longPressBypass != target.longPressBypass) {
        state.shortPressBypass = target.shortPressBypass;
        state.longPressBypass = target.longPressBypass;
        state.footswitch = Origin::Editor;
    }
    if (state.selectedTuning != target.selectedTuning) {
        state.selectedTuning = target.selectedTuning;
        state.tuning = Origin::Editor;
    }
    ShowState();
    return true;
}

bool FXsettings::TakeStep(bool back) {
    // Undo or Redo has already moved the step; a failed apply moves it back.
    std::optional<EditHistory::Step> step = back ? history.Undo() : history.Redo();
    if (!step) {
        return false;
    }
    log_.PrintToConsole((back ? "undo: " : "redo: ") + step->name);
    if (ApplyEdit(back ? step->before : step->after)) {
        return true;
    }
    if (back) {
        history.PutBackUndo(std::move(*step));
    } else {
        history.PutBackRedo(std::move(*step));
    }
    return false;
}

bool FXsettings::Undo() {
    return TakeStep(true);
}

bool FXsettings::Redo() {
    return TakeStep(false);
}

std::optional<int> FXsettings::DialTurned(std::size_t slot, int angle) {
    if (RefuseAssignedEdit(slot)) {
        return std::nullopt;
    }
    const EditableState before = EditableState::Of(state);
    // The snapped angle is returned so the caller can set the dial to it.
    const int snapped = SnapDialAngle(angle);
    std::uint32_t value = DialAngleToValue(snapped);
    // A dial moved to show the value already held sends that value as it is: the dial's
    // angle-to-level map does not give back every level it shows, and re-encoding would change
    // a value just by showing it.
    if (snapped == LevelToDialAngle(state.parameters.Value(slot), parameterTable[slot].scale)) {
        value = state.parameters.Value(slot);
    }
    // A failed send leaves the held value unchanged, so Record sees no change and makes no step.
    SendParameterValue(slot, value);
    // A drag or a burst of keys on one dial is one step.
    Recorded(parameterTable[slot].name, "dial " + std::to_string(slot), before);
    return snapped;
}

void FXsettings::PitchChosen(int index) {
    // A negative index, such as no selection, and one past the table are ignored.
    if (RefuseAssignedEdit(slot::HarmonicPitch) || index < 0 ||
        static_cast<std::size_t>(index) >= pitchRatioTable.size()) {
        return;
    }
    const EditableState before = EditableState::Of(state);
    SendParameterValue(slot::HarmonicPitch, pitchRatioTable[static_cast<std::size_t>(index)]);
    // Stepping through the list with the keys is one step too.
    Recorded(parameterTable[slot::HarmonicPitch].name, "pitch", before);
}

std::optional<bool> FXsettings::NoteCutTicked(std::size_t slot, bool ticked) {
    if (RefuseAssignedEdit(slot)) {
        return std::nullopt;
    }
    const EditableState before = EditableState::Of(state);
    // Without a tuning the flag is written as 0; the returned false tells the caller to show the
    // box unticked.
    if (state.selectedTuning == noTuning) {
        dialogs_.ShowMessage(Text::Phrase(kUploadTuningFirst.c_str()), MessageKind::Warning);
        ticked = false;
    }
    WriteNoteCut(slot, ticked);
    // An empty key: every tick is a step of its own.
    Recorded(parameterTable[slot].name, {}, before);
    return ticked;
}

bool FXsettings::SetParameter(std::size_t slot, std::uint32_t value) {
    if (RefuseAssignedEdit(slot)) {
        return false;
    }
    const EditableState before = EditableState::Of(state);
    bool written = false;
    // .at throws for a slot out of range.
    if (parameterTable.at(slot).encoding == Encoding::NoteCutFlag) {
        // Only setting the flag needs a tuning; clearing it is allowed. The return comes before
        // Recorded, as nothing changed.
        if (value != 0 && state.selectedTuning == noTuning) {
            dialogs_.ShowMessage(Text::Phrase(kUploadTuningFirst.c_str()), MessageKind::Warning);
            return false;
        }
        written = WriteNoteCut(slot, value != 0);
    } else {
        written = SendParameterValue(slot, value);
    }
    // Called even after a failed write; Record drops it when the state did not change.
    Recorded(parameterTable[slot].name, {}, before);
    // Written without a control: the controls follow.
    if (written) {
        ShowValue(slot);
    }
    return written;
}

bool FXsettings::WriteNoteCut(std::size_t slot, bool ticked) {
    const std::uint32_t value = ticked ? 1 : 0;
    // The held value and its origin change only after the write succeeds, as in
    // SendParameterValue.
    if (!link_.WriteToDSP(CommandHex(command::DspWrite), state.parameters.Address(slot), value)) {
        return false;
    }
    state.parameters.Value(slot) = value;
    state.values = Origin::Editor;
    return true;
}

bool FXsettings::SendParameterValue(std::size_t slot, std::uint32_t value) {
    if (!link_.SendCommand(command::DspWrite,
                           DspWriteMessage(state.parameters.Address(slot), value))) {
        return false;
    }
    state.parameters.Value(slot) = value;
    state.values = Origin::Editor;
    return true;
}

// Returns the count of slots sent, or nullopt on a failed send. The loop stops at the first
// failure: earlier slots keep their new values, later ones keep their old values.
std::optional<int> FXsettings::LoadValues(const std::array<std::uint32_t, parameterCount>& values) {
    const EditableState before = EditableState::Of(state);
    const bool send = link_.DeviceOpen();
    std::string lockedOut;
    int written = 0;
    bool failed = false;
    for (std::size_t slot = 0; slot < parameterCount && !failed; ++slot) {
        const assignable_parameter* assignable = state.parameters.Assignable(slot);
        const bool assigned = assignable != nullptr && assignable->is_assigned;
        if (!send || parameterTable[slot].addressField == 0 || assigned) {
            // Slots held by a control are not sent but still take the preset's held value; their
            // names are gathered for the warning only when a device is open.
            if (send && assigned) {
                lockedOut += (lockedOut.empty() ? "" : ", ") + state.parameters.Name(slot);
            }
            state.parameters.Value(slot) = values[slot];
        } else if (SendParameterValue(slot, values[slot])) {
            ++written;
        } else {
            failed = true;
        }
    }
    state.values = Origin::Editor;
    // The whole load is one step, whatever it wrote.
    Recorded("Preset Load", {}, before);
    ShowParameterValues();
    if (!lockedOut.empty()) {
        dialogs_.ShowMessage(Text::Phrase(kLockedOutOfPreset.c_str()) + lockedOut,
                             MessageKind::Warning);
    }
    return failed ? std::nullopt : std::optional<int>(written);
}

void FXsettings::TuningChosen(int index) {
    const EditableState before = EditableState::Of(state);
    // The index is cast without a range check; the notice comes after the step is recorded.
    state.selectedTuning = static_cast<std::uint8_t>(index);
    state.tuning = Origin::Editor;
    Recorded("Tuning", {}, before);
    if (!TuningImplemented(index)) {
        dialogs_.ShowMessage(Text::Phrase(kTuningNotImplemented.c_str()), MessageKind::Warning);
    }
}

bool FXsettings::ChooseAssignment(std::size_t control, int index) {
    const EditableState before = EditableState::Of(state);
    // .at throws for a control out of range.
    state.assignment.at(control) = index;
    state.assignments = Origin::Editor;
    const bool noteCutList =
        control < controlGroups.size() && controlGroups[control] == ControlGroup::NoteCutControls;
    // Refused only for a note-cut control, outside a read, with no tuning chosen, and an index
    // that names a slot. A refusal resets the choice to 0, records no step, and returns true so
    // the caller shows the reset.
    if (!noteCutList || readingFromPedal || state.selectedTuning != noTuning ||
        !EntrySlot(control, index)) {
        Recorded("Assignment", {}, before);
        return false;
    }
    dialogs_.ShowMessage(Text::Phrase(kSelectTuningFirst.c_str()), MessageKind::Warning);
    state.assignment[control] = 0;
    return true;
}

void FXsettings::FootswitchChosen(bool shortPressBypass, bool longPressBypass) {
    const EditableState before = EditableState::Of(state);
    state.shortPressBypass = shortPressBypass;
    state.longPressBypass = longPressBypass;
    state.footswitch = Origin::Editor;
    Recorded("Footswitch", {}, before);
}

bool FXsettings::ReadPedalState() {
    const Communication::Job job(link_);
    // Set for the whole decode, so none of the decoded changes makes a step or meets
    // RefuseAssignedEdit.
    readingFromPedal = true;
    const bool read = link_.RequestDeviceInfo();
    if (read) {
        const DeviceInfo info = DecodeDeviceInfo(link_.replyBytes);
        state.deviceInfo = info;
        // Notes which serial number the stored device info belongs to.
        state.deviceInfoSerialNumber = state.serialNumber;
        state.readThisConnection = true;
        // Assignments are decoded before values; matching uses the addresses loaded for the
        // current algorithm.
        DecodeFootswitchMode(info);
        DecodeAssignments(info);
        DecodeTuning(info);
        DecodeParameterValues(info);
        commands_.ShowParametersRead();
        // What the pedal holds now is where editing starts again.
        history.Clear();
    }
    readingFromPedal = false;
    return read;
}

void FXsettings::DecodeFootswitchMode(const DeviceInfo& info) {
    state.footswitchMode = info.footswitchMode;
    log_.PrintToConsole("Footswitch Mode: " + std::to_string(state.footswitchMode));
    // A mode above 3 is stored but leaves the two choices and the radios as they were.
    if (state.footswitchMode <= 3) {
        state.shortPressBypass = ShortPressBypasses(state.footswitchMode);
        state.longPressBypass = LongPressBypasses(state.footswitchMode);
        state.footswitch = Origin::Pedal;
        view_.SetFootswitchRadios(state.shortPressBypass, state.longPressBypass);
    }
}

void FXsettings::DecodeAssignments(const DeviceInfo& info) {
    for (std::size_t k = 0; k < controlCount; ++k) {
        // Controls without a flag go to "Not Assigned"; flagged controls keep their choice until a
        // word below matches.
        if (!info.controlFlags[k]) {
            state.assignment[k] = 0;
        }
    }
    // Every is_assigned is cleared first, so only matches from this read stay marked.
    for (assignable_parameter& parameter : state.parameters.assignable) {
        parameter.is_assigned = false;
    }
    // Later tests win where two parameters share an address; both are marked assigned. A word
    // that names nothing this algorithm knows leaves the control as it was.
    for (std::size_t k = 0; k < controlGroups.size(); ++k) {
        if (!info.controlFlags[k]) {
            continue;
        }
        const std::vector<std::size_t> assignable = AssignableSlots(k);
        for (std::size_t entry = 0; entry < assignable.size(); ++entry) {
            if (info.controlWords[k] == state.parameters.Address(assignable[entry])) {
                // entry + 1 because list entry 0 is "Not Assigned".
                state.assignment[k] = static_cast<int>(entry + 1);
                state.parameters.Assignable(assignable[entry])->is_assigned = true;
            }
        }
    }
    const std::uint16_t remote = info.controlWords[remoteControl];
    if (info.controlFlags[remoteControl] &&
        (remote == remoteBypassCode || remote == remotePresetCode)) {
        // Bypass is entry 1 and preset entry 2, the same order as remoteCodes in
        // HeldAssignMessage.
        state.assignment[remoteControl] = remote == remoteBypassCode ? 1 : 2;
    }
    state.assignments = Origin::Pedal;
    for (std::size_t k = 0; k < controlCount; ++k) {
        view_.SelectAssignment(k, state.assignment[k]);
    }
}

void FXsettings::DecodeTuning(const DeviceInfo& info) {
    const std::uint8_t before = state.selectedTuning;
    state.selectedTuning = info.tuning;
    state.tuning = Origin::Pedal;
    log_.PrintToConsole("Current Tuning: " + std::to_string(state.selectedTuning));
    view_.SelectTuning(state.selectedTuning);
    // A newly shown tuning that the pedal does not have built in yet gets the list's notice.
    if (state.selectedTuning != before && !TuningImplemented(state.selectedTuning) &&
        state.selectedTuning < tuningCount) {
        dialogs_.ShowMessage(Text::Phrase(kTuningNotImplemented.c_str()), MessageKind::Warning);
    }
}

void FXsettings::DecodeParameterValues(const DeviceInfo& info) {
    for (std::size_t i = 0; i < parameterCount; ++i) {
        state.parameters.Value(i) = info.values[i];
    }
    state.values = Origin::Pedal;
    for (std::size_t i = 0; i < parameterCount; ++i) {
        const ParameterInfo& parameter = parameterTable[i];
        log_.PrintToConsole(std::string(parameter.reportLabel) + (parameter.reportTab ? "\t" : "") +
                            HexField(state.parameters.Value(i), 8));
    }
    ShowParameterValues();
}

void FXsettings::ShowParameterValues() {
    // The controls are updated in showOrder's order, not slot order.
    for (std::size_t slot : showOrder) {
        ShowValue(slot);
    }
}

void FXsettings::ShowValue(std::size_t slot) {
    const std::uint32_t value = state.parameters.Value(slot);
    switch (parameterTable[slot].encoding) {
    case Encoding::Level:
    case Encoding::StepCount:
        view_.SetDialAngle(slot, LevelToDialAngle(value, parameterTable[slot].scale));
        break;
    case Encoding::WaveSwitch:
        // Other values leave the switch as it is.
        if (value == waveOnValue || value == waveOffValue) {
            view_.SetSwitch(slot, value == waveOnValue);
        }
        break;
    case Encoding::SplitSwitch:
        // 0 is off and 1 is on; any other value leaves the switch as it is.
        if (value <= 1) {
            view_.SetSwitch(slot, value == 1);
        }
        break;
    case Encoding::PitchTable: {
        // A value that is none of the list's entries shows as such, not as a blank.
        const auto entry = std::find(pitchRatioTable.begin(), pitchRatioTable.end(), value);
        view_.SelectPitch(entry == pitchRatioTable.end()
                              ? -1
                              : static_cast<int>(entry - pitchRatioTable.begin()));
        break;
    }
    case Encoding::NoteCutFlag:
        // Only a value of exactly 1 ticks the box.
        view_.SetNoteCutBox(slot, value == 1);
        break;
    }
}

void FXsettings::ShowState() {
    ShowParameterValues();
    for (std::size_t k = 0; k < controlCount; ++k) {
        view_.SelectAssignment(k, state.assignment[k]);
    }
    view_.SetFootswitchRadios(state.shortPressBypass, state.longPressBypass);
    view_.SelectTuning(state.selectedTuning);
}

bool FXsettings::StoreParameters() {
    // Built from the held values, including those set without sending (slots held by a control or
    // without an address).
    std::array<std::uint32_t, parameterCount> values{};
    for (std::size_t slot = 0; slot < parameterCount; ++slot) {
        values[slot] = state.parameters.Value(slot);
    }
    const std::string text = StoreSettingsMessage(values);
    log_.PrintToConsole("Store settings message (HEX): " + text);
    // The hex text has two characters per byte, so this logs the message's length in bytes.
    log_.PrintToConsole(std::to_string(text.size() / 2));
    // The message is built before the question; declining sends nothing.
    if (!dialogs_.Confirm({QuestionKind::Confirm, Text::Phrase("Save Parameters to pedal?")})) {
        return false;
    }
    if (!link_.SendCommand(command::StoreSettings, text)) {
        return false;
    }
    // The pause runs only after a successful send, before returning true.
    clock_.Sleep(kStorePauseMs);
    return true;
}

std::string FXsettings::HeldAssignMessage() const {
    std::array<std::uint16_t, controlCount> words{};
    for (std::size_t k = 0; k < controlGroups.size(); ++k) {
        const std::optional<std::size_t> slot = EntrySlot(k, state.assignment[k]);
        // Controls with nothing assigned get noAssignmentCode.
        words[k] = slot ? state.parameters.Address(*slot) : noAssignmentCode;
    }
    static constexpr std::array<std::uint16_t, 3> remoteCodes = {noAssignmentCode, remoteBypassCode,
                                                                 remotePresetCode};
    // Clamped so remoteCodes.at cannot throw: 5 gives the preset code and -1 the no-assignment
    // code.
    const int remote = std::clamp(state.assignment[remoteControl], 0, 2);
    words[remoteControl] = remoteCodes.at(static_cast<std::size_t>(remote));

    std::array<bool, controlCount> flags{};
    for (std::size_t k = 0; k < controlCount; ++k) {
        flags[k] = state.ControlAssigned(k);
    }
    return AssignMessage(flags, words);
}

bool FXsettings::AssignmentsDifferFromPedal() const {
    // With no device info the assignments count as differing; otherwise the two built messages are
    // compared as text.
    return !state.deviceInfo ||
           HeldAssignMessage() !=
               AssignMessage(state.deviceInfo->controlFlags, state.deviceInfo->controlWords);
}

std::string FXsettings::BuildAssignMessage() {
    // A note cut on Control III carries the tuning it was made for.
    if (const std::optional<std::size_t> slot =
            EntrySlot(kControlIII, state.assignment[kControlIII]);
        slot && state.selectedTuning != noTuning) {
        // The tuning goes into the held value shifted left by 8: tuning 3 gives 0x300 (768). This
        // happens while building, before the upload is confirmed.
        state.parameters.Value(*slot) = static_cast<std::uint32_t>(state.selectedTuning) << 8;
    }
    const std::string text = HeldAssignMessage();
    log_.PrintToConsole("lenght of assign message in bytes: " + std::to_string(text.size() / 2));
    log_.PrintToConsole("assign message: " + text);
    return text;
}

bool FXsettings::UploadAssignments() {
    const std::string text = BuildAssignMessage();
    if (!dialogs_.Confirm({QuestionKind::Confirm, Text::Phrase("Upload Assignments?")})) {
        return false;
    }
    if (!link_.SendCommand(command::Assignments, text)) {
        return false;
    }
    // Rebuilt from the held choices, so edits to the slots now held by controls are refused from
    // here on.
    state.assignments = Origin::Pedal;
    // The pedal's controls now hold these: their parameters are theirs, not the window's.
    for (assignable_parameter& parameter : state.parameters.assignable) {
        parameter.is_assigned = false;
    }
    for (std::size_t k = 0; k < controlGroups.size(); ++k) {
        if (const std::optional<std::size_t> slot = EntrySlot(k, state.assignment[k])) {
            state.parameters.Assignable(*slot)->is_assigned = true;
        }
    }
    // Assign stays disabled through the pause after the upload.
    commands_.SetAssignEnabled(false);
    clock_.Sleep(kAssignPauseMs);
    commands_.SetAssignEnabled(true);
    return true;
}

std::string FXsettings::BuildFootswitchMessage() const {
    const std::string text =
        FootswitchMessage(FootswitchMode(state.shortPressBypass, state.longPressBypass));
    log_.PrintToConsole("footswitch behaviour message: " + text);
    return text;
}

bool FXsettings::SendFootswitchMode() {
    const std::string text = BuildFootswitchMessage();
    log_.PrintToConsole(text);
    if (!link_.SendCommand(command::Footswitch, text)) {
        return false;
    }
    // The held mode and its origin change only once the send succeeds.
    state.footswitchMode = FootswitchMode(state.shortPressBypass, state.longPressBypass);
    state.footswitch = Origin::Pedal;
    return true;
}

} // namespace corvid
