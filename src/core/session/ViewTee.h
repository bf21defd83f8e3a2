/*
 * Lets one session show itself in two front ends at once. LinkViews joins six view interfaces into
 * one class, and LinkViewSet holds the same six as separate references, so one layout can spread
 * them over several windows. ViewTee implements LinkViews by sending each call first to the
 * matching view of the first set and then to the second object. Both are held by reference, so
 * each must outlive the tee.
 */
#pragma once

#include "algorithms/AlgorithmUpload.h"
#include "devtools/EepromTools.h"
#include "firmware/Bootloader.h"
#include "firmware/FirmwareUpgrade.h"
#include "link/ConnectionView.h"
#include "parameters/FXsettings.h"

namespace corvid {

// The views a session shows its link, its values and its progress in, as one object.
class LinkViews : public ConnectionView,
                  public UploadView,
                  public ParameterView,
                  public BootloaderView,
                  public FirmwareUpgradeView,
                  public EepromView {};

// The same views spread over several windows.
struct LinkViewSet {
    ConnectionView& connection;
    UploadView& upload;
    ParameterView& parameters;
    BootloaderView& bootloader;
    FirmwareUpgradeView& upgrade;
    EepromView& eeprom;
};

// Shows everything in two front ends at once, so that two layouts over one session never
// disagree: the first is told first.
class ViewTee : public LinkViews {
public:
    // The set is copied, but it copies only references, so the windows themselves stay shared.
    ViewTee(LinkViewSet first, LinkViews& second) : first_(first), second_(second) {}

    // The connection calls go to the first set's connection view and then to the second object.
    void SetDeviceLabel(const std::string& text) override {
        first_.connection.SetDeviceLabel(text);
        second_.SetDeviceLabel(text);
    }
    void ShowSerialNumbers(const std::string& serials) override {
        first_.connection.ShowSerialNumbers(serials);
        second_.ShowSerialNumbers(serials);
    }
    void SetFirmwareVersionLabel(const std::string& text) override {
        first_.connection.SetFirmwareVersionLabel(text);
        second_.SetFirmwareVersionLabel(text);
    }
    void ShowDeviceOpened() override {
        first_.connection.ShowDeviceOpened();
        second_.ShowDeviceOpened();
    }
    void ShowDeviceClosed() override {
        first_.connection.ShowDeviceClosed();
        second_.ShowDeviceClosed();
    }
    // The status label belongs to the upload view in the first set.
    void SetStatusLabel(const std::string& text) override {
        first_.upload.SetStatusLabel(text);
        second_.SetStatusLabel(text);
    }
    // The parameter calls, through SetNoteCutBox, go to the first set's parameter view. The
    // indexes and slots are passed on unchanged to both.
    void SetFootswitchRadios(bool shortPressBypass, bool longPressBypass) override {
        first_.parameters.SetFootswitchRadios(shortPressBypass, longPressBypass);
        second_.SetFootswitchRadios(shortPressBypass, longPressBypass);
    }
    void SelectAssignment(std::size_t control, int index) override {
        first_.parameters.SelectAssignment(control, index);
        second_.SelectAssignment(control, index);
    }
    void SelectTuning(int index) override {
        first_.parameters.SelectTuning(index);
        second_.SelectTuning(index);
    }
    void SetDialAngle(std::size_t slot, int angle) override {
        first_.parameters.SetDialAngle(slot, angle);
        second_.SetDialAngle(slot, angle);
    }
    void SetSwitch(std::size_t slot, bool on) override {
        first_.parameters.SetSwitch(slot, on);
        second_.SetSwitch(slot, on);
    }
    void SelectPitch(int index) override {
        first_.parameters.SelectPitch(index);
        second_.SelectPitch(index);
    }
    void SetNoteCutBox(std::size_t slot, bool ticked) override {
        first_.parameters.SetNoteCutBox(slot, ticked);
        second_.SetNoteCutBox(slot, ticked);
    }
    // The bootloader calls go to the first set's bootloader view.
    void ShowBootloaderReady() override {
        first_.bootloader.ShowBootloaderReady();
        second_.ShowBootloaderReady();
    }
    void ShowUpgradeModeOff() override {
        first_.bootloader.ShowUpgradeModeOff();
        second_.ShowUpgradeModeOff();
    }
    // The progress calls pass the same position and maximum to both, so both bars show the same
    // share.
    void SetUpgradeProgress(int position, int maximum) override {
        first_.upgrade.SetUpgradeProgress(position, maximum);
        second_.SetUpgradeProgress(position, maximum);
    }
    void SetVerifyProgress(int position, int maximum) override {
        first_.upgrade.SetVerifyProgress(position, maximum);
        second_.SetVerifyProgress(position, maximum);
    }
    void ShowPath(const std::string& path) override {
        first_.upgrade.ShowPath(path);
        second_.ShowPath(path);
    }
    void SetUpgradeRunning(bool running) override {
        first_.upgrade.SetUpgradeRunning(running);
        second_.SetUpgradeRunning(running);
    }
    void ShowUpgradeFinished() override {
        first_.upgrade.ShowUpgradeFinished();
        second_.ShowUpgradeFinished();
    }
    // The read progress goes to the first set's EEPROM view.
    void ShowReadProgress(std::size_t received, std::size_t expected) override {
        first_.eeprom.ShowReadProgress(received, expected);
        second_.ShowReadProgress(received, expected);
    }

private:
    LinkViewSet first_;
    // The second front end is reached through its combined LinkViews object.
    LinkViews& second_;
};

} // namespace corvid
