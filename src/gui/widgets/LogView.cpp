/*
 * Keeps a bounded deque of lines and paints only the rows from the vertical scroll bar's value to
 * the viewport's bottom, one scroll step per line. Append splits text into lines through AddLine,
 * which drops the oldest past capacity and shifts the scroll value and selection indices to match.
 * UpdateScrollBars must follow any change to the lines, the viewport size or the font. widest_
 * sets the horizontal range; it is raised on appending, recomputed on a font or style change and
 * reset by Clear. The selection is a pair of line indices set through Select by mouse and Shift
 * keys.
 */
#include "widgets/LogView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace corvid {

namespace {

// Room between the frame and the text, as a text field leaves it.
constexpr int kMarginPx = 4;

} // namespace

LogView::LogView(std::size_t capacity, QWidget* parent)
    : QAbstractScrollArea(parent), capacity_(std::max<std::size_t>(capacity, 1)) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The vertical value counts lines, not pixels; the horizontal one below counts pixels.
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(16);

    auto* copy = new QAction("Copy", this);
    copy->setShortcut(QKeySequence::Copy);
    // The Copy and Select All keys act only while the log has focus, leaving them to other widgets
    // otherwise.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] {
        if (hasSelection_) {
            QApplication::clipboard()->setText(SelectedText());
        }
    });
    auto* all = new QAction("Select All", this);
    all->setShortcut(QKeySequence::SelectAll);
    all->setShortcutContext(Qt::WidgetShortcut);
    connect(all, &QAction::triggered, this, &LogView::SelectAll);
    addActions({copy, all});
    // The same two actions form the right-click menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    UpdateScrollBars();
}

// Example: "a\r\nb\n" adds "a", then "b", then an empty line after the last break; an empty text
// adds one empty line.
void LogView::Append(const std::string& text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            AddLine(text.substr(start, i - start));
            // CR LF is one break: the LF is skipped so it does not add an empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    AddLine(text.substr(start));
    // Scroll ranges and the repaint are updated once per call, not once per line.
    UpdateScrollBars();
    viewport()->update();
}

void LogView::AddLine(std::string line) {
    // The width is taken before any drop, so a dropped line's width still counts.
    widest_ = std::max(widest_, WidthOf(line));
    lines_.push_back(std::move(line));
    if (lines_.size() <= capacity_) {
        return;
    }
    lines_.pop_front();
    // What was in sight stays in sight; a selection follows its lines until they are gone.
    QScrollBar* bar = verticalScrollBar();
    // Indices shifted down by one, so the value follows them; at value 0 the bar clamps and the
    // view moves on a line.
    bar->setValue(bar->value() - 1);
    if (hasSelection_) {
        hasSelection_ = std::max(anchor_, end_) > 0;
        anchor_ = anchor_ > 0 ? anchor_ - 1 : 0;
        end_ = end_ > 0 ? end_ - 1 : 0;
    }
}

int LogView::WidthOf(const std::string& line) const {
    return fontMetrics().horizontalAdvance(QString::fromStdString(line));
}

void LogView::Clear() {
    // The selection is dropped with the lines, its indices now pointing past the end.
    lines_.clear();
    widest_ = 0;
    hasSelection_ = false;
    UpdateScrollBars();
    viewport()->update();
}

QString LogView::PlainText() const {
    QStringList all;
    all.reserve(static_cast<qsizetype>(lines_.size()));
    for (const std::string& line : lines_) {
        all << QString::fromStdString(line);
    }
    // No line feed follows the last line.
    return all.join('\n');
}

QString LogView::SelectedText() const {
    if (!hasSelection_) {
        return {};
    }
    QStringList picked;
    // The two ends in either order, both included.
    for (std::size_t i = std::min(anchor_, end_); i <= std::max(anchor_, end_); ++i) {
        picked << QString::fromStdString(lines_[i]);
    }
    return picked.join('\n');
}

void LogView::SelectAll() {
    if (lines_.empty()) {
        return;
    }
    hasSelection_ = true;
    anchor_ = 0;
    end_ = lines_.size() - 1;
    viewport()->update();
}

int LogView::LineHeight() const {
    return fontMetrics().lineSpacing();
}

int LogView::VisibleLines() const {
    // Whole rows below the top margin, at least one so the page step is never zero. Example:
    // height 100, margin 4, line height 16 gives 6.
    return std::max(1, (viewport()->height() - kMarginPx) / LineHeight());
}

void LogView::UpdateScrollBars() {
    const int count = static_cast<int>(lines_.size());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setPageStep(VisibleLines());
    // The last page fills the view: 50 lines with 6 visible give a range of 0 to 44.
    vertical->setRange(0, std::max(0, count - VisibleLines()));
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setPageStep(viewport()->width());
    // Wide enough to bring the widest line's end, plus both margins, into sight.
    horizontal->setRange(0, std::max(0, widest_ + 2 * kMarginPx - viewport()->width()));
}

std::size_t LogView::LineAt(int y) const {
    const int row = std::max(0, y - kMarginPx) / LineHeight();
    const std::size_t line = static_cast<std::size_t>(verticalScrollBar()->value() + row);
    return std::min(line, lines_.size() - 1);
}

void LogView::Select(std::size_t line, bool extend) {
    // A new selection, or one not extended, starts at this line; Shift keeps the anchor.
    if (!extend || !hasSelection_) {
        anchor_ = line;
    }
    end_ = line;
    hasSelection_ = true;
    viewport()->update();
}

void LogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : hasFocus() ? QPalette::Active
                                                    : QPalette::Inactive;
    const int height = LineHeight();
    const int ascent = fontMetrics().ascent();
    // Text shifts left as the horizontal bar moves right.
    const int x = kMarginPx - horizontalScrollBar()->value();
    const std::size_t first = static_cast<std::size_t>(verticalScrollBar()->value());
    const std::size_t low = std::min(anchor_, end_);
    const std::size_t high = std::max(anchor_, end_);
    for (std::size_t i = first; i < lines_.size(); ++i) {
        const int top = kMarginPx + static_cast<int>(i - first) * height;
        // The first row starting below the viewport ends the loop; a partly shown last row is
        // still drawn.
        if (top >= viewport()->height()) {
            break;
        }
        const bool selected = hasSelection_ && i >= low && i <= high;
        if (selected) {
            painter.fillRect(QRect(0, top, viewport()->width(), height),
                             palette().brush(group, QPalette::Highlight));
        }
        painter.setPen(
            palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        // drawText takes a baseline, hence the ascent below the row's top.
        painter.drawText(x, top + ascent, QString::fromStdString(lines_[i]));
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void LogView::mousePressEvent(QMouseEvent* event) {
    // Other buttons, or any press on an empty log, go to the base class.
    if (event->button() != Qt::LeftButton || lines_.empty()) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    Select(LineAt(event->position().toPoint().y()), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton) || lines_.empty()) {
        return;
    }
    const int y = event->position().toPoint().y();
    // Dragging past an edge scrolls the lines beyond it into sight.
    QScrollBar* bar = verticalScrollBar();
    // One line per move event beyond an edge, so scrolling speed follows how often the mouse
    // reports.
    if (y < 0) {
        bar->setValue(bar->value() - 1);
    } else if (y >= viewport()->height()) {
        bar->setValue(bar->value() + 1);
    }
    Select(LineAt(y), true);
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    // The press chose the lines; the release ends it here rather than reaching the window.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LogView::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier) && !lines_.empty();
    QScrollBar* bar = verticalScrollBar();
    // Steps in lines; page keys move by the page step, the visible line count.
    const int step = event->key() == Qt::Key_Up         ? -1
                     : event->key() == Qt::Key_Down     ? 1
                     : event->key() == Qt::Key_PageUp   ? -bar->pageStep()
                     : event->key() == Qt::Key_PageDown ? bar->pageStep()
                                                        : 0;
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
        const bool home = event->key() == Qt::Key_Home;
        // Without Shift, Home and End only scroll; the selection stays.
        bar->setValue(home ? 0 : bar->maximum());
        if (extend) {
            Select(home ? 0 : lines_.size() - 1, true);
        }
        return;
    }
    if (step == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Without Shift, the keys scroll and leave the selection as it is.
    if (!extend) {
        bar->setValue(bar->value() + step);
        return;
    }
    const long long moved = static_cast<long long>(hasSelection_ ? end_ : bar->value()) + step;
    const auto line = static_cast<std::size_t>(
        std::clamp<long long>(moved, 0, static_cast<long long>(lines_.size()) - 1));
    Select(line, true);
    // Keep the moving end in sight.
    const int row = static_cast<int>(line);
    if (row < bar->value()) {
        bar->setValue(row);
    } else if (row >= bar->value() + VisibleLines()) {
        bar->setValue(row - VisibleLines() + 1);
    }
}

void LogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    // Widths measured in the old font are stale, so all are measured again from the stored lines.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        widest_ = 0;
        for (const std::string& line : lines_) {
            widest_ = std::max(widest_, WidthOf(line));
        }
        UpdateScrollBars();
    }
}

} // namespace corvid
