#include "app/StudioWindow.h"

#include "base/Text.h"
#include "parameters/ParameterPanel.h"
#include "presets/PresetBar.h"
#include "session/Session.h"
#include "widgets/CommandButton.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace corvid {

namespace {

constexpr int kGrid = 8;

// The underlined letters are unique in the window, the menus' included (F E C S U I).
QPushButton* Button(const char* name, const char* text, const char* description) {
    auto* button = new CommandButton(text);
    button->setObjectName(name);
    button->setAccessibleName(QString(text).remove('&'));
    button->setAccessibleDescription(description);
    return button;
}

QScrollArea* Scrolling(QWidget* inside, const QString& name) {
    auto* area = new QScrollArea;
    area->setAccessibleName(QString(name).remove('&'));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(inside);
    return area;
}

} // namespace

StudioWindow::StudioWindow() {
    setObjectName("formStudio");
    setWindowTitle("Corvid Editor");
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(1280, 800);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2 * kGrid, 2 * kGrid, 2 * kGrid, kGrid);
    column->setSpacing(2 * kGrid);
    column->addWidget(BuildPedalBar());

    tabs = new QTabWidget;
    tabs->setObjectName("studioTabs");
    tabs->setAccessibleName(Text::N("Tools"));
    panel = new ParameterPanel;
    tabs->addTab(Scrolling(panel, Text::N("Soun&d")), Text::N("Soun&d"));
    const std::array<const char*, kTabCount - 1> tools = {Text::N("Co&mpare"), Text::N("Histor&y"),
                                                          Text::N("Tuning Fi&lters")};
    for (const char* title : tools) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(kGrid, kGrid, kGrid, kGrid);
        layout->addStretch();
        tabs->addTab(Scrolling(holder, title), title);
    }
    column->addWidget(tabs, 1);
    setCentralWidget(central);
    // The panel and the pedal bar follow the room beside the docks.
    central->installEventFilter(this);

    libraryDock = new QDockWidget(Text::N("Presets"));
    libraryDock->setObjectName("libraryDock");
    // It moves to either side and folds away (View -> Presets brings it back); floating it
    // would only lose it behind the window. Qt greys the View entry of a dock that cannot close.
    libraryDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::LeftDockWidgetArea, libraryDock);

    // The debug console is a developer's tool: below the sound, hidden until View asks for it.
    consoleDock = new QDockWidget(Text::N("Console"));
    consoleDock->setObjectName("consoleDock");
    consoleDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // Below the sound only: the library keeps the whole height on its side.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    addDockWidget(Qt::BottomDockWidgetArea, consoleDock);
    consoleDock->hide();
    consoleAction = consoleDock->toggleViewAction();
    consoleAction->setObjectName("menuConsole");
    consoleAction->setText(Text::N("&Console"));
    consoleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    viewMenu = new QMenu(Text::N("&View"), this);
    viewMenu->setObjectName("menuView");
    viewMenu->addAction(consoleAction);
    libraryAction = libraryDock->toggleViewAction();
    libraryAction->setObjectName("menuPresets");
    libraryAction->setText(Text::N("&Presets"));
    viewMenu->addAction(libraryAction);
    // A dock names its View entry after its title; translated, the title would take the entry's
    // letter away.
    connect(consoleDock, &QDockWidget::windowTitleChanged, consoleAction,
            [this] { consoleAction->setText(Text::tr("&Console")); });
    connect(libraryDock, &QDockWidget::windowTitleChanged, libraryAction,
            [this] { libraryAction->setText(Text::tr("&Presets")); });

    lastMessage = new QLabel;
    lastMessage->setObjectName("lastMessage");
    progress = new QProgressBar;
    progress->setObjectName("studioProgress");
    progress->setMaximumWidth(30 * kGrid);
    progress->setVisible(false);
    statusBar()->addWidget(lastMessage, 1);
    statusBar()->addPermanentWidget(progress);
}

void StudioWindow::FormCreate(Session& session, Dialogs& dialogs, PanelActions actions) {
    session_ = &session;
    panel->FormCreate(session.state(), std::move(actions));
    presetBar->FormCreate(session, dialogs, [this](const std::string& line) { Say(line); });
    FillAlgorithms();
    Refresh();
}

StudioWindow::~StudioWindow() = default;

QWidget* StudioWindow::BuildPedalBar() {
    auto* bar = new QFrame;
    bar->setObjectName("pedalBar");
    bar->setAccessibleName(Text::N("Pedal"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(2 * kGrid, kGrid, 2 * kGrid, kGrid);
    rows->setSpacing(kGrid);

    for (QHBoxLayout*& row : pedalRows_) {
        row = new QHBoxLayout;
        // One grid step apart: at twice the scale on a 1920-pixel screen the facts need every
        // pixel.
        row->setSpacing(kGrid);
        rows->addLayout(row);
    }
    stateDot = new QLabel("\u25CF");
    stateDot->setObjectName("stateDot");
    stateText = new QLabel;
    stateText->setObjectName("stateText");
    pedalName = new QLabel(Text::N("No device found"));
    pedalName->setObjectName("pedalName");
    QFont bold = type::Body();
    bold.setBold(true);
    pedalName->setFont(bold);
    serialNumber = new QLabel;
    serialNumber->setObjectName("serialNumber");
    firmwareVersion = new QLabel;
    firmwareVersion->setObjectName("firmwareVersion");
    for (QLabel* label : {stateDot, stateText, pedalName, serialNumber, firmwareVersion}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    connectButton =
        Button("connectButton", Text::N("Co&nnect"), Text::N("Opens or closes the pedal's port"));

    // The preset the values came from, then the algorithm the pedal runs.
    presetBar = new PresetBar;
    algorithmCaption_ = new QLabel(Text::N("Algorit&hm"));
    algorithmList = new QComboBox;
    algorithmList->setObjectName("algorithmList");
    algorithmList->setAccessibleName(Text::N("Algorithm"));
    algorithmCaption_->setBuddy(algorithmList);
    uploadButton = Button("uploadButton", Text::N("U&pload"),
                          Text::N("Uploads the chosen algorithm to the pedal"));

    // What goes to and comes from the pedal, apart from the preset's file.
    requestButton = Button("requestButton", Text::N("&Read from pedal"),
                           Text::N("Reads the pedal's values, assignments and tuning"));
    storeButton = Button("storeButton", Text::N("St&ore in pedal"),
                         Text::N("Stores the values in the pedal, kept through a power cycle"));
    assignButton = Button("assignButton", Text::N("&Assign\u2026"),
                          Text::N("Puts the chosen parameters on the controls"));
    footswitchButton = Button("footswitchButton", Text::N("Set foots&witch mode"),
                              Text::N("Sends the short and long press choices"));
    tuningButton =
        Button("tuningButton", Text::N("Set tunin&g"), Text::N("Sends the chosen tuning"));
    pedalCaption_ = new QLabel(Text::N("Pedal:"));
    const std::vector<QPushButton*> verbs = PedalVerbs();
    type::OneWidth(verbs, type::WhenTight::GiveWay);
    ArrangePedalBar(false);
    return bar;
}

std::vector<QPushButton*> StudioWindow::PedalVerbs() const {
    return {requestButton, storeButton, assignButton, footswitchButton, tuningButton};
}

void StudioWindow::ArrangePedalBar(bool twoRows) {
    for (QHBoxLayout* row : pedalRows_) {
        while (QLayoutItem* item = row->takeAt(0)) {
            delete item;
        }
    }
    auto& [facts, preset, commands] = pedalRows_;
    for (QWidget* fact : {stateDot, stateText, pedalName, serialNumber, firmwareVersion}) {
        facts->addWidget(fact);
    }
    facts->addStretch();
    // Two rows on a short window: the algorithm joins the facts, the pedal's verbs the preset.
    QHBoxLayout* algorithm = twoRows ? facts : preset;
    preset->addWidget(presetBar);
    preset->addStretch();
    algorithm->addWidget(algorithmCaption_);
    algorithm->addWidget(algorithmList);
    algorithm->addWidget(uploadButton);
    facts->addWidget(connectButton);
    pedalCaption_->setVisible(!twoRows);
    if (!twoRows) {
        commands->addWidget(pedalCaption_);
    }
    for (QPushButton* button : PedalVerbs()) {
        (twoRows ? preset : commands)->addWidget(button);
    }
    if (!twoRows) {
        commands->addStretch();
    }
    pedalBarRows_ = twoRows ? 2 : 3;
}

void StudioWindow::FitToRoom(int width) {
    // Compact on a short window with the room beside the docks for the compact rows; with the
    // library unfolded there, roomy and scrolled.
    panel->SetCompact(height() < kRoomyHeight && width >= kCompactWidth);
    // The verbs join the preset's row on a compact window, where the row still fits.
    int twoRowWidth = 6 * kGrid + presetBar->sizeHint().width();
    for (QPushButton* button : PedalVerbs()) {
        twoRowWidth += button->minimumSizeHint().width() + kGrid;
    }
    const bool twoRows = panel->Compact() && width >= twoRowWidth;
    if (twoRows != (pedalBarRows_ == 2)) {
        ArrangePedalBar(twoRows);
    }
}

void StudioWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The captions follow by themselves; the state's words are said again.
    if (event->type() == QEvent::LanguageChange) {
        Refresh();
    }
}

void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // On a short screen (a 1920 x 1080 one at twice the scale) the library starts folded away,
    // so the whole sound fits beside nothing; View -> Presets unfolds it.
    if (!shownOnce_ && screen()->availableGeometry().height() < kRoomyHeight) {
        libraryDock->hide();
    }
    shownOnce_ = true;
}

void StudioWindow::Twin(QPushButton* mine, QPushButton* classic) {
    twins_.emplace_back(mine, classic);
    mine->setEnabled(classic->isEnabled());
    classic->installEventFilter(this);
    connect(mine, &QPushButton::clicked, classic, [this, mine, classic] {
        // A Request reads: the state says so while it runs.
        reading_ = mine == requestButton;
        Refresh();
        classic->click();
        reading_ = false;
        Refresh();
    });
}

void StudioWindow::TwinConnection(QAction* connectItem, QAction* disconnectItem) {
    connect_ = connectItem;
    disconnect_ = disconnectItem;
    for (QAction* item : {connectItem, disconnectItem}) {
        connect(item, &QAction::changed, this, [this] { Refresh(); });
    }
    connect(connectButton, &QPushButton::clicked, this,
            [this] { (connect_->isEnabled() ? connect_ : disconnect_)->trigger(); });
    Refresh();
}

void StudioWindow::Embed(int tab, QWidget& tool) {
    auto* area = static_cast<QScrollArea*>(tabs->widget(tab));
    auto* layout = static_cast<QVBoxLayout*>(area->widget()->layout());
    tool.setProperty("windowFlags", static_cast<int>(tool.windowFlags()));
    // At least the size it was designed at: a layout would otherwise squeeze it to its hint.
    tool.setProperty("minimumSize", tool.minimumSize());
    tool.setMinimumSize(tool.size().expandedTo(tool.minimumSize()));
    tool.setParent(area->widget(), Qt::Widget);
    layout->insertWidget(0, &tool, 0, Qt::AlignLeft | Qt::AlignTop);
    tool.show();
    // The tab asks for the tool's width, so the window gives it that before the dock takes room:
    // nothing scrolls sideways that need not.
    area->setMinimumWidth(area->widget()->minimumSizeHint().width() +
                          area->verticalScrollBar()->sizeHint().width());
}

void StudioWindow::DockLibrary(QWidget& library) {
    library.setProperty("windowFlags", static_cast<int>(library.windowFlags()));
    libraryDock->setWidget(&library);
    library.show();
}

void StudioWindow::DockConsole(QWidget& console) {
    console.setProperty("windowFlags", static_cast<int>(console.windowFlags()));
    consoleDock->setWidget(&console);
    console.show();
}

void StudioWindow::Release(QWidget& tool) {
    if (tool.isWindow()) {
        return;
    }
    tool.hide();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (static_cast<QScrollArea*>(tabs->widget(tab))->widget() == tool.parentWidget()) {
            tabs->widget(tab)->setMinimumWidth(0);
        }
    }
    tool.setParent(nullptr, Qt::WindowFlags(tool.property("windowFlags").toInt()));
    tool.setMinimumSize(tool.property("minimumSize").toSize());
}

void StudioWindow::FillAlgorithms() {
    const QSignalBlocker quiet(algorithmList);
    algorithmList->clear();
    for (const std::string& name : session_->parameters().Algorithms()) {
        algorithmList->addItem(Q(name));
    }
    algorithmList->setCurrentIndex(
        algorithmList->findText(Q(session_->parameters().SelectedAlgorithm())));
}

void StudioWindow::Refresh() {
    if (session_ == nullptr) {
        return;
    }
    const LinkStatus link = session_->link().Status();
    const char* state = "off";
    QString text = Text::tr("Not connected");
    if (link.deviceOpen && link.upgradeMode) {
        state = "upgrade";
        text = Text::tr("Upgrade mode");
    } else if (reading_) {
        state = "busy";
        text = Text::tr("Reading\u2026");
    } else if (link.deviceOpen) {
        state = "on";
        text = Text::tr("Connected");
    }
    // The dot's colour says the same as its text, in every look.
    static constexpr std::array<std::pair<const char*, const char*>, 4> colours = {
        {{"off", "#8a8a8a"}, {"on", "#2e9e44"}, {"busy", "#d08a00"}, {"upgrade", "#2f6fd0"}}};
    for (const auto& [name, colour] : colours) {
        if (std::string(name) == state) {
            stateDot->setStyleSheet(QString("color: %1;").arg(colour));
        }
    }
    stateDot->setAccessibleName(text);
    stateText->setText(text);
    serialNumber->setText(
        link.serialNumber.empty() ? QString() : Text::tr("Serial %1").arg(Q(link.serialNumber)));
    // The list is the one algorithm field; what the pedal said it runs goes with it.
    const PedalVersions& versions = session_->state().versions;
    firmwareVersion->setText(versions.firmware.empty()
                                 ? QString()
                                 : Text::tr("Firmware Version: %1").arg(Q(versions.firmware)));
    algorithmList->setToolTip(
        versions.algorithm.empty()
            ? Text::tr("The algorithm Upload sends")
            : Text::tr("The algorithm Upload sends; the pedal reported version %1")
                  .arg(Q(versions.algorithm)));
    if (connect_ != nullptr) {
        const bool open = !connect_->isEnabled() && disconnect_->isEnabled();
        connectButton->setText(open ? Text::tr("Disco&nnect") : Text::tr("Co&nnect"));
        connectButton->setAccessibleName(open ? Text::tr("Disconnect") : Text::tr("Connect"));
        connectButton->setEnabled(connect_->isEnabled() || disconnect_->isEnabled());
    }
    panel->SetParameterControlsEnabled(link.deviceOpen && !link.upgradeMode);
    presetBar->Refresh();
}

void StudioWindow::Say(const std::string& message) {
    lastMessage->setText(StatusText(message));
}

void StudioWindow::WaitForPedal(std::function<void()> connectNow) {
    connectWhenFound_ = std::move(connectNow);
    pedalName->setText(Text::tr("No pedal found"));
}

void StudioWindow::SetDeviceLabel(const std::string& text) {
    // The state beside it says whether it is connected: the name is said once, alone.
    std::string name = text;
    if (name.ends_with(" connected")) {
        name.resize(name.size() - std::string_view(" connected").size());
    }
    pedalName->setText(Q(name).trimmed());
    // A pedal plugged in while Studio waits for one: connected once the watch has finished.
    if (connectWhenFound_ && session_ != nullptr && session_->link().Status().deviceFound &&
        !session_->link().Status().deviceOpen) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::function<void()> connectNow = std::exchange(connectWhenFound_, {})) {
                    connectNow();
                }
            },
            Qt::QueuedConnection);
    }
}

void StudioWindow::ShowSerialNumbers(const std::string& /*serials*/) {
    Refresh();
}

void StudioWindow::SetFirmwareVersionLabel(const std::string& /*text*/) {
    // Said from the version the pedal reported, in the language chosen.
    Refresh();
}

void StudioWindow::ShowDeviceOpened() {
    Refresh();
}

void StudioWindow::ShowDeviceClosed() {
    Refresh();
}

void StudioWindow::SetStatusLabel(const std::string& text) {
    Say(text);
}

void StudioWindow::SetFootswitchRadios(bool shortPressBypass, bool longPressBypass) {
    panel->SetFootswitchRadios(shortPressBypass, longPressBypass);
}

void StudioWindow::SelectAssignment(std::size_t control, int index) {
    panel->SelectAssignment(control, index);
}

void StudioWindow::SelectTuning(int index) {
    panel->SelectTuning(index);
}

void StudioWindow::SetDialAngle(std::size_t slot, int angle) {
    panel->SetDialAngle(slot, angle);
    presetBar->Refresh();
}

void StudioWindow::SetSwitch(std::size_t slot, bool on) {
    panel->SetSwitch(slot, on);
    presetBar->Refresh();
}

void StudioWindow::SelectPitch(int index) {
    panel->SelectPitch(index);
    presetBar->Refresh();
}

void StudioWindow::SetNoteCutBox(std::size_t slot, bool ticked) {
    panel->SetNoteCutBox(slot, ticked);
    presetBar->Refresh();
}

void StudioWindow::ShowBootloaderReady() {
    Refresh();
}

void StudioWindow::ShowUpgradeModeOff() {
    Refresh();
}

void StudioWindow::ShowProgress(int position, int maximum) {
    progress->setMaximum(std::max(maximum, 1));
    progress->setValue(position);
    progress->setVisible(maximum > 0 && position < maximum);
}

void StudioWindow::SetUpgradeProgress(int position, int maximum) {
    ShowProgress(position, maximum);
}

void StudioWindow::SetVerifyProgress(int position, int maximum) {
    ShowProgress(position, maximum);
}

void StudioWindow::ShowPath(const std::string& path) {
    Say(Text::Phrase("Upgrade path: %1", {path}));
}

void StudioWindow::SetUpgradeRunning(bool running) {
    if (!running) {
        progress->setVisible(false);
    }
}

void StudioWindow::ShowUpgradeFinished() {
    progress->setVisible(false);
}

void StudioWindow::ShowReadProgress(std::size_t received, std::size_t expected) {
    reading_ = received < expected;
    ShowProgress(static_cast<int>(received), static_cast<int>(expected));
    Refresh();
}

bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        FitToRoom(static_cast<QResizeEvent*>(event)->size().width());
    }
    if (event->type() == QEvent::EnabledChange) {
        for (const auto& [mine, classic] : twins_) {
            if (watched == classic) {
                mine->setEnabled(classic->isEnabled());
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program, as the classic main window's does.
    event->accept();
    QApplication::quit();
}

} // namespace corvid
