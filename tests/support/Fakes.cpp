#include "support/Fakes.h"

#include <algorithm>
#include <utility>

namespace corvid::testing {

void ScriptedDialogs::ShowMessage(const std::string& text, MessageKind kind) {
    messages.push_back(text);
    messageKinds.push_back(kind);
    if (onMessage) {
        onMessage(text);
    }
}

bool ScriptedDialogs::Confirm(const Question& question) {
    questions.push_back(question.text);
    questionKinds.push_back(question.kind);
    if (answers.empty()) {
        return true;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::filesystem::path ScriptedDialogs::OpenFileName(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileNames.empty()) {
        return {};
    }
    std::filesystem::path name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::filesystem::path ScriptedDialogs::SaveFileName(const FileDialogRequest& request) {
    return OpenFileName(request);
}

} // namespace corvid::testing
