/*
 * Turns algorithm names into resource names, splits text into lines, and loads a named resource's
 * lines into resourceLines, reporting failures through the dialogs. LoadResourceLines finds the
 * file with FindResource, reads it whole and hands the bytes to SplitLines.
 */
#include "algorithms/AlgorithmLibrary.h"

#include "base/Resources.h"
#include "base/Text.h"

#include <QFile>

namespace corvid {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never searched again for
    // `from`.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string AlgorithmResourceName(const std::string& algorithmName) {
    std::string name = algorithmName;
    ReplaceAll(name, " ", "_");
    ReplaceAll(name, "-", "_");
    // Applied in order, "Chorus-X+" becomes "Chorus_X+", then "Chorus_Xplus", then
    // "Chorus_multplus"; a lower-case "x" is left as it is.
    ReplaceAll(name, "+", "plus");
    ReplaceAll(name, "X", "mult");
    return name;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            // CR LF is one line end, so "a\r\nb" gives {"a","b"}, while "a\r\rb" gives
            // {"a","","b"}.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    // An unterminated last line is kept, and empty text gives no lines at all.
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

AlgorithmLibrary::AlgorithmLibrary(Dialogs& dialogs) : dialogs_(dialogs) {}

std::string AlgorithmLibrary::ResourcePath(const std::string& name) const {
    return FindResource(":/algorithms", name);
}

bool AlgorithmLibrary::LoadResourceLines(const std::string& name) {
    const std::string path = ResourcePath(name);
    QFile resource(QString::fromStdString(path));
    // resourceLines is cleared only after this point, so a missing resource leaves the old lines
    // in place.
    if (path.empty() || !resource.open(QIODevice::ReadOnly)) {
        dialogs_.ShowMessage(Text::Phrase("Resource %1 not found", {name}), MessageKind::Error);
        return false;
    }
    resourceLines.clear();
    const QByteArray bytes = resource.readAll();
    // A read error is shown but does not stop the load: whatever bytes arrived are still split,
    // and true is returned.
    if (resource.error() != QFileDevice::NoError) {
        dialogs_.ShowMessage(
            Text::Phrase("Error loading resource: %1", {resource.errorString().toStdString()}),
            MessageKind::Error);
    }
    resourceLines = SplitLines(bytes.toStdString());
    return true;
}

} // namespace corvid
