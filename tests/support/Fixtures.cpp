/*
 * Builds a full Editor over the fixture's emulated driver, virtual clock, scripted dialogs and
 * temporary Documents folder. An optional `prepare` callback first adjusts the fixture's settings.
 * The destructor clears the application style sheet and fails the test for any bytes the pedal
 * could not interpret. LogLines reads the debug console's text line by line, and Connect triggers
 * the main window's connect menu item.
 */
#include "support/Fixtures.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>

#include "link/HexMessage.h"
#include "widgets/LogView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace corvid::testing {

TestEditor::TestEditor(const std::function<void(TestEditor&)>& prepare) {
    // prepare runs before the Editor exists, so it may change webBase, watchDevices, layout and
    // language, which are read just below. `editor` is still null while it runs.
    if (prepare) {
        prepare(*this);
    }
    editor = std::make_unique<Editor>(EditorEnvironment{
        .driver = driver,
        .clock = clock,
        .dialogs = dialogs,
        .documents = documents.path().toStdString(),
        .webBase = webBase,
        .checkVersion = !webBase.empty(),
        .openUrl = [this](const std::string& address) { opened.push_back(address); },
        .watchDevices = watchDevices,
        .emulated = true,
        .layout = layout,
        .language = language});
}

TestEditor::~TestEditor() {
    // The look is the application's: the next editor of this process starts without it.
    qApp->setStyleSheet({});
    for (const std::vector<std::uint8_t>& bytes : pedal().Unexpected(clock.NowMs())) {
        ADD_FAILURE() << "the pedal got bytes it does not understand: "
                      << BytesToHex(bytes.data(), bytes.size(), " ");
    }
}

std::vector<std::string> TestEditor::LogLines() const {
    const QString text = editor->formPrint->Memo1->PlainText();
    std::vector<std::string> lines;
    // Splitting an empty text would give one empty line, so an empty console returns no lines.
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TestEditor::Connect() {
    // Goes through the menu item, as a user would. Unlike CoreSession::Connect, this asserts
    // nothing itself.
    main().menuConnect->trigger();
}

} // namespace corvid::testing
