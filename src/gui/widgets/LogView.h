#pragma once

#include <QAbstractScrollArea>

#include <cstddef>
#include <deque>
#include <string>

namespace corvid {

// A read-only log of up to `capacity` lines, the oldest dropping off. It keeps the lines as
// plain strings and draws only those in sight, so a full log costs its text and little more
// (a text document costs about a kilobyte a line). Whole lines are selected by mouse or
// Shift+arrows and copied with the system's Copy keys.
class LogView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LogView(std::size_t capacity, QWidget* parent = nullptr);

    // Adds a line; every line break it holds (CR, LF or CR LF) starts another.
    void Append(const std::string& text);
    void Clear();

    std::size_t LineCount() const { return lines_.size(); }
    const std::string& Line(std::size_t index) const { return lines_.at(index); }
    // Every line shown, joined by line feeds.
    QString PlainText() const;
    // The selected lines, joined by line feeds; empty when none is selected.
    QString SelectedText() const;
    void SelectAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AddLine(std::string line);
    int WidthOf(const std::string& line) const;
    void UpdateScrollBars();
    int LineHeight() const;
    int VisibleLines() const;
    // The line under a point of the viewport, clamped to the lines there are.
    std::size_t LineAt(int y) const;
    void Select(std::size_t line, bool extend);

    std::size_t capacity_;
    std::deque<std::string> lines_;
    int widest_ = 0;
    // The selection runs from anchor_ to end_ (either way round); none when there are no lines
    // or hasSelection_ is false.
    bool hasSelection_ = false;
    std::size_t anchor_ = 0;
    std::size_t end_ = 0;
};

} // namespace corvid
