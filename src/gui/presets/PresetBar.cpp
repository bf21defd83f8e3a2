/*
 * Shows the preset the session holds as loaded, whether its values were edited, and offers Save,
 * Save As and Revert on it. The constructor builds the row, and each command is a QAction shown by
 * a tool button, so the same action can also sit in a menu. FormCreate supplies the session, the
 * dialogs and the `say` callback, which the three commands use. Refresh only reads the session,
 * and each command ends with a Refresh so the bar matches the session afterwards.
 */
#include "presets/PresetBar.h"

#include "base/PathText.h"
#include "base/Text.h"
#include "session/Session.h"
#include "widgets/CaptionTranslator.h"
#include "widgets/QtText.h"
#include "widgets/TypeScale.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace corvid {

namespace {

// The spacing unit, in pixels, between the bar's parts.
constexpr int kGrid = 8;

// How the bar and the status line name a preset: "Deep Sub (Bass)", a file outside the library
// by its file name.
std::string Named(const PresetStatus& preset) {
    // No bank means the file lies outside the library, so it is named by its file name alone.
    if (!preset.bank) {
        return PathText(preset.file.filename());
    }
    // An empty bank is the Preset folder itself: "Deep Sub" with bank "Bass" gives "Deep Sub
    // (Bass)", and with bank "" gives "Deep Sub".
    return preset.name + (preset.bank->empty() ? "" : " (" + *preset.bank + ")");
}

} // namespace

PresetBar::PresetBar(QWidget* parent) : QFrame(parent) {
    setObjectName("presetBar");
    setAccessibleName(Text::N("Preset"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGrid);
    auto* caption = new QLabel(Text::N("Preset:"));
    presetName = new QLabel;
    presetName->setObjectName("presetName");
    // The name the user gave it, whatever the language.
    CaptionTranslator::KeepVerbatim(*presetName);
    presetName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = type::Body();
    bold.setBold(true);
    presetName->setFont(bold);
    editedMark = new QLabel(Text::N("edited"));
    editedMark->setObjectName("editedMark");
    editedMark->setProperty("role", "note");
    editedMark->setToolTip(Text::N("The values differ from the preset's file"));
    // The action carries the menu text with its & letter and the shorter bar text as its icon
    // text. The button takes the action as its default action, so it follows the action's enabled
    // state.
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
    saveButton = command("presetSave", Text::N("Sa&ve Changes to Preset"), Text::N("Save"),
                         Text::N("Writes the values to the preset's file"), saveAction);
    saveAsButton = command("presetSaveAs", Text::N("Save Preset in Library &As\u2026"),
                           Text::N("Save As\u2026"),
                           Text::N("Puts the values into the library under a name"), saveAsAction);
    revertButton = command("presetRevert", Text::N("Rever&t Preset"), Text::N("Revert"),
                           Text::N("Loads the preset's file again (one undo step)"), revertAction);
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
    // Shows the session's preset at once rather than waiting for the first change.
    Refresh();
}

void PresetBar::Refresh() {
    // Before FormCreate there is no session to ask, and the bar keeps what the constructor set.
    if (session_ == nullptr) {
        return;
    }
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    presetName->setText(preset ? Q(Named(*preset)) : Text::tr("None loaded"));
    presetName->setToolTip(preset ? Q(PathText(preset->file)) : QString());
    // The mark, Save and Revert depend on a loaded preset whose values differ from its file; Save
    // As is never disabled here.
    editedMark->setVisible(preset && preset->edited);
    saveAction->setEnabled(preset && preset->edited);
    revertAction->setEnabled(preset && preset->edited);
}

void PresetBar::Save() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    // The preset is read before saving so the message names it; it is said only on success, and
    // Refresh runs either way.
    if (preset && session_->presets().Save()) {
        say_(Text::Phrase("Saved %1", {Named(*preset)}));
    }
    Refresh();
}

void PresetBar::SaveAs() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    const std::optional<std::string> name = dialogs_->AskText(
        Text::Phrase("Name of the preset:"), preset ? preset->name : std::string());
    // Cancelling the name ends the command without saving.
    if (!name) {
        return;
    }
    std::vector<std::string> banks = session_->library().Presets().Banks();
    std::string bank;
    // The bank is asked for only when banks exist; otherwise the preset goes into the Preset
    // folder itself, as the empty bank.
    if (!banks.empty()) {
        std::vector<std::string> items = {Text::Phrase("The Preset folder itself")};
        items.insert(items.end(), banks.begin(), banks.end());
        const int chosen =
            dialogs_->ChooseItem(Text::Phrase("Save %1 into the bank:", {*name}), items);
        if (chosen < 0) {
            return;
        }
        // Item 0 is the Preset folder itself, so the banks are shifted by one: choice 2 gives
        // banks[1].
        bank = chosen == 0 ? std::string() : banks[static_cast<std::size_t>(chosen - 1)];
    }
    if (const Result<std::string> saved = session_->presets().SaveAs(*name, bank)) {
        // Says the name the session reports for the saved preset, not the name that was typed.
        say_(Text::Phrase("Saved as %1", {saved.value}));
    }
    Refresh();
}

void PresetBar::Revert() {
    const std::optional<PresetStatus> preset = session_->presets().Loaded();
    if (preset && session_->presets().Revert()) {
        say_(Text::Phrase("Reverted to %1", {Named(*preset)}));
    }
    Refresh();
}

} // namespace corvid
