#pragma once

#include <QObject>

class QWidget;

namespace corvid {

// Translates the captions the windows are built with (written in English and marked with
// Text::N): a widget's and its actions' when the widget is first polished, and every widget's
// again when the language changes. What it set is remembered with the English it came from, so
// the next language starts from the English; a text the code set since is taken as it stands.
// Texts set later by the code are translated there (Text::tr), and their windows set them again
// when the language changes. Installed on the application while it lives.
class CaptionTranslator : public QObject {
public:
    CaptionTranslator();
    ~CaptionTranslator() override;
    CaptionTranslator(const CaptionTranslator&) = delete;
    CaptionTranslator& operator=(const CaptionTranslator&) = delete;

    // A widget or menu item showing what a user named (a preset, a setlist): never translated.
    static void KeepVerbatim(QObject& shown);
    // A list whose items are captions too (its items are otherwise left alone).
    static void TranslateItems(QWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace corvid
