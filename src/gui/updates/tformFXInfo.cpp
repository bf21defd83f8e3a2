/*
 * Builds a fixed-size window showing an effect's HTML page in a text browser. A clicked link goes
 * to the callback stored by FormCreate instead of being followed here. ShowPage captions the
 * window with the effect name and replaces the page.
 */
#include "updates/tformFXInfo.h"

#include "widgets/Accessibility.h"

#include <QTextBrowser>

namespace corvid {

tformFXInfo::tformFXInfo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("formFXInfo");
    setWindowTitle("Form1");
    setFixedSize(335, 480);
    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setGeometry(8, 8, 319, 464);
    WebBrowser1->setAccessibleName("Effect information");
    CloseOnEscape(*this);
    // A page's links go to the user's browser, never into this window.
    WebBrowser1->setOpenLinks(false);
    // Until FormCreate has stored a callback, a clicked link does nothing.
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (openUrl_) {
            openUrl_(url.toString().toStdString());
        }
    });
}

void tformFXInfo::FormCreate(std::function<void(const std::string&)> openUrl) {
    openUrl_ = std::move(openUrl);
}

void tformFXInfo::ShowPage(const std::string& effectName, const std::string& page) {
    // An already open window is closed and shown again, not just updated in place.
    if (isVisible()) {
        close();
    }
    show();
    setWindowTitle(QString::fromStdString(effectName));
    WebBrowser1->setHtml(QString::fromStdString(page));
}

} // namespace corvid
