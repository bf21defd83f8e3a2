#pragma once

#include "parameters/ParameterPanel.h"
#include "session/ViewTee.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QDockWidget;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace corvid {

class Dialogs;
class ParameterPanel;
class PresetBar;
class Session;

// The Studio layout: one resizable window with the pedal bar on top, the parameters in headed
// sections, the tools as tabs, the preset library's dock on the left, the console's below
// (hidden until View shows it) and a status bar. It keeps
// no logic: its buttons are the classic main window's commands (enabled exactly when those
// are), its panel asks the core, and the core tells it what to show.
class StudioWindow : public QMainWindow, public LinkViews {
    Q_OBJECT
public:
    // Small enough for a 1920 x 1080 screen at twice the scale; from 1024 x 640 up nothing
    // needs scrolling sideways.
    static constexpr int kMinimumWidth = 800;
    static constexpr int kMinimumHeight = 480;
    // Below this height (a 1366 x 768 screen's window is taller) the window is compact where
    // the docks leave it the width: small dials with their read-outs beside them, the pedal bar
    // in two rows where they fit.
    static constexpr int kRoomyHeight = 720;
    // The width beside the docks the compact rows take.
    static constexpr int kCompactWidth = 920;

    StudioWindow();
    ~StudioWindow() override;

    // Shows the session from now on; the panel's edits go through `actions`, the preset bar asks
    // through `dialogs`.
    void FormCreate(Session& session, Dialogs& dialogs, PanelActions actions);
    // One of the pedal bar's buttons does what `classic` does and is enabled exactly when it is.
    void Twin(QPushButton* mine, QPushButton* classic);
    // Connect/Disconnect: the one of the two items that is enabled, named after it.
    void TwinConnection(QAction* connect, QAction* disconnect);
    // The tabs after the parameters: a tool window shown inside its tab while Studio is on.
    void Embed(int tab, QWidget& tool);
    // Gives a tool back to the Classic layout, hidden, as the window it was.
    void Release(QWidget& tool);
    // The algorithm list as the session has it, the selected one chosen.
    void FillAlgorithms();
    // Everything the session holds, shown afresh: the pedal bar, the state, the status.
    void Refresh();
    // The preset library in the left dock; Release gives it back as a window.
    void DockLibrary(QWidget& library);
    // The debug console in the bottom dock, shown from View; Release gives it back.
    void DockConsole(QWidget& console);
    // A line for the status bar ("last message").
    void Say(const std::string& message);
    // Whether the window connects by itself when a pedal is plugged in.
    void WaitForPedal(std::function<void()> connect);

    // ConnectionView
    void SetDeviceLabel(const std::string& text) override;
    void ShowSerialNumbers(const std::string& serials) override;
    void SetFirmwareVersionLabel(const std::string& text) override;
    void ShowDeviceOpened() override;
    void ShowDeviceClosed() override;
    // UploadView
    void SetStatusLabel(const std::string& text) override;
    // ParameterView: the panel shows them.
    void SetFootswitchRadios(bool shortPressBypass, bool longPressBypass) override;
    void SelectAssignment(std::size_t control, int index) override;
    void SelectTuning(int index) override;
    void SetDialAngle(std::size_t slot, int angle) override;
    void SetSwitch(std::size_t slot, bool on) override;
    void SelectPitch(int index) override;
    void SetNoteCutBox(std::size_t slot, bool ticked) override;
    // BootloaderView
    void ShowBootloaderReady() override;
    void ShowUpgradeModeOff() override;
    // FirmwareUpgradeView: the status bar's progress.
    void SetUpgradeProgress(int position, int maximum) override;
    void SetVerifyProgress(int position, int maximum) override;
    void ShowPath(const std::string& path) override;
    void SetUpgradeRunning(bool running) override;
    void ShowUpgradeFinished() override;
    // EepromView
    void ShowReadProgress(std::size_t received, std::size_t expected) override;

    // The tabs, in order.
    enum Tab { kSound, kCompare, kHistory, kTuningFilters, kTabCount };

    QLabel* pedalName;
    QLabel* serialNumber;
    QLabel* firmwareVersion;
    QLabel* stateDot;
    QLabel* stateText;
    QComboBox* algorithmList;
    QPushButton* uploadButton;
    QPushButton* connectButton;
    QPushButton* requestButton;
    QPushButton* storeButton;
    QPushButton* assignButton;
    QPushButton* footswitchButton;
    QPushButton* tuningButton;
    PresetBar* presetBar;
    ParameterPanel* panel;
    QTabWidget* tabs;
    QDockWidget* libraryDock;
    QDockWidget* consoleDock;
    // View: the console, Ctrl+Shift+P, and the library's dock.
    QMenu* viewMenu;
    QAction* consoleAction;
    QAction* libraryAction;
    QLabel* lastMessage;
    QProgressBar* progress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildPedalBar();
    std::vector<QPushButton*> PedalVerbs() const;
    // The facts, the preset and the pedal's verbs in three rows, or in two.
    void ArrangePedalBar(bool twoRows);
    // Compact or roomy, and the pedal bar in two rows or three, for the window's height and the
    // central area's width.
    void FitToRoom(int width);
    void ShowProgress(int position, int maximum);

    Session* session_ = nullptr;
    // While a read runs, the state says so.
    bool reading_ = false;
    std::function<void()> connectWhenFound_;
    std::vector<std::pair<QPushButton*, QPushButton*>> twins_;
    QAction* connect_ = nullptr;
    QAction* disconnect_ = nullptr;
    std::array<QHBoxLayout*, 3> pedalRows_{};
    QLabel* algorithmCaption_ = nullptr;
    QLabel* pedalCaption_ = nullptr;
    int pedalBarRows_ = 3;
    bool shownOnce_ = false;
};

} // namespace corvid
