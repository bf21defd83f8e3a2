#include "widgets/CaptionTranslator.h"

#include "base/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

#include <functional>

namespace corvid {

namespace {

constexpr const char* kVerbatim = "corvidVerbatim";
constexpr const char* kItems = "corvidTranslateItems";

// Sets one text of `holder` in the language now: the English it came from when the text is
// still the one set here last, else the text as it stands (set by the code since).
void Retranslate(QObject& holder, const QByteArray& name, const QString& current,
                 const std::function<void(const QString&)>& set) {
    const QByteArray sourceKey = "corvidSource_" + name;
    const QByteArray shownKey = "corvidShown_" + name;
    const QVariant remembered = holder.property(sourceKey.constData());
    const bool ours = remembered.isValid() && holder.property(shownKey.constData()) == current;
    const QString source = ours ? remembered.toString() : current;
    if (source.isEmpty()) {
        return;
    }
    const QString translated = QCoreApplication::translate(Text::kContext, source.toUtf8());
    if (!ours && translated == source) {
        return;
    }
    holder.setProperty(sourceKey.constData(), source);
    holder.setProperty(shownKey.constData(), translated);
    if (translated != current) {
        set(translated);
    }
}

// The texts of an object that are captions, by the Qt property that holds them.
void RetranslateProperties(QObject& object, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QVariant value = object.property(name);
        if (value.isValid()) {
            Retranslate(object, name, value.toString(),
                        [&object, name](const QString& text) { object.setProperty(name, text); });
        }
    }
}

void RetranslateAction(QAction& action) {
    if (action.property(kVerbatim).toBool()) {
        return;
    }
    RetranslateProperties(action, {"text", "iconText", "toolTip", "statusTip", "whatsThis"});
}

void RetranslateTabs(QTabWidget& tabs) {
    for (int n = 0; n < tabs.count(); ++n) {
        // Remembered on the page: tabs come and go (Studio's tools) and the page stays.
        QWidget& page = *tabs.widget(n);
        Retranslate(page, "tabText", tabs.tabText(n),
                    [&tabs, n](const QString& text) { tabs.setTabText(n, text); });
        Retranslate(page, "tabToolTip", tabs.tabToolTip(n),
                    [&tabs, n](const QString& text) { tabs.setTabToolTip(n, text); });
    }
}

void RetranslateItems(QComboBox& list) {
    for (int n = 0; n < list.count(); ++n) {
        // The items' own data holds what they were made from.
        Retranslate(list, "item" + QByteArray::number(n), list.itemText(n),
                    [&list, n](const QString& text) { list.setItemText(n, text); });
    }
}

void RetranslateWidget(QWidget& widget) {
    if (widget.property(kVerbatim).toBool()) {
        return;
    }
    RetranslateProperties(widget, {"windowTitle", "toolTip", "statusTip", "whatsThis",
                                   "accessibleName", "accessibleDescription"});
    // "text" only where it is a caption: a line edit's text is what the user typed.
    if (qobject_cast<QAbstractButton*>(&widget) != nullptr ||
        qobject_cast<QLabel*>(&widget) != nullptr) {
        RetranslateProperties(widget, {"text"});
    }
    if (qobject_cast<QGroupBox*>(&widget) != nullptr || qobject_cast<QMenu*>(&widget) != nullptr) {
        RetranslateProperties(widget, {"title"});
    }
    if (qobject_cast<QLineEdit*>(&widget) != nullptr ||
        qobject_cast<QComboBox*>(&widget) != nullptr) {
        RetranslateProperties(widget, {"placeholderText"});
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget)) {
        RetranslateTabs(*tabs);
    }
    if (auto* list = qobject_cast<QComboBox*>(&widget); list && list->property(kItems).toBool()) {
        RetranslateItems(*list);
    }
    for (QAction* action : widget.actions()) {
        RetranslateAction(*action);
    }
}

} // namespace

CaptionTranslator::CaptionTranslator() {
    qApp->installEventFilter(this);
}

CaptionTranslator::~CaptionTranslator() {
    qApp->removeEventFilter(this);
}

void CaptionTranslator::KeepVerbatim(QObject& shown) {
    shown.setProperty(kVerbatim, true);
}

void CaptionTranslator::TranslateItems(QWidget& list) {
    list.setProperty(kItems, true);
    // As wide as its entries in the language shown, measured again when they are translated.
    if (auto* combo = qobject_cast<QComboBox*>(&list)) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
}

bool CaptionTranslator::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Polish || event->type() == QEvent::LanguageChange) &&
        watched->isWidgetType()) {
        RetranslateWidget(*static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvid
