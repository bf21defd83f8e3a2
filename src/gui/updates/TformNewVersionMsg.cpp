/*
 * Builds a fixed-size, non-modal notice that a newer editor exists, with a "don't show again" box
 * and Download and Close buttons. FormCreate wires the box and Download to the callbacks given,
 * and ShowCentredOn places the notice over another window.
 */
#include "updates/TformNewVersionMsg.h"

#include "widgets/Accessibility.h"
#include "widgets/TypeScale.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace corvid {

// Fixed size with a title, system menu, minimise and close buttons, but no maximise hint.
TformNewVersionMsg::TformNewVersionMsg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("formNewVersionMsg");
    setWindowTitle("New Version");
    // The designed 268 x 109 and a row for Download and Close under it.
    setFixedSize(268, 141);
    CloseOnEscape(*this);

    Label1 = new QLabel("A new version of the Corvid Editor is available", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 8, 233, 58);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(type::Title());

    CheckBox1 = new QCheckBox("Don't Show This Message Again", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setGeometry(8, 82, 215, 19);
    CheckBox1->setFont(type::Body());

    btnDownload = new QPushButton("Download", this);
    btnDownload->setObjectName("btnDownload");
    btnDownload->setGeometry(104, 108, 75, 25);
    btnDownload->setDefault(true);
    btnClose = new QPushButton("Close", this);
    btnClose->setObjectName("btnClose");
    btnClose->setGeometry(185, 108, 75, 25);
    // Close needs no callback, so it is wired here rather than in FormCreate.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

// Each call adds new connections, so it belongs once per notice. A second call would run both sets
// of callbacks.
void TformNewVersionMsg::FormCreate(std::function<void(bool stop)> stopNotices,
                                    std::function<void()> download) {
    // Every toggle, ticking or clearing, is passed on with the box's new state.
    connect(CheckBox1, &QCheckBox::toggled, this,
            [stop = std::move(stopNotices)](bool checked) { stop(checked); });
    // The page opens in the browser and the notice has done its work.
    connect(btnDownload, &QPushButton::clicked, this, [this, open = std::move(download)] {
        open();
        close();
    });
}

void TformNewVersionMsg::ShowCentredOn(const QWidget& window) {
    // The notice is shown before its frame is measured, so the rectangle moved is the one on
    // screen.
    show();
    // Frame on frame, so the title bar is part of what is centred.
    QRect mine = frameGeometry();
    // The notice's frame is moved so its centre matches the other window's frame centre.
    mine.moveCenter(window.frameGeometry().center());
    move(mine.topLeft());
    raise();
}

} // namespace corvid
