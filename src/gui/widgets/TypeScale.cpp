#include "widgets/TypeScale.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>

#include <QWidget>
#include <algorithm>

namespace corvid::type {

namespace {

QFont Sized(int px, bool bold) {
    QFont font(kFamily);
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

} // namespace

QFont Body() {
    return Sized(kBodyPx, false);
}

QFont Caption() {
    return Sized(kCaptionPx, false);
}

QFont Title() {
    return Sized(kTitlePx, true);
}

QFont Mono() {
    QFont font(kMonoFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(kBodyPx);
    return font;
}

namespace {

// What a caption and its margins need, with the thickest outline of a look and the platform
// style's own inset on each side.
int CaptionRoom(const QPushButton& button) {
    constexpr int kFramePx = 4;
    return button.fontMetrics().horizontalAdvance(button.text()) +
           2 * (kCaptionMarginPx + kFramePx);
}

// Whether a button's caption may have changed its width: a look, a font, its translation.
bool CaptionMayGrow(const QEvent& event) {
    return event.type() == QEvent::StyleChange || event.type() == QEvent::FontChange ||
           event.type() == QEvent::Polish || event.type() == QEvent::LanguageChange;
}

// Keeps a button at least as wide as its caption needs, as the caption changes.
class CaptionRoomKeeper : public QObject {
public:
    explicit CaptionRoomKeeper(QPushButton& button) : QObject(&button), button_(button) {
        button.installEventFilter(this);
        button.setMinimumWidth(CaptionRoom(button));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (CaptionMayGrow(*event)) {
            button_.setMinimumWidth(CaptionRoom(button_));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton& button_;
};

} // namespace

void GiveCaptionRoom(QPushButton& button) {
    new CaptionRoomKeeper(button);
}

namespace {

// Watches a row's buttons and sets them all to the widest's width when a look or font changes.
class OneWidthRow : public QObject {
public:
    OneWidthRow(std::vector<QPushButton*> row, WhenTight tight, QObject* parent)
        : QObject(parent), row_(std::move(row)), tight_(tight) {
        for (QPushButton* button : row_) {
            button->installEventFilter(this);
        }
        Match();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (CaptionMayGrow(*event)) {
            Match();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Match() {
        int widest = 0;
        std::vector<int> own;
        for (QPushButton* button : row_) {
            button->setMinimumWidth(0);
            button->setMaximumWidth(QWIDGETSIZE_MAX);
            own.push_back(std::max(button->sizeHint().width(), CaptionRoom(*button)));
            widest = std::max(widest, own.back());
        }
        for (std::size_t i = 0; i < row_.size(); ++i) {
            if (tight_ == WhenTight::Keep) {
                row_[i]->setFixedWidth(widest);
                continue;
            }
            // Growing alike up to the widest, so a row with room is one width.
            row_[i]->setMinimumWidth(own[i]);
            row_[i]->setMaximumWidth(widest);
            row_[i]->setSizePolicy(QSizePolicy::Expanding, row_[i]->sizePolicy().verticalPolicy());
        }
        // A button that grew moved none of its neighbours yet: the row is laid out again now, so
        // no two overlap until the next event.
        if (QWidget* window = row_.front()->window(); window->layout() != nullptr) {
            window->layout()->activate();
        }
    }

    std::vector<QPushButton*> row_;
    WhenTight tight_;
};

} // namespace

void OneWidth(const std::vector<QPushButton*>& row, WhenTight tight) {
    if (!row.empty()) {
        new OneWidthRow(row, tight, row.front());
    }
}

void UseFont(QWidget& widget, const QFont& font) {
    widget.setFont(font);
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->setFont(font);
    }
}

} // namespace corvid::type
