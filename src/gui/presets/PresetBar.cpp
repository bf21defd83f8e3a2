#include "presets/PresetBar.h"

#include "base/PathText.h"
#include "session/Session.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace corvid {

namespace {

constexpr int kGrid = 8;

// How the bar and the status line name a preset: "Deep Sub (Bass)", a file outside the library
// by its file name.
std::string Named(const PresetStatus& preset) {
    if (!preset.bank) {
        return PathText(preset.file.filename());
    }
    return preset.name + (preset.bank->empty() ? "" : " (" + *preset.bank + ")");
}

} // namespace

PresetBar::PresetBar(QWidget* parent) : QFrame(parent) {
    setObjectName("presetBar");
    setAccessibleName("Preset");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGrid);
    auto* caption = new QLabel("Preset:");
    presetName = new QLabel;
    presetName->setObjectName("presetName");
    presetName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = type::Body();
    bold.setBold(true);
    presetName->setFont(bold);
    editedMark = new QLabel("edited");
    editedMark->setObjectName("editedMark");
    editedMark->setProperty("role", "note");
    editedMark->setToolTip("The values differ from the preset's file");
    const auto command = [this](const char* name, const char* menuText, const char* barText,
                                const char* description, QAction*& action) {
        action = new QAction(menuText, this);
        action->setObjectName(QString(name) + "Action");
        action->setIconText(barText);
        action->setToolTip(description);
        auto* button = new QToolButton;
        button->setObjectName(QString(name) + "Button");
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAccessibleName(barText);
        button->setAccessibleDescription(description);
        return button;
    };
    saveButton = command("presetSave", "Sa&ve Changes to Preset", "Save",
                         "Writes the values to the preset's file", saveAction);
    saveAsButton = command("presetSaveAs", "Save Preset in Library &As\u2026", "Save As\u2026",
                           "Puts the values into the library under a name", saveAsAction);
    revertButton = command("presetRevert", "Rever&t Preset", "Revert",
                           "Loads the preset's file again (one undo step)", revertAction);
    row->addWidget(caption);
    row->addWidget(presetName);
    row->addWidget(editedMark);
    row->addSpacing(kGrid);
    row->addWidget(saveButton);
    row->addWidget(saveAsButton);
    row->addWidget(revertButton);
    row->addStretch();
    connect(saveAction, &QAction::triggered, this, [this] { Save(); });
    connect(saveAsAction, &QAction::triggered, this, [this] { SaveAs(); });
    connect(revertAction, &QAction::triggered, this, [this] { Revert(); });
}

void PresetBar::FormCreate(Session& session, Dialogs& dialogs,
                           std::function<void(const std::string&)> say) {
    session_ = &session;
    dialogs_ = &dialogs;
    say_ = std::move(say);
    Refresh();
}

void PresetBar::Refresh() {
    if (session_ == nullptr) {
        return;
    }
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    presetName->setText(preset ? Q(Named(*preset)) : QString("None loaded"));
    presetName->setToolTip(preset ? Q(PathText(preset->file)) : QString());
    editedMark->setVisible(preset && preset->edited);
    saveAction->setEnabled(preset && preset->edited);
    revertAction->setEnabled(preset && preset->edited);
}

void PresetBar::Save() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    if (preset && session_->presets().Save()) {
        say_("Saved " + Named(*preset));
    }
    Refresh();
}

void PresetBar::SaveAs() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    const std::optional<std::string> name =
        dialogs_->AskText("Name of the preset:", preset ? preset->name : std::string());
    if (!name) {
        return;
    }
    std::vector<std::string> banks = session_->library().Presets().Banks();
    std::string bank;
    if (!banks.empty()) {
        std::vector<std::string> items = {"The Preset folder itself"};
        items.insert(items.end(), banks.begin(), banks.end());
        const int chosen = dialogs_->ChooseItem("Save " + *name + " into the bank:", items);
        if (chosen < 0) {
            return;
        }
        bank = chosen == 0 ? std::string() : banks[static_cast<std::size_t>(chosen - 1)];
    }
    if (const Result<std::string> saved = session_->presets().SaveAs(*name, bank)) {
        say_("Saved as " + saved.value);
    }
    Refresh();
}

void PresetBar::Revert() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    if (preset && session_->presets().Revert()) {
        say_("Reverted to " + Named(*preset));
    }
    Refresh();
}

} // namespace corvid
