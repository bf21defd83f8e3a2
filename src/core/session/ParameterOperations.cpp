/*
 * Turns front-end requests into calls on the shared SessionModules. Most of them run inside
 * RunJob, RunJobFor or Attempt, whose lambdas return success as a bool or a value as an optional
 * that stays unset on failure. Dial, pitch and note-cut edits that arrive while the communication
 * is busy are not refused. They are kept in pendingEdits under one key per control, and each
 * stored lambda applies the edit and updates the view. Checks that need no pedal refuse before any
 * job starts.
 */
#include "session/ParameterOperations.h"

#include "base/Text.h"
#include "session/SessionModules.h"

namespace corvid {

const std::vector<std::string>& ParameterOperations::Algorithms() const {
    return m_->algorithmList;
}

const std::string& ParameterOperations::SelectedAlgorithm() const {
    return m_->algorithms.selectedEffectName;
}

const EditHistory& ParameterOperations::Edits() const {
    return m_->fx.history;
}

bool ParameterOperations::AllParametersEnabled() const {
    return m_->fx.allParametersEnabled;
}

// The name is stored before the addresses are read, so it stays selected even when the read leaves
// a message and the result is refused.
Result<> ParameterOperations::SelectAlgorithm(const std::string& name) {
    SessionModules& m = *m_;
    return m_->Attempt([&] {
        m.algorithms.selectedEffectName = name;
        m.fx.LoadAlgorithmAddresses(m.algorithms);
        // Reading the addresses says what went wrong, and carries on.
        return m.dialogs.lastMessage.empty();
    });
}

Result<int> ParameterOperations::TurnDial(std::size_t slot, int angle) {
    SessionModules& m = *m_;
    if (m.communication.Busy()) {
        // Kept for when the job ends; the dial shows what was turned meanwhile.
        m.pendingEdits["dial " + std::to_string(slot)] = [&m, slot, angle] {
            if (const std::optional<int> snapped = m.fx.DialTurned(slot, angle)) {
                m.views.parameters.SetDialAngle(slot, *snapped);
            }
        };
        // While busy, the angle comes back as turned, not snapped, because snapping happens only
        // when the kept edit runs.
        return Result<int>::Done(angle);
    }
    // An unset optional from DialTurned is the failure case, for example while the parameter is
    // assigned.
    return m_->RunJobFor<int>([&] { return m.fx.DialTurned(slot, angle); });
}

Result<> ParameterOperations::ChoosePitch(int index) {
    SessionModules& m = *m_;
    if (m.communication.Busy()) {
        // Only one pitch choice can wait at a time, because every choice shares the key "pitch".
        m.pendingEdits["pitch"] = [&m, index] { m.fx.PitchChosen(index); };
        return Result<>::Done();
    }
    return m_->RunJob([&] {
        m.fx.PitchChosen(index);
        // Success is judged only by whether the choice left a message.
        return m.dialogs.lastMessage.empty();
    });
}

Result<bool> ParameterOperations::TickNoteCut(std::size_t slot, bool ticked) {
    SessionModules& m = *m_;
    if (m.communication.Busy()) {
        m.pendingEdits["note cut " + std::to_string(slot)] = [&m, slot, ticked] {
            if (const std::optional<bool> shown = m.fx.NoteCutTicked(slot, ticked)) {
                m.views.parameters.SetNoteCutBox(slot, *shown);
            }
        };
        // As with the dial, the box state handed back while busy is the one asked for, not the one
        // NoteCutTicked would settle on.
        return Result<bool>::Done(ticked);
    }
    return m_->RunJobFor<bool>([&] { return m.fx.NoteCutTicked(slot, ticked); });
}

Result<> ParameterOperations::ChooseAssignment(std::size_t control, int index) {
    SessionModules& m = *m_;
    // ChooseAssignment returns true when it refuses, hence the negation. Nothing is sent here.
    return m_->Attempt([&] { return !m.fx.ChooseAssignment(control, index); });
}

void ParameterOperations::ChooseFootswitch(bool shortPressBypass, bool longPressBypass) {
    m_->fx.FootswitchChosen(shortPressBypass, longPressBypass);
}

// Only the editor's flag flips; no job runs and nothing reaches the pedal.
bool ParameterOperations::ToggleAllParameters() {
    m_->fx.allParametersEnabled = !m_->fx.allParametersEnabled;
    return m_->fx.allParametersEnabled;
}

Result<> ParameterOperations::ReadPedalState() {
    SessionModules& m = *m_;
    return m_->RunJob([&m] {
        if (m.fx.ReadPedalState()) {
            return true;
        }
        // Not in upgrade mode the link is at the pedal's own framing, which is the bootloader's
        // compatible one: a bootloader left by a cut upgrade can be asked here.
        if (!m.communication.firmwareUpgradeMode &&
            m.bootloader.WaitsInBootloader(m.communication.lastReplyRaw)) {
            // The flag is set and the user warned, but the read still counts as failed.
            m.waitsInBootloader = true;
            m.dialogs.ShowMessage(Text::Phrase(FirmwareUpgrade::kWaitsInBootloader.c_str()),
                                  MessageKind::Warning);
        }
        return false;
    });
}

Result<std::string> ParameterOperations::UploadAlgorithm(const std::string& name) {
    SessionModules& m = *m_;
    // A failed selection refuses the upload with the selection's own reason before the upload job
    // starts.
    if (name != m.algorithms.selectedEffectName) {
        if (const Result<> selected = SelectAlgorithm(name); !selected) {
            return Result<std::string>::Refused(selected.reason);
        }
    }
    return m_->RunJobFor<std::string>([&m]() -> std::optional<std::string> {
        if (!m.upload.UploadSelected()) {
            return std::nullopt;
        }
        // A new algorithm: the values edited were the old one's.
        m.fx.history.Clear();
        return m.upload.lastAnswer;
    });
}

Result<> ParameterOperations::Store() {
    return m_->RunJob([this] {
        m_->RecordHistory("Save Parameters");
        return m_->fx.StoreParameters();
    });
}

Result<> ParameterOperations::Assign() {
    return m_->RunJob([this] {
        // Whether the assignments differ from the pedal's is taken before UploadAssignments runs.
        m_->RecordHistory("Assign", false, m_->fx.AssignmentsDifferFromPedal());
        return m_->fx.UploadAssignments();
    });
}

Result<> ParameterOperations::AssignControl(std::size_t control, int index) {
    SessionModules& m = *m_;
    // Checked before any job. For a control with 4 entries, index 4 and index -1 are both refused,
    // as is any control at or above controlCount.
    if (control >= controlCount || index < 0 ||
        static_cast<std::size_t>(index) >= AssignmentEntries(control).size()) {
        return m_->Refuse("This control does not offer that assignment");
    }
    return m_->RunJob([&] {
        // True here means the choice was refused, for example when a tuning is needed, so nothing
        // is recorded or uploaded.
        if (m.fx.ChooseAssignment(control, index)) {
            return false;
        }
        m_->RecordHistory("Assign", false, m.fx.AssignmentsDifferFromPedal());
        return m.fx.UploadAssignments();
    });
}

Result<> ParameterOperations::SetFootswitch(bool shortPressBypass, bool longPressBypass) {
    return m_->RunJob([&] {
        m_->fx.FootswitchChosen(shortPressBypass, longPressBypass);
        const std::optional<DeviceInfo>& read = m_->state.deviceInfo;
        // The change counts as a difference when no device information has been read yet, or when
        // the read mode is not the chosen pair.
        m_->RecordHistory("Set Footswitch Mode", false,
                          !read || read->footswitchMode !=
                                       FootswitchMode(shortPressBypass, longPressBypass));
        return m_->fx.SendFootswitchMode();
    });
}

Result<> ParameterOperations::SetParameter(std::size_t slot, std::uint32_t value) {
    SessionModules& m = *m_;
    if (slot >= parameterCount) {
        return m_->Refuse("No parameter in slot " + std::to_string(slot));
    }
    const ParameterInfo& info = parameterTable[slot];
    // An address field of 0 marks a parameter with nothing to write to.
    if (info.addressField == 0) {
        return m_->Refuse(std::string(info.name) + " has no DSP address and cannot be written");
    }
    // OutOfRange gives an empty text when the value fits, and the reason to refuse otherwise.
    if (const std::string outside = OutOfRange(slot, value); !outside.empty()) {
        return m_->Refuse(outside);
    }
    return m_->RunJob([&] { return m.fx.SetParameter(slot, value); });
}

Result<PresetValues> ParameterOperations::PeekPedalValues() {
    SessionModules& m = *m_;
    return m_->RunJobFor<PresetValues>([&m]() -> std::optional<PresetValues> {
        if (!m.communication.RequestDeviceInfo()) {
            return std::nullopt;
        }
        // Only the values of the decoded reply are returned.
        return DecodeDeviceInfo(m.communication.replyBytes).values;
    });
}

Result<> ParameterOperations::Undo() {
    // The windows offer neither with nothing to take; a caller that asks anyway is told so.
    if (!Edits().CanUndo()) {
        return Result<>::Refused("Nothing to undo");
    }
    return m_->RunJob([this] { return m_->fx.Undo(); });
}

Result<> ParameterOperations::Redo() {
    // Mirrors Undo: the history is checked before any job, so an empty redo list never reaches the
    // pedal.
    if (!Edits().CanRedo()) {
        return Result<>::Refused("Nothing to redo");
    }
    return m_->RunJob([this] { return m_->fx.Redo(); });
}

} // namespace corvid
