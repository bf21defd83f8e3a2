#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QTextBrowser;

namespace corvid {

// The user guide inside the editor, offline: its text and pictures are built into the program.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Links that leave the guide open in the user's browser through this.
    void FormCreate(std::function<void(const std::string&)> openUrl);
    // Shows the guide with the section headed `section` at the top (the start when no heading
    // says it).
    void ShowSection(const QString& section);
    // The heading of the section that explains the window `widget` is in.
    static QString SectionFor(const QWidget* widget);

    QTextBrowser* text;
    // The widest a picture is shown.
    static constexpr int kPictureWidth = 700;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ScrollToSection();
    // The heading a link's fragment names ("troubleshooting"); empty when none does.
    QString HeadingFor(const QString& fragment) const;
    void FitPictures();

    std::function<void(const std::string&)> openUrl_;
    QString section_;
};

} // namespace corvid
