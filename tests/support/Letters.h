#pragma once
// The letters Alt reaches in a window, for the tests that keep them apart.

#include "app/StudioWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corvid::testing {

using Letters = std::map<QString, std::vector<std::string>>;

// Studio's menu titles, shown buttons, tabs and labels that name their control, by the key
// their mnemonic gives.
inline Letters StudioLetters(StudioWindow& studio) {
    Letters letters;
    const auto add = [&letters](const QString& text) {
        letters[QKeySequence::mnemonic(text).toString()].push_back(text.toStdString());
    };
    for (QAction* title : studio.menuBar()->actions()) {
        add(title->text());
    }
    for (QPushButton* button : studio.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            add(button->text());
        }
    }
    for (int tab = 0; tab < studio.tabs->count(); ++tab) {
        add(studio.tabs->tabText(tab));
    }
    for (QLabel* label : studio.findChildren<QLabel*>()) {
        // The tool windows in the other tabs keep the letters they have as windows.
        if (label->isVisible() && label->buddy() != nullptr && label->text().contains('&')) {
            add(label->text());
        }
    }
    return letters;
}

// Each letter is one caption's, and each caption has one.
inline void ExpectLettersApart(const Letters& letters, const std::string& where) {
    for (const auto& [letter, texts] : letters) {
        EXPECT_FALSE(letter.isEmpty()) << where << texts.front();
        EXPECT_EQ(texts.size(), 1u)
            << where << letter.toStdString() << ": " << texts.front() << " / " << texts.back();
    }
}

} // namespace corvid::testing
