#pragma once

#include "base/Services.h"
#include "emulator/VirtualClock.h"
#include "link/ParameterModel.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvid::testing {

using corvid::VirtualClock;

// Records every message and question; questions are answered from a script, Yes by default.
class ScriptedDialogs : public Dialogs {
public:
    void ShowMessage(const std::string& text, MessageKind kind) override;
    bool Confirm(const Question& question) override;
    // The next scripted file name (an empty path cancels; none left cancels too).
    std::filesystem::path OpenFileName(const FileDialogRequest& request) override;
    std::filesystem::path SaveFileName(const FileDialogRequest& request) override;
    // The next scripted choice (none left: cancelled); the question and items are kept.
    int ChooseItem(const std::string& question, const std::vector<std::string>& items) override {
        questions.push_back(question);
        offered.push_back(items);
        if (choices.empty()) {
            return -1;
        }
        const int chosen = choices.front();
        choices.pop_front();
        return chosen;
    }
    // The next scripted answer (none left: cancelled); the question is kept.
    std::optional<std::string> AskText(const std::string& question,
                                       const std::string& /*initial*/) override {
        questions.push_back(question);
        if (texts.empty()) {
            return std::nullopt;
        }
        std::string text = texts.front();
        texts.pop_front();
        return text;
    }
    // Folders come from the same queue as file names.
    std::filesystem::path ChooseFolder(const FileDialogRequest& request) override {
        return OpenFileName(request);
    }
    bool Saved(const std::filesystem::path& written) override {
        saved.push_back(written);
        return true;
    }

    std::deque<std::string> texts;
    std::vector<std::string> messages;
    std::vector<MessageKind> messageKinds;
    std::vector<std::vector<std::string>> offered;
    std::deque<int> choices;
    std::vector<std::string> questions;
    std::vector<QuestionKind> questionKinds;
    std::deque<bool> answers;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::filesystem::path> fileNames;
    // What the program said it finished writing, in order.
    std::vector<std::filesystem::path> saved;
    // Runs inside each message box, as a user could act while it is open.
    std::function<void(const std::string&)> onMessage;
};

// Keeps every line logged.
class RecordingLog : public Log {
public:
    void PrintToConsole(const std::string& text) override { lines.push_back(text); }
    void PlainLine(const std::string& text) override { lines.push_back(text); }
    std::vector<std::string> lines;
};

// Fifteen values every control can set, each slot's its own and different for each `seed`
// (0-7), so a test sees which value went where.
PresetValues InRangeValues(unsigned seed);
// Parameter objects holding InRangeValues(seed).
ParameterSet InRangeParameters(unsigned seed = 0);

} // namespace corvid::testing
